// The betting controls and the buy-in dialog: the choices of a turn, the amounts the bars report when touched,
// the chip slider and the take-in value.
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/holdem/view/btn_in_game.h"
#include "games/holdem/view/btn_not_in_game.h"
#include "games/holdem/view/takein.h"
#include "support/build_paths.h"

namespace Holdem {
namespace {

// The order of the buttons is compared too, since the bar lays them out in the order of this list.
TEST(BetChoicesRule, EachRowOfTheTurnTableOffersItsButtons) {
  using B = std::vector<BetButton>;
  struct Case {
    // The six numbers fill the turn by position, so a row reads in this order.
    TurnState turn;  // chips, highest, own, minimum raise, big blind, seats with chips
    B buttons;
    // The smallest bet or raise counts what the player still has to put in: with 400 the highest
    // bet, 100 his own and a minimum raise of 200, it is 300 + 200 = 500. It is 0 in the rows that
    // offer neither a bet nor a raise.
    int minimum;
    int call;
  };
  // The rows sit on the edges of the rule. In the fifth, the call of 200 plus the raise of 100
  // uses up the 300 chips, so all-in stands where a raise would. The last two differ in the seats
  // with chips alone: with 1 there is nobody to raise against, with 2 the raise appears.
  const Case cases[] = {
      {{1000, 0, 0, 1000, 100, 3}, B{kButtonAllIn, kButtonCheck, kButtonFold}, 0, 0},
      {{1000, 0, 0, 100, 100, 3}, B{kButtonBet, kButtonCheck, kButtonFold}, 100, 0},
      {{300, 400, 0, 200, 100, 3}, B{kButtonAllIn, kButtonFold}, 0, 0},
      {{300, 400, 400, 300, 100, 3}, B{kButtonAllIn, kButtonCheck, kButtonFold}, 0, 0},
      {{300, 400, 200, 100, 100, 3}, B{kButtonAllIn, kButtonCall, kButtonFold}, 0, 200},
      {{1000, 400, 400, 200, 100, 3}, B{kButtonRaise, kButtonCheck, kButtonFold}, 200, 0},
      {{1000, 400, 100, 200, 100, 1}, B{kButtonCall, kButtonFold}, 500, 300},
      {{1000, 400, 100, 200, 100, 2}, B{kButtonRaise, kButtonCall, kButtonFold}, 500, 300},
  };
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    const BetChoices choices = ChooseBets(cases[row].turn);
    EXPECT_EQ(choices.buttons, cases[row].buttons) << "row " << row + 1;
    EXPECT_EQ(choices.minimum, cases[row].minimum) << "row " << row + 1;
    EXPECT_EQ(choices.call, cases[row].call) << "row " << row + 1;
  }
}

// Gives the widget tests a running scene of 1334 x 750; the positions they expect and the points
// they touch are measured in that size.
class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() : host_({1334, 750}, false) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    host_.Step(1);
  }
  // Goes through the node's own transform, so the point holds wherever its parents place it.
  static engine::Vec2 Centre(const engine::Node& node) {
    const engine::Size size = node.ContentSize();
    return node.ConvertToWorldSpace({size.width / 2, size.height / 2});
  }
  void Tap(const engine::Node* node) {
    // A failed assertion here leaves this helper and not the test, so the lines after a tap on a
    // null button still run.
    ASSERT_NE(node, nullptr);
    host_.Tap(Centre(*node));
    host_.Step(1);
  }
  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
};

TEST(BetChoicesRule, AmountsAtTheEndsOfTheRangeStayInRange) {
  // A hostile server can send bets whose differences and sums leave the range of an int.
  TurnState turn;
  turn.ownChips = 100;
  turn.highestBet = -2080374684;
  turn.minimumRaise = -503316380;
  turn.seatsWithChips = 2;
  const BetChoices low = ChooseBets(turn);
  // The sum, -2080374684 - 503316380 = -2583691064, lies below the range of an int and is held at
  // its lowest value. The call still fits and comes back unchanged.
  EXPECT_EQ(low.minimum, std::numeric_limits<int>::min());
  EXPECT_EQ(low.call, -2080374684);

  // The call is now 4294967295, twice the range of an int. Wrapped round it would be -1 and look
  // affordable; it has to count as more than the 100 chips, which leaves all-in and fold.
  turn.highestBet = std::numeric_limits<int>::max();
  turn.ownBet = std::numeric_limits<int>::min();
  EXPECT_EQ(ChooseBets(turn).buttons, (std::vector<BetButton>{kButtonAllIn, kButtonFold}));
}

TEST_F(ControlsTest, TheTurnBarReportsEachChoiceWithItsAmount) {
  // After the buttons come the own chips, the minimum raise and the call.
  auto bar = CHoldemBtnInGame::create({kButtonRaise, kButtonCall, kButtonFold}, 5000, 600, 200);
  ASSERT_TRUE(bar);
  scene_->AddChild(bar.get());
  std::vector<std::pair<int, int>> chosen;
  bar->setCallback([&](BetButton type, int amount) { chosen.emplace_back(type, amount); });
  // Buttons run from the right edge to the left, 215 apart, so the third stands 430 from the
  // first.
  EXPECT_EQ(bar->button(kButtonRaise)->Position(), engine::Vec2(1334 - 115, 40));
  EXPECT_EQ(bar->button(kButtonFold)->Position(), engine::Vec2(1334 - 115 - 430, 40));
  EXPECT_NE(host_.FindByText("加注600"), nullptr);
  EXPECT_NE(host_.FindByText("跟注200"), nullptr);
  Tap(bar->button(kButtonRaise));
  Tap(bar->button(kButtonCall));
  Tap(bar->button(kButtonFold));
  // Fold carries no amount and reports 0.
  EXPECT_EQ(chosen, (std::vector<std::pair<int, int>>{{kButtonRaise, 600}, {kButtonCall, 200}, {kButtonFold, 0}}));

  auto plain = CHoldemBtnInGame::create({kButtonAllIn, kButtonCheck, kButtonFold}, 5000, 0, 0);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->chipButton(0), nullptr) << "no chip buttons without a bet or raise";
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(ControlsTest, ChipButtonsOpenTheSliderAndAddToItUpToTheOwnChips) {
  auto bar = CHoldemBtnInGame::create({kButtonBet, kButtonCheck, kButtonFold}, 3000, 100, 0);
  ASSERT_TRUE(bar);
  scene_->AddChild(bar.get());
  std::optional<std::pair<int, int>> chosen;
  bar->setCallback([&](BetButton type, int amount) { chosen = {type, amount}; });
  // The first tap opens the slider at 600, 500 above the minimum of 100; the second chip button
  // then adds 1000.
  Tap(bar->chipButton(0));
  ASSERT_NE(bar->slider(), nullptr);
  EXPECT_FALSE(bar->button(kButtonBet)->IsVisible());
  EXPECT_EQ(bar->slider()->value(), 600);
  EXPECT_EQ(bar->slider()->valueLabel()->String(), "600");
  Tap(bar->chipButton(1));
  EXPECT_EQ(bar->slider()->value(), 1600);
  Tap(bar->chipButton(3));
  EXPECT_EQ(bar->slider()->value(), 3000) << "capped at the own chips";
  EXPECT_FLOAT_EQ(bar->slider()->knob()->PositionY(), CChipSlide::kTrackHigh);

  // Dragging the knob to the bottom of the track gives the minimum.
  const engine::Vec2 knob = bar->slider()->knob()->ConvertToWorldSpace({50, 24});
  // The drag ends far below the track, so the value has to stop at the minimum instead of
  // following the finger.
  host_.TouchDown(knob);
  host_.TouchMove(knob - engine::Vec2(0, 600));
  host_.TouchUp(knob - engine::Vec2(0, 600));
  EXPECT_EQ(bar->slider()->value(), 100);
  Tap(bar->slider()->confirmButton());
  // Stops the test before an empty optional is read.
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, std::make_pair(int{kButtonBet}, 100));

  // A tap outside the slider closes it and brings the button back.
  host_.Tap({600, 500});
  host_.Step(1);
  EXPECT_EQ(bar->slider(), nullptr);
  EXPECT_TRUE(bar->button(kButtonBet)->IsVisible());
}

TEST_F(ControlsTest, ASliderWithoutRoomHoldsTheMaximumWithTheKnobAtTheTop) {
  // With both ends at 200 there is no span to divide by when the knob is placed, so the top of the
  // track is the fixed answer. The 700 lies above the maximum and must not show.
  auto slide = CChipSlide::create(200, 200, 700);
  ASSERT_TRUE(slide);
  scene_->AddChild(slide.get());
  EXPECT_EQ(slide->value(), 200);
  EXPECT_FLOAT_EQ(slide->knob()->PositionY(), CChipSlide::kTrackHigh);
  // Here the minimum of 500 exceeds the maximum of 300: the maximum wins, and the drag below must
  // not bring the 500 back.
  auto inverted = CChipSlide::create(500, 300, 900);
  ASSERT_TRUE(inverted);
  scene_->AddChild(inverted.get());
  EXPECT_EQ(inverted->value(), 300);
  EXPECT_FLOAT_EQ(inverted->knob()->PositionY(), CChipSlide::kTrackHigh);
  const engine::Vec2 knob = inverted->knob()->ConvertToWorldSpace({50, 24});
  host_.TouchDown(knob);
  host_.TouchMove(knob - engine::Vec2(0, 200));
  host_.TouchUp(knob - engine::Vec2(0, 200));
  EXPECT_EQ(inverted->value(), 300);
}

TEST_F(ControlsTest, TheOutOfHandBarOffersWhatASeatedOrWatchingPlayerMayDo) {
  std::vector<int> chosen;
  auto seated = CHoldemBtnNotInGame::create(true);
  ASSERT_TRUE(seated);
  scene_->AddChild(seated.get());
  seated->setCallback([&](CHoldemBtnNotInGame::BTN_TYPE type) { chosen.push_back(type); });
  Tap(seated->button(CHoldemBtnNotInGame::kBuyChips));
  Tap(seated->button(CHoldemBtnNotInGame::kStandUp));
  Tap(seated->button(CHoldemBtnNotInGame::kChangeTable));
  // The callback's types are stored as ints, so this also pins the enumerators to 0, 1 and 2.
  EXPECT_EQ(chosen, (std::vector<int>{0, 1, 2}));
  auto watching = CHoldemBtnNotInGame::create(false);
  ASSERT_TRUE(watching);
  EXPECT_EQ(watching->button(CHoldemBtnNotInGame::kBuyChips), nullptr);
  // Without the buy button, changing table takes the place at the right edge.
  EXPECT_EQ(watching->button(CHoldemBtnNotInGame::kChangeTable)->Position(), engine::Vec2(1334 - 20, 40));
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(ControlsTest, TheBuyInDialogStepsByTenthsStaysWithinTheGoldAndTakesEveryTouch) {
  auto dialog = CHoldemTakein::create(2000, 20000, 50000);
  ASSERT_TRUE(dialog);
  dialog->SetAnchorPoint({0.5f, 0.5f});
  dialog->SetPosition(667, 375);
  scene_->AddChild(dialog.get());
  // The dialog opens at half of the span: 2000 + 0.5 x 18000 = 11000. One step up gives 2000 + 0.6
  // x 18000 = 12800.
  EXPECT_EQ(dialog->value(), 11000);
  Tap(dialog->button(1));
  EXPECT_FLOAT_EQ(dialog->fraction(), 0.6f);
  EXPECT_EQ(dialog->value(), 12800);
  for (int i = 0; i < 6; ++i) {
    Tap(dialog->button(0));
  }
  // Near zero this comparison tolerates almost nothing, so a remainder from taking off a tenth six
  // times would fail it.
  EXPECT_FLOAT_EQ(dialog->fraction(), 0);
  EXPECT_EQ(dialog->value(), 2000);
  EXPECT_FLOAT_EQ(dialog->knob()->PositionX(), CHoldemTakein::kKnobLow);

  // Dragging the knob past the right end takes the maximum.
  const engine::Vec2 knob = Centre(*dialog->knob());
  host_.TouchDown(knob);
  host_.TouchMove(knob + engine::Vec2(500, 0));
  host_.TouchUp(knob + engine::Vec2(500, 0));
  EXPECT_EQ(dialog->value(), 20000);

  std::optional<int> confirmed;
  dialog->setConfirmCallback([&](int value) { confirmed = value; });
  Tap(dialog->button(2));
  EXPECT_EQ(confirmed, 20000);
  // The test's own reference keeps the dialog alive after it has left the scene.
  EXPECT_EQ(dialog->Parent(), nullptr) << "the dialog removes itself";

  // Less gold than the minimum: the gold is offered.
  auto poor = CHoldemTakein::create(2000, 20000, 1500);
  ASSERT_TRUE(poor);
  // The gold wins over the minimum of 2000, and the label shows it from the start, before any
  // touch.
  EXPECT_EQ(poor->value(), 1500);
  EXPECT_EQ(poor->valueLabel()->String(), "1500");
  EXPECT_TRUE(host_.MissingResources().empty());
}

}  // namespace
}  // namespace Holdem
