#include "games/niuniu/view/niuniu_button_bar.h"

#include "games/common/screen.h"

namespace NN {

namespace {

constexpr std::array<float, CNiuNiuButtonBar::kButtons> kButtonX = {-330, -165, 0, 165, 330};

constexpr std::array<const char*, CNiuNiuButtonBar::kButtons> kGrabPictures = {
    "game/niuniu/btn/qiang0.png", "game/niuniu/btn/qiang1.png", "game/niuniu/btn/qiang2.png",
    "game/niuniu/btn/qiang3.png", "game/niuniu/btn/qiang4.png",
};
constexpr float kGrabBarY = 225;

constexpr std::array<const char*, CNiuNiuButtonBar::kButtons> kBetPictures = {
    "game/niuniu/btn/chip5.png",  "game/niuniu/btn/chip10.png", "game/niuniu/btn/chip15.png",
    "game/niuniu/btn/chip20.png", "game/niuniu/btn/chip25.png",
};
constexpr float kBetBarY = 220;

}  // namespace

bool CNiuNiuButtonBar::InitBar(const std::array<const char*, kButtons>& pictures, float y) {
  const float s = games::S();
  SetPosition(games::Win().width / 2, y * s);
  SetScale(s);
  for (int index = 0; index < kButtons; ++index) {
    auto button = ui::CButton::create(pictures[index]);
    if (!button || button->normalSprite() == nullptr) {
      continue;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetPosition(kButtonX[index], 0);
    button->setButtonEvent(ui::CButton::kClicked, [this, index](ui::CButton::BtEvent) { OnClick(index); });
    buttons_[index] = button;
    AddChild(button);
  }
  return true;
}

ui::CButton* CNiuNiuButtonBar::button(int index) const {
  return index < 0 || index >= kButtons ? nullptr : buttons_[index].get();
}

void CNiuNiuButtonBar::OnClick(int index) {
  // The receiver may remove the bar.
  engine::Ref<CNiuNiuButtonBar> keep(this);
  const Receiver receiver = receiver_;
  if (receiver) {
    receiver(BarEvent{index});
  }
}

engine::Ref<CNiuNiuCallBtn> CNiuNiuCallBtn::create() {
  auto bar = engine::MakeRef<CNiuNiuCallBtn>();
  if (!bar->InitBar(kGrabPictures, kGrabBarY)) {
    return nullptr;
  }
  return bar;
}

engine::Ref<CNiuNiuChipinBtn> CNiuNiuChipinBtn::create() {
  auto bar = engine::MakeRef<CNiuNiuChipinBtn>();
  if (!bar->InitBar(kBetPictures, kBetBarY)) {
    return nullptr;
  }
  return bar;
}

}  // namespace NN
