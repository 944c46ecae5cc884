/*
 * Builds the settings pop-up and carries out its switches and buttons. init() makes the rows,
 * RecalcPos() stacks them and sizes the list, and a scroll view then shows that list inside
 * content_. The switches write straight to the lobby engine's mute flags, while the page and
 * account buttons go through the host agent. The close button and the back key meet in DoClose(),
 * which shrinks the content before the panel is removed.
 */
#include "lobby/setting_layer.h"

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "lobby/lobby_engine.h"
#include "lobby/panel_parts.h"
#include "protocol/lobby.h"
#include "services/agent_interface.h"
#include "services/net_manage_interface.h"
#include "ui/button.h"
#include "ui/switch_button.h"
#include "util/string_format.h"

namespace {

// Positions in a row's own space, before the scale of the list is applied.
constexpr engine::Vec2 kCaptionPosition{20, 28};
constexpr engine::Vec2 kButtonPosition{525, 28};
constexpr engine::Vec2 kSwitchPosition{450, 28};
constexpr float kRowGap = 10;

}  // namespace

engine::Ref<CSettingLayer> CSettingLayer::create() {
  auto panel = engine::MakeRef<CSettingLayer>();
  if (!panel->init()) {
    return nullptr;
  }
  return panel;
}

// The path doubles as a format string and must hold one integer placeholder, which takes the
// application id. With id 7, kHelpPath becomes the host followed by /Api/Web/help1.html?appCode=7.
// An empty host gives an empty result instead of a bare path.
std::string CSettingLayer::PageAddress(const char* path) {
  IAgent* agent = IAgent::sharedAgent();
  const std::string& host = agent->GetWebHost();
  if (host.empty()) {
    return {};
  }
  return host + Tavik::string_format2_t(path, agent->GetAppId());
}

CSettingLayer::CSettingLayer() : KeyBackLayerT(engine::Color4B{0, 0, 0, 150}) {}

bool CSettingLayer::init() {
  const float s = lobby::LobbyEngine().GetScreenScale();
  const engine::Size window = lobby::WindowSize();
  const engine::Vec2 c = lobby::WindowCentre();
  closing_ = false;

  // Everything that shrinks on closing hangs under content_; the dimmed backdrop is the panel
  // itself and stays until removal.
  content_ = engine::Layer::Create();
  content_->SetAnchorPoint({0.5f, 0.5f});
  AddChild(content_);
  lobby::AddPicture(content_.get(), "UserInfo/bk.png", c, s);
  lobby::AddPicture(content_.get(), "setting/title.png", {c.x, c.y + 220 * s}, s);
  lobby::AddButton(
      content_.get(), "common/closeBtn.png", {c.x + 340, c.y + 240},
      [this](ui::CButton::BtEvent) { OnCloseClick(this); }, s);

  list_ = engine::Layer::Create();
  list_->SetAnchorPoint({0, 0});
  list_->SetIgnoreAnchorPointForPosition(true);
  list_->SetScale(s);
  // RecalcPos() stacks upwards, so this order runs from bottom to top: the version ends up lowest
  // and the music switch highest.
  for (const auto& row : {createVersion(), createSignOut(), createAbout(), createHelp(), createPeiyin(),
                          createSoundEffect(), createBGMusic()}) {
    row->SetAnchorPoint({0, 0});
    list_->AddChild(row);
    rows_.push_back(row);
  }
  // Sets the size of the list, so it must run after the rows are collected and before the scroll
  // view works out its minimum offset below.
  RecalcPos();

  auto scroll = engine::ScrollView::Create({1024 * s, 420 * s}, list_.get());
  scroll->SetContentOffset({0, 0});
  scroll->SetTouchEnabled(true);
  scroll->SetDirection(engine::ScrollView::Direction::kVertical);
  scroll->SetPosition(c.x - 310 * s, 140 * s);
  content_->AddChild(scroll);
  // The list grows upwards, so the minimum offset, with the list pulled down as far as it goes,
  // opens the panel on the top rows.
  scroll->SetContentOffset({0, scroll->MinContainerOffset().y});
  scrollView_ = scroll.get();

  SetTouchEnabled(true);
  SetContentSize(window);
  SetAnchorPoint({0, 0});
  return true;
}

engine::Ref<engine::Sprite> CSettingLayer::createRow(const std::string& caption) {
  auto row = engine::Sprite::Create("setting/item_bg.png");
  // An empty sprite stands in when the picture cannot be loaded, so the caption still shows and
  // callers can add children to the row without a null check.
  if (!row) {
    row = engine::Sprite::Create();
  }
  lobby::AddLabel(row.get(), caption, 30, kCaptionPosition);
  return row;
}

engine::Ref<engine::Sprite> CSettingLayer::createSwitchRow(const char* caption, bool on,
                                                           void (CSettingLayer::*handler)(engine::Object*)) {
  auto row = createRow(caption);
  if (auto toggle = ui::CSwitchButton::create("setting/btn_bg.png", "setting/btn_on.png", "setting/btn_off.png")) {
    toggle->SetAnchorPoint({0, 0.5f});
    toggle->SetPosition(kSwitchPosition);
    // The state is set before the handler is bound, so showing the stored setting cannot call the
    // handler and write it back.
    toggle->setOnOff(on, false);
    // The cast turns a CSettingLayer method into the general selector type. It holds because the
    // target passed with it is this very panel.
    toggle->setOnChangedEvent(this, static_cast<ui::CSwitchButton::Selector>(handler));
    row->AddChild(toggle);
  }
  return row;
}

engine::Ref<engine::Sprite> CSettingLayer::createButtonRow(const char* caption, const char* picture,
                                                           void (CSettingLayer::*handler)(engine::Object*)) {
  auto row = createRow(caption);
  // Made without a callback, since the handler is a member function and is bound in the next step.
  // A button that could not be made leaves the row with its caption alone.
  ui::CButton* button = lobby::AddButton(row.get(), picture, kButtonPosition, nullptr);
  if (button != nullptr) {
    button->setButtonEvent(ui::CButton::kClicked, this, static_cast<ui::CButton::Selector>(handler));
  }
  return row;
}

engine::Ref<engine::Sprite> CSettingLayer::createBGMusic() {
  // The engine stores mute flags but the switch shows sound on, so the value is inverted here and
  // again in the click handler.
  return createSwitchRow("音乐", !lobby::LobbyEngine().IsBGMusicMute(), &CSettingLayer::OnBGMusicClick);
}

engine::Ref<engine::Sprite> CSettingLayer::createSoundEffect() {
  return createSwitchRow("音效", !lobby::LobbyEngine().IsSndEffectMute(), &CSettingLayer::OnSndEffectClick);
}

engine::Ref<engine::Sprite> CSettingLayer::createPeiyin() {
  return createSwitchRow("语聊", !lobby::LobbyEngine().IsVoiceChatMute(), &CSettingLayer::OnVoiceChatClick);
}

engine::Ref<engine::Sprite> CSettingLayer::createHelp() {
  return createButtonRow("常见问题", "setting/btn_next.png", &CSettingLayer::OnHelpClick);
}

engine::Ref<engine::Sprite> CSettingLayer::createAbout() {
  return createButtonRow("关于", "setting/btn_next.png", &CSettingLayer::OnAboutClick);
}

engine::Ref<engine::Sprite> CSettingLayer::createVersion() {
  return createRow(Tavik::string_format2_t("当前版本：%s", IAgent::sharedAgent()->GetVersion().c_str()));
}

engine::Ref<engine::Sprite> CSettingLayer::createSignOut() {
  return createButtonRow("切换账号", "setting/btn_logoff.png", &CSettingLayer::OnSignOutClick);
}

// Leaves kRowGap below, between and above the rows. Two rows of height 60 land at y 10 and 80, and
// the list becomes 150 high.
void CSettingLayer::RecalcPos() {
  float y = kRowGap;
  for (const auto& row : rows_) {
    row->SetPosition(0, y);
    y += row->ContentSize().height + kRowGap;
  }
  list_->SetContentSize({1024, y});
}

void CSettingLayer::OnBGMusicClick(engine::Object* sender) {
  // A sender that is null or not a switch fails the cast, and the setting stays as it was.
  if (const auto* toggle = dynamic_cast<ui::CSwitchButton*>(sender)) {
    lobby::LobbyEngine().SetBGMusicMute(!toggle->isSwitchOn());
  }
}

void CSettingLayer::OnSndEffectClick(engine::Object* sender) {
  if (const auto* toggle = dynamic_cast<ui::CSwitchButton*>(sender)) {
    lobby::LobbyEngine().SetSndEffectMute(!toggle->isSwitchOn());
  }
}

void CSettingLayer::OnVoiceChatClick(engine::Object* sender) {
  if (const auto* toggle = dynamic_cast<ui::CSwitchButton*>(sender)) {
    lobby::LobbyEngine().SetVoiceChatMute(!toggle->isSwitchOn());
  }
}

// Without a web server the address is empty; the host still hears of the tap and tells the player.
void CSettingLayer::OnHelpClick(engine::Object*) {
  IAgent::sharedAgent()->OnOpenURL(PageAddress(kHelpPath).c_str());
}

void CSettingLayer::OnAboutClick(engine::Object*) {
  IAgent::sharedAgent()->OnOpenURL(PageAddress(kAboutPath).c_str());
}

// The logout request is sent on both paths. Without platform login the panel then stays open; with
// it, the stored login is reset before the new one starts.
void CSettingLayer::OnSignOutClick(engine::Object*) {
  INetManage::shareNetMgr()->SendToLobby(plovex::MSG_LOBBY_LOGOUT_REQUEST());
  IAgent* agent = IAgent::sharedAgent();
  if (!agent->IsSupportPlatformLogin()) {
    return;
  }
  agent->ResetLogin();
  agent->GoLogin();
  // Comes last, because removal may drop the final reference to this panel.
  RemoveFromParent(true);
}

void CSettingLayer::OnCloseClick(engine::Object*) {
  DoClose();
}

void CSettingLayer::onBackKeyClicked() {
  DoClose();
}

// The flag lets a second tap or a back key during the animation pass without starting another one.
void CSettingLayer::DoClose() {
  if (closing_) {
    return;
  }
  closing_ = true;
  const engine::Size window = lobby::WindowSize();
  // The end point near the upper right corner is given relative to the window centre. In a 1024 x
  // 768 window centred at (512, 384), (874, 718) becomes (362, 334).
  const engine::Vec2 target = engine::Vec2{window.width - 150, window.height - 50} - lobby::WindowCentre();
  // The callback's cast relies on this panel being the node handed to ShrinkAway().
  lobby::ShrinkAway(content_.get(), this, target, kCloseSeconds,
                    [](engine::Node* panel) { static_cast<CSettingLayer*>(panel)->OnCloseAction(); });
}

void CSettingLayer::OnCloseAction() {
  RemoveFromParent(true);
}
