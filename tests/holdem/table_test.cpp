// The Hold'em table fed its own messages: a whole hand from the blinds to the payouts, a snapshot redrawn in
// mid-hand, the bars' requests, and bodies short, out of range or in any order that leave it running.
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/holdem/view/holdem_game.h"
#include "services/agent_base.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "support/find_node.h"

namespace Holdem {
namespace {

using support::WorldBox;

// The id of the local player. The fixture's other three are 601, 602 and 603.
constexpr unsigned kLocal = 500;

// Takes the table's calls to the agent and does nothing with them, so no head picture, code or
// share request leaves the test.
class TableAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string&) override {}
  void AsynRequestQRCode() override {}
  void Share(const char*, const char*) override {}
};

// The table with the framework's arrival of players open to the test.
class TestTable final : public CHoldemGame {
 public:
  using CTableBase::OnUserEnter;
};

// One request as the sink caught it. The body is kept whole, with the opcode still in its first
// four bytes, so the first field is at body[4].
struct Sent {
  std::uint32_t opcode;
  Bytes body;
};

// A table in a running scene with four players known to it but no seats taken yet. Tests push
// server messages in through Feed and read the requests that come out from sent_. Each test runs
// once for each window size given at the end of the file.
class HoldemTableTest : public ::testing::TestWithParam<engine::Size> {
 protected:
  HoldemTableTest() : host_(GetParam(), true) {
    // The fixture is built anew for every test, but a static local is initialised only once, so a
    // single agent is installed for the whole process. It is never deleted, as the shared pointer
    // to it outlives each fixture.
    static TableAgent* agent = [] {
      auto* made = new TableAgent();
      IAgent::InstallSharedAgent(made);
      return made;
    }();
    (void)agent;
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    IUser* user = IUser::shareLocalUser();
    user->setId(kLocal);
    user->setGold(30000);
    user->setTableId(7);
    // The sink belongs to the class and not to one table, and it captures this fixture; the
    // destructor has to clear it. It is set before init so that requests sent from there on are
    // caught.
    CHoldemGame::SetRequestSink([this](const Bytes& body) { sent_.push_back({*OpcodeOf(body.data(), 4), body}); });
    table_ = engine::MakeRef<TestTable>();
    EXPECT_TRUE(table_->init());
    scene_->AddChild(table_.get());
    const char* names[] = {"茶客阿福", "清风", "小蝶", "老周"};
    for (int i = 0; i < 4; ++i) {
      plovex::QVM_TABLE_PLAYER player;
      // The first player is the local one, the others get 601 to 603, the ids that Seated places
      // on the ring.
      player.userId = i == 0 ? kLocal : 600 + i;
      player.nickname = names[i];
      player.sex = i % 2 + 1;
      player.gold = 30000;
      table_->OnUserEnter(player);
    }
    host_.Step(1);
    // Forgets what was sent while setting up, so each test counts only the requests its own
    // messages cause.
    sent_.clear();
  }
  ~HoldemTableTest() override {
    // The table goes first, while the sink can still take a request from it. Left in place, the
    // sink would write into a fixture that no longer exists.
    table_->RemoveFromParent();
    CHoldemGame::SetRequestSink(nullptr);
  }

  // Hands the body straight to the table, so its immediate effects can be checked on the next
  // line; only animations and delays need the host to step.
  void Feed(const Bytes& body) { table_->OnMessage(body.data(), static_cast<int>(body.size())); }

  std::vector<std::uint32_t> Opcodes() const {
    std::vector<std::uint32_t> codes;
    for (const Sent& s : sent_) {
      codes.push_back(s.opcode);
    }
    return codes;
  }

  // The local player on seat 2 and three others around him; no hand running.
  Snapshot Seated() const {
    Snapshot s;
    s.smallBlind = 50;
    s.bigBlind = 100;
    // Both arrays run by seat from 0 to 8, and a user id of 0 is an empty seat.
    s.userIds = {0, 601, kLocal, 0, 0, 602, 0, 603, 0};
    s.chips = {0, 8000, 10000, 0, 0, 6000, 0, 4000, 0};
    s.minimumTakeIn = 2000;
    s.maximumTakeIn = 20000;
    return s;
  }

  // The deal that follows Seated. Only the local player's hole cards are filled in; the others
  // stay 0 and are dealt face down.
  PreDeal Hand() const {
    PreDeal p;
    p.inHand = {0, 1, 1, 0, 0, 1, 0, 1, 0};
    p.holeCards[2] = {141, 144};
    p.dealerSeat = 1;
    p.smallBlindSeat = 2;
    p.bigBlindSeat = 5;
    p.smallBlind = 50;
    p.bigBlind = 100;
    // The blinds are already taken off here: 10000 - 50 = 9950 on seat 2 and 6000 - 100 = 5900 on
    // seat 5.
    p.chips = {0, 8000, 9950, 0, 0, 5900, 0, 4000, 0};
    return p;
  }

  // Asks a seat to act. The price of a call is the highest bet less the seat's own: 100 - 50 = 50
  // for the small blind.
  NeedAction Turn(int seat, std::uint32_t user, int own, int highest, int raise) const {
    NeedAction n;
    n.actingUserId = user;
    n.actingSeat = static_cast<std::uint8_t>(seat);
    n.ownRoundBet = own;
    n.highestRoundBet = highest;
    n.minimumRaise = raise;
    for (int s = 0; s < kSeats; ++s) {
      // The stacks are copied from the table as it stands, so the message changes none of them.
      // Build it after the message before it has been fed, or it brings back old stacks.
      n.chips[s] = table_->chips(s);
    }
    return n;
  }

  Bytes Action(int seat, int code, int amount) const {
    ActionExecuted a;
    a.seat = static_cast<std::uint8_t>(seat);
    a.code = code;
    a.amount = amount;
    return a.Write();
  }

  // Taps the middle of a node through its world position, so the same call works in every window
  // size. The assertions return only from this helper; the test that called it goes on.
  void Tap(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->IsVisibleOnScreen());
    const engine::Size size = node->ContentSize();
    host_.Tap(node->ConvertToWorldSpace({size.width / 2, size.height / 2}));
    host_.Step(1);
  }

  // The pictures and texts that the node draws, its leaves, lie outside the rectangle.
  static void ExpectDrawnOutside(engine::Node& node, const engine::Rect& box) {
    // A hidden node draws nothing, and neither does anything below it, so the whole branch is
    // skipped.
    if (!node.IsVisible()) {
      return;
    }
    // Only leaves are measured. A container's box may cover the rectangle although none of its
    // pictures do.
    if (node.Children().empty()) {
      EXPECT_FALSE(WorldBox(node).IntersectsRect(box)) << "z " << node.LocalZOrder();
    }
    for (const auto& child : node.Children()) {
      ExpectDrawnOutside(*child, box);
    }
  }

  // The window size is part of the name, so the runs in different windows do not overwrite each
  // other's pictures. On a host that cannot draw, nothing is saved and nothing fails.
  void Shot(const std::string& phase) {
    const engine::Size size = GetParam();
    const std::string name = support::ScreenshotDir("holdem") + "/holdem_" + phase + "_" +
                             std::to_string(static_cast<int>(size.width)) + "x" +
                             std::to_string(static_cast<int>(size.height)) + ".png";
    if (host_.CanDraw()) {
      EXPECT_TRUE(host_.Screenshot(name)) << name;
    }
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  engine::Ref<TestTable> table_;
  std::vector<Sent> sent_;
};

TEST_P(HoldemTableTest, AWholeHandFromTheBlindsToThePayoutsByTouch) {
  Feed(Seated().Write());
  EXPECT_EQ(table_->localSeat(), 2);
  EXPECT_EQ(table_->seatView(2)->GetViewId(), 0) << "the local seat is view 0";
  // Views count from the local seat round the ring: seat 1 seen from seat 2 is (1 - 2 + 9) % 9 =
  // 8.
  EXPECT_EQ(table_->seatView(1)->GetViewId(), 8);
  EXPECT_EQ(table_->blindLabel()->String(), "盲注：50/100");
  // Ready with stage 0, then the auto-sit that every snapshot ends with.
  EXPECT_EQ(Opcodes(), (std::vector<std::uint32_t>{kReady, kSitDown}));
  // The seat byte comes right after the opcode; seat 0 is the lowest empty one in this snapshot.
  EXPECT_EQ(sent_[1].body[4], 0);
  EXPECT_FALSE(table_->seatView(0)->IsVisible()) << "empty seats hide once seated";
  ASSERT_NE(table_->outOfHandBar(), nullptr);
  Shot("waiting");
  sent_.clear();

  Feed(Hand().Write());
  EXPECT_EQ(table_->stage(), kPreFlop);
  // The message says 9950, and the small blind of 50 stays in the stack until it is seen to be
  // paid. Once the animation is over, the stack is the message's.
  EXPECT_EQ(table_->chips(2), 10000) << "blinds are added back for the animation";
  host_.StepSeconds(1.5f);
  EXPECT_EQ(table_->seatView(2)->nameLabel()->String(), "小盲注");
  host_.StepSeconds(6.0f);
  EXPECT_EQ(table_->chips(2), 9950);
  EXPECT_EQ(table_->chips(5), 5900);
  ASSERT_EQ(table_->seatView(2)->handCards().size(), 2u);
  EXPECT_EQ(table_->seatView(2)->handCards()[0]->card(), 141);
  EXPECT_EQ(table_->seatView(7)->handCards().size(), 2u);
  // Four players with two cards each take eight pictures off a pile of 23.
  EXPECT_EQ(table_->deckPile().size(), 23u - 8u);
  ASSERT_EQ(Opcodes(), (std::vector<std::uint32_t>{kReady}));
  // Ready is sent when the dealing has played out and names the stage it has reached, here the one
  // before the flop.
  EXPECT_EQ(ReadyRequest::Read(sent_[0].body.data(), 8)->stage, kPreFlop);
  sent_.clear();

  // Seat 7 calls, seat 1 folds; the local small blind is asked: raise, call, fold.
  Feed(Turn(7, 603, 0, 100, 100).Write());
  Feed(Action(7, kCall, 100));
  Feed(Turn(1, 601, 0, 100, 100).Write());
  Feed(Action(1, kFold, 0));
  EXPECT_FALSE(table_->inHand(1));
  EXPECT_EQ(table_->roundBet(1), 100) << "a fold takes the highest bet as its round bet";
  Feed(Turn(2, kLocal, 50, 100, 100).Write());
  EXPECT_TRUE(table_->turnSign()->IsVisible());
  CHoldemBtnInGame* bar = table_->inHandBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->button(kButtonRaise), nullptr);
  ASSERT_NE(bar->button(kButtonCall), nullptr);
  host_.StepSeconds(1.0f);
  Shot("turn");
  // The tap only sends a request. The stack and the bar are checked after the server's
  // ActionExecuted has been fed below.
  Tap(bar->button(kButtonCall));
  ASSERT_EQ(sent_.size(), 1u);
  const auto call = ActionRequest::Read(sent_[0].body.data(), 12);
  EXPECT_EQ(call->code, kCall);
  // The small blind has 50 in already, so the call is for the other 50 of the 100.
  EXPECT_EQ(call->amount, 50);
  sent_.clear();
  Feed(Action(2, kCall, 50));
  EXPECT_EQ(table_->inHandBar(), nullptr);
  // 9950 less the 50 just called.
  EXPECT_EQ(table_->chips(2), 9900);
  // The big blind's own bet equals the highest, so there is nothing to call and the seat can
  // check.
  Feed(Turn(5, 602, 100, 100, 100).Write());
  Feed(Action(5, kCheck, 0));
  EXPECT_EQ(table_->seatView(5)->nameLabel()->String(), "看牌");

  // The pots gather the bets; the flop follows.
  PotValues pots;
  pots.amounts[0] = 400;
  pots.potCount = 1;
  pots.seatLists = {{2, 5, 7}};
  Feed(pots.Write());
  host_.StepSeconds(2.5f);
  ASSERT_EQ(table_->potWidgets().size(), 1u);
  // The widget shows the amount that the message names; the table does not add it up from the
  // bets.
  EXPECT_EQ(table_->potWidgets()[0]->gold(), 400);
  EXPECT_TRUE(table_->seatView(7)->betChips().empty());
  Deal flop;
  flop.stage = kFlop;
  flop.cards = {142, 131, 22, 0, 0};
  Feed(flop.Write());
  host_.StepSeconds(3.5f);
  EXPECT_EQ(table_->communityCount(), 3);
  ASSERT_EQ(table_->placedCards().size(), 3u);
  EXPECT_EQ(table_->placedCards()[0]->card(), 142);
  Shot("flop");

  // Turn and river together, then the showdown: the local aces win the pot.
  Deal rest;
  rest.stage = kAllRemaining;
  // The cards of a message start at its first slot whatever the board holds already. With three
  // cards lying there, 53 and 84 go to slots 3 and 4.
  rest.cards = {53, 84, 0, 0, 0};
  Feed(rest.Write());
  host_.StepSeconds(3.5f);
  EXPECT_EQ(table_->communityCount(), 5);
  EXPECT_EQ(table_->placedCards()[4]->card(), 84);
  for (const auto& card : table_->placedCards()) {
    EXPECT_FALSE(WorldBox(*card).IntersectsRect(WorldBox(*table_->blindLabel())))
        << "the board leaves the blinds clear";
  }
  Result result;
  result.holeCards[2] = {141, 144};
  result.holeCards[5] = {91, 92};
  result.holeCards[7] = {101, 112};
  // The types count up from 1 for a high card. With 142, 131, 22, 53 and 84 on the board, the
  // local aces make three of a kind, 4; the nines of seat 5 are a pair, 2; seat 7 has only a high
  // card, 1.
  result.handTypes[2] = 4;
  result.handTypes[5] = 2;
  result.handTypes[7] = 1;
  result.potCount = 1;
  // One pot with one winner: the local id and 400.
  result.payoutList = {1, static_cast<std::int32_t>(kLocal), 400};
  Feed(result.Write());
  // The hands are checked as shown at 3.2 s, and the chips as paid out half a second later: 9900 +
  // 400 = 10300.
  host_.StepSeconds(3.2f);
  EXPECT_EQ(table_->seatView(5)->shownCards().size(), 2u);
  Shot("showdown");
  host_.StepSeconds(0.5f);
  EXPECT_EQ(table_->chips(2), 10300);
  EXPECT_EQ(table_->seatView(2)->nameLabel()->String(), "三张赢");
  EXPECT_TRUE(table_->potWidgets().empty());
  host_.StepSeconds(2.0f);
  ASSERT_FALSE(sent_.empty());
  // Only the last request is looked at, as others may have been sent since the list was last
  // cleared. It reports that no hand is running.
  EXPECT_EQ(sent_.back().opcode, kReady);
  EXPECT_EQ(ReadyRequest::Read(sent_.back().body.data(), 8)->stage, kNoHand);
  Feed(OpcodeOnly{kNextHandCountdown}.Write());
  host_.Step(2);
  Shot("result");
  EXPECT_TRUE(host_.MissingResources().empty()) << testing::PrintToString(host_.MissingResources());
}

// The same table is given three snapshots in a row, so each must replace the seats, cards, bets
// and pots of the one before instead of adding to them.
TEST_P(HoldemTableTest, AMidHandSnapshotRedrawsSeatsCardsBetsAndPots) {
  // Local seats 0, 4 and 8 are the first, the middle and the last. The other player sits three
  // further on, at 3, 7 and, past the end of the ring, 2, and is at view 3 each time.
  for (int local = 0; local < kSeats; local += 4) {
    Snapshot s;
    s.smallBlind = 50;
    s.bigBlind = 100;
    s.userIds[local] = kLocal;
    s.userIds[(local + 3) % kSeats] = 601;
    s.inHand[local] = 1;
    s.inHand[(local + 3) % kSeats] = 1;
    s.chips[local] = 5000;
    s.chips[(local + 3) % kSeats] = 7000;
    s.roundBets[(local + 3) % kSeats] = 1234;
    s.lastActions[(local + 3) % kSeats] = kRaise;
    s.localCards = {122, 123};
    s.community = {142, 131, 22, 0, 0};
    s.stage = kFlop;
    // The dealer is named by user id here, so the table has to find the seat for the marker.
    s.dealerUserId = 601;
    s.actingUserId = kLocal;
    // The empty pot is in the middle, so skipping it must not end the list: 800 and 300 are both
    // kept.
    s.potAmounts = {800, 0, 300};
    s.potCount = 3;
    Feed(s.Write());
    host_.Step(2);
    EXPECT_EQ(table_->localSeat(), local);
    EXPECT_EQ(table_->seatView(local)->GetViewId(), 0);
    EXPECT_EQ(table_->seatView((local + 3) % kSeats)->GetViewId(), 3);
    EXPECT_EQ(table_->communityCount(), 3);
    ASSERT_EQ(table_->placedCards().size(), 3u);
    EXPECT_EQ(table_->placedCards()[1]->card(), 131);
    ASSERT_EQ(table_->pots().size(), 2u) << "zero pots skipped";
    ASSERT_EQ(table_->potWidgets().size(), 2u);
    CHoldemPlayer* other = table_->seatView((local + 3) % kSeats);
    EXPECT_EQ(other->betTotal(), 1234);
    EXPECT_EQ(other->nameLabel()->String(), "下注");
    EXPECT_NE(other->banker(), nullptr);
    ASSERT_EQ(table_->seatView(local)->handCards().size(), 2u);
    EXPECT_EQ(table_->seatView(local)->handCards()[1]->card(), 123);
    // The other player is in the hand, so he has cards, but the snapshot knows only the local two.
    EXPECT_EQ(other->handCards()[0]->card(), 0);
    // The local player is named as acting, yet the bar waits for a NeedAction message, which also
    // brings the bets and the minimum raise.
    EXPECT_EQ(table_->inHandBar(), nullptr) << "a snapshot shows no action bar";
    if (local == 4) {
      Shot("snapshot");
    }
  }
}

TEST_P(HoldemTableTest, APlayerTakingAnotherPlayersSeatReplacesItsFace) {
  Feed(Seated().Write());
  host_.Step(1);
  ASSERT_EQ(table_->seatView(1)->GetUserId(), 601u);
  // Seat 1 changes hands without a stand notice, to a player the table has not met yet.
  SitResponse sit;
  sit.userId = 700;
  sit.seat = 1;
  // The seat is recorded for user 700 although no player with that id has entered. It is drawn
  // empty until OnUserEnter brings the name, and then it fills without another sit message.
  Feed(sit.Write());
  host_.Step(1);
  EXPECT_EQ(table_->seatView(1)->GetUserId(), 0u) << "the seat's former player is no longer drawn";
  EXPECT_EQ(table_->seatView(1)->nameLabel(), nullptr);
  plovex::QVM_TABLE_PLAYER player;
  player.userId = 700;
  player.nickname = "新来的";
  player.gold = 30000;
  table_->OnUserEnter(player);
  host_.Step(1);
  EXPECT_EQ(table_->seatView(1)->GetUserId(), 700u);
  EXPECT_TRUE(table_->seatView(1)->IsVisible());
}

// The board holds four cards when the flop arrives. Adding three to them would need seven slots
// where there are five, so a flop starts again at slot 0 and sets the count to 3.
TEST_P(HoldemTableTest, AFlopOpensTheBoardInItsFirstThreeSlots) {
  Snapshot s = Seated();
  s.inHand = {0, 1, 1, 0, 0, 1, 0, 1, 0};
  s.community = {142, 131, 22, 53, 0};
  s.stage = kTurn;
  Feed(s.Write());
  Deal flop;
  flop.stage = kFlop;
  flop.cards = {91, 92, 93, 0, 0};
  Feed(flop.Write());
  EXPECT_EQ(table_->communityCount(), 3);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(table_->community()[slot], 91 + slot) << slot;
  }
}

TEST_P(HoldemTableTest, TheBuyInAndStandUpBarsSendTheirRequests) {
  Feed(Seated().Write());
  sent_.clear();
  Feed(OpcodeOnly{kPurchaseAsk}.Write());
  ASSERT_EQ(sent_.size(), 1u);
  // The automatic amount is halfway between the least and the most: (2000 + 20000) / 2 = 11000.
  EXPECT_EQ(BuyChipsRequest::Read(sent_[0].body.data(), 9)->amount, 11000);
  EXPECT_EQ(BuyChipsRequest::Read(sent_[0].body.data(), 9)->source, kBuyAutomatic);
  IUser::shareLocalUser()->setGold(3000);
  Feed(OpcodeOnly{kPurchaseAsk}.Write());
  EXPECT_EQ(BuyChipsRequest::Read(sent_[1].body.data(), 9)->amount, 3000) << "no more than the gold";
  // Back to the full gold, as the dialog below would otherwise be bounded by 3000.
  IUser::shareLocalUser()->setGold(30000);
  sent_.clear();

  Tap(table_->outOfHandBar()->button(CHoldemBtnNotInGame::kBuyChips));
  CHoldemTakein* dialog = table_->takeinDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->LocalZOrder(), 2);
  // Nothing drawn over it on the table lies in its rectangle.
  const engine::Rect box = WorldBox(*dialog);
  for (const auto& child : table_->Children()) {
    if (child.get() != dialog && child->LocalZOrder() > dialog->LocalZOrder()) {
      ExpectDrawnOutside(*child, box);
    }
  }
  Shot("buyin");
  Tap(table_->takeinDialog()->button(1));
  Tap(table_->takeinDialog()->button(2));
  EXPECT_EQ(table_->takeinDialog(), nullptr);
  ASSERT_EQ(sent_.size(), 1u);
  // 12800 is 1800 above the halfway 11000, a tenth of the 18000 between the limits. Button 1
  // changes the amount, and button 2 sends it and closes the dialog.
  EXPECT_EQ(BuyChipsRequest::Read(sent_[0].body.data(), 9)->amount, 12800);
  EXPECT_EQ(BuyChipsRequest::Read(sent_[0].body.data(), 9)->source, kBuyChosen);
  // The response carries the stack after the purchase, 10000 + 12800 = 22800, and not the amount
  // bought.
  PurchaseResponse bought{0, kLocal, 2, 22800};
  Feed(bought.Write());
  EXPECT_EQ(table_->chips(2), 22800);

  sent_.clear();
  Tap(table_->outOfHandBar()->button(CHoldemBtnNotInGame::kStandUp));
  ASSERT_EQ(Opcodes(), (std::vector<std::uint32_t>{kStandUp}));
  // The seat is given up when the notice arrives; the tap before it only asked.
  Feed(StandNotice{0, kLocal, 2}.Write());
  EXPECT_EQ(table_->localSeat(), kNoSeat);
  for (int seat = 0; seat < kSeats; ++seat) {
    // With no seat of his own the player may pick one, so the empty seats that were hidden come
    // back.
    EXPECT_TRUE(table_->seatView(seat)->IsVisible()) << seat;
  }
  // An empty seat's head sits the player down there.
  sent_.clear();
  table_->seatView(4)->SetClickHeadCallback(nullptr);
  // A result other than 0 is a refusal. Seats 1, 5 and 7 are held by the others, so the next try
  // goes to seat 0.
  Feed(SitResponse{1, kLocal, 3}.Write());
  ASSERT_EQ(Opcodes(), (std::vector<std::uint32_t>{kSitDown})) << "a taken seat tries the lowest free one";
  EXPECT_EQ(sent_[0].body[4], 0);
  // The table takes the seat that the response names, 6, even though the request was for 0.
  Feed(SitResponse{0, kLocal, 6}.Write());
  EXPECT_EQ(table_->localSeat(), 6);
  EXPECT_EQ(table_->seatView(6)->GetViewId(), 0);
}

TEST_P(HoldemTableTest, AnyMessageInAnyOrderLeavesTheTableRunning) {
  // The seed is fixed and the standard lays down this generator's sequence, so a failing run can
  // be repeated exactly.
  std::mt19937 random(7);
  std::vector<Bytes> bodies = {
      Seated().Write(),
      Hand().Write(),
      Turn(2, kLocal, 0, 100, 100).Write(),
      Action(5, kAllIn, 900),
      Deal{}.Write(),
      Result{}.Write(),
      PotValues{}.Write(),
      OpcodeOnly{kPurchaseAsk}.Write(),
      StandNotice{}.Write(),
      SitResponse{}.Write(),
      OpcodeOnly{kNextHandCountdown}.Write(),
  };
  for (int round = 0; round < 300; ++round) {
    // A copy, so the damage of one round does not carry over to the next.
    Bytes body = bodies[random() % bodies.size()];
    // Random values in random fields, and sometimes a body cut short.
    for (int i = 0; i < 4; ++i) {
      // Counting starts at 4 to leave the opcode alone, so the body still reaches its own handler.
      // A body of the opcode alone gives 4, which is past its end, and the check below skips it.
      const std::size_t at = 4 + random() % (body.size() > 4 ? body.size() - 4 : 1);
      if (at < body.size()) {
        body[at] = static_cast<std::uint8_t>(random());
      }
    }
    if (random() % 4 == 0) {
      // The new length is anything from 0 to the full size, so the cut may also fall inside the
      // opcode.
      body.resize(random() % (body.size() + 1));
    }
    Feed(body);
    // Shorter than the dealing and payout animations, so new messages arrive while earlier ones
    // are still playing.
    host_.StepSeconds(0.3f);
  }
  // Lets the delayed steps and animations still pending run out before the table is taken down.
  host_.StepSeconds(10.0f);
  // Reaching this line is the whole check; a crash or a hang on the way is the failure.
  SUCCEED();
}

// One window is 4:3 and the other close to 16:9, so the layout checks run against both shapes.
INSTANTIATE_TEST_SUITE_P(Windows, HoldemTableTest, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) {
                           // The test name ends in the size, such as 1024x768; the cast to int
                           // keeps out the decimal point, which a test name may not contain.
                           return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                  std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
}  // namespace Holdem
