// The table's popups: the settings dialog, the user card and the pull-down menu, with their screenshots.
#include <filesystem>

#include "engine/scene/layer.h"
#include "protocol/role.h"
#include "table/table_pump_menu.h"
#include "table/table_setting.h"
#include "table/table_user_card.h"
#include "table_fixture.h"

namespace table_test {
namespace {

// Returns the first direct child of the type, or null when there is none, which also serves to
// check that a popup has closed. The node keeps ownership.
template <class T>
T* FindChild(engine::Node& node) {
  for (const auto& child : node.Children()) {
    if (auto* found = dynamic_cast<T*>(child.get())) {
      return found;
    }
  }
  return nullptr;
}

// The arguments are games played, then games won: 3 of 10 gives a whole 30, 1 of 3 is cut to
// 33.33, and no games at all gives 0 instead of a division by zero.
TEST(TableUserCardText, WinRateIsWholeOrTwoDecimals) {
  EXPECT_EQ(CTableUserCard::FormatWinRate(10, 3), "胜率：30%");
  EXPECT_EQ(CTableUserCard::FormatWinRate(3, 1), "胜率：33.33%");
  EXPECT_EQ(CTableUserCard::FormatWinRate(0, 0), "胜率：0%");
  EXPECT_EQ(CTableUserCard::FormatWinRate(7, 7), "胜率：100%");
}

TEST_F(TableTest, TheCardShowsWhatTheTableKnowsThenTheReplyForItsOwnUser) {
  ProbeTable& table = MakeTable();
  auto welcome = Welcome({Player(kLocalId, 0), Player(10, 1)});
  table.OnTableWelcomeNotify(welcome);
  plovex::MSG_ROLE_CARD_REPLY known;
  known.card->userId = 10u;
  known.card->innings = 10;
  known.card->wins = 3;
  // Reaches the table before any card is open, so the figures must be kept with the seated player
  // for the card to show them at once.
  table.OnRoleCardReply(known);

  table.PumpUserInfo(1, {0, 0}, true);
  auto* card = FindChild<CTableUserCard>(table);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->LocalZOrder(), CTableBase::kPopupZOrder);
  EXPECT_EQ(card->TouchPriority(), CTableBase::kPopupTouchPriority);
  EXPECT_EQ(card->RecordText(), "战绩：10局 3胜");
  EXPECT_EQ(card->WinRateText(), "胜率：30%");
  EXPECT_NE(FindText("金币：1010"), nullptr);
  EXPECT_NE(FindText("P10"), nullptr);

  // A reply for another user leaves the card as it was; its own user's reply fills it.
  plovex::MSG_ROLE_CARD_REPLY reply;
  reply.card->userId = 11u;
  reply.card->innings = 3;
  reply.card->wins = 1;
  // Handed straight to the card, not through the table, so it is the card's own check of the user
  // id that is tested.
  card->OnRoleCardReply(reply);
  EXPECT_EQ(card->RecordText(), "战绩：10局 3胜");
  reply.card->userId = 10u;
  card->OnRoleCardReply(reply);
  EXPECT_EQ(card->RecordText(), "战绩：3局 1胜");
  EXPECT_EQ(card->WinRateText(), "胜率：33.33%");

  // User 99 has no seat, so there is no one to show and the call returns false.
  EXPECT_FALSE(table.PumpUserInfoByUserId(99, {0, 0}, false));
}

TEST_F(TableTest, AMusicSwitchClickedTwiceComesBackAndEachNewSwitchGoesBeforeTheDialog) {
  ProbeTable& table = MakeTable();
  table.PumpSettingDlg();
  auto* dialog = FindChild<CTableSetting>(table);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->TouchPriority(), CTableBase::kPopupTouchPriority);
  ui::CButton* first = dialog->SwitchButton(CTableSetting::kBGMusic);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->normalSprite()->PictureName(), CTableSetting::kOn);
  // Worked out once, before the first tap, because a tap puts a new button in the switch's place
  // and first must not be used after it.
  const engine::Vec2 at = first->ConvertToWorldSpace({first->ContentSize().width / 2, first->ContentSize().height / 2});

  host_.Tap(at);
  EXPECT_TRUE(environment_->mute[0]);
  ui::CButton* second = dialog->SwitchButton(CTableSetting::kBGMusic);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->normalSprite()->PictureName(), CTableSetting::kOff);
  // A lower priority value is served first. A new switch without it would come after the dialog,
  // and the second tap would not reach it.
  EXPECT_LT(second->priority(), dialog->TouchPriority());
  EXPECT_EQ(table.Children().back().get(), dialog) << "a tap on a switch keeps the dialog open";

  host_.Tap(at);
  EXPECT_FALSE(environment_->mute[0]);
  EXPECT_EQ(dialog->SwitchButton(CTableSetting::kBGMusic)->normalSprite()->PictureName(), CTableSetting::kOn);
  EXPECT_FALSE(environment_->mute[1]);
  EXPECT_FALSE(environment_->mute[2]);

  host_.Tap({5, 5});
  EXPECT_EQ(FindChild<CTableSetting>(table), nullptr) << "a tap outside the frame closes it";
}

TEST_F(TableTest, APullWhileTheMenuSlidesIsSwallowedAndIgnored) {
  auto menu = CTablePumpMenu::create();
  ASSERT_TRUE(menu);
  menu->SetPosition(500, 600);
  scene_->AddChild(menu);
  std::vector<int> picked;
  menu->setCallback([&](int item) { picked.push_back(item); });
  host_.Step(1);

  host_.Tap({500, 600});
  EXPECT_TRUE(menu->isAnimating());
  host_.StepSeconds(0.2f);
  // This tap falls 0.2 s into the slide. Had it reversed the movement, the menu would not be open
  // and at rest 0.6 s after the first tap.
  host_.Tap({500, 600});
  EXPECT_TRUE(menu->isAnimating());
  host_.StepSeconds(0.4f);
  EXPECT_TRUE(menu->isOpen());
  EXPECT_FALSE(menu->isAnimating());

  // Any touch while open closes it.
  host_.Tap({10, 10});
  host_.StepSeconds(0.6f);
  EXPECT_FALSE(menu->isOpen());
  EXPECT_FALSE(menu->panel()->IsVisible());
  // Closing by a touch elsewhere picks no item, so the callback has not run.
  EXPECT_TRUE(picked.empty());
}

}  // namespace
}  // namespace table_test
