/*
 * Runs a pop-up of benefit items that is rebuilt from scratch whenever its data changes. init()
 * builds it and then registers for two server replies and two user events, whose handlers end in
 * updateData(). Build() reads the user afresh each time, so the handlers pass no values on. Claims
 * go to the server, payment goes to IAgent, and the sign-in item opens the lottery wheel. Every
 * way of closing goes through DoClose(), whose animation ends in OnClosedAction(); once closing
 * has begun, refreshes are ignored.
 */
#include "lobby/zhushou_layer.h"

#include <array>
#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "lobby/lobby_engine.h"
#include "lobby/lottery.h"
#include "lobby/panel_parts.h"
#include "services/agent_interface.h"
#include "services/data_storage_interface.h"
#include "services/event_ids.h"
#include "services/listen.h"
#include "services/user_interface.h"
#include "ui/button.h"
#include "ui/button_with_red_sign.h"
#include "ui/tip_dialog.h"
#include "util/string_format.h"

namespace {

// These positions are in an item's own coordinates and stay unscaled, because Build() scales the
// item as a whole.
constexpr engine::Vec2 kTextPosition{114, 60};
constexpr engine::Vec2 kButtonPosition{530, 55};
constexpr engine::Vec2 kSignPosition{145, 65};
constexpr float kSignScale = 0.8f;
constexpr engine::Color3B kIneligibleTint{120, 120, 120};

// The code is a failure when its top bit is set, which makes it negative as a signed int:
// 0x80000001 fails, while 0 and 1 pass.
bool Failed(unsigned result) {
  return static_cast<int>(result) < 0;
}

}  // namespace

engine::Ref<CZhushouLayer> CZhushouLayer::create() {
  auto panel = engine::MakeRef<CZhushouLayer>();
  if (!panel->init()) {
    return nullptr;
  }
  return panel;
}

CZhushouLayer::CZhushouLayer() : KeyBackLayerT(engine::Color4B{0, 0, 0, 150}) {}

CZhushouLayer::~CZhushouLayer() {
  // The handlers capture this. weakHost_ is declared first and so would be destroyed last of the
  // members; unlinking here comes before content_ and the others go.
  weakHost_.Unlink();
}

bool CZhushouLayer::init() {
  closing_ = false;
  // Any close target is cleared here, so it has to be set after create().
  closeTarget_ = nullptr;
  closeSelector_ = nullptr;
  Build(false);
  SetTouchEnabled(true);
  SetContentSize(lobby::WindowSize());
  SetAnchorPoint({0, 0});

  services::Listen<plovex::MSG_ROLE_RELIEF_RECEIVE_REPLY>(
      &weakHost_, [this](plovex::MSG_ROLE_RELIEF_RECEIVE_REPLY& reply) { OnJiujiReply(reply); });
  services::Listen<plovex::MSG_ROLE_CHECKIN_DO_REPLY>(
      &weakHost_, [this](plovex::MSG_ROLE_CHECKIN_DO_REPLY& reply) { OnSignReply(reply); });
  INetManage* net = INetManage::shareNetMgr();
  net->AddListener(
      services::kEventUserTipFlagsChanged,
      [this](int event, int listener, long long a, long long b) { OnTipFlagsChanged(event, listener, a, b); },
      &weakHost_, 0);
  net->AddListener(
      services::kEventUserCoinsChanged,
      [this](int event, int listener, long long a, long long b) { OnSelfCoinChanged(event, listener, a, b); },
      &weakHost_, 0);
  return true;
}

void CZhushouLayer::Build(bool refreshed) {
  const float s = lobby::LobbyEngine().GetScreenScale();
  const engine::Vec2 c = lobby::WindowCentre();
  // Replaces content_ without removing the old layer from the panel; updateData() clears the
  // children first.
  content_ = engine::Layer::Create();
  content_->SetAnchorPoint({0.5f, 0.5f});
  AddChild(content_);
  engine::Node* content = content_.get();
  lobby::AddPicture(content, "UserInfo/bk.png", c, s);
  lobby::AddPicture(content, "zhushou/title.png", {c.x, c.y + 220 * s}, s);

  // A refresh lays the items out on the screen scale; the first build does not.
  const float step = refreshed ? s : 1;
  std::vector<engine::Ref<engine::Sprite>> items{createJiuji()};
  if (IAgent::sharedAgent()->IsSupportLottery()) {
    items.push_back(createQiandao());
  }
  items.push_back(createVip());
  // Slots are filled from the top in order. Without the lottery there are two items, and
  // membership takes the slot at -20 instead of -150.
  constexpr std::array<float, 3> kOffsets{110, -20, -150};
  for (std::size_t i = 0; i < items.size() && i < kOffsets.size(); ++i) {
    items[i]->SetScale(s);
    items[i]->SetPosition(c.x, c.y + kOffsets[i] * step);
    content->AddChild(items[i]);
  }
  const engine::Vec2 close = refreshed ? engine::Vec2{c.x + 380, c.y + 260} : engine::Vec2{c.x + 340, c.y + 240};
  lobby::AddButton(
      content, "common/closeBtn.png", close, [this](ui::CButton::BtEvent) { OnCloseClick(this); }, s);
}

engine::Ref<engine::Sprite> CZhushouLayer::createItem(const char* icon, const std::string& text) {
  auto item = engine::Sprite::Create("zhushou/item_bg.png");
  if (!item) {
    // Without the background picture a plain sprite stands in, since the callers add children to
    // the item without a null check.
    item = engine::Sprite::Create();
  }
  lobby::AddPicture(item.get(), icon, {0, 0}, 1, {0, 0});
  // Anchored at its top left corner, so further lines of text grow downwards.
  lobby::AddLabel(item.get(), text, 20, kTextPosition, {0, 1});
  return item;
}

engine::Ref<engine::Sprite> CZhushouLayer::createJiuji() {
  int perDay = 0;
  int left = 0;
  int coins = 0;
  int memberCoins = 0;
  IUser* user = IUser::shareLocalUser();
  // Fills the four values by reference; the number per day is not shown on the item.
  user->getSuccourInfo(perDay, left, coins, memberCoins);
  const int limit = IDataStorage::shareDataStorage()->getJiuJiLimit();
  std::string text = Tavik::string_format2_t("每次可领%d金币，会员领%d金币\r\n", coins, memberCoins);
  text += left != 0 ? Tavik::string_format2_t("今天还可领取%d次", left) : std::string("今天已经领完啦！");
  auto item = createItem("zhushou/item_jiuji.png", text);
  lobby::AddLabel(item.get(), Tavik::string_format2_t("金币少于%d可领取", limit), 22, {225, 97}, {0, 1}, {0, 217, 187});
  if (auto button = ui::CButtonWithRedSign::create("zhushou/jiuji_btn.png")) {
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetPosition(kButtonPosition);
    button->SetSignPos(kSignPosition);
    button->SetSignScale(kSignScale);
    // The sign needs both the tip flag and gold below the limit. With a limit of 1000, a player
    // holding 1000 gets no sign and a dimmed button; at 999 with a claim left the button keeps its
    // colour.
    button->EnableRedSign(user->getTipFlags().reliefAvailable && user->getGold() < limit);
    // A player who cannot claim now sees the button dimmed; a tap still answers with the reason and the offer to pay.
    if (left <= 0 || user->getGold() >= limit) {
      button->SetColor(kIneligibleTint);
    }
    button->setButtonEvent(ui::CButton::kClicked, this,
                           static_cast<ui::CButton::Selector>(&CZhushouLayer::OnJiujiClick));
    item->AddChild(button);
  }
  return item;
}

engine::Ref<engine::Sprite> CZhushouLayer::createQiandao() {
  auto item = createItem("zhushou/item_sign.png", "每天登录游戏即可抽取豪礼");
  if (auto button = ui::CButtonWithRedSign::create("zhushou/sign_btn.png")) {
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetPosition(kButtonPosition);
    button->SetSignPos(kSignPosition);
    button->SetSignScale(kSignScale);
    // Here the tip flag alone decides; gold plays no part.
    button->EnableRedSign(IUser::shareLocalUser()->getTipFlags().signInPossible);
    button->setButtonEvent(ui::CButton::kClicked, this,
                           static_cast<ui::CButton::Selector>(&CZhushouLayer::OnSignClick));
    item->AddChild(button);
  }
  return item;
}

engine::Ref<engine::Sprite> CZhushouLayer::createVip() {
  IUser* user = IUser::shareLocalUser();
  const bool member = user->IsVip();
  const std::string text = member ? Tavik::string_format2_t("每充值1元即可享受1天会员特权!\n您的会员将在%s到期",
                                                            user->getVipExpireText().c_str())
                                  : std::string("每充值1元即可享受1天会员特权！");
  auto item = createItem("zhushou/item_vip.png", text);
  // Made without a handler; the click is set below as a selector, once the button is known to
  // exist.
  ui::CButton* button =
      lobby::AddButton(item.get(), member ? "common/renewVip.png" : "common/buyVip.png", kButtonPosition, nullptr);
  if (button != nullptr) {
    button->setButtonEvent(ui::CButton::kClicked, this, static_cast<ui::CButton::Selector>(&CZhushouLayer::OnVipClick));
  }
  lobby::AddButtonGlow(button, member ? "common/renewVip_light.png" : "common/buyVip_light.png");
  return item;
}

void CZhushouLayer::updateData() {
  // The content layer carries the closing animation and its end call: a refresh now would lose both.
  if (closing_) {
    return;
  }
  // Detaches the old content layer with all its items. content_ still holds that layer until
  // Build() assigns the new one.
  RemoveAllChildren(true);
  Build(true);
}

void CZhushouLayer::setCloseTarget(engine::Object* target, CloseSelector selector) {
  // Held weakly, so the panel does not keep the target alive.
  closeTarget_ = target;
  closeSelector_ = selector;
}

void CZhushouLayer::OnJiujiClick(engine::Object*) {
  int perDay = 0;
  int left = 0;
  int coins = 0;
  int memberCoins = 0;
  IUser* user = IUser::shareLocalUser();
  // The figures are read again at the tap, as they may have changed since the item was drawn.
  user->getSuccourInfo(perDay, left, coins, memberCoins);
  const int limit = IDataStorage::shareDataStorage()->getJiuJiLimit();
  // The same limit test as for the dimming: gold equal to the limit is already too much. The panel
  // changes when the reply arrives, not here.
  if (left > 0 && user->getGold() < limit) {
    INetManage::shareNetMgr()->Send(kRoleService, plovex::MSG_ROLE_RELIEF_RECEIVE_REQUEST());
    return;
  }
  // Having no claims left takes precedence: with none left and too much gold as well, the player
  // is told about the claims.
  const std::string text = left == 0 ? std::string(kNoClaimsLeftText) : Tavik::string_format2_t(kTooRichText, limit);
  ui::CTipDialog::popupWithOKCancel(
      this, text,
      [](ui::CTipDialog::EventType event) {
        if (event == ui::CTipDialog::kEventOk) {
          IAgent::sharedAgent()->GoPay();
        }
      },
      0, 0, 400);
}

void CZhushouLayer::OnSignClick(engine::Object*) {
  // The wheel goes beside the panel, on the lobby, so that it stays while the panel closes.
  engine::Node* lobby = Parent();
  // Without a parent, or if the wheel cannot be made, the panel still closes.
  if (lobby != nullptr) {
    if (engine::Ref<CLottery> wheel = CLottery::create()) {
      lobby->AddChild(wheel);
    }
  }
  DoClose();
}

void CZhushouLayer::OnVipClick(engine::Object*) {
  IAgent::sharedAgent()->GoPayVip();
}

void CZhushouLayer::OnCloseClick(engine::Object*) {
  DoClose();
}

void CZhushouLayer::OnJiujiReply(plovex::MSG_ROLE_RELIEF_RECEIVE_REPLY& reply) {
  // A refused claim leaves the panel as it is.
  if (!Failed(reply.result)) {
    updateData();
  }
}

void CZhushouLayer::OnSignReply(plovex::MSG_ROLE_CHECKIN_DO_REPLY& reply) {
  if (!Failed(reply.result)) {
    updateData();
  }
}

void CZhushouLayer::OnTipFlagsChanged(int, int, long long, long long) {
  updateData();
}

void CZhushouLayer::OnSelfCoinChanged(int, int, long long, long long) {
  updateData();
}

void CZhushouLayer::onBackKeyClicked() {
  DoClose();
}

void CZhushouLayer::DoClose() {
  // Stops a second tap or the back key from starting the animation and its end call twice.
  if (closing_) {
    return;
  }
  closing_ = true;
  const engine::Size window = lobby::WindowSize();
  // The end point is given relative to the window's centre: for 1280 by 720 it is (1030, 670) less
  // (640, 360), so (390, 310).
  const engine::Vec2 target = engine::Vec2{window.width - 250, window.height - 50} - lobby::WindowCentre();
  // The cast in the callback relies on getting back the panel passed as the second argument.
  lobby::ShrinkAway(content_.get(), this, target, kCloseSeconds,
                    [](engine::Node* panel) { static_cast<CZhushouLayer*>(panel)->OnClosedAction(); });
}

void CZhushouLayer::OnClosedAction() {
  // The close handler or the removal may drop the last outside reference, so the panel holds
  // itself until the end.
  engine::Ref<engine::Node> keep(this);
  // Locking keeps the target alive during its call; if it is already gone, the call is skipped and
  // the panel is still removed.
  const engine::Ref<engine::Object> target = closeTarget_.lock();
  if (target && closeSelector_ != nullptr) {
    (target.get()->*closeSelector_)();
  }
  // Comes after the close handler, which therefore runs before this removal.
  RemoveFromParent(true);
}
