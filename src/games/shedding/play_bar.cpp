/*
 * Builds the bar from the game's button table and routes each click to the handler stored for its
 * type. The buttons exist only once init has made them, so enabling one earlier has no effect,
 * while handlers may be set at any time.
 */
#include "games/shedding/play_bar.h"

#include "games/common/screen.h"

namespace shedding {

namespace {

constexpr float kBarY = 230;

}  // namespace

void PlaceSeatBar(engine::Layer& bar) {
  const float s = games::S();
  bar.SetPosition(games::Win().width / 2, kBarY * s);
  bar.SetScale(s);
}

engine::Ref<ui::CButton> MakeBarButton(const char* picture, float x, std::function<void()> click) {
  auto button = ui::CButton::create(picture);
  if (!button || button->normalSprite() == nullptr) {
    return nullptr;
  }
  const float s = games::S();
  button->m_nPressStyle = ui::CButton::kPressShrink;
  button->SetScale(s);
  button->SetPosition(x * s, 0);
  button->setButtonEvent(ui::CButton::kClicked, [click = std::move(click)](ui::CButton::BtEvent) { click(); });
  return button;
}

bool PlayBar::init() {
  PlaceSeatBar(*this);
  for (const Button& look : looks_) {
    const int type = look.type;
    auto button = MakeBarButton(look.picture, look.x, [this, type] { OnClick(type); });
    if (!button) {
      return false;
    }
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
  // The handler may remove the bar from its parent, so this reference keeps it alive until the
  // call returns.
  engine::Ref<PlayBar> keep(this);
  // A copy, so that a handler replacing itself through SetCallBack does not destroy the function
  // still running.
  const Handler handler = handlers_[type];
  if (handler) {
    handler(this);
  }
}

}  // namespace shedding
