// The prize pop-ups: the wheel's row of prizes and the reward message with its coins or voucher.
#include <gtest/gtest.h>

#include "engine/scene/director.h"
#include "lobby/lottery_item.h"
#include "lobby/lottery_prize.h"
#include "lobby/prize_coin.h"
#include "panel_stage.h"
#include "protocol/data_records.h"

namespace {

using lobby_test::PanelFlow;

// The tests here put a pop-up on the stage of a logged-in client, check its texts or positions,
// and then wait until it has no parent, which is how they see that it closed. The local reference
// keeps the pop-up readable after it has left the stage. Goods feeds the wheel test: item i is
// worth 1000 * (i + 1) gold with picture i + 1, and only the second is the big prize. A count of 0
// gives an empty list.
plovex::QVM_GOODS_LIST Goods(int count) {
  plovex::QVM_GOODS_LIST goods;
  for (int i = 0; i < count; ++i) {
    plovex::QVM_GOODS_ITEM item;
    item.type = plovex::kGoodsGold;
    item.amount = 1000 * (i + 1);
    item.picture = i + 1;
    item.bigPrize = i == 1;
    goods.items.items().push_back(item);
  }
  return goods;
}

// The cast leaves out children of the content that are not prizes. The positions come in child
// order, so the comparison with the expected row also fixes the order from left to right.
std::vector<float> ItemXs(const CLotteryPrize& prize) {
  std::vector<float> xs;
  for (const auto& child : prize.content()->Children()) {
    if (dynamic_cast<CLotteryItemWithText*>(child.get()) != nullptr) {
      xs.push_back(child->PositionX());
    }
  }
  return xs;
}

class PrizePopupTest : public ::testing::TestWithParam<engine::Size> {};

TEST_P(PrizePopupTest, WheelPrizesAreCentredInARowAndCloseAfterTwoAndAHalfSeconds) {
  PanelFlow flow(GetParam());
  ASSERT_TRUE(flow.LogIn());
  // Taken from the running window, so the expected positions hold for both sizes. At a width of
  // 1024 the middle is 512 and two prizes stand at 387 and 637.
  const float middle = engine::Director::instance().WinSize().width / 2;
  struct Case {
    int goods;
    std::vector<float> xs;
  };
  // An empty list is a valid case: the pop-up still comes, closes by itself and reports back.
  for (const Case& c : {Case{0, {}}, Case{1, {middle}}, Case{2, {middle - 125, middle + 125}}}) {
    auto prize = CLotteryPrize::create(Goods(c.goods));
    int calls = 0;
    prize->setCallback([&calls] { ++calls; });
    flow.stage().AddChild(prize);
    EXPECT_EQ(ItemXs(*prize), c.xs);
    if (c.goods == 2) {
      flow.flow().Frames(25);
      flow.Shot("lottery_prize_two");
    }
    // The back key is spent and ignored.
    flow.flow().Back();
    EXPECT_NE(prize->Parent(), nullptr);
    ASSERT_TRUE(flow.WaitSeconds(CLotteryPrize::kLifetime + 0.1f, [&] { return prize->Parent() == nullptr; }));
    // The callback has to run once by the time the pop-up is gone, with no prizes as well as with
    // two.
    EXPECT_EQ(calls, 1);
  }
  support::ExpectNoMissingResource(flow.flow());
}

TEST_P(PrizePopupTest, AWonPrizeSaysWhatItIs) {
  PanelFlow flow(GetParam());
  ASSERT_TRUE(flow.LogIn());
  struct Case {
    int type;
    int amount;
    const char* amountText;
    const char* name;  // null: the amount says it
  };
  // Voucher amounts are counted in hundredths, so 100 reads as one voucher. The other types show
  // their amount unchanged.
  const Case cases[] = {
      {plovex::kGoodsVoucher, 100, "1个", "栩栩券"},
      {plovex::kGoodsRedPacket, 2, "2个", "红包"},
      {plovex::kGoodsMembershipDays, 3, "3天", "会员"},
      {plovex::kGoodsGold, 5000, "5000金币", nullptr},
  };
  for (const Case& c : cases) {
    plovex::QVM_GOODS_LIST goods;
    plovex::QVM_GOODS_ITEM item;
    item.type = c.type;
    item.amount = c.amount;
    item.picture = 1;
    goods.items.items().push_back(item);
    auto prize = CLotteryPrize::create(goods);
    flow.stage().AddChild(prize);
    flow.flow().Frames(25);
    EXPECT_NE(flow.host().FindByText(c.amountText), nullptr) << c.amountText;
    CLotteryItemWithText* shown = nullptr;
    for (const auto& child : prize->content()->Children()) {
      if (auto* found = dynamic_cast<CLotteryItemWithText*>(child.get())) {
        shown = found;
      }
    }
    ASSERT_NE(shown, nullptr);
    if (c.name != nullptr) {
      EXPECT_NE(flow.host().FindByText(c.name), nullptr) << c.amountText << " without its name";
      ASSERT_NE(shown->name(), nullptr);
      // The y axis points up, so the name is under the amount when its top edge is no higher than
      // the bottom edge of the amount.
      EXPECT_LE(shown->name()->BoundingBox().MaxY(), shown->text()->BoundingBox().MinY()) << "under the amount";
    } else {
      EXPECT_EQ(shown->name(), nullptr) << c.amountText;
    }
    if (c.type == plovex::kGoodsVoucher) {
      flow.Shot("lottery_prize_voucher");
    }
    // The pop-up must be gone before the next case, because the text search covers whatever is on
    // the stage.
    ASSERT_TRUE(flow.WaitSeconds(CLotteryPrize::kLifetime + 0.1f, [&] { return prize->Parent() == nullptr; }));
  }
}

TEST_P(PrizePopupTest, RewardMessagesAndTheirAnimations) {
  PanelFlow flow(GetParam());
  ASSERT_TRUE(flow.LogIn());
  struct Case {
    int type;
    int amount;
    const char* text;
    std::string shown;
    const char* shot;
  };
  // Null and empty text both choose the built-in message. The voucher amount 150 shows as 1.5,
  // while 200 shows as 2 without a decimal. An unknown type such as 42 gets a fixed text without
  // its amount.
  const Case cases[] = {
      {plovex::kGoodsGold, 5000, nullptr, "恭喜您获得5000金币奖励", "prize_gold"},
      {plovex::kGoodsVoucher, 150, nullptr, "恭喜您获得1.5个栩栩券奖励", nullptr},
      {plovex::kGoodsVoucher, 200, "", "恭喜您获得2个栩栩券奖励", "prize_voucher"},
      {plovex::kGoodsRedPacket, 3, nullptr, "恭喜您获得3个红包奖励", nullptr},
      {plovex::kGoodsMembershipDays, 7, nullptr, "恭喜您获得7天会员奖励", nullptr},
      {42, 7, nullptr, "未知的奖励", nullptr},
      // A caller's text stands as it is, never as a format.
      {plovex::kGoodsGold, 10, "%s%n 百分之百", "%s%n 百分之百", nullptr},
  };
  for (const Case& c : cases) {
    auto coin = CPrizeCoin::create(c.type, c.amount, c.text);
    flow.stage().AddChild(coin);
    EXPECT_NE(flow.host().FindByText(c.shown), nullptr) << c.shown;
    if (c.shot != nullptr) {
      flow.flow().Frames(30);
      flow.Shot(c.shot);
    }
    ASSERT_TRUE(flow.WaitSeconds(CPrizeCoin::kLifetime + 0.1f, [&] { return coin->Parent() == nullptr; }));
  }
  // Two notices in a row stack; each goes after its own 3.2 s.
  auto first = CPrizeCoin::create(plovex::kGoodsGold, 1, nullptr);
  flow.stage().AddChild(first);
  flow.flow().Frames(30);
  auto second = CPrizeCoin::create(plovex::kGoodsGold, 2, nullptr);
  flow.stage().AddChild(second);
  // The second notice started 30 frames, or one second, after the first. When the first leaves at
  // 3.2 s, the second has about one second left, which the 1.1 s wait below covers.
  ASSERT_TRUE(flow.WaitSeconds(CPrizeCoin::kLifetime, [&] { return first->Parent() == nullptr; }));
  EXPECT_NE(second->Parent(), nullptr);
  ASSERT_TRUE(flow.WaitSeconds(1.1f, [&] { return second->Parent() == nullptr; }));
  support::ExpectNoMissingResource(flow.flow());
}

// The width alone names the instance, since both sizes share the height 768. Another size needs a
// different width, or the test names collide.
INSTANTIATE_TEST_SUITE_P(Windows, PrizePopupTest, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

}  // namespace
