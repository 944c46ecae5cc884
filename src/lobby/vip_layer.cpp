/*
 * Shows the local player's membership state, a pay button and a grid of privileges. init() builds
 * all of it once on the base's content layer, choosing text and pictures by whether the user is a
 * member, and AddPrivileges() fills the grid. The back button and the back key share
 * OnCloseClick(), which asks the base whether closing may start before running its animation.
 */
#include "lobby/vip_layer.h"

#include <array>

#include "lobby/lobby_engine.h"
#include "lobby/panel_parts.h"
#include "services/agent_interface.h"
#include "services/user_interface.h"
#include "util/string_format.h"

namespace {

struct Privilege {
  const char* icon;
  const char* caption;
};

// The order is the order on screen, left to right and then down, three to a row; a seventh entry
// would open a third row.
constexpr std::array<Privilege, 6> kPrivileges = {{
    {"vip/VIP_ICON1.png", "炫耀会员图标"},
    {"vip/VIP_ICON2.png", "游戏帮助"},
    {"vip/VIP_ICON3.png", "尊贵红名"},
    {"vip/VIP_ICON4.png", "救济金翻倍"},
    {"vip/VIP_ICON5.png", "会员签到奖励"},
    {"vip/VIP_ICON6.png", "麻将查听"},
}};

}  // namespace

engine::Ref<CVipLayer> CVipLayer::create() {
  auto panel = engine::MakeRef<CVipLayer>();
  if (!panel->init()) {
    return nullptr;
  }
  return panel;
}

CVipLayer::CVipLayer() : KeyBackLayerT(engine::Color4B{0, 0, 0, 0}) {}

bool CVipLayer::init() {
  // The base must be initialised before contentLayer() is used below.
  if (!AniLayerT::init()) {
    return false;
  }
  engine::Node* content = contentLayer();
  const float s = lobby::LobbyEngine().GetScreenScale();
  const engine::Size window = lobby::WindowSize();
  const engine::Vec2 c = lobby::WindowCentre();
  lobby::AddFullWindowTitle(content, "vip/vip_title.png");

  lobby::AddPicture(content, "vip/vip_state_bg.png", {c.x + 165 * s, c.y + 190 * s}, s);
  lobby::AddPicture(content, "vip/icon_bg_light.png", {c.x + 185 * s, c.y - 110 * s}, s);
  lobby::AddPicture(content, "vip/icon_bg.png", {c.x + 185 * s, c.y - 110 * s}, s);
  lobby::AddPicture(content, "vip/icon_bg.png", {c.x + 185 * s, c.y - 355 * s}, s);

  // The text here is replaced a few lines down, once the membership state is known.
  stateLabel_ = lobby::AddLabel(content, "会员", 26 * s, {c.x - 150 * s, c.y + 190 * s}, {0, 0.5f}, {223, 215, 175});
  IUser* user = IUser::shareLocalUser();
  const bool member = user->IsVip();
  if (member) {
    stateLabel_->SetString(Tavik::string_format2_t(kMemberText, user->getVipExpireText().c_str()));
  } else {
    stateLabel_->SetString(kNonMemberText);
  }
  // The handler reads payButton_ when it is clicked, since the member is not yet assigned while
  // the button is being made.
  payButton_ = lobby::AddButton(
      content, member ? "common/renewVip.png" : "common/buyVip.png", {c.x + 410 * s, c.y + 190 * s},
      [this](ui::CButton::BtEvent) { OnPayClick(payButton_); }, s);
  lobby::AddButtonGlow(payButton_, member ? "common/renewVip_light.png" : "common/buyVip_light.png");

  AddPrivileges(s);
  // The anchor is the bottom right corner, so the picture stands on the window's lower edge and
  // extends to the left.
  lobby::AddPicture(content, "vip/girl.png", {c.x - 140 * s, 0}, s, {1, 0});
  lobby::AddBackButton(content, [this](ui::CButton::BtEvent) { OnCloseClick(this); });

  SetTouchEnabled(true);
  SetContentSize(window);
  SetAnchorPoint({0, 0});
  return true;
}

void CVipLayer::AddPrivileges(float s) {
  engine::Node* content = contentLayer();
  const engine::Vec2 c = lobby::WindowCentre();
  const engine::Vec2 origin{c.x - 34 * s, c.y + 20 * s};
  for (std::size_t i = 0; i < kPrivileges.size(); ++i) {
    const float column = static_cast<float>(i % 3);
    const float row = static_cast<float>(i / 3);
    // Index 4 gives column 1 and row 1; at scale 1 its cell lies 181 right of and 222 below the
    // window's centre.
    const engine::Vec2 cell = origin + engine::Vec2{215 * s * column, -242 * s * row};
    lobby::AddPicture(content, "vip/vipicon_bk.png", cell, s);
    lobby::AddPicture(content, kPrivileges[i].icon, cell + engine::Vec2{0, 10 * s}, s);
    lobby::AddLabel(content, kPrivileges[i].caption, 20 * s, cell + engine::Vec2{0, -60 * s}, {0.5f, 0.5f});
  }
}

void CVipLayer::OnPayClick(engine::Object*) {
  IAgent::sharedAgent()->GoPayVip();
}

void CVipLayer::OnCloseClick(engine::Object*) {
  // Keeps a repeated tap or back key from starting the close action when the base does not allow
  // it.
  if (canStartClosing()) {
    DoCloseAction();
  }
}

void CVipLayer::onBackKeyClicked() {
  OnCloseClick(this);
}
