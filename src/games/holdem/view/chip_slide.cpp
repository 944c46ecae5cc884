/*
 * Keeps one amount between two ends and shows it as a knob's height and a text. The link runs both
 * ways: addChip changes the value and UpdateSlideByData places the knob, while a drag places the
 * knob and touchMoved works out the value. Both go through SetValue, which sounds the chime.
 * Confirming passes on the value, and a touch outside the panel only calls the outside callback,
 * leaving it to the owner to remove the slider.
 */
#include "games/holdem/view/chip_slide.h"

#include <algorithm>
#include <cmath>

#include "engine/input/touch.h"
#include "games/common/gold_text.h"
#include "games/holdem/view/sounds.h"

namespace Holdem {

namespace {

constexpr engine::Color3B kButtonText{250, 217, 116};
constexpr float kFontSize = 26;
constexpr float kBadgeX = -130;
constexpr engine::Vec2 kBadgeLabel{50, 45};
constexpr int kSliderPriority = -1;
// Ahead of the slider's own priority; otherwise touchBegan, which takes every touch on the panel,
// would get the confirm button's touches too.
constexpr int kConfirmPriority = -2;

}  // namespace

engine::Ref<CChipSlide> CChipSlide::create(int minimum, int maximum, int initial) {
  auto slide = engine::MakeRef<CChipSlide>();
  if (!slide->init(minimum, maximum, initial)) {
    return nullptr;
  }
  return slide;
}

bool CChipSlide::init(int minimum, int maximum, int initial) {
  minimum_ = minimum;
  maximum_ = maximum;
  value_ = std::min(maximum, initial);
  auto panel = engine::Sprite::Create("game/holdem/btn/chipslide_panel.png");
  knob_ = engine::Sprite::Create("game/holdem/btn/chipslide_btn.png");
  badge_ = engine::Sprite::Create("game/holdem/btn/chipslide_goldbk.png");
  confirmButton_ = ui::CButton::create("game/holdem/btn/btn_green.png");
  if (!panel || !knob_ || !badge_ || !confirmButton_ || confirmButton_->normalSprite() == nullptr) {
    return false;
  }
  // Anchored at the middle of its foot, so x runs from -kHalfWidth to kHalfWidth and y upwards
  // from 0, as touchBegan tests it.
  panel->SetAnchorPoint({0.5f, 0});
  AddChild(panel.get());
  AddChild(knob_.get(), 1);
  badge_->SetPositionX(kBadgeX);
  AddChild(badge_.get(), 1);
  valueLabel_ = engine::Label::Create("", "arial", kFontSize);
  valueLabel_->SetPosition(kBadgeLabel);
  badge_->AddChild(valueLabel_.get());

  auto text = engine::Label::Create("确 定", "arial", kFontSize);
  text->SetColor(kButtonText);
  const engine::Size buttonSize = confirmButton_->ContentSize();
  text->SetPosition({buttonSize.width / 2, buttonSize.height / 2});
  confirmButton_->AddChild(text.get(), 1);
  confirmButton_->setPriority(kConfirmPriority);
  confirmButton_->m_nPressStyle = ui::CButton::kPressShrink;
  confirmButton_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) {
    engine::Ref<CChipSlide> keep(this);
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the kept node is this one, never null.
    if (confirm_) {
      confirm_(value_);
    }
  });
  AddChild(confirmButton_.get(), 2);

  SetTouchPriority(kSliderPriority);
  SetTouchEnabled(true);
  // Needs the knob, badge and label made above. It doesn't go through SetValue, so a slider that
  // opens at its maximum is silent.
  UpdateSlideByData();
  return true;
}

void CChipSlide::UpdateSlideByData() {
  // Without room between the ends the knob stays at the top and the value at the maximum.
  float y = kTrackHigh;
  if (maximum_ > minimum_) {
    // With ends 1000 and 5000, a value of 2000 is a share of 0.25 and puts the knob at 80 + 0.25 x
    // 410 = 182.5.
    const float share = static_cast<float>(value_ - minimum_) / static_cast<float>(maximum_ - minimum_);
    y = kTrackLow + std::clamp(share, 0.0f, 1.0f) * (kTrackHigh - kTrackLow);
  } else {
    value_ = maximum_;
  }
  knob_->SetPosition({0, y});
  badge_->SetPositionY(y);
  valueLabel_->SetString(games::GetGoldText(value_));
}

void CChipSlide::SetValue(int value) {
  // True only on the step from below the maximum to it, so holding the knob at the top doesn't
  // repeat the sound.
  const bool reached = value >= maximum_ && value_ < maximum_;
  value_ = value;
  if (reached) {
    PlaySound(kAllInReachedSound);
  }
}

void CChipSlide::addChip(int amount) {
  SetValue(std::min(maximum_, value_ + amount));
  UpdateSlideByData();
}

bool CChipSlide::touchBegan(const engine::Touch& touch) {
  if (!IsVisibleOnScreen()) {
    return false;
  }
  const engine::Vec2 p = ConvertTouchToNodeSpace(touch);
  if (knob_->BoundingBox().ContainsPoint(p)) {
    dragging_ = true;
    return true;
  }
  // Taken without starting a drag, so a touch on the bare panel neither moves the knob nor closes
  // the slider.
  if (p.x >= -kHalfWidth && p.x <= kHalfWidth && p.y >= 0 && p.y <= kHeight) {
    return true;
  }
  // The outside callback may remove this slider and drop the owner's reference to it.
  engine::Ref<CChipSlide> keep(this);
  if (outside_) {
    outside_();
  }
  return false;
}

void CChipSlide::touchMoved(const engine::Touch& touch) {
  if (!dragging_) {
    return;
  }
  const float y = std::clamp(ConvertTouchToNodeSpace(touch).y, kTrackLow, kTrackHigh);
  // The knob follows the finger smoothly while the value moves in steps: with ends 1000 and 5000,
  // y 185 is 0.256 of the track, cut to 0.25, which gives 2000.
  knob_->SetPositionY(y);
  badge_->SetPositionY(y);
  if (maximum_ <= minimum_) {
    SetValue(maximum_);
  } else {
    // Whole hundredths of the track, so the value moves in even steps.
    const float fraction = std::floor((y - kTrackLow) / (kTrackHigh - kTrackLow) * 100.0f) / 100.0f;
    SetValue(minimum_ + static_cast<int>(static_cast<float>(maximum_ - minimum_) * fraction));
  }
  valueLabel_->SetString(games::GetGoldText(value_));
}

void CChipSlide::touchEnded(const engine::Touch& touch) {
  dragging_ = false;
}

}  // namespace Holdem
