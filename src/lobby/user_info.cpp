/*
 * Builds a closable panel from the local user's data and sends name and sex edits to the server.
 * init() lays the widgets out on content_, placed by At() from the window's centre, and
 * UpdateSex() redraws the sex pair on the three user events the constructor listens for. A typed
 * name reaches SendUserNameChanged() through a newline or a tap outside the field. Payment and
 * head changes are handed to IAgent. Closing animates content_ and then takes the whole panel off
 * its parent.
 */
#include "lobby/user_info.h"

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "lobby/node_helpers.h"
#include "protocol/role.h"
#include "services/agent_interface.h"
#include "services/event_ids.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "ui/screen_scale.h"
#include "ui/tip_dialog.h"
#include "util/string_format.h"
#include "util/utf8.h"

namespace {

constexpr int kRoleService = 1013;
constexpr engine::Color3B kPale{255, 252, 220};

}  // namespace

engine::Ref<CUserNameLabelTTF> CUserNameLabelTTF::textFieldWithPlaceHolder(const char* placeholder, const char* font,
                                                                           float size) {
  engine::Ref<CUserNameLabelTTF> field(new CUserNameLabelTTF());
  field->SetFontName(font);
  field->SetFontSize(size);
  field->SetPlaceholder(placeholder);
  return field;
}

void CUserNameLabelTTF::insertText(std::string_view text) {
  // The base class inserts first, so the limit is applied to the whole text and not just to the
  // new piece.
  engine::TextField::insertText(text);
  const std::string kept = Tavik::utf8_to_limited_printable_chars(Typed(), kMaxUnits);
  // An equal byte length means nothing was cut, and the field is then left untouched.
  if (kept.size() != Typed().size()) {
    SetTyped(kept);
  }
}

engine::Ref<CUserInfo> CUserInfo::create() {
  engine::Ref<CUserInfo> info(new CUserInfo());
  return info->init() ? info : nullptr;
}

CUserInfo::CUserInfo() : KeyBackLayerT(engine::Color4B{0, 0, 0, 150}) {
  for (const int event :
       {services::kEventUserBaseInfoChanged, services::kEventUserCoinsChanged, services::kEventUserVipChanged}) {
    INetManage::shareNetMgr()->AddListener(
        event, [this](int, int, long long, long long) { UpdateSex(); }, &weakHost_, 0);
  }
}

// Turns an offset in unscaled panel units into a window position. With a scale of 0.5, At(14, 83)
// lies 7 right of and 41.5 above the centre.
engine::Vec2 CUserInfo::At(float x, float y) const {
  return lobby::WinCentre() + engine::Vec2{x * scale_, y * scale_};
}

bool CUserInfo::init() {
  IUser* user = IUser::shareLocalUser();
  // Must be set before the first At() or SexButton() call, since both multiply by scale_.
  scale_ = ui::ScreenScale();
  const float s = scale_;
  lobby::MakeVeil(this, 150);
  closing_ = false;
  content_ = engine::Layer::Create();
  content_->SetContentSize(lobby::WinSize());
  // The middle anchor makes the shrinking in DoClose() contract the panel around its own centre.
  content_->SetAnchorPoint({0.5f, 0.5f});
  AddChild(content_);
  for (const char* board : {"UserInfo/bk.png", "UserInfo/bk2.png"}) {
    if (engine::Sprite* sprite = lobby::PlaceSprite(content_, board, lobby::WinCentre())) {
      sprite->SetScale(s);
    }
  }

  name_ = CUserNameLabelTTF::textFieldWithPlaceHolder("", "arial", 30 * s);
  name_->SetAlignment(engine::TextAlignment::kLeft);
  name_->SetAnchorPoint({0, 0.5f});
  name_->SetPosition(At(14, 83));
  name_->SetDelegate(this);
  name_->SetTyped(user->getName());
  content_->AddChild(name_);

  // Needs content_ and scale_ from above, as the buttons are placed on the one and sized by the
  // other.
  UpdateSex();

  gold_ = ui::CHeadGold::create();
  gold_->SetShowWan(false);
  gold_->SetAlign(ui::CHeadGold::kAlignLeft);
  gold_->SetBkVisible(false);
  // The display is a window-sized layer: it grows from the point it stands on, not from the window's middle.
  gold_->SetAnchorPoint({0, 0});
  gold_->SetScale(s);
  gold_->SetPosition(At(16, -50));
  gold_->SetNum(user->getGold(), true);
  content_->AddChild(gold_);
  if (ui::CButton* buy = lobby::PlaceButton(content_, "UserInfo/buyBtn.png", At(280, -50), [this] { OnPayClick(); })) {
    buy->m_nPressStyle = ui::CButton::kPressMoveDown;
    buy->SetScale(s);
  }

  // Read once here; it picks the text, the button's picture, its glow and its place. Without
  // membership the text is empty, so the button moves left from 230 to 78.
  const bool vip = user->IsVip();
  vipText_ = lobby::PlaceLabel(content_, vip ? user->getVipExpireText() : "", 26 * s, At(0, -139), kPale, {0, 0.5f});
  vipText_->SetAlignment(engine::TextAlignment::kLeft);
  vipButton_ = lobby::PlaceButton(content_, vip ? "common/renewVip.png" : "common/buyVip.png",
                                  At(vip ? 230.0f : 78.0f, -139), [this] { OnVipPayClick(); });
  if (vipButton_) {
    vipButton_->SetScale(s);
    if (engine::Sprite* glow = lobby::PlaceSprite(
            vipButton_, vip ? "common/renewVip_light.png" : "common/buyVip_light.png", {0, 0}, {0, 0})) {
      // One second out and one second in, repeated for as long as the glow exists.
      glow->RunAction(engine::RepeatForever::Create(
          engine::Sequence::Create({engine::FadeOut::Create(1), engine::FadeIn::Create(1)})));
    }
  }

  head_ = ui::CAsynUserHead::create(user->getFaceAddr(), user->getFaceLocalAddr().c_str());
  if (head_) {
    head_->SetScale(s);
    head_->SetPosition(At(-203, 19));
    content_->AddChild(head_);
  }
  // Where IsRWClient() holds, no button is made and headButton_ stays null, so the head cannot be
  // tapped.
  if (!IAgent::sharedAgent()->IsRWClient()) {
    headButton_ = lobby::PlaceButton(content_, "UserInfo/head_bg.png", At(-203, 19), [this] { OnHeadClick(); });
    if (headButton_) {
      headButton_->m_nPressStyle = 0;
      headButton_->SetScale(s);
    }
  }
  number_ = lobby::PlaceLabel(content_, Tavik::string_format2_t("编号:%d", static_cast<int>(user->getId())), 26 * s,
                              At(-203, -92), kPale);

  // The button is drawn to the panel's scale; its offset from the centre is not scaled.
  const engine::Vec2 c = lobby::WinCentre();
  if (ui::CButton* close =
          lobby::PlaceButton(content_, "common/closeBtn.png", c + engine::Vec2{340, 240}, [this] { DoClose(); })) {
    close->SetScale(s);
  }
  SetTouchEnabled(true);
  return true;
}

// The click is kept as a member pointer, so one builder serves both choices; they differ in
// picture, x and handler.
engine::Ref<ui::CButton> CUserInfo::SexButton(bool chosen, float x, void (CUserInfo::*click)()) {
  engine::Ref<ui::CButton> button(lobby::PlaceButton(content_, chosen ? "UserInfo/check.png" : "UserInfo/check2.png",
                                                     At(x, 10), [this, click] { (this->*click)(); }));
  if (button) {
    button->SetScale(scale_);
  }
  return button;
}

void CUserInfo::UpdateSex() {
  // Old buttons must leave content_ before new ones are placed, or each update would stack another
  // pair. On the first call both are null.
  for (auto* old : {male_.get(), female_.get()}) {
    if (old != nullptr) {
      old->RemoveFromParent();
    }
  }
  // Exactly one button gets the check: whatever IsMale() rejects is shown as female.
  const bool male = IUser::shareLocalUser()->IsMale();
  male_ = SexButton(male, 25, &CUserInfo::OnMaleClick);
  female_ = SexButton(!male, 141, &CUserInfo::OnFemaleClick);
}

void CUserInfo::OnSexClick(int sex) {
  IUser* user = IUser::shareLocalUser();
  // Tapping the sex already chosen sends nothing.
  if (user->getSex() == sex) {
    return;
  }
  // The local value is changed before UpdateSex(), which reads it back from the user; the panel
  // does not wait for a reply to show the choice.
  user->setSex(static_cast<plovex::UserSex>(sex));
  plovex::MSG_ROLE_CHANGE_SEX_REQUEST change;
  change.sex = sex;
  INetManage::shareNetMgr()->Send(kRoleService, change);
  UpdateSex();
}

void CUserInfo::touchEnded(const engine::Touch& touch) {
  const engine::Vec2 p = touch.Location();
  const engine::Vec2 c = lobby::WinCentre();
  const float s = scale_;
  // The tap box around the name, scaled like the panel. At scale 0.5 it spans 5 to 155 right of
  // the centre and 29 to 56.5 above it.
  const bool onName = p.x >= c.x + 10 * s && p.x <= c.x + 310 * s && p.y >= c.y + 58 * s && p.y <= c.y + 113 * s;
  if (onName) {
    name_->AttachWithIME();
  } else if (name_->DetachWithIME()) {
    SendUserNameChanged();
  }
}

bool CUserInfo::onTextFieldInsertText(engine::TextField*, std::string_view text) {
  // The newline counts as submit only when it arrives alone; a longer insert that contains one
  // does not match.
  if (text == "\n") {
    SendUserNameChanged();
  }
  return false;
}

void CUserInfo::SendUserNameChanged() {
  IUser* user = IUser::shareLocalUser();
  const std::string& typed = name_->Typed();
  // An emptied field is put back to the current name and no request is sent.
  if (typed.empty()) {
    name_->SetTyped(user->getName());
    return;
  }
  if (typed == user->getName()) {
    return;
  }
  // The name changes here only when the server's data notice says so.
  plovex::MSG_ROLE_CHANGE_NAME_REQUEST change;
  change.name = typed;
  INetManage::shareNetMgr()->Send(kRoleService, change);
}

void CUserInfo::OnPayClick() {
  IAgent::sharedAgent()->GoPay();
}

void CUserInfo::OnVipPayClick() {
  ui::CTipDialog::popupWithOKCancel(
      this, kVipOffer,
      [](ui::CTipDialog::EventType event) {
        if (event == ui::CTipDialog::kEventOk) {
          IAgent::sharedAgent()->GoPayVip();
        }
      },
      1000, -200, 400);
}

void CUserInfo::OnHeadClick() {
  IAgent::sharedAgent()->GoChangeHead();
}

void CUserInfo::DoClose() {
  // The close button and the back key both lead here; a second pass would start another animation
  // and another removal.
  if (closing_) {
    return;
  }
  closing_ = true;
  if (!content_) {
    // The parent may hold the last reference, so keep holds the panel until the function returns.
    engine::Ref<engine::Node> keep(this);
    RemoveFromParent();
    return;
  }
  const engine::Size win = lobby::WinSize();
  // Moving and shrinking run together and the removal follows them. In a 1280 by 720 window the
  // move ends at (-590, 310), which is the point (50, 670) less the window's centre.
  content_->RunAction(engine::Sequence::Create({
      engine::Parallel::Create({engine::MoveTo::Create(kCloseSeconds, {50 - win.width / 2, win.height / 2 - 50}),
                                engine::ScaleTo::Create(kCloseSeconds, 0.1f)}),
      engine::Call::Create([this] {
        // This runs from an action on content_, which the panel owns; keep stops the removal from
        // destroying both in the middle of the call.
        engine::Ref<engine::Node> keep(this);
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the kept node is this one, never null.
        RemoveFromParent();
      }),
  }));
}
