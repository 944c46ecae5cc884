/*
 * Shows the buy-in dialog and turns a slider fraction into an amount of chips. Once init has built
 * the pictures, labels and buttons, dragging the knob and pressing plus or minus both go through
 * SetFraction, which keeps the fraction, knob, amount and label in step. The ok and close buttons
 * end in Finish, which reports through the matching callback and takes the dialog off its parent.
 * If a picture cannot be loaded, create returns null.
 */
#include "games/holdem/view/takein.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/touch.h"

namespace Holdem {

namespace {

constexpr float kFontSize = 26;
constexpr engine::Color3B kLimitColour{152, 139, 170};
constexpr engine::Color3B kValueColour{221, 221, 221};
constexpr float kStep = 0.1f;
// Above everything else of the table, so nothing below reacts while the dialog is open.
constexpr int kDialogPriority = -10;
// One step ahead of the dialog, whose touchBegan claims every touch while it is visible and would
// otherwise keep the buttons from getting theirs.
constexpr int kButtonPriority = -11;

// Rounds down to two decimals: 0.587 becomes 0.58. The small addition keeps a product that lands
// just under a whole number from losing a hundredth.
float Hundredths(float fraction) {
  return std::floor(fraction * 100.0f + 0.0001f) / 100.0f;
}

engine::Ref<engine::Label> DialogText(const std::string& text, engine::Vec2 anchor, engine::Vec2 position) {
  auto label = engine::Label::Create(text, "arial", kFontSize);
  label->SetAnchorPoint(anchor);
  label->SetPosition(position);
  return label;
}

}  // namespace

engine::Ref<CHoldemTakein> CHoldemTakein::create(int minimum, int maximum, int gold) {
  auto dialog = engine::MakeRef<CHoldemTakein>();
  if (!dialog->init(minimum, maximum, gold)) {
    return nullptr;
  }
  return dialog;
}

bool CHoldemTakein::init(int minimum, int maximum, int gold) {
  minimum_ = minimum;
  maximum_ = maximum;
  gold_ = gold;
  auto background = engine::Sprite::Create("game/holdem/takein/bk.png");
  auto track = engine::Sprite::Create("game/holdem/takein/sliding_bk.png");
  knob_ = engine::Sprite::Create("game/holdem/takein/sliding_btn.png");
  if (!background || !track || !knob_) {
    return false;
  }
  // Placed by its anchor, like a sprite.
  SetIgnoreAnchorPointForPosition(false);
  background->SetAnchorPoint({0, 0});
  AddChild(background.get());
  SetContentSize(background->ContentSize());

  AddChild(DialogText("账户余额：" + std::to_string(gold), {0.5f, 0.5f}, {286, 354}).get(), 1);
  auto low = DialogText("最小带入\n" + std::to_string(minimum), {0, 0}, {35, 255});
  low->SetColor(kLimitColour);
  low->SetAlignment(engine::TextAlignment::kLeft);
  AddChild(low.get(), 1);
  auto high = DialogText("最大带入\n" + std::to_string(maximum), {1, 0}, {537, 255});
  high->SetColor(kLimitColour);
  high->SetAlignment(engine::TextAlignment::kRight);
  AddChild(high.get(), 1);
  valueLabel_ = DialogText("", {0.5f, 0}, {286, 255});
  valueLabel_->SetColor(kValueColour);
  AddChild(valueLabel_.get(), 1);

  track->SetPosition({286, kTrackY});
  AddChild(track.get(), 1);
  AddChild(knob_.get(), 2);

  struct Button {
    const char* picture;
    engine::Vec2 position;
  };
  // The handlers below and button() pick buttons by their place in this list.
  const Button buttons[4] = {
      {"game/holdem/takein/reduce.png", {64, 200}},
      {"game/holdem/takein/add.png", {512, 200}},
      {"game/holdem/takein/ok.png", {286, 80}},
      {"game/holdem/takein/close.png", {565, 390}},
  };
  for (int i = 0; i < 4; ++i) {
    auto button = ui::CButton::create(buttons[i].picture);
    if (!button || button->normalSprite() == nullptr) {
      return false;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetPosition(buttons[i].position);
    button->setPriority(kButtonPriority);
    AddChild(button.get(), 3);
    buttons_[i] = button;
  }
  buttons_[0]->setButtonEvent(ui::CButton::kClicked,
                              [this](ui::CButton::BtEvent) { SetFraction(std::max(0.0f, fraction_ - kStep)); });
  buttons_[1]->setButtonEvent(ui::CButton::kClicked,
                              [this](ui::CButton::BtEvent) { SetFraction(std::min(1.0f, fraction_ + kStep)); });
  buttons_[2]->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { Finish(true); });
  buttons_[3]->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { Finish(false); });

  SetTouchPriority(kDialogPriority);
  SetTouchEnabled(true);
  // Comes last because it moves the knob and writes the value label, which must both exist.
  SetFraction(0.5f);
  return true;
}

// With take-ins of 200 to 1000, fraction 0.5 puts the knob at 287 and gives 600; a player with 450
// gold gets 450.
void CHoldemTakein::SetFraction(float fraction) {
  fraction_ = Hundredths(std::clamp(fraction, 0.0f, 1.0f));
  knob_->SetPosition({kKnobLow + fraction_ * (kKnobHigh - kKnobLow), kTrackY});
  value_ = minimum_ + static_cast<int>(static_cast<float>(maximum_ - minimum_) * fraction_);
  // A float cannot hold every large integer, so the sum may round past the maximum.
  value_ = std::min(value_, maximum_);
  // A player short of the choice is offered his gold, even below the minimum take-in.
  if (value_ >= gold_) {
    value_ = gold_;
  }
  valueLabel_->SetString(std::to_string(value_));
}

void CHoldemTakein::Finish(bool confirmed) {
  // A callback may drop the last other reference to the dialog; this one keeps it alive until
  // RemoveFromParent has returned.
  engine::Ref<CHoldemTakein> keep(this);
  if (confirmed && confirm_) {
    confirm_(value_);
  } else if (!confirmed && close_) {
    close_();
  }
  RemoveFromParent();
}

bool CHoldemTakein::touchBegan(const engine::Touch& touch) {
  if (!IsVisibleOnScreen()) {
    return false;
  }
  // Only a touch that starts on the knob drags it, but the others are claimed too, so that they do
  // not reach the table.
  dragging_ = knob_->BoundingBox().ContainsPoint(ConvertTouchToNodeSpace(touch));
  return true;
}

void CHoldemTakein::touchMoved(const engine::Touch& touch) {
  if (!dragging_) {
    return;
  }
  const float x = std::clamp(ConvertTouchToNodeSpace(touch).x, kKnobLow, kKnobHigh);
  SetFraction((x - kKnobLow) / (kKnobHigh - kKnobLow));
  // SetFraction puts the knob on a whole hundredth; this moves it back under the finger. At x =
  // 300 the fraction is 0.55, which alone would place the knob at 299.1.
  knob_->SetPositionX(x);
}

void CHoldemTakein::touchEnded(const engine::Touch& touch) {
  dragging_ = false;
}

}  // namespace Holdem
