/*
 * Builds the row of turn buttons and turns each click into one callback with a type and an amount.
 * When the row holds a bet or raise button, four chip buttons are added; the first chip clicked
 * puts a slider in that button's place, and later clicks add to it. Confirming the slider goes
 * through Choose like a plain click, while a touch outside it brings the button back. A non-null
 * slide_ is what marks the slider as open.
 */
#include "games/holdem/view/btn_in_game.h"

#include <array>
#include <string>

#include "games/common/gold_text.h"
#include "games/holdem/view/screen.h"

namespace Holdem {

namespace {

constexpr engine::Color3B kButtonText{250, 217, 116};
constexpr float kFontSize = 26;
constexpr engine::Vec2 kLabelPoint{97, 36};
constexpr float kFirstFromRight = 115;
constexpr float kStep = 215;
constexpr float kBarY = 40;
constexpr float kChipFirstX = 50;
constexpr float kChipStep = 100;
// Chip buttons go before the open slider, which takes every other touch of the table first.
constexpr int kChipPriority = -2;

const char* Picture(BetButton type) {
  const bool green = type == kButtonBet || type == kButtonRaise || type == kButtonAllIn;
  return green ? "game/holdem/btn/btn_green.png" : "game/holdem/btn/btn_blue.png";
}

// Only call, bet and raise show an amount. The texts are made once in init, so they show the
// values the bar was created with.
std::string Caption(BetButton type, int minimum, int call) {
  switch (type) {
    case kButtonCheck:
      return "看 牌";
    case kButtonCall:
      return "跟注" + games::GetGoldText(call);
    case kButtonBet:
      return "下注" + games::GetGoldText(minimum);
    case kButtonRaise:
      return "加注" + games::GetGoldText(minimum);
    case kButtonAllIn:
      return "全 下";
    case kButtonFold:
      return "弃 牌";
  }
  return {};
}

}  // namespace

engine::Ref<CHoldemBtnInGame> CHoldemBtnInGame::create(const std::vector<BTN_TYPE>& types, int chips, int minimum,
                                                       int call) {
  auto bar = engine::MakeRef<CHoldemBtnInGame>();
  if (!bar->init(types, chips, minimum, call)) {
    return nullptr;
  }
  return bar;
}

bool CHoldemBtnInGame::init(const std::vector<BTN_TYPE>& types, int chips, int minimum, int call) {
  chips_ = chips;
  minimum_ = minimum;
  call_ = call;
  const float w = Win().width;
  for (std::size_t i = 0; i < types.size(); ++i) {
    const BTN_TYPE type = types[i];
    auto button = ui::CButton::create(Picture(type));
    if (!button || button->normalSprite() == nullptr) {
      return false;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    // With the window width w, the first three buttons stand at w - 115, w - 330 and w - 545.
    button->SetPosition(w - kFirstFromRight - kStep * static_cast<float>(i), kBarY);
    auto label = engine::Label::Create(Caption(type, minimum, call), "arial", kFontSize);
    label->SetColor(kButtonText);
    label->SetPosition(kLabelPoint);
    button->AddChild(label.get(), 1);
    button->setButtonEvent(ui::CButton::kClicked, [this, type](ui::CButton::BtEvent) {
      switch (type) {
        case kButtonCall:
          Choose(type, call_);
          break;
        case kButtonBet:
        case kButtonRaise:
          Choose(type, minimum_);
          break;
        // Check, fold and all-in report 0, so the receiver of an all-in can't read the stake from
        // the amount.
        default:
          Choose(type, 0);
      }
    });
    AddChild(button.get());
    // Remembered so that the slider can take this button's place and report its type.
    if (type == kButtonBet || type == kButtonRaise) {
      betOrRaise_ = button;
      betOrRaiseType_ = type;
    }
    buttons_.emplace_back(type, button);
  }
  // The chips are of use only with a button to replace; without bet or raise, chipButtons_ stays
  // empty.
  if (betOrRaise_) {
    for (int i = 0; i < 4; ++i) {
      auto chip = ui::CButton::create(("game/holdem/btn/chip" + std::to_string(i + 1) + ".png").c_str());
      if (!chip || chip->normalSprite() == nullptr) {
        return false;
      }
      chip->m_nPressStyle = ui::CButton::kPressShrink;
      chip->SetPosition(kChipFirstX + kChipStep * static_cast<float>(i), kBarY);
      chip->setPriority(kChipPriority);
      const int amount = kChipValues[i];
      chip->setButtonEvent(ui::CButton::kClicked, [this, amount](ui::CButton::BtEvent) { OnChipButtonClick(amount); });
      AddChild(chip.get());
      chipButtons_.push_back(chip);
    }
  }
  return true;
}

void CHoldemBtnInGame::Choose(BTN_TYPE type, int amount) {
  // The callback may drop the last outside reference to this bar; keep holds it until the call has
  // returned.
  engine::Ref<CHoldemBtnInGame> keep(this);
  if (callback_) {
    callback_(type, amount);
  }
}

void CHoldemBtnInGame::OnChipButtonClick(int amount) {
  if (slide_) {
    slide_->addChip(amount);
  } else {
    ReplaceChipSlide(amount);
  }
}

void CHoldemBtnInGame::ReplaceChipSlide(int amount) {
  if (!betOrRaise_) {
    return;
  }
  // The slider caps its start at chips_: with minimum 400, chips 3000 and a click on 5000 it opens
  // at 3000, not 5400.
  slide_ = CChipSlide::create(minimum_, chips_, minimum_ + amount);
  if (!slide_) {
    return;
  }
  // Hidden only once the slider exists, so a failed creation leaves the plain button usable.
  betOrRaise_->SetVisible(false);
  slide_->SetPosition(betOrRaise_->Position());
  const BTN_TYPE type = betOrRaiseType_;
  slide_->setConfirmCallback([this, type](int value) { Choose(type, value); });
  slide_->setOutsideCallback([this] { CloseChipSlide(); });
  AddChild(slide_.get(), 5);
}

// Runs from inside the slider's own touchBegan, which holds a reference to itself, so dropping
// both the parent's and this one here doesn't destroy it mid-call. Clearing slide_ makes the next
// chip click open a new slider.
void CHoldemBtnInGame::CloseChipSlide() {
  if (betOrRaise_) {
    betOrRaise_->SetVisible(true);
  }
  if (slide_) {
    slide_->RemoveFromParent();
    slide_ = nullptr;
  }
}

// The pointer is borrowed from the bar, and null when the bar was built without that type.
ui::CButton* CHoldemBtnInGame::button(BTN_TYPE type) const {
  for (const auto& [kind, button] : buttons_) {
    if (kind == type) {
      return button.get();
    }
  }
  return nullptr;
}

ui::CButton* CHoldemBtnInGame::chipButton(int index) const {
  return index >= 0 && index < static_cast<int>(chipButtons_.size()) ? chipButtons_[index].get() : nullptr;
}

}  // namespace Holdem
