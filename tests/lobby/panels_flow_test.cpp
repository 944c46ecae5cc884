// The lobby's panels played by touches and the back key inside a running client against the stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game_engine.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/system/file_utils.h"
#include "engine/system/user_default.h"
#include "engine/widget/label.h"
#include "host/desktop/desktop_agent.h"
#include "lobby/huodong_item.h"
#include "lobby/huodong_layer.h"
#include "lobby/lobby_engine.h"
#include "lobby/lottery.h"
#include "lobby/mission_layer.h"
#include "lobby/setting_layer.h"
#include "lobby/shop_layer.h"
#include "lobby/shou_chong_layer.h"
#include "lobby/vip_layer.h"
#include "lobby/zhushou_layer.h"
#include "panel_host.h"
#include "services/agent_base.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "ui/button_with_red_sign.h"
#include "ui/switch_button.h"
#include "ui/tip_dialog.h"

namespace {

using lobby_test::Find;
using lobby_test::FindPicture;
using lobby_test::FindText;
using lobby_test::kSlideFrames;
using lobby_test::PanelHost;

// The two payment checks, in the shop and on the membership panel, look for this exact text:
// finding it shows that the tap got as far as the desktop host, which answers with it instead of
// paying.
constexpr char kNoPayment[] = "桌面版不能支付，请在手机上充值。";

using PayValues = std::pair<int, int>;

// The user data is an untyped pointer and the cast is unchecked, so call this only for a button
// whose user data points at a PayValues, such as the pay buttons of the shop rows.
PayValues PaidBy(const ui::CButton& button) {
  return *static_cast<const PayValues*>(button.UserData());
}

engine::Vec2 WorldCentre(const engine::Node& node) {
  return support::ClientFlow::Centre(node);
}

// The button whose normal picture is the one given.
ui::CButton* ButtonOf(std::string_view picture) {
  // The picture is a sprite inside the button, so the button is its parent. The result is null
  // both when the picture is not found and when its parent is something other than a button. One
  // picture gives one button, which is why the shop test collects the two 100 buttons itself.
  engine::Node* sprite = FindPicture(picture);
  return sprite != nullptr ? dynamic_cast<ui::CButton*>(sprite->Parent()) : nullptr;
}

// The switch on the settings row with the caption.
ui::CSwitchButton* SwitchOfRow(std::string_view caption) {
  // The caption and the switch are siblings under the row, so the search goes from the label up to
  // its parent and through that parent's children. A missing caption or a row without a switch
  // gives null.
  engine::Node* label = FindText(caption);
  if (label == nullptr) {
    return nullptr;
  }
  for (const auto& child : label->Parent()->Children()) {
    if (auto* toggle = dynamic_cast<ui::CSwitchButton*>(child.get())) {
      return toggle;
    }
  }
  return nullptr;
}

// A case holds a factory and not a finished panel, because the tour opens every panel twice and
// needs a new node each time.
struct PanelCase {
  const char* name;
  std::function<engine::Ref<engine::Node>()> open;
  // The button that closes it.
  const char* close;
};

// Building the table creates no panel: each lambda runs only when Open calls it. The lambdas wrap
// their results in a Ref to the common Node type, so that panels of different classes fit in one
// list.
std::vector<PanelCase> Panels() {
  return {
      {"activities", [] { return engine::Ref<engine::Node>(CHuodongLayer::create()); }, "vip/back.png"},
      {"missions", [] { return engine::Ref<engine::Node>(CMissionLayer::create()); }, "vip/back.png"},
      {"settings", [] { return engine::Ref<engine::Node>(CSettingLayer::create()); }, "common/closeBtn.png"},
      {"shop", [] { return engine::Ref<engine::Node>(CShopLayer::create()); }, "vip/back.png"},
      {"firstcharge", [] { return engine::Ref<engine::Node>(CShouChongLayer::create()); }, "ShouChong/close.png"},
      {"vip", [] { return engine::Ref<engine::Node>(CVipLayer::create()); }, "vip/back.png"},
      {"helper", [] { return engine::Ref<engine::Node>(CZhushouLayer::create()); }, "common/closeBtn.png"},
  };
}

// The installer is a member, so it exists before a test body starts and outlives the ClientFlow
// that each body makes as a local variable.
class PanelFlow : public ::testing::Test {
 protected:
  lobby_test::PanelHostInstaller installer_;
};

// Returns a weak reference on purpose. The local strong one ends with this function, so afterwards
// lock() tells whether the panel is still held elsewhere, which is how the tour sees that it has
// closed.
engine::WeakRef<engine::Node> Open(const PanelCase& panel) {
  auto node = panel.open();
  EXPECT_TRUE(node) << panel.name;
  PanelHost::Current()->AddChild(node);
  return engine::WeakRef<engine::Node>(node.get());
}

class PanelTour : public PanelFlow, public ::testing::WithParamInterface<engine::Size> {};

// Every panel opens, closes by its button and by the back key, takes double taps, and leaves the scene as it was.
TEST_P(PanelTour, EveryPanelOpensAndClosesByButtonAndBackKey) {
  const engine::Size window = GetParam();
  const std::string width = std::to_string(static_cast<int>(window.width));
  support::ClientFlow flow(window);
  ASSERT_TRUE(lobby_test::LogIn(flow));
  PanelHost* host = PanelHost::Current();
  // Counted before the first panel is added, so that the check at the end of each round shows
  // whether a panel left a node behind in the host.
  const std::size_t children = host->ChildCount();
  engine::Scene* scene = engine::Director::instance().RunningScene();

  for (const PanelCase& panel : Panels()) {
    SCOPED_TRACE(panel.name);
    auto byBack = Open(panel);
    flow.Frames(kSlideFrames + 40);
    // The check fails only when the screenshot is empty although the host can draw. On a host that
    // cannot draw, an empty screenshot is accepted and the rest of the test still counts.
    EXPECT_FALSE(flow.Screenshot(std::string("panel_") + panel.name + "_" + width).empty() && flow.host().CanDraw());
    // No frames are stepped between the two keys, so the second one comes before the close begun
    // by the first has had time to play out.
    flow.Back();
    flow.Back();
    flow.Frames(kSlideFrames);
    EXPECT_FALSE(byBack.lock()) << "closed by the back key";

    auto byButton = Open(panel);
    flow.Frames(kSlideFrames);
    // Looked up after the opening slide, because the tap goes to the button's position at that
    // moment. The assertion stops the test before a missing button would be dereferenced.
    ui::CButton* close = ButtonOf(panel.close);
    ASSERT_NE(close, nullptr);
    flow.host().Tap(WorldCentre(*close));
    // The button's centre is read again for the second tap, so the button must still exist right
    // after the first one. A panel that destroyed itself inside the tap would break this line.
    flow.host().Tap(WorldCentre(*close));
    flow.Frames(kSlideFrames);
    EXPECT_FALSE(byButton.lock()) << "closed by its button";
    EXPECT_EQ(host->ChildCount(), children);
    EXPECT_EQ(scene->Position().x, 0);
  }
  support::ExpectNoMissingResource(flow);
}

// The test names are made from the width alone, giving 1024 and 1365. GoogleTest needs unique
// names within a suite, so another window added here must differ in width or the generator must
// change.
INSTANTIATE_TEST_SUITE_P(Windows, PanelTour, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

// The panels' states, in both window shapes.
class PanelStates : public PanelFlow, public ::testing::WithParamInterface<engine::Size> {
 protected:
  // GetParam is valid only while a parameterised test is running, so this is for use inside TEST_P
  // bodies, where it keeps the screenshots of the two windows apart.
  static std::string Width() { return std::to_string(static_cast<int>(GetParam().width)); }
};

INSTANTIATE_TEST_SUITE_P(Windows, PanelStates, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

TEST_F(PanelFlow, FullWindowPanelsIgnoreTheBackKeyWhileSlidingAndCloseOnceAfter) {
  support::ClientFlow flow;
  ASSERT_TRUE(lobby_test::LogIn(flow));
  auto shop = CShopLayer::create();
  int closed = 0;
  shop->setCloseCallback([&closed] { ++closed; });
  PanelHost::Current()->AddChild(shop);
  // The weak reference has to be taken before the next line lets go of the test's own strong one.
  // If that one stayed, the later check that the panel is gone could not succeed.
  engine::WeakRef<engine::Node> panel(shop.get());
  shop = nullptr;
  // Only two frames, far fewer than the slide takes, so that the back key arrives while the panel
  // is still moving in.
  flow.Frames(2);
  flow.Back();
  flow.Frames(kSlideFrames);
  ASSERT_TRUE(panel.lock()) << "the back key during the opening slide does nothing";
  flow.Back();
  flow.Frames(3);
  // Three frames into the closing slide, a further back key must neither restart the close nor
  // call the callback again, hence the expected count of 1.
  flow.Back();
  flow.Frames(kSlideFrames);
  EXPECT_FALSE(panel.lock());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(engine::Director::instance().RunningScene()->Position().x, 0);
}

TEST_P(PanelStates, MissionsListClaimsAndFollowTheShareProgress) {
  support::ClientFlow flow(GetParam());
  ASSERT_TRUE(lobby_test::LogIn(flow));
  PanelHost::Current()->AddChild(CMissionLayer::create());
  ASSERT_TRUE(flow.WaitFor([] { return FindText("每日登录") != nullptr; }, 60)) << "the detail reply draws the list";
  flow.Frames(kSlideFrames);
  // Reads the label's present height, with y growing upward, so a larger value is higher in the
  // list. The name must be on the screen at the time of the call, since the result of FindText is
  // used without a check.
  const auto heightOf = [](std::string_view name) { return WorldCentre(*FindText(name)).y; };
  EXPECT_GT(heightOf("每日登录"), heightOf("完成五局")) << "the claimable task is on top";
  EXPECT_NE(FindPicture("mission/share_btn.png"), nullptr);
  EXPECT_NE(FindText("0/1"), nullptr) << "the share button shows its progress";
  EXPECT_TRUE(IUser::shareLocalUser()->getTipFlags().taskRewardWaiting);

  // Remembered before the claim, because the reward is checked as a difference: whatever the
  // player starts with, the total must end 500 higher.
  const int gold = IUser::shareLocalUser()->getGold();
  ASSERT_TRUE(flow.TapPicture("mission/prize_btn.png"));
  ASSERT_TRUE(flow.WaitFor([] { return FindPicture("mission/finish_state.png") != nullptr; }, 60));
  EXPECT_NE(FindText("领取成功，获得500金币"), nullptr) << "the claim is answered on the screen";
  EXPECT_LT(heightOf("每日登录"), heightOf("完成五局")) << "a taken task goes below the ones in progress";
  EXPECT_EQ(FindPicture("mission/prize_btn.png"), nullptr);
  // The gold is waited for separately from the finished picture, so the test does not depend on
  // both arriving in the same frame. The waiting flag is read only after that.
  ASSERT_TRUE(flow.WaitFor([&] { return IUser::shareLocalUser()->getGold() == gold + 500; }, 60));
  EXPECT_FALSE(IUser::shareLocalUser()->getTipFlags().taskRewardWaiting);
  EXPECT_FALSE(flow.Screenshot("panel_missions_claimed_" + Width()).empty() && flow.host().CanDraw());

  // The host reports the share done; a second later the progress report makes the share task claimable.
  ASSERT_TRUE(flow.TapPicture("mission/share_btn.png"));
  EXPECT_NE(FindPicture("mission/title.png"), nullptr) << "the panel shows again after the screenshot";
  // The test plays the host's part here and reports the completed share itself, since tapping the
  // button alone does not finish one.
  IAgent::sharedAgent()->OnShareComplete();
  ASSERT_TRUE(flow.WaitFor([] { return FindPicture("mission/prize_btn.png") != nullptr; }, 90));
  EXPECT_EQ(FindPicture("mission/share_btn.png"), nullptr);
  support::ExpectNoMissingResource(flow);
}

TEST_P(PanelStates, HelperClaimsReliefAndRefusesLocallyWithoutSending) {
  support::ClientFlow flow(GetParam());
  ASSERT_TRUE(lobby_test::LogIn(flow));
  IUser* user = IUser::shareLocalUser();
  standin::User* player = lobby_test::Player(flow);
  player->gold = 1000;
  lobby_test::PushCoinsAndFlags(flow);
  ASSERT_TRUE(flow.WaitFor([&] { return user->getGold() == 1000; }, 60));

  PanelHost::Current()->AddChild(CZhushouLayer::create());
  flow.Frames();
  ui::CButton* relief = ButtonOf("zhushou/jiuji_btn.png");
  ASSERT_NE(relief, nullptr);
  EXPECT_TRUE(static_cast<ui::CButtonWithRedSign*>(relief)->sign()->IsVisible()) << "gold under the limit";
  // Tells an enabled look from a shut one by the tint: a red channel under 200 counts as dimmed,
  // 200 and above as lit.
  const auto dimmed = [](const ui::CButton* button) { return button->Color().r < 200; };
  EXPECT_FALSE(dimmed(relief)) << "a claim is open";
  EXPECT_EQ(lobby_test::CountTextContaining(flow, "金币少于2000可领取"), 1);
  EXPECT_EQ(lobby_test::CountTextContaining(flow, "每次可领2000金币，会员领4000金币"), 1);
  EXPECT_EQ(lobby_test::CountTextContaining(flow, "今天还可领取3次"), 1);
  EXPECT_FALSE(flow.Screenshot("panel_helper_badges_" + Width()).empty() && flow.host().CanDraw());

  ASSERT_TRUE(flow.TapPicture("zhushou/jiuji_btn.png"));
  ASSERT_TRUE(flow.WaitFor([&] { return lobby_test::CountTextContaining(flow, "今天还可领取2次") == 1; }, 60));
  // The claim adds 2000 to the 1000 set above. The resulting 3000 is over the 2000 limit, which is
  // why the red sign disappears and the button dims even though two claims are left.
  ASSERT_TRUE(flow.WaitFor([&] { return user->getGold() == 3000; }, 60)) << "the gold follows";
  // Fetched again instead of reusing the earlier pointer, so the test does not rely on the button
  // having survived the panel's refresh.
  relief = ButtonOf("zhushou/jiuji_btn.png");
  EXPECT_FALSE(static_cast<ui::CButtonWithRedSign*>(relief)->sign()->IsVisible()) << "gold over the limit now";
  EXPECT_TRUE(dimmed(relief)) << "the button looks shut while the gold is over the limit";
  EXPECT_EQ(player->reliefLeft, 2);

  // Gold at the limit: the recharge question, no request.
  user->setGold(2000);
  ASSERT_TRUE(flow.TapPicture("zhushou/jiuji_btn.png"));
  flow.Frames(10);
  EXPECT_EQ(lobby_test::CountTextContaining(flow, "2000金币以上无法领取救济金，您是否需要快速充值？"), 1);
  EXPECT_EQ(player->reliefLeft, 2);
  ASSERT_TRUE(flow.TapPicture("common/tip/cancel.png"));

  // No claims left: the other question, no request.
  user->setSuccourLeftCount(0);
  // 500 is well under the limit, so gold can no longer be the reason for a refusal and only the
  // count of zero is left to cause it.
  user->setGold(500);
  // The values were written straight into the client's user without any server reply, so the test
  // dispatches the change event itself to make the open panel refresh.
  INetManage::shareNetMgr()->DispatchUserCoinChangedEvent();
  flow.Frames();
  EXPECT_EQ(lobby_test::CountTextContaining(flow, "今天已经领完啦！"), 1);
  EXPECT_TRUE(dimmed(ButtonOf("zhushou/jiuji_btn.png"))) << "no claims left";
  ASSERT_TRUE(flow.TapPicture("zhushou/jiuji_btn.png"));
  flow.Frames(10);
  EXPECT_EQ(lobby_test::CountTextContaining(flow, CZhushouLayer::kNoClaimsLeftText), 1);
  EXPECT_FALSE(flow.Screenshot("panel_helper_no_claims_" + Width()).empty() && flow.host().CanDraw());
  EXPECT_EQ(player->reliefLeft, 2);
  EXPECT_EQ(player->gold, 3000);
  support::ExpectNoMissingResource(flow);
}

TEST_F(PanelFlow, HelperRefreshKeepsTheLotterySwitchAndACloseThatHasBegun) {
  support::ClientFlow flow;
  ASSERT_TRUE(lobby_test::LogIn(flow));
  auto* agent = dynamic_cast<CAgentBase*>(IAgent::sharedAgent());
  ASSERT_NE(agent, nullptr);
  // The lottery is switched off before the panel is created, so the first check covers how the
  // panel is built and the one after the event covers how it is refreshed.
  ASSERT_TRUE(agent->ReadSettings("<Agent><Lottery>0</Lottery></Agent>"));
  const float s = lobby::LobbyEngine().GetScreenScale();
  const float middle = engine::Director::instance().WinSize().height / 2;

  auto created = CZhushouLayer::create();
  created->setCloseTarget(PanelHost::Current(), static_cast<CZhushouLayer::CloseSelector>(&PanelHost::OnPanelClosed));
  engine::WeakRef<engine::Node> panel(created.get());
  PanelHost::Current()->AddChild(created);
  created = nullptr;
  flow.Frames();
  EXPECT_EQ(FindPicture("zhushou/sign_btn.png"), nullptr);
  INetManage::shareNetMgr()->DispatchUserCoinChangedEvent();
  flow.Frames();
  EXPECT_EQ(FindPicture("zhushou/sign_btn.png"), nullptr) << "a refresh obeys the lottery switch";
  engine::Node* membership = FindPicture("zhushou/item_vip.png");
  ASSERT_NE(membership, nullptr);
  // The picture's parent is the row, and the row's height is what is compared. With sign-in
  // hidden, membership moves into its place, 20 scaled units below the middle of the window.
  EXPECT_FLOAT_EQ(membership->Parent()->PositionY(), middle - 20 * s) << "membership in the second place";
  agent->ReadSettings("<Agent><Lottery>1</Lottery></Agent>");
  INetManage::shareNetMgr()->DispatchUserCoinChangedEvent();
  flow.Frames();
  EXPECT_NE(FindPicture("zhushou/sign_btn.png"), nullptr);

  // Sign-in opens the wheel beside the panel and closes the panel; a refresh and a second close request during the
  // closing animation change nothing: the panel still closes, once.
  ASSERT_TRUE(flow.TapPicture("zhushou/sign_btn.png"));
  const auto& beside = PanelHost::Current()->Children();
  EXPECT_TRUE(std::any_of(beside.begin(), beside.end(), [](const engine::Ref<engine::Node>& child) {
    return dynamic_cast<CLottery*>(child.get()) != nullptr;
  }));
  // Sent while the panel is already closing. A refresh that rebuilt the panel or stopped its
  // actions here would leave it open, and the weak reference checked below would still lock.
  INetManage::shareNetMgr()->DispatchUserCoinChangedEvent();
  ASSERT_TRUE(flow.TapPicture("common/closeBtn.png"));
  flow.Frames(kSlideFrames);
  EXPECT_FALSE(panel.lock());
  EXPECT_EQ(PanelHost::Current()->closed, 1);
}

TEST_P(PanelStates, SettingsSwitchesActAtOnceAndAreStored) {
  support::ClientFlow flow(GetParam());
  ASSERT_TRUE(lobby_test::LogIn(flow));
  IGameEngine* facade = IGameEngine::shareGameEngine();
  // Fixes a known start with music muted and the other two on, so that one tap on each switch
  // tests both directions: music is turned on, effects and voice are turned off.
  facade->SetBGMusicMute(true);
  facade->SetSndEffectMute(false);
  facade->SetVoiceChatMute(false);
  engine::WeakRef<engine::Node> panel(nullptr);
  {
    // The inner block limits the life of this strong reference. After it only the weak one remains
    // here, so the last check can see the panel being removed.
    auto created = CSettingLayer::create();
    panel = created.get();
    PanelHost::Current()->AddChild(created);
  }
  flow.Frames();
  EXPECT_NE(FindText("当前版本：1.0.0"), nullptr);
  ui::CSwitchButton* music = SwitchOfRow("音乐");
  ui::CSwitchButton* effects = SwitchOfRow("音效");
  ui::CSwitchButton* voice = SwitchOfRow("语聊");
  ASSERT_TRUE(music && effects && voice);
  EXPECT_FALSE(music->isSwitchOn()) << "muted music opens off";
  EXPECT_TRUE(effects->isSwitchOn());

  flow.host().Tap(WorldCentre(*music));
  flow.host().Tap(WorldCentre(*effects));
  flow.host().Tap(WorldCentre(*voice));
  flow.Frames();
  EXPECT_FALSE(facade->IsBGMusicMute());
  EXPECT_TRUE(facade->IsSndEffectMute());
  EXPECT_TRUE(facade->IsVoiceChatMute());
  EXPECT_FALSE(flow.Screenshot("panel_settings_flipped_" + Width()).empty() && flow.host().CanDraw());
  // What a restart reads: the file itself.
  engine::UserDefault stored(
      (std::filesystem::path(engine::FileUtils::instance().WritablePath()) / "settings.xml").string());
  // Each fallback is the opposite of the expected value, so a key that was never written fails the
  // check instead of passing by its default.
  EXPECT_FALSE(stored.GetBool("BGMusicMute", true));
  EXPECT_TRUE(stored.GetBool("SndEffectMute", false));
  EXPECT_TRUE(stored.GetBool("VoiceChatMute", false));
  // A second engine object stands for the next start of the program: it was never told about the
  // taps, so it can report these values only from what was stored.
  CGameEngine restarted;
  EXPECT_FALSE(restarted.IsBGMusicMute());
  EXPECT_TRUE(restarted.IsSndEffectMute());
  EXPECT_TRUE(restarted.IsVoiceChatMute());
  // The facade is shared by the whole process, so the two sounds muted by the taps are turned on
  // again. Music needs no reset, as its tap already left it on.
  facade->SetSndEffectMute(false);
  facade->SetVoiceChatMute(false);

  // The desktop host has a platform login: switching account removes the panel at once.
  ASSERT_TRUE(flow.TapPicture("setting/btn_logoff.png"));
  EXPECT_FALSE(panel.lock());
}

// Uses no fixture and no running client, because the address depends only on the agent's settings:
// the web host, then the page's path, then the AppId as appCode, here 4001.
TEST(SettingsPages, AreOnTheWebServerOfTheSettings) {
  auto* agent = dynamic_cast<CAgentBase*>(IAgent::sharedAgent());
  ASSERT_NE(agent, nullptr);
  ASSERT_TRUE(agent->ReadSettings("<Agent><AppId>4001</AppId><WebHost>https://web.example</WebHost></Agent>"));
  EXPECT_EQ(CSettingLayer::PageAddress(CSettingLayer::kHelpPath),
            "https://web.example/Api/Web/help1.html?appCode=4001");
  EXPECT_EQ(CSettingLayer::PageAddress(CSettingLayer::kAboutPath),
            "https://web.example/Api/Web/about1.html?appCode=4001");
  ASSERT_TRUE(agent->ReadSettings("<Agent><WebHost></WebHost></Agent>"));
  EXPECT_EQ(CSettingLayer::PageAddress(CSettingLayer::kHelpPath), "") << "no server, no address";
}

TEST_F(PanelFlow, ShopRowsPayTheirValues) {
  support::ClientFlow flow;
  ASSERT_TRUE(lobby_test::LogIn(flow));
  PanelHost::Current()->AddChild(CShopLayer::create());
  flow.Frames(kSlideFrames);
  // Two rows show the 100 price: the room cards' is the upper one.
  std::vector<ui::CButton*> hundreds;
  // The callback returns false even on a match, so the search does not end at the first button and
  // both are collected. Comparing the node with the button's normal sprite keeps other pictures
  // inside a button from adding it twice.
  Find([&hundreds](const engine::Node& node) {
    auto* button = dynamic_cast<ui::CButton*>(node.Parent());
    if (node.PictureName() == "shop/pay100.png" && button != nullptr && &node == button->normalSprite()) {
      hundreds.push_back(button);
    }
    return false;
  });
  ASSERT_EQ(hundreds.size(), 2u);
  ui::CButton* upper = WorldCentre(*hundreds[0]).y > WorldCentre(*hundreds[1]).y ? hundreds[0] : hundreds[1];
  // The second value is the price shown on the button, 100 here and 5 below. The first value
  // differs between the kinds of row: this one carries 10000, while the row for 5 carries 5 again.
  EXPECT_EQ(PaidBy(*upper), PayValues(10000, 100));
  ui::CButton* five = ButtonOf("shop/pay5.png");
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(PaidBy(*five), PayValues(5, 5));
  EXPECT_GT(WorldCentre(*five).y, WorldCentre(*ButtonOf("shop/pay10.png")).y) << "rows rise from 300 to 5";

  flow.host().Tap(WorldCentre(*five));
  flow.Frames(3);
  EXPECT_NE(FindText(kNoPayment), nullptr) << "the host is asked to pay";
  support::ExpectNoMissingResource(flow);
}

TEST_P(PanelStates, VipShowsTheMembershipOfTheMoment) {
  support::ClientFlow flow(GetParam());
  ASSERT_TRUE(lobby_test::LogIn(flow));
  IUser* user = IUser::shareLocalUser();
  // Builds local noon on 5 March 2024: tm_year counts from 1900 and tm_mon from zero, so 2 means
  // March. With tm_isdst at -1, mktime works out daylight saving itself, and noon leaves hours of
  // room before a shift could change the printed date.
  std::tm day{};
  day.tm_year = 2024 - 1900;
  day.tm_mon = 2;
  day.tm_mday = 5;
  day.tm_hour = 12;
  day.tm_isdst = -1;
  user->setVip(1, static_cast<unsigned>(std::mktime(&day)));
  PanelHost::Current()->AddChild(CVipLayer::create());
  flow.Frames(kSlideFrames);
  EXPECT_EQ(lobby_test::CountTextContaining(flow, "您的会员将在2024-03-05到期。"), 1);
  EXPECT_NE(FindPicture("common/renewVip.png"), nullptr);
  EXPECT_FALSE(flow.Screenshot("panel_vip_member_" + Width()).empty() && flow.host().CanDraw());
  // The member's panel is closed before the membership changes, so the texts and pictures found
  // next can only belong to the second panel.
  flow.Back();
  flow.Frames(kSlideFrames);

  user->setVip(0, 0);
  PanelHost::Current()->AddChild(CVipLayer::create());
  flow.Frames(kSlideFrames);
  EXPECT_EQ(lobby_test::CountTextContaining(flow, "好可惜您还不是会员，不能享受以下特权！"), 1);
  EXPECT_NE(FindPicture("common/buyVip.png"), nullptr);
  EXPECT_NE(FindText("麻将查听"), nullptr);
  ASSERT_TRUE(flow.TapPicture("common/buyVip.png"));
  flow.Frames(3);
  EXPECT_NE(FindText(kNoPayment), nullptr);
  EXPECT_NE(FindPicture("vip/vip_title.png"), nullptr) << "the panel stays open";
}

TEST_F(PanelFlow, ActivitiesStackUpwardAndADragCancelsTheTap) {
  support::ClientFlow flow;
  ASSERT_TRUE(lobby_test::LogIn(flow));
  PanelHost::Current()->AddChild(CHuodongLayer::create());
  flow.Frames(kSlideFrames);
  engine::Node* first = FindText("每日签到，连续五天好礼不断。");
  engine::Node* third = FindText("新手专场开放，低倍场轻松上手。");
  ASSERT_TRUE(first && third);
  EXPECT_GT(WorldCentre(*third).y, WorldCentre(*first).y);

  // The text sits two levels below its banner, so the banner is the label's grandparent. The cast
  // and the assertion catch a change in that nesting.
  auto* banner = dynamic_cast<CHuodongItem*>(first->Parent()->Parent());
  ASSERT_NE(banner, nullptr);
  const engine::Vec2 at = WorldCentre(*banner);
  // Touches are given in window coordinates, so the banner's own height is multiplied by the scale
  // of its parent before it is halved.
  const float half = banner->ContentSize().height * banner->Parent()->ScaleY() / 2;
  flow.host().TouchDown(at);
  EXPECT_TRUE(banner->isPressed());
  flow.host().TouchMove({at.x, at.y + half * 0.5f});
  EXPECT_TRUE(banner->isPressed()) << "a small drag keeps the press";
  // Distances count from the first touch. For a banner 100 high on the screen, half is 50: the
  // earlier move of 25 stays under it, while this one of 110 goes past it and cancels the press.
  flow.host().TouchMove({at.x, at.y + half * 2.2f});
  EXPECT_FALSE(banner->isPressed()) << "a drag over half the banner cancels it";
  flow.host().TouchUp({at.x, at.y + half * 2.2f});
  flow.Frames();
  EXPECT_FALSE(banner->isPressed());
}

TEST_F(PanelFlow, FirstChargeClosesOnceByButtonOutsideTouchAndAnyBackKey) {
  support::ClientFlow flow;
  ASSERT_TRUE(lobby_test::LogIn(flow));
  PanelHost* host = PanelHost::Current();
  // Opens a new offer that reports its close to the host, and returns only a weak reference, so
  // that the host's child list decides how long the offer lives.
  const auto open = [host] {
    auto offer = CShouChongLayer::create();
    offer->setCloseTarget(host, static_cast<CShouChongLayer::CloseSelector>(&PanelHost::OnPanelClosed));
    host->AddChild(offer);
    return engine::WeakRef<CShouChongLayer>(offer.get());
  };
  const float s = lobby::LobbyEngine().GetScreenScale();
  const engine::Size window = engine::Director::instance().WinSize();

  auto offer = open();
  flow.Frames(2);
  ASSERT_TRUE(flow.TapPicture("ShouChong/close.png"));
  ASSERT_TRUE(flow.TapPicture("ShouChong/close.png"));
  flow.Frames(kSlideFrames);
  EXPECT_FALSE(offer.lock());
  EXPECT_EQ(host->closed, 1) << "two taps, one close";

  offer = open();
  flow.Frames(2);
  // This point and the next differ only in height, 100 and 300 scaled units above the centre, so
  // the frame's upper edge must lie between them. Multiplying by the screen scale keeps both in
  // the same place relative to the frame.
  flow.host().Tap({window.width / 2 - 300 * s, window.height / 2 + 100 * s});
  flow.Frames();
  EXPECT_FALSE(offer.lock()->isClosing()) << "inside the frame";
  flow.host().Tap({window.width / 2 - 300 * s, window.height / 2 + 300 * s});
  flow.Frames(kSlideFrames);
  EXPECT_FALSE(offer.lock()) << "outside the frame";

  offer = open();
  flow.Frames(2);
  // The dialog is put on the same host after the offer, so it is open when the back key arrives.
  // The key must still get through to the offer.
  ui::CTipDialog::popupWithOK(host, "一个对话框", nullptr, 10, 0);
  flow.Frames();
  flow.Back();
  flow.Frames(kSlideFrames);
  EXPECT_FALSE(offer.lock()) << "the back key under a dialog closes the offer too";
  // The count is never reset within the test, so it is a running total: three offers were opened,
  // and each must have reported its close exactly once.
  EXPECT_EQ(host->closed, 3);
  support::ExpectNoMissingResource(flow);
}

}  // namespace
