/*
 * Checks how a player's head picture is chosen and how the gold badges format and place their
 * number. The head tests play the host's part: they read the requests that the agent collected and
 * call its success handler themselves, before or after the time-out and even once the heads are
 * gone. The badge tests need no scene. They set a value, then read the label's text and the
 * positions, taking the label's measured width into the expected numbers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/testing/test_host.h"
#include "services/agent_interface.h"
#include "ui/asyn_user_head.h"
#include "ui/game_head_gold.h"
#include "ui/head_gold.h"
#include "ui_environment.h"

namespace ui {
namespace {

using ui_test::Agent;

class UserHead : public testing::Test {
 protected:
  void SetUp() override {
    // The agent is shared between tests, so requests left by an earlier one would spoil the checks
    // on this list.
    Agent().headRequests.clear();
    scene_ = host_.RunScene();
  }
  CAsynUserHead* Add(const std::string& head, const char* local) {
    auto sprite = CAsynUserHead::create(head, local);
    scene_->AddChild(sprite);
    // The scene keeps the sprite after the local reference ends, so the pointer holds until the
    // scene's children are removed.
    return sprite.get();
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
};

TEST_F(UserHead, NoCustomHeadShowsTheDefaultAtOnceAndAsksNobody) {
  // A zero, however long, and text without a number all count as having no custom head.
  for (const char* head : {"0", "", "abc", "00"}) {
    CAsynUserHead* sprite = Add(head, nullptr);
    EXPECT_EQ(sprite->PictureName(), CAsynUserHead::kDefaultHead) << head;
    EXPECT_EQ(sprite->TextureRect().size, (engine::Size{150, 150}));
    EXPECT_FALSE(sprite->IsLoaded());
  }
  EXPECT_TRUE(Agent().headRequests.empty());
}

TEST_F(UserHead, ALocalPictureShowsAtOnceCroppedTo150) {
  const std::string local = ui_test::WritePicture("local.png", 200, 180);
  CAsynUserHead* sprite = Add("1001", local.c_str());
  EXPECT_TRUE(sprite->IsLoaded());
  EXPECT_EQ(sprite->PictureName(), local);
  EXPECT_EQ(sprite->TextureRect(), engine::Rect(0, 0, 150, 150));
  EXPECT_TRUE(Agent().headRequests.empty());
  // Longer than the time-out seen in the next test, so a default arriving late would show here.
  host_.StepSeconds(1);
  EXPECT_EQ(sprite->PictureName(), local);
}

TEST_F(UserHead, TheHostsPictureReplacesTheDefaultOnlyForThisHead) {
  const std::string fetched = ui_test::WritePicture("fetched.png", 150, 150);
  const std::string broken = ui_test::ScratchFolder() + "broken.png";
  std::ofstream(broken) << "not a picture";
  CAsynUserHead* sprite = Add("1002", (ui_test::ScratchFolder() + "missing.png").c_str());
  // A local path without a file behind it leads to a request, and the head stays without a picture
  // meanwhile. The default appears between 0.45 and 0.55 seconds.
  EXPECT_EQ(Agent().headRequests, std::vector<std::string>{"1002"});
  EXPECT_EQ(sprite->PictureName(), "");
  host_.StepSeconds(0.45f);
  EXPECT_EQ(sprite->PictureName(), "");
  host_.StepSeconds(0.1f);
  EXPECT_EQ(sprite->PictureName(), CAsynUserHead::kDefaultHead);

  // Another player's picture, and a picture that does not decode, change nothing.
  Agent().OnHeadSuccess("1003", fetched);
  Agent().OnHeadSuccess("1002", broken);
  EXPECT_EQ(sprite->PictureName(), CAsynUserHead::kDefaultHead);
  Agent().OnHeadSuccess("1002", fetched);
  EXPECT_EQ(sprite->PictureName(), fetched);
  EXPECT_TRUE(sprite->IsLoaded());

  // An answer before the time-out cancels it; an answer after the head is gone is harmless.
  CAsynUserHead* early = Add("1004", nullptr);
  Agent().OnHeadSuccess("1004", fetched);
  // The time-out would have passed by now. If it were still running, the default would have
  // replaced the fetched picture.
  host_.StepSeconds(1);
  EXPECT_EQ(early->PictureName(), fetched);
  scene_->RemoveAllChildren();
  host_.Step();
  Agent().OnHeadSuccess("1002", fetched);
  Agent().OnHeadSuccess("1004", fetched);
}

std::string Shown(const CHeadGold& badge) {
  return badge.GetLabel()->String();
}

TEST(HeadGold, NumbersAreAbbreviatedToTenThousandsFromAHundredThousand) {
  engine::testing::TestHost host;
  auto badge = CHeadGold::create();
  ASSERT_TRUE(badge);
  // From 100000 on, the number is divided by 10000 and the rest dropped, not rounded: 109999 gives
  // 10 and 123456 gives 12. Smaller and negative values are shown whole.
  const struct {
    int value;
    const char* shown;
  } cases[] = {{99999, "99999"}, {100000, "10万"}, {109999, "10万"}, {123456, "12万"}, {-5, "-5"}, {0, "0"}};
  for (const auto& c : cases) {
    badge->SetNum(c.value, false);
    EXPECT_EQ(Shown(*badge), c.shown) << c.value;
  }
  badge->SetShowWan(false);
  badge->SetNum(123456, false);
  EXPECT_EQ(Shown(*badge), "123456");

  // The value is stored even when its text does not change, so turning 万 off shows the latest value.
  badge->SetShowWan(true);
  badge->SetNum(100000, false);
  badge->SetNum(109999, false);
  // Both values read 10万, so the label alone cannot tell whether the second one was stored.
  EXPECT_EQ(badge->Value(), 109999);
  badge->SetShowWan(false);
  EXPECT_EQ(Shown(*badge), "109999");
}

TEST(HeadGold, AnUnchangedValueRedrawsOnlyWhenForced) {
  engine::testing::TestHost host;
  auto badge = CHeadGold::create();
  badge->SetNum(150000, false);
  EXPECT_EQ(Shown(*badge), "15万");
  // Changing the setting behind the badge's back: only a forced call shows it.
  badge->SetShowWan(false);
  // SetShowWan redraws the label itself, with no call to SetNum.
  EXPECT_EQ(Shown(*badge), "150000");
  // Text planted in the label shows whether SetNum writes to it: the unforced call with the same
  // value leaves it alone, the forced one replaces it.
  badge->GetLabel()->SetString("stale");
  badge->SetNum(150000, false);
  EXPECT_EQ(Shown(*badge), "stale");
  badge->SetNum(150000, true);
  EXPECT_EQ(Shown(*badge), "150000");
}

TEST(HeadGold, ThePlainBadgeWidensItsBackgroundBehindTheNumber) {
  engine::testing::TestHost host;
  auto badge = CHeadGold::create();
  badge->SetAlign(CHeadGold::kAlignLeft);
  // Integer division gives 12345, which is below the limit for shortening.
  badge->SetNum(1234567 / 100, false);
  const float w = badge->GetLabel()->ContentSize().width;
  EXPECT_EQ(badge->GetIcon()->Position(), engine::Vec2(0, 0));
  EXPECT_EQ(badge->GetLabel()->Position(), engine::Vec2(44, 0));
  engine::Node* background = nullptr;
  engine::Node* end = nullptr;
  for (const auto& child : badge->Children()) {
    if (child->PictureName() == "common/head_goldbk.png") {
      background = child.get();
    } else if (child->PictureName() == "common/head_goldbk1.png") {
      end = child.get();
    }
  }
  ASSERT_NE(background, nullptr);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(background->Position(), engine::Vec2(16, 0));
  // The sum comes to w + 43. Starting at 16, the background ends at w + 59, exactly where the end
  // piece is placed: for a label 60 wide, a width of 103 and an end at 119.
  EXPECT_FLOAT_EQ(static_cast<engine::Sprite*>(background)->TextureRect().size.width, 44 + w + 30 - 16 - 15);
  EXPECT_FLOAT_EQ(end->PositionX(), 44 + w + 30 - 15);
  badge->SetBkVisible(false);
  EXPECT_FALSE(background->IsVisible());
  EXPECT_FALSE(end->IsVisible());
}

TEST(GameHeadGold, CentredAndLeftLayoutsWithAndWithoutTheIcon) {
  engine::testing::TestHost host;
  auto badge = CGameHeadGold::create();
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->GetIcon()->PictureName(), "common/game_head_goldIcon.png");
  EXPECT_EQ(badge->GetLabel()->FontSize(), 24);
  badge->SetNum(8888, false);
  const float w = badge->GetLabel()->ContentSize().width;
  // Centred: icon and label together centred on the origin, the label 28 after the icon.
  EXPECT_EQ(badge->GetIcon()->PositionX(), -(28 + w) / 2);
  // With a label 52 wide the pair is 80 wide, so the icon is at -40 and the label at -12. Without
  // the icon the centred label would be at -26.
  EXPECT_EQ(badge->GetLabel()->PositionX(), -(28 + w) / 2 + 28);
  badge->SetAlign(CHeadGold::kAlignLeft);
  EXPECT_EQ(badge->GetIcon()->PositionX(), 0);
  EXPECT_EQ(badge->GetLabel()->PositionX(), 28);

  badge->SetShowCoinType(1);
  EXPECT_EQ(badge->GetIcon(), nullptr);
  EXPECT_EQ(badge->GetLabel()->PositionX(), 0);
  badge->SetAlign(CHeadGold::kAlignCenter);
  EXPECT_EQ(badge->GetLabel()->PositionX(), -w / 2);
  badge->SetShowCoinType(0);
  ASSERT_NE(badge->GetIcon(), nullptr);
  // The icon that comes back has the plain badge's picture, not the one this badge was created
  // with. It also takes the centred place, although the alignment was changed while there was no
  // icon.
  EXPECT_EQ(badge->GetIcon()->PictureName(), CHeadGold::kGoldIcon);
  EXPECT_EQ(badge->GetIcon()->PositionX(), -(28 + w) / 2);
}

}  // namespace
}  // namespace ui
