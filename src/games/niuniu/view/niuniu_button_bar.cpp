/*
 * Builds a centred row of five picture buttons and turns a click into an index for one receiver. A
 * concrete bar passes its table of pictures and handlers to InitBar, which binds the handlers to
 * the bar and gives them to PlaceButtons; a clicked handler then calls Post. The receiver has to
 * know which bar the index came from.
 */
#include "games/niuniu/view/niuniu_button_bar.h"

#include "games/common/screen.h"

namespace NN {

namespace {

// Unscaled offsets from the bar's centre; the bar's own scale applies to them, so multiplying here
// too would scale twice.
constexpr std::array<float, CNiuNiuButtonBar::kButtons> kButtonX = {-330, -165, 0, 165, 330};

constexpr std::array<CNiuNiuButtonBar::Button<CNiuNiuCallBtn>, CNiuNiuButtonBar::kButtons> kGrabButtons = {{
    {"game/niuniu/btn/qiang0.png", &CNiuNiuCallBtn::OnQiangPass},
    {"game/niuniu/btn/qiang1.png", &CNiuNiuCallBtn::OnQiang1},
    {"game/niuniu/btn/qiang2.png", &CNiuNiuCallBtn::OnQiang2},
    {"game/niuniu/btn/qiang3.png", &CNiuNiuCallBtn::OnQiang3},
    {"game/niuniu/btn/qiang4.png", &CNiuNiuCallBtn::OnQiang4},
}};
constexpr float kGrabBarY = 225;

// The row follows the table's order, while the posted index comes from the handler: 15 stands
// third and posts 2.
constexpr std::array<CNiuNiuButtonBar::Button<CNiuNiuChipinBtn>, CNiuNiuButtonBar::kButtons> kBetButtons = {{
    {"game/niuniu/btn/chip5.png", &CNiuNiuChipinBtn::OnChip5},
    {"game/niuniu/btn/chip10.png", &CNiuNiuChipinBtn::OnChip10},
    {"game/niuniu/btn/chip15.png", &CNiuNiuChipinBtn::OnChip15},
    {"game/niuniu/btn/chip20.png", &CNiuNiuChipinBtn::OnChip20},
    {"game/niuniu/btn/chip25.png", &CNiuNiuChipinBtn::OnChip25},
}};
constexpr float kBetBarY = 220;

}  // namespace

bool CNiuNiuButtonBar::PlaceButtons(const std::array<const char*, kButtons>& pictures,
                                    const std::array<std::function<void()>, kButtons>& clicks, float y) {
  const float s = games::S();
  SetPosition(games::Win().width / 2, y * s);
  SetScale(s);
  for (int index = 0; index < kButtons; ++index) {
    auto button = ui::CButton::create(pictures[index]);
    // A button without its picture is left out and its slot stays null; the others keep their
    // index and place.
    if (!button || button->normalSprite() == nullptr) {
      continue;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetPosition(kButtonX[index], 0);
    button->setButtonEvent(ui::CButton::kClicked, [click = clicks[index]](ui::CButton::BtEvent) { click(); });
    buttons_[index] = button;
    AddChild(button);
  }
  return true;
}

ui::CButton* CNiuNiuButtonBar::button(int index) const {
  return index < 0 || index >= kButtons ? nullptr : buttons_[index].get();
}

void CNiuNiuButtonBar::Post(int index) {
  // The receiver may remove the bar.
  engine::Ref<CNiuNiuButtonBar> keep(this);
  // The call runs on a copy, so the receiver may replace the bar's callback while it is running.
  const Receiver receiver = receiver_;
  if (receiver) {
    receiver(BarEvent{index});
  }
}

engine::Ref<CNiuNiuCallBtn> CNiuNiuCallBtn::create() {
  auto bar = engine::MakeRef<CNiuNiuCallBtn>();
  if (!bar->InitBar(kGrabButtons, kGrabBarY)) {
    return nullptr;
  }
  return bar;
}

engine::Ref<CNiuNiuChipinBtn> CNiuNiuChipinBtn::create() {
  auto bar = engine::MakeRef<CNiuNiuChipinBtn>();
  if (!bar->InitBar(kBetButtons, kBetBarY)) {
    return nullptr;
  }
  return bar;
}

}  // namespace NN
