/*
 * Makes one switch of the column, a button with a halo that marks it as on. The halo is the state
 * itself: there is no separate flag, and isOn just asks whether the halo exists. Each click flips
 * it first and then raises an event with the new state.
 */
#include "games/fish/view/right_button.h"

#include <array>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/table_area.h"

namespace Fish {

namespace {

// Indexed by RightButton::Index, so the order here must follow that enum.
constexpr std::array<const char*, RightButton::kCount> kFrames = {
    "bt_voice.png",
    "bt_auto.png",
    "bt_speed.png",
    "bt_lock.png",
};
constexpr char kHalo[] = "bt_effect.png";
constexpr float kHaloTurnSeconds = 3;
constexpr float kColumnGap = 26;

}  // namespace

engine::Ref<RightButton> RightButton::create(int index) {
  auto button = engine::MakeRef<RightButton>();
  if (!button->init(index)) {
    return nullptr;
  }
  return button;
}

bool RightButton::init(int index) {
  if (index < 0 || index >= kCount) {
    return false;
  }
  index_ = index;
  button_ = ui::CButton::createWithSpriteFrameName(kFrames[static_cast<std::size_t>(index)]);
  if (!button_) {
    return false;
  }
  button_->m_nPressStyle = ui::CButton::kPressShrink;
  button_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { onClicked(); });
  AddChild(button_);
  const engine::Size size = button_->ContentSize();
  const engine::Size area = TableArea();
  // Centres a column of four buttons and three gaps, and 78 is three times kColumnGap, so the two
  // must change together. With buttons 100 high on a table 768 high, index 0 sits at 145 + 50 =
  // 195 and index 1 at 321.
  SetPosition(area.width - size.width / 2, size.height / 2 + (area.height - (78 + 4 * size.height)) / 2 +
                                               (size.height + kColumnGap) * static_cast<float>(index));
  return true;
}

void RightButton::onClicked() {
  if (halo_) {
    halo_->RemoveFromParent();
    halo_ = nullptr;
  } else if (auto halo = engine::Sprite::CreateWithFrameName(kHalo)) {
    halo->SetPosition(0, 5);
    halo->RunAction(engine::RepeatForever::Create(engine::RotateBy::Create(kHaloTurnSeconds, 360)));
    AddChild(halo, -1);
    halo_ = halo;
  }
  // The event number is counted up from the voice one, so the events must be numbered in the order
  // of the indices. If the halo picture is missing the switch stays off and 0 is reported.
  RaiseEvent(kEventClickVoice + index_, isOn() ? 1 : 0);
}

}  // namespace Fish
