/*
 * Drives the countdown banner, the two button bars, the card and the declaration bar through a
 * test host, then photographs them. A fixture owns the host and a running scene; each test adds
 * widgets to that scene, advances time by steps or seconds, taps at world positions and reads back
 * labels, picture names and posted indexes. The banners share their remaining time through a
 * static member, so the order in which one test creates them matters. The parameterised tests
 * repeat the setup with drawing on and save one picture per window size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/niuniu/view/niuniu_button_bar.h"
#include "games/niuniu/view/niuniu_card.h"
#include "games/niuniu/view/niuniu_card_btn.h"
#include "games/niuniu/view/niuniu_tip.h"
#include "support/build_paths.h"

namespace NN {
namespace {

// Fixture for the tests below: the constructor does the work of SetUp, so scene_ is ready before a
// test body starts. With the default arguments it runs at 1024x768 without drawing.
class NiuWidgets : public ::testing::Test {
 protected:
  explicit NiuWidgets(engine::Size window = {1024, 768}, bool draw = false)
      : host_(std::make_unique<engine::testing::TestHost>(window, draw)) {
    // Set before any widget is created, because pictures are named relative to the pack, as in
    // poker/PokerCard_0.png.
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_->RunScene();
    host_->Step(1);
  }

  // Gives the point to tap for a node. The middle is taken in the node's own space and converted,
  // so the result holds wherever its parents are placed.
  static engine::Vec2 Centre(const engine::Node& node) {
    const engine::Size size = node.ContentSize();
    return node.ConvertToWorldSpace({size.width / 2, size.height / 2});
  }

  std::unique_ptr<engine::testing::TestHost> host_;
  // Obtained from host_ and not released here; use it only while host_ lives.
  engine::Scene* scene_ = nullptr;
};

// A banner without a label reads as an empty string, so the comparison fails with a message
// instead of dereferencing null.
std::string Shown(const CNiuNiuTip& tip) {
  return tip.label() == nullptr ? "" : tip.label()->String();
}

TEST_F(NiuWidgets, BannersShareOneCountdown) {
  // Types on either side of the known range give null rather than a blank banner.
  EXPECT_EQ(CNiuNiuTip::create(5, false), nullptr);
  EXPECT_EQ(CNiuNiuTip::create(-1, false), nullptr);

  auto grab = CNiuNiuTip::create(CNiuNiuTip::kTipGrab, false);
  ASSERT_NE(grab, nullptr);
  ASSERT_NE(grab->label(), nullptr);
  EXPECT_EQ(grab->label()->PictureName(), "game/niuniu/bk/timerRes.png");
  scene_->AddChild(grab);
  EXPECT_EQ(Shown(*grab), "08");
  host_->Step(1);
  // The label drops the fraction: one frame after 8 the time is just under 8 and already shows 07.
  EXPECT_EQ(Shown(*grab), "07");
  host_->StepSeconds(2.5f);
  EXPECT_EQ(Shown(*grab), "05");

  // The local grab swaps the banner; the countdown goes on and shows its seconds at once.
  grab->RemoveFromParent();
  auto wait = CNiuNiuTip::create(CNiuNiuTip::kTipGrabWait, false);
  scene_->AddChild(wait);
  // Read before any further step, so the text must come from the shared time and not from a later
  // update. 8 seconds less one frame and less 2.5 leaves about 5.48, shown as 05.
  EXPECT_EQ(Shown(*wait), "05");
  EXPECT_NEAR(CNiuNiuTip::m_leastTime, 5.48f, 0.05f);

  // The banker's waiting banner starts afresh; a bettor's goes on with the bet countdown.
  wait->RemoveFromParent();
  auto banker = CNiuNiuTip::create(CNiuNiuTip::kTipBetWait, true);
  scene_->AddChild(banker);
  // About 5.48 seconds were still left, so 10 proves that the time was reset and not carried over.
  EXPECT_EQ(Shown(*banker), "10");
  banker->RemoveFromParent();
  auto bet = CNiuNiuTip::create(CNiuNiuTip::kTipBet, false);
  scene_->AddChild(bet);
  host_->StepSeconds(3.2f);
  bet->RemoveFromParent();
  auto betWait = CNiuNiuTip::create(CNiuNiuTip::kTipBetWait, false);
  scene_->AddChild(betWait);
  // 10 less 3.2 leaves 6.8, which shows as 06; a restart would show 10 again.
  EXPECT_EQ(Shown(*betWait), "06");

  // Reaching 0 stops there and does nothing more.
  host_->StepSeconds(12);
  EXPECT_EQ(Shown(*betWait), "00");
  // 12 seconds is more than the 6.8 left, so the exact zero shows that the time is clamped and
  // does not run negative.
  EXPECT_EQ(CNiuNiuTip::m_leastTime, 0.0f);
}

TEST_F(NiuWidgets, BarsReportTheIndexOfTheButtonClicked) {
  auto grab = CNiuNiuCallBtn::create();
  auto bet = CNiuNiuChipinBtn::create();
  ASSERT_NE(grab, nullptr);
  ASSERT_NE(bet, nullptr);
  EXPECT_FLOAT_EQ(grab->PositionY(), 225);
  EXPECT_FLOAT_EQ(bet->PositionY(), 220);
  EXPECT_FLOAT_EQ(grab->PositionX(), 512);
  for (CNiuNiuButtonBar* bar :
       {static_cast<CNiuNiuButtonBar*>(grab.get()), static_cast<CNiuNiuButtonBar*>(bet.get())}) {
    scene_->AddChild(bar);
    std::vector<int> clicked;
    // The callback holds a reference to this iteration's vector, so it must not fire once the
    // iteration is over; both bars get a new callback before they are used again.
    bar->SetCallBack([&clicked](const CNiuNiuButtonBar::BarEvent& event) { clicked.push_back(event.index); });
    // Tapping from last to first makes the expected list 4, 3, 2, 1, 0, which a bar that merely
    // counted its clicks upward would not produce.
    for (int index = CNiuNiuButtonBar::kButtons - 1; index >= 0; --index) {
      ASSERT_NE(bar->button(index), nullptr) << index;
      host_->Tap(Centre(*bar->button(index)));
      host_->Step(1);
    }
    EXPECT_EQ(clicked, (std::vector<int>{4, 3, 2, 1, 0}));
    // Valid indexes run from 0 to 4, and one past the end gives null.
    EXPECT_EQ(bar->button(5), nullptr);
    EXPECT_NE(bar->Parent(), nullptr) << "a click leaves the bar to its seat";
  }
  EXPECT_EQ(grab->button(0)->normalSprite()->PictureName(), "game/niuniu/btn/qiang0.png");
  EXPECT_EQ(bet->button(4)->normalSprite()->PictureName(), "game/niuniu/btn/chip25.png");

  // Each button's handler posts that button's index.
  std::vector<int> handled;
  const auto record = [&handled](const CNiuNiuButtonBar::BarEvent& event) { handled.push_back(event.index); };
  grab->SetCallBack(record);
  bet->SetCallBack(record);
  // The handlers are called directly here, without a tap. Both bars write to the same vector, so
  // the expected list is 0 to 4 twice, grab bar first.
  grab->OnQiangPass();
  grab->OnQiang1();
  grab->OnQiang2();
  grab->OnQiang3();
  grab->OnQiang4();
  bet->OnChip5();
  bet->OnChip10();
  bet->OnChip15();
  bet->OnChip20();
  bet->OnChip25();
  EXPECT_EQ(handled, (std::vector<int>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4}));

  // A receiver that removes its bar during the click (the bet bar, on top, goes first).
  bet->RemoveFromParent();
  // The local handle still refers to the bar after the scene lets go of it, which is what allows
  // Parent() to be read below.
  grab->SetCallBack([&grab](const CNiuNiuButtonBar::BarEvent&) { grab->RemoveFromParent(); });
  host_->Tap(Centre(*grab->button(2)));
  host_->Step(1);
  EXPECT_EQ(grab->Parent(), nullptr);
  EXPECT_TRUE(host_->MissingResources().empty());
}

TEST_F(NiuWidgets, CardPicturesLiftAndFlip) {
  // The picture number is the low four bits times 100 plus the high four bits: 0xB2 gives 2 * 100
  // + 11 = 211, and 0x13 gives 3 * 100 + 1 = 301. Zero gives picture 0, the back.
  EXPECT_EQ(CNiuNiuCard::GetResId(0), "poker/PokerCard_0.png");
  EXPECT_EQ(CNiuNiuCard::GetResId(0xB2), "poker/PokerCard_211.png");
  EXPECT_EQ(CNiuNiuCard::GetResId(0x13), "poker/PokerCard_301.png");

  auto card = CNiuNiuCard::CreateCard(0, false);
  ASSERT_NE(card, nullptr);
  scene_->AddChild(card);
  card->SetPosition(300, 100);
  EXPECT_FLOAT_EQ(card->GetSelectYPos(), 22.5f);
  // The result tells whether the state changed, so a second identical call returns false and must
  // not lift the card again: y goes from 100 to 122.5 once.
  EXPECT_TRUE(card->SetIsSelect(true, false));
  EXPECT_FALSE(card->SetIsSelect(true, false));
  EXPECT_FLOAT_EQ(card->PositionY(), 122.5f);
  EXPECT_TRUE(card->SetIsSelect(false, false));
  EXPECT_FLOAT_EQ(card->PositionY(), 100);
  card->SetScale(0.5f);
  // The lift follows the card's scale, so half of 22.5 is 11.25.
  EXPECT_FLOAT_EQ(card->GetSelectYPos(), 11.25f);
  EXPECT_TRUE(card->IsTouchInside({300, 100}));
  // The touch area shrinks with the scale as well: at 0.5, a point 40 to the right of the centre
  // lies outside.
  EXPECT_FALSE(card->IsTouchInside({300 + 40, 100}));

  card->ShowCard(0xD3);
  // The value changes at once while the picture lags behind the turn, so code that needs the
  // card's value need not wait for the animation.
  EXPECT_EQ(card->card(), 0xD3);
  host_->StepSeconds(0.45f);
  EXPECT_EQ(card->picture()->PictureName(), "poker/PokerCard_0.png") << "still turning";
  host_->StepSeconds(0.25f);
  EXPECT_EQ(card->picture()->PictureName(), "poker/PokerCard_313.png");
  EXPECT_TRUE(card->picture()->IsVisible());
  EXPECT_EQ(card->Children().size(), 1u) << "the back is gone once the face shows";

  // A flight waits, moves into its layer and lands there at the new scale.
  auto layer = engine::Layer::Create();
  scene_->AddChild(layer);
  card->Move({600, 400}, 1.0f, 0.5f, layer.get());
  // The two checks stand on either side of the 0.5 passed to Move: at 0.4 seconds the card still
  // belongs to the scene, and at 0.8 it has changed parent and landed.
  host_->StepSeconds(0.4f);
  EXPECT_EQ(card->Parent(), scene_);
  host_->StepSeconds(0.4f);
  EXPECT_EQ(card->Parent(), layer.get());
  EXPECT_FLOAT_EQ(card->PositionX(), 600);
  EXPECT_FLOAT_EQ(card->ScaleX(), 1.0f);
}

// For an ordinary hand the hint and declare buttons post different indexes. For the three special
// types both post the special index, and the declare picture changes with it. No niu posts the
// same index throughout.
TEST_F(NiuWidgets, DeclarationBarPostsByHandType) {
  struct Case {
    int handType;
    const char* declarePicture;
    std::vector<int> posted;  // hint, declare, no niu
  };
  const Case cases[] = {
      {5, "game/niuniu/btn/youniu.png", {kButtonHint, kButtonHaveNiu, kButtonNoNiu}},
      {kTypeNoNiu, "game/niuniu/btn/youniu.png", {kButtonHint, kButtonHaveNiu, kButtonNoNiu}},
      {kTypeBomb, "game/niuniu/btn/zhadan.png", {kButtonBomb, kButtonBomb, kButtonNoNiu}},
      {kTypeFiveFace, "game/niuniu/btn/wuhuaniu.png", {kButtonFiveFace, kButtonFiveFace, kButtonNoNiu}},
      {kTypeFiveSmall, "game/niuniu/btn/wuxiaoniu.png", {kButtonFiveSmall, kButtonFiveSmall, kButtonNoNiu}},
  };
  for (const Case& c : cases) {
    auto bar = CNiuNiuCardBtn::create(c.handType);
    ASSERT_NE(bar, nullptr);
    scene_->AddChild(bar);
    std::vector<int> posted;
    bar->SetCallBack([&posted](const CNiuNiuCardBtn::NiuNiuCardEvent& event) { posted.push_back(event.index); });
    for (ui::CButton* button : {bar->hintButton(), bar->declareButton(), bar->noNiuButton()}) {
      ASSERT_NE(button, nullptr) << c.handType;
      host_->Tap(Centre(*button));
      host_->Step(1);
    }
    EXPECT_EQ(posted, c.posted) << c.handType;
    EXPECT_EQ(bar->declareButton()->normalSprite()->PictureName(), c.declarePicture);
    // Removed so that no earlier bar is left in the scene to take the next case's taps.
    bar->RemoveFromParent();
  }

  // The buttons' handlers, each posting its own index; the hint's follows the hand type.
  for (const int handType : {5, static_cast<int>(kTypeBomb)}) {
    auto bar = CNiuNiuCardBtn::create(handType);
    std::vector<int> posted;
    bar->SetCallBack([&posted](const CNiuNiuCardBtn::NiuNiuCardEvent& event) { posted.push_back(event.index); });
    bar->OnWuNiuClick();
    bar->OnYouNiuClick();
    bar->OnTipClick();
    bar->OnZhadanClick();
    bar->OnWuhuaniuClick();
    bar->OnWuxiaoniuClick();
    EXPECT_EQ(posted, (std::vector<int>{kButtonNoNiu, kButtonHaveNiu, handType == 5 ? kButtonHint : kButtonBomb,
                                        kButtonBomb, kButtonFiveFace, kButtonFiveSmall}));
  }

  auto bar = CNiuNiuCardBtn::create(10);
  // Reads the boxes anew on each call: 0 to 2 hold the picked values and 3 holds their sum.
  const auto marks = [&bar] {
    std::vector<std::string> texts;
    for (int box = 0; box < 4; ++box) {
      texts.push_back(bar->mark(box)->String());
    }
    return texts;
  };
  bar->UpdateMark({10, 10, 10});
  EXPECT_EQ(marks(), (std::vector<std::string>{"10", "10", "10", "30"}));
  // The sum appears only with three values. With two, the third box and the sum are cleared, so
  // the earlier 30 must not linger.
  bar->UpdateMark({10, 5});
  EXPECT_EQ(marks(), (std::vector<std::string>{"10", "5", "", ""}));
  bar->UpdateMark({});
  EXPECT_EQ(marks(), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(bar->mark(4), nullptr);
  EXPECT_TRUE(host_->MissingResources().empty());
}

// The banner, a bar and a row of cards as a player sees them.
class NiuWidgetShots : public NiuWidgets, public ::testing::WithParamInterface<engine::Size> {
 protected:
  // GetParam is static and googletest sets the parameter before it builds the fixture, so it can
  // be used here although the interface base is constructed after NiuWidgets.
  NiuWidgetShots() : NiuWidgets(GetParam(), true) {}

  void Shoot(const std::string& name) {
    host_->Step(2);
    EXPECT_TRUE(host_->MissingResources().empty());
    std::filesystem::create_directories(support::ScreenshotDir("niuniu"));
    // Gives names such as grab_1024x768.png. The height is fixed text, so the sizes listed at the
    // end must stay 768 high.
    const std::string file = support::ScreenshotDir("niuniu") + "/" + name + "_" +
                             std::to_string(static_cast<int>(GetParam().width)) + "x768.png";
    EXPECT_TRUE(host_->Screenshot(file));
  }
};

TEST_P(NiuWidgetShots, BannersAndBars) {
  if (!host_->CanDraw()) {
    GTEST_SKIP() << "no renderer";
  }
  scene_->AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
  const std::uint8_t hand[] = {0xA0, 0xB1, 0xC2, 0x53, 0x00};
  for (int i = 0; i < 5; ++i) {
    auto card = CNiuNiuCard::CreateCard(hand[i], false);
    ASSERT_NE(card, nullptr);
    // Cards are centred on the window 60 apart: at width 1024 they stand at 392, 452, 512, 572 and
    // 632. The rising z order lets each overlap the one to its left.
    card->SetPosition(GetParam().width / 2 + (i - 2) * 60.0f, 100);
    scene_->AddChild(card, 10 + i);
  }
  auto grab = CNiuNiuTip::create(CNiuNiuTip::kTipGrab, false);
  scene_->AddChild(grab);
  auto bar = CNiuNiuCallBtn::create();
  scene_->AddChild(bar);
  Shoot("grab");

  // The cards stay for the second picture; only the banner and bar are swapped.
  grab->RemoveFromParent();
  bar->RemoveFromParent();
  scene_->AddChild(CNiuNiuTip::create(CNiuNiuTip::kTipBet, false));
  scene_->AddChild(CNiuNiuChipinBtn::create());
  Shoot("bet");
}

TEST_P(NiuWidgetShots, EveryBanner) {
  if (!host_->CanDraw()) {
    GTEST_SKIP() << "no renderer";
  }
  scene_->AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
  for (int type = CNiuNiuTip::kTipGrab; type <= CNiuNiuTip::kTipDeclare; ++type) {
    auto tip = CNiuNiuTip::create(type, true);
    // Spreads the banners 90 apart so they do not cover each other: type 1 at 90, type 2 at 0,
    // type 3 at -90.
    tip->SetPositionY((2 - type) * 90.0f);
    scene_->AddChild(tip);
  }
  Shoot("banners");
}

TEST_P(NiuWidgetShots, DeclaringWithThreeCardsPicked) {
  if (!host_->CanDraw()) {
    GTEST_SKIP() << "no renderer";
  }
  scene_->AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
  const std::uint8_t hand[] = {0xA0, 0xB1, 0xC2, 0x53, 0x51};
  for (int i = 0; i < 5; ++i) {
    auto card = CNiuNiuCard::CreateCard(hand[i], false);
    card->SetPosition(GetParam().width / 2 + (i - 2) * 60.0f, 100);
    scene_->AddChild(card, 10 + i);
    // Lifts the first three cards, the same number as the marks given to the bar below.
    card->SetIsSelect(i < 3, false);
  }
  scene_->AddChild(CNiuNiuTip::create(CNiuNiuTip::kTipDeclare, false));
  auto bar = CNiuNiuCardBtn::create(10);
  bar->UpdateMark({10, 10, 10});
  scene_->AddChild(bar);
  Shoot("declare");
}

// Runs each of the three picture tests once per size, six runs in all.
INSTANTIATE_TEST_SUITE_P(Windows, NiuWidgetShots, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}));

}  // namespace
}  // namespace NN
