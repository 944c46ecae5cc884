// What the lobby's buttons that call on the host do on the desktop, where there is no brand page, no web server, no
// head change and nothing to share to: each tells the player in a toast. And the lobby's lists keep their place
// under taps and claims: only a drag moves them.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/widget/scroll_view.h"
#include "host/desktop/desktop_agent.h"
#include "lobby/huodong_item.h"
#include "lobby/huodong_layer.h"
#include "lobby/lobby_flow.h"
#include "lobby/mission_layer.h"
#include "lobby/setting_layer.h"
#include "lobby/user_head.h"
#include "lobby/user_info.h"
#include "services/agent_base.h"
#include "support/find_node.h"
#include "ui/button.h"
#include "ui/qr_code.h"
#include "ui/screen_scale.h"

namespace lobby_test {
namespace {

using host::desktop::DesktopAgent;

// A slide-in panel has opened, or closed, by then.
constexpr int kPanelFrames = 25;

class HostCalls : public LobbyFlowTest {
 protected:
  // A toast with the text is on screen a few frames after the tap, and gone once it has faded.
  void ExpectToast(const char* text, const std::string& shot) {
    SCOPED_TRACE(text);
    flow_->Frames(3);
    EXPECT_EQ(CountText(*flow_, text), 1);
    EXPECT_FALSE(Shot(shot).empty() && flow_->host().CanDraw());
    EXPECT_TRUE(flow_->WaitFor([text, this] { return CountText(*flow_, text) == 0; }, 120)) << "it goes by itself";
  }

  void TapHead() {
    CUserHead* head = support::FindNode<CUserHead>(Lobby());
    ASSERT_NE(head, nullptr);
    flow_->host().Tap(support::ClientFlow::Centre(*head->head()));
    flow_->Frames(kPanelFrames);
  }
};

TEST_P(HostCalls, TheLanternTheSettingsPagesAndTheHeadChangeSayWhyNothingOpens) {
  support::ClientFlow& flow = *flow_;
  ASSERT_TRUE(flow.TapPicture("lobby/btn_vexa.png"));
  ExpectToast(DesktopAgent::kNoBrandPageText, "toast_brand_page");

  // No web server is set: both pages say so, and the panel stays.
  auto* agent = dynamic_cast<CAgentBase*>(IAgent::sharedAgent());
  ASSERT_NE(agent, nullptr);
  ASSERT_TRUE(agent->GetWebHost().empty()) << "the shipped settings name no web server";
  ASSERT_TRUE(flow.TapPicture("lobby/btn_setting.png"));
  flow.Frames(kPanelFrames);
  for (const auto& [row, shot] :
       {std::pair{"常见问题", "toast_settings_help"}, std::pair{"关于", "toast_settings_about"}}) {
    engine::Node* caption = flow.host().FindByText(row);
    ASSERT_NE(caption, nullptr) << row;
    ui::CButton* next = support::FindNode<ui::CButton>(caption->Parent());
    ASSERT_NE(next, nullptr) << row;
    flow.host().Tap(support::ClientFlow::Centre(*next));
    ExpectToast(DesktopAgent::kNoWebAddressText, shot);
  }
  EXPECT_NE(support::FindOnStage<CSettingLayer>(), nullptr);
  flow.Back();
  flow.Frames(kPanelFrames);

  TapHead();
  ASSERT_NE(support::FindOnStage<CUserInfo>(), nullptr);
  ASSERT_TRUE(flow.TapPicture("UserInfo/head_bg.png"));
  ExpectToast(DesktopAgent::kNoHeadChangeText, "toast_head_change");
}

TEST_P(HostCalls, TheQrCodeAndTheShareMissionSayThereIsNothingToShareTo) {
  support::ClientFlow& flow = *flow_;
  ASSERT_TRUE(flow.TapPicture("lobby/btn_code.png"));
  flow.Frames(kPanelFrames);
  ASSERT_TRUE(flow.TapPicture("QRCode/shareBtn.png"));
  ExpectToast(DesktopAgent::kNoShareText, "toast_qr_share");
  flow.Back();
  flow.Frames(kPanelFrames);

  // The share mission shares a screenshot, which needs a renderer.
  if (!flow.host().CanDraw()) {
    GTEST_SKIP() << "no renderer: the screenshot, and so the share, cannot be made";
  }
  ASSERT_TRUE(flow.TapPicture("lobby/btn_mission.png"));
  ASSERT_TRUE(flow.WaitFor([&] { return flow.host().FindByPicture("mission/share_btn.png") != nullptr; }, 60));
  flow.Frames(kPanelFrames);
  ASSERT_TRUE(flow.TapPicture("mission/share_btn.png"));
  flow.Frames(3);
  // The toast stands under the title, clear of every row of the panel it speaks of.
  engine::Node* toast = flow.host().FindByText(DesktopAgent::kNoShareText);
  ASSERT_NE(toast, nullptr);
  const engine::Rect said = support::WorldBox(*toast);
  for (engine::Node* row : support::Shown(engine::Director::instance().RunningScene(), "mission/item_bg.png")) {
    EXPECT_FALSE(said.IntersectsRect(support::WorldBox(*row))) << "the toast covers a row of the missions";
  }
  ExpectToast(DesktopAgent::kNoShareText, "toast_mission_share");
}

// Where the panel put the list, and where the list's rows are on screen.
struct ListPlace {
  engine::Vec2 offset;
  float firstRow;
  bool operator==(const ListPlace&) const = default;
};

ListPlace PlaceOf(engine::ScrollView& list) {
  const auto& rows = list.Container()->Children();
  return {list.ContentOffset(), rows.empty() ? 0 : support::ClientFlow::Centre(*rows.front()).y};
}

TEST_P(HostCalls, ListsKeepTheirPlaceUnderATapAndAClaim) {
  support::ClientFlow& flow = *flow_;
  ASSERT_TRUE(flow.TapPicture("lobby/btn_huodong.png"));
  flow.Frames(kPanelFrames);
  auto* activities = support::FindNode<engine::ScrollView>(support::FindOnStage<CHuodongLayer>());
  ASSERT_NE(activities, nullptr);
  const ListPlace opened = PlaceOf(*activities);
  EXPECT_EQ(opened.offset, engine::Vec2(0, activities->MinContainerOffset().y)) << "the top of the list shows";
  // A tap on a banner (it has no address to open) and one on the list beside the banners.
  auto* banner = support::FindNode<CHuodongItem>(activities);
  ASSERT_NE(banner, nullptr);
  flow.host().Tap(support::ClientFlow::Centre(*banner));
  ExpectToast(DesktopAgent::kNoWebAddressText, "list_activities_tapped");
  EXPECT_EQ(PlaceOf(*activities), opened);
  flow.host().Tap({20, 20});
  flow.Frames(10);
  EXPECT_EQ(PlaceOf(*activities), opened);
  flow.Back();
  flow.Frames(kPanelFrames);

  ASSERT_TRUE(flow.TapPicture("lobby/btn_mission.png"));
  ASSERT_TRUE(flow.WaitFor([&] { return flow.host().FindByPicture("mission/prize_btn.png") != nullptr; }, 60));
  flow.Frames(kPanelFrames);
  CMissionLayer* missions = support::FindOnStage<CMissionLayer>();
  ASSERT_NE(missions, nullptr);
  const auto restsAtTheTop = [missions] {
    auto* list = support::FindNode<engine::ScrollView>(missions);
    return list != nullptr && list->ContentOffset() == engine::Vec2(0, list->MinContainerOffset().y);
  };
  EXPECT_TRUE(restsAtTheTop());
  ASSERT_TRUE(flow.TapText("每日登录"));
  flow.Frames(10);
  EXPECT_TRUE(restsAtTheTop()) << "a tap on a row";
  ASSERT_TRUE(flow.TapPicture("mission/prize_btn.png"));
  ASSERT_TRUE(flow.WaitFor([&] { return flow.host().FindByPicture("mission/finish_state.png") != nullptr; }, 60));
  flow.Frames(10);
  EXPECT_TRUE(restsAtTheTop()) << "the redrawn list shows its top, and stays there";
  EXPECT_FALSE(Shot("list_missions_claimed").empty() && flow.host().CanDraw());
}

INSTANTIATE_TEST_SUITE_P(Windows, HostCalls, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         WindowName);

// The user-info panel's close button and gold display are drawn to the panel's scale, in any window.
class UserInfoClose : public HostCalls {};

ui::CButton* CloseButtonOf(engine::Node* node) {
  auto* button = dynamic_cast<ui::CButton*>(node);
  if (button != nullptr && button->normalSprite() != nullptr &&
      button->normalSprite()->PictureName() == "common/closeBtn.png") {
    return button;
  }
  for (const auto& child : node->Children()) {
    if (ui::CButton* found = CloseButtonOf(child.get())) {
      return found;
    }
  }
  return nullptr;
}

TEST_P(UserInfoClose, AndTheGoldAreScaledWithThePanel) {
  support::ClientFlow& flow = *flow_;
  TapHead();
  CUserInfo* info = support::FindOnStage<CUserInfo>();
  ASSERT_NE(info, nullptr);
  ui::CButton* close = CloseButtonOf(info);
  ASSERT_NE(close, nullptr);
  EXPECT_FLOAT_EQ(close->ScaleX(), ui::ScreenScale());
  EXPECT_FLOAT_EQ(close->ScaleY(), ui::ScreenScale());
  // The gold display, scaled too, stays on its row.
  const float s = ui::ScreenScale();
  const engine::Size window = engine::Director::instance().WinSize();
  const engine::Vec2 gold = info->gold()->ConvertToWorldSpace({0, 0});
  EXPECT_NEAR(gold.x, window.width / 2 + 16 * s, 0.5f);
  EXPECT_NEAR(gold.y, window.height / 2 - 50 * s, 0.5f);
  EXPECT_FALSE(flow.Screenshot("user_info_" + std::to_string(static_cast<int>(GetParam().width)) + "x" +
                               std::to_string(static_cast<int>(GetParam().height)))
                   .empty() &&
               flow.host().CanDraw());
  flow.host().Tap(support::ClientFlow::Centre(*close));
  flow.Frames(kPanelFrames);
  EXPECT_EQ(support::FindOnStage<CUserInfo>(), nullptr) << "it closes the panel";
}

INSTANTIATE_TEST_SUITE_P(Windows, UserInfoClose,
                         ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}, engine::Size{1024, 900}),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                  std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
}  // namespace lobby_test
