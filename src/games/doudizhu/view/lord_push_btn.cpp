#include "games/doudizhu/view/lord_push_btn.h"

#include "games/doudizhu/view/screen.h"

namespace DDZ {

namespace {

struct PlayBarButton {
  const char* picture;
  float x;  // times s, from the bar's centre
};

constexpr std::array<PlayBarButton, 3> kPlayBarButtons = {{
    {"game/Lord/btn/lord_pass_btn.png", -200},
    {"game/Lord/btn/lord_tip_btn.png", 0},
    {"game/Lord/btn/lord_push_btn.png", 200},
}};

constexpr float kBarY = 230;

}  // namespace

engine::Ref<CLordPushBtn> CLordPushBtn::Create() {
  auto bar = engine::MakeRef<CLordPushBtn>();
  if (!bar->init()) {
    return nullptr;
  }
  return bar;
}

bool CLordPushBtn::init() {
  const float s = S();
  SetPosition(Win().width / 2, kBarY * s);
  SetScale(s);
  for (int type = kPass; type <= kPlay; ++type) {
    auto button = ui::CButton::create(kPlayBarButtons[type].picture);
    if (!button || button->normalSprite() == nullptr) {
      return false;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetScale(s);
    button->SetPosition(kPlayBarButtons[type].x * s, 0);
    button->setButtonEvent(ui::CButton::kClicked, [this, type](ui::CButton::BtEvent) { OnClick(type); });
    buttons_[type] = button;
    AddChild(button);
  }
  return true;
}

void CLordPushBtn::SetBtnEnabled(int type, bool enabled) {
  if (IsType(type)) {
    buttons_[type]->setEnabled(enabled);
  }
}

void CLordPushBtn::SetCallBack(int type, Handler handler) {
  if (IsType(type)) {
    handlers_[type] = std::move(handler);
  }
}

ui::CButton* CLordPushBtn::button(int type) const {
  return IsType(type) ? buttons_[type].get() : nullptr;
}

void CLordPushBtn::OnClick(int type) {
  engine::Ref<CLordPushBtn> keep(this);
  const Handler handler = handlers_[type];
  if (handler) {
    handler(this);
  }
}

}  // namespace DDZ
