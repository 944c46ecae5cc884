// The wheel against the stand-in, stepped at 1/30 s: every slot is reached, gold waits for the prize pop-up, and a
// refused, unanswered or interrupted turn leaves nothing locked.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "lobby/goods_text.h"
#include "lobby/lottery.h"
#include "lobby/lottery_prize.h"
#include "panel_stage.h"
#include "protocol/lobby.h"
#include "services/listen.h"
#include "services/user_interface.h"
#include "standin/result_codes.h"
#include "standin/standin_server.h"
#include "support/find_node.h"

namespace {

using lobby_test::PanelFlow;

// Gold that the scripted handler takes for a paid turn, and the amount by which the tests expect
// the shown gold to drop when such a turn starts.
constexpr int kPaidCost = 1000;

// How the wheel's turns are answered in a test.
struct TurnScript {
  // kSlot grants the prize, kRefuse replies with an error result and leaves the user untouched,
  // and kSilence sends nothing. A turn is counted in all three cases.
  enum class Answer { kSlot, kRefuse, kSilence };
  Answer answer = Answer::kSlot;
  // Index into the prize list of the detail reply. The handler reads it when the request arrives,
  // so set it before Go().
  int slot = 0;
  int turns = 0;
};

class LotteryTest : public ::testing::Test {
 protected:
  // The order matters: log in, register the detail listener and the turn handler, and only then
  // create the wheel, so that its first reply is also copied to detail_. Returns once the wheel is
  // ready, which must happen within three seconds.
  void StartWheel(engine::Size window = {1365, 768}) {
    flow_ = std::make_unique<PanelFlow>(window);
    ASSERT_TRUE(flow_->LogIn());
    services::Listen<plovex::MSG_LOBBY_ROULETTE_DETAIL_REPLY>(
        &host_, [this](plovex::MSG_LOBBY_ROULETTE_DETAIL_REPLY& reply) { detail_ = reply; });
    // The stand-in's turn, with the prize of the slot the test names.
    flow_->flow().server().router().On<plovex::MSG_LOBBY_ROULETTE_TURN_REQUEST>(
        [this](standin::Request& request, standin::User& user, auto&) {
          ++script_.turns;
          if (script_.answer == TurnScript::Answer::kSilence) {
            return;
          }
          plovex::MSG_LOBBY_ROULETTE_TURN_REPLY reply;
          reply.turnState = 2;
          if (script_.answer == TurnScript::Answer::kRefuse) {
            reply.result = standin::kResultNotEnoughGold;
            request.link.Send(request.path, reply);
            return;
          }
          // State 2 marks a paid turn. A new player's first turn is not in that state and costs
          // nothing; the assignment further down then makes each later granted turn cost 1000.
          if (user.rouletteTurnState == 2) {
            user.gold -= kPaidCost;
          }
          // Needs the detail reply to have arrived, so no turn may be started before StartWheel
          // has finished.
          const plovex::QVM_GOODS_ITEM& prize = detail_->prizes->items[script_.slot];
          // Only gold changes the balance here. Other prizes are just listed in the reply.
          if (prize.type == plovex::kGoodsGold) {
            user.gold += prize.amount;
          }
          user.rouletteTurnState = 2;
          reply.prizesWon->items.items().push_back(prize);
          request.link.Send(request.path, reply);
          // Sent right behind the turn reply, so the client learns the new balance while the arrow
          // is still moving. That gives the tests something for the wheel to hold back.
          flow_->flow().server().SendRoleData(user, {plovex::kRoleDataCoins});
        });
    wheel_ = CLottery::create();
    wheel_->setCallback([this] { ++closedCalls_; });
    flow_->stage().AddChild(wheel_);
    ASSERT_TRUE(flow_->WaitSeconds(3, [this] { return wheel_->state() == CLottery::State::kReady; }));
    ASSERT_TRUE(detail_.has_value());
  }

  void Go() { flow_->Tap(wheel_->startButton()); }

  // The server changes the player's gold and says so, as a reward elsewhere would.
  void PushServerGold(int delta) {
    standin::StandinServer& server = flow_->flow().server();
    standin::User* user = server.FindUser(flow_->Player().id);
    user->gold += delta;
    server.SendRoleData(*user, {plovex::kRoleDataCoins});
    // The frames let the message reach the client. Without them, a check that the shown gold has
    // not moved could pass simply because nothing had arrived.
    flow_->flow().Frames(5);
  }
  // False while the client holds back a change the server has already made.
  bool ShowsServerGold() { return IUser::shareLocalUser()->getGold() == flow_->Player().gold; }
  // Searches only the wheel's direct children, and needs wheel_ to be set.
  bool PrizeShown() const {
    for (const auto& child : wheel_->Children()) {
      if (dynamic_cast<CLotteryPrize*>(child.get()) != nullptr) {
        return true;
      }
    }
    return false;
  }

  // Closed means detached from its parent. The reference in wheel_ keeps the object alive, so it
  // can still be asked after it has left the stage.
  bool WheelClosed() const { return wheel_->Parent() == nullptr; }

  std::unique_ptr<PanelFlow> flow_;
  engine::Ref<CLottery> wheel_;
  // Empty until the server's detail reply comes; the turn handler and the label checks read it.
  std::optional<plovex::MSG_LOBBY_ROULETTE_DETAIL_REPLY> detail_;
  TurnScript script_;
  int closedCalls_ = 0;
  Tavik::EventDispatcher::WeakHost host_;
};

// Runs the wheel tests once for each window size listed at the instantiation below.
class LotteryWindowTest : public LotteryTest, public ::testing::WithParamInterface<engine::Size> {};

// Goes round all slots in one session, so the first turn is the free one and the later ones are
// paid. Each pass checks the gold three times: at the start, when the arrow has stopped, and after
// the pop-up has gone.
TEST_P(LotteryWindowTest, EverySlotIsReachedAndGoldWaitsForThePrize) {
  StartWheel(GetParam());
  EXPECT_NE(flow_->host().FindByPicture("lottery_free_go.png"), nullptr);
  EXPECT_EQ(wheel_->slotLabel(11)->String(),
            lobby::SlotLabelText(detail_->prizes->items[11].type, detail_->prizes->items[11].amount));
  flow_->Shot("lottery_free");
  // The wheel's disc (radius 290 about the arrow's foot) stands inside the board's frame (14 wide).
  engine::Node* board = flow_->host().FindByPicture("lottery_bg.png");
  ASSERT_NE(board, nullptr);
  const engine::Rect frame = support::WorldBox(*board);
  // The arrow pivots at its anchor's x on its bottom edge, so that local point is converted to
  // world space to get the disc's centre.
  const engine::Vec2 hub = wheel_->arrow()->ConvertToWorldSpace(
      {wheel_->arrow()->AnchorPoint().x * wheel_->arrow()->ContentSize().width, 0});
  // With a frame starting at x = 300, for example, the hub must be at 604 or further right: 300 +
  // 14 + 290.
  EXPECT_LE(frame.MinX() + 14, hub.x - 290);
  EXPECT_GE(frame.MaxX() - 14, hub.x + 290);
  EXPECT_LE(frame.MinY() + 14, hub.y - 290) << "the wheel runs over the board's foot";
  EXPECT_GE(frame.MaxY() - 14, hub.y + 290);
  for (int slot = 0; slot < CLottery::kSlots; ++slot) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    script_.slot = slot;
    // The gold and the turn kind are read before the tap, because starting the turn changes the
    // first and finishing it can change the second.
    const int before = IUser::shareLocalUser()->getGold();
    const bool paid = wheel_->turnKind() == CLottery::kTurnGold;
    Go();
    ASSERT_EQ(wheel_->state(), CLottery::State::kTurning);
    // A gold turn's cost shows at once; nothing else until the prize pop-up has gone.
    const int shown = before - (paid ? kPaidCost : 0);
    // With 9000 gold before a paid turn this expects 8000, whatever the prize is.
    EXPECT_EQ(IUser::shareLocalUser()->getGold(), shown);
    if (slot == 0) {
      flow_->flow().Frames(40);
      flow_->Shot("lottery_turning");
    }
    ASSERT_TRUE(flow_->WaitSeconds(8, [this] { return wheel_->phase() == CLottery::Phase::kDone; }));
    const float angle = std::fmod(wheel_->arrow()->Rotation(), 360.0f);
    // Slots are 30 degrees apart, clockwise from slot 0. The remainder gives the shortest way
    // round: an arrow at 359.6 is 0.4 off slot 0, not 359.6.
    const float off = std::fabs(std::remainder(angle - 30.0f * slot, 360.0f));
    EXPECT_LE(off, 1.0f) << "the arrow stops at " << angle;
    EXPECT_EQ(wheel_->litSlot(), slot);
    // The server's new balance was sent long before the arrow stopped, so an unchanged figure here
    // shows that it is being held back.
    EXPECT_EQ(IUser::shareLocalUser()->getGold(), shown);
    if (slot == 0) {
      flow_->flow().Frames(20);
      flow_->Shot("lottery_prize");
    }
    ASSERT_TRUE(PrizeShown());
    ASSERT_TRUE(flow_->WaitSeconds(CLotteryPrize::kLifetime + 0.2f, [this] { return !PrizeShown(); }));
    EXPECT_TRUE(ShowsServerGold());
    EXPECT_EQ(wheel_->state(), CLottery::State::kReady);
  }
  // One request per tap: a turn sent twice or not at all would change this count.
  EXPECT_EQ(script_.turns, CLottery::kSlots);
  EXPECT_NE(flow_->host().FindByText(std::to_string(kPaidCost)), nullptr);
  flow_->Shot("lottery_gold_turn");
  // The back key closes the panel once, calling back.
  flow_->flow().Back();
  ASSERT_TRUE(flow_->WaitSeconds(1, [this] { return WheelClosed(); }));
  EXPECT_EQ(closedCalls_, 1);
  support::ExpectNoMissingResource(flow_->flow());
}

// The first, free turn is played through only to bring the wheel to a gold turn, since a refusal
// has a cost to give back only then.
TEST_P(LotteryWindowTest, ARefusedTurnEndsUnlockedWithTheCostGivenBack) {
  StartWheel(GetParam());
  script_.slot = 3;
  Go();
  ASSERT_TRUE(flow_->WaitSeconds(10, [this] { return wheel_->phase() == CLottery::Phase::kDone; }));
  ASSERT_TRUE(flow_->WaitSeconds(CLotteryPrize::kLifetime + 1, [this] { return !PrizeShown(); }));
  ASSERT_EQ(wheel_->turnKind(), CLottery::kTurnGold);
  const int gold = IUser::shareLocalUser()->getGold();

  script_.answer = TurnScript::Answer::kRefuse;
  Go();
  // The client takes the cost at the tap, before any answer, so the refusal cannot prevent this
  // drop.
  EXPECT_EQ(IUser::shareLocalUser()->getGold(), gold - kPaidCost);
  // Refused turns show only as the time-out; the close steps then release the gold with the cost given back.
  flow_->flow().Frames(30);
  EXPECT_FALSE(WheelClosed());
  // The back key and the close button do nothing while turning.
  flow_->flow().Back();
  EXPECT_FALSE(WheelClosed());
  ASSERT_TRUE(flow_->WaitSeconds(CLottery::kTurnTimeout + 2, [this] { return WheelClosed(); }));
  EXPECT_NE(flow_->host().FindByText(CLottery::kTurnTimedOut), nullptr);
  flow_->Shot("lottery_timeout");
  EXPECT_EQ(IUser::shareLocalUser()->getGold(), gold);
  EXPECT_TRUE(ShowsServerGold());
  EXPECT_EQ(closedCalls_, 1);
  // The dialog takes the next touch and goes; nothing is left blocking.
  ASSERT_TRUE(flow_->flow().TapPicture("common/tip/ok.png"));
  EXPECT_EQ(flow_->host().FindByText(CLottery::kTurnTimedOut), nullptr);
}

// The width alone names each case, so any size added here needs a width of its own; test names
// must be unique.
INSTANTIATE_TEST_SUITE_P(Windows, LotteryWindowTest,
                         ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

// The turn is free, so the shown gold stays put at the tap. The 500 pushed during the turn must
// stay hidden until the wheel closes.
TEST_F(LotteryTest, SilenceEndsUnlockedAfterTenSeconds) {
  StartWheel();
  script_.answer = TurnScript::Answer::kSilence;
  Go();
  const int shown = IUser::shareLocalUser()->getGold();
  PushServerGold(500);
  EXPECT_EQ(IUser::shareLocalUser()->getGold(), shown);
  // Cruising starts after about a second of speeding up; the time-out counts from there.
  ASSERT_FALSE(flow_->WaitSeconds(10.5f, [this] { return WheelClosed(); }));
  // Together with the wait above, this puts the close between about 10.5 and 12 seconds after the
  // tap.
  ASSERT_TRUE(flow_->WaitSeconds(1.5f, [this] { return WheelClosed(); }));
  EXPECT_TRUE(ShowsServerGold());
  EXPECT_EQ(closedCalls_, 1);
  // The frame that timed out left the closed wheel's lights alone.
  for (int slot = 0; slot < CLottery::kSlots; ++slot) {
    EXPECT_EQ(wheel_->arrowLight(slot)->NumberOfRunningActions(), 0u) << slot;
  }
}

// Covers the way out that skips both the prize and the time-out: the wheel is taken off the stage
// while it still holds the gold back.
TEST_F(LotteryTest, AWheelRemovedMidTurnReleasesTheGold) {
  StartWheel();
  script_.answer = TurnScript::Answer::kSilence;
  Go();
  flow_->flow().Frames(20);
  const int shown = IUser::shareLocalUser()->getGold();
  PushServerGold(500);
  ASSERT_EQ(IUser::shareLocalUser()->getGold(), shown);
  wheel_->RemoveFromParent();
  // Drops the fixture's own reference too, so that it does not keep the wheel alive.
  wheel_ = nullptr;
  flow_->flow().Frames();
  EXPECT_TRUE(ShowsServerGold());
}

// Does not use StartWheel, which waits for a ready wheel. The empty handler has to be in place
// before the wheel is created, or the request would be answered. The two waits put the close
// between about 2.8 and 3.2 seconds.
TEST_F(LotteryTest, NoDetailClosesAfterThreeSeconds) {
  flow_ = std::make_unique<PanelFlow>();
  ASSERT_TRUE(flow_->LogIn());
  flow_->flow().server().router().On<plovex::MSG_LOBBY_ROULETTE_DETAIL_REQUEST>(
      [](standin::Request&, standin::User&, auto&) {});
  wheel_ = CLottery::create();
  wheel_->setCallback([this] { ++closedCalls_; });
  flow_->stage().AddChild(wheel_);
  ASSERT_FALSE(flow_->WaitSeconds(2.8f, [this] { return WheelClosed(); }));
  ASSERT_TRUE(flow_->WaitSeconds(0.4f, [this] { return WheelClosed(); }));
  EXPECT_NE(flow_->host().FindByText(CLottery::kDetailFailed), nullptr);
  EXPECT_EQ(closedCalls_, 1);
}

// The speed-up and the day gifts.
TEST_F(LotteryTest, SpeedUpAndDayGifts) {
  StartWheel();
  // Day 1 of a free turn: the first gift can be picked, none is picked yet.
  EXPECT_TRUE(wheel_->dayItem(0)->canPickShown());
  EXPECT_FALSE(wheel_->dayItem(0)->pickedShown());
  EXPECT_FALSE(wheel_->dayItem(1)->canPickShown());
  EXPECT_EQ(wheel_->dayLabel()->String(), std::to_string(static_cast<int>(detail_->loginDays)));
  // Each gift stands clear between its day count above and its amount below.
  for (int j = 0; j < CLottery::kDayGifts; ++j) {
    const CLotteryItemEx* item = wheel_->dayItem(j);
    ASSERT_TRUE(item->picture() != nullptr && item->day() != nullptr && item->text() != nullptr) << j;
    const engine::Rect gift = item->picture()->BoundingBox();
    // The boxes are compared with y growing upwards: the amount's top may not pass the gift's
    // bottom, nor the gift's top the day count's bottom.
    EXPECT_LE(item->text()->BoundingBox().origin.y + item->text()->BoundingBox().size.height, gift.origin.y) << j;
    EXPECT_LE(gift.origin.y + gift.size.height, item->day()->BoundingBox().origin.y) << j;
  }
  script_.answer = TurnScript::Answer::kSilence;
  Go();
  flow_->flow().Frames();
  // Two steps of frames after the tap the speed is just above 1, so it climbs gradually instead of
  // jumping to the top speed.
  EXPECT_GT(wheel_->speed(), 1.0f);
  EXPECT_LT(wheel_->speed(), 1.1f);
  ASSERT_TRUE(flow_->WaitSeconds(1.1f, [this] { return wheel_->phase() == CLottery::Phase::kCruise; }));
  EXPECT_FLOAT_EQ(wheel_->speed(), CLottery::kTopSpeed);
}

// Gold is written in full up to 9999 here, while 12345 is shortened to whole ten-thousands, giving
// 1. Vouchers are counted in hundredths and cut to whole ones, so 250 gives 2. Type 55 stands for
// a type without a unit and shows the bare number.
TEST(GoodsText, AmountsByType) {
  struct Case {
    int type;
    int amount;
    const char* slot;
    const char* day;
    const char* prize;
  };
  const Case cases[] = {
      {plovex::kGoodsGold, 9999, "9999", "9999金币", "9999金币"},
      {plovex::kGoodsGold, 12345, "1万", "1万金币", "1万金币"},
      {plovex::kGoodsVoucher, 250, "2个", "2个", "2个"},
      {plovex::kGoodsRedPacket, 3, "3个", "3个", "3个"},
      {plovex::kGoodsMembershipDays, 7, "7天", "7天会员", "7天"},
      {55, 8, "8", "8", "8"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lobby::SlotLabelText(c.type, c.amount), c.slot);
    EXPECT_EQ(lobby::DayGiftText(c.type, c.amount), c.day);
    EXPECT_EQ(lobby::PrizeText(c.type, c.amount), c.prize);
  }
}

}  // namespace
