#include "games/shedding/play_bar.h"

#include "games/common/screen.h"

namespace shedding {

namespace {

constexpr float kBarY = 230;

}  // namespace

bool PlayBar::init() {
  const float s = games::S();
  SetPosition(games::Win().width / 2, kBarY * s);
  SetScale(s);
  for (const Button& look : looks_) {
    auto button = ui::CButton::create(look.picture);
    if (!button || button->normalSprite() == nullptr) {
      return false;
    }
    const int type = look.type;
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetScale(s);
    button->SetPosition(look.x * s, 0);
    button->setButtonEvent(ui::CButton::kClicked, [this, type](ui::CButton::BtEvent) { OnClick(type); });
    buttons_[type] = button;
    AddChild(button);
  }
  return true;
}

void PlayBar::SetBtnEnabled(int type, bool enabled) {
  if (IsType(type) && buttons_[type]) {
    buttons_[type]->setEnabled(enabled);
  }
}

void PlayBar::SetCallBack(int type, Handler handler) {
  if (IsType(type)) {
    handlers_[type] = std::move(handler);
  }
}

ui::CButton* PlayBar::button(int type) const {
  return IsType(type) ? buttons_[type].get() : nullptr;
}

void PlayBar::OnClick(int type) {
  engine::Ref<PlayBar> keep(this);
  const Handler handler = handlers_[type];
  if (handler) {
    handler(this);
  }
}

}  // namespace shedding
