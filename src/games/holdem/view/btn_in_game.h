// The bar of the local player's turn: check, call, bet, raise, all-in and fold, the four chip buttons and the chip
// slider they open. It only reports the choice.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/layer.h"
#include "games/holdem/rules/bet_choices.h"
#include "games/holdem/view/chip_slide.h"
#include "ui/button.h"

namespace Holdem {

class CHoldemBtnInGame : public engine::Layer {
 public:
  using BTN_TYPE = BetButton;
  using Callback = std::function<void(BTN_TYPE type, int amount)>;

  static constexpr int kChipValues[4] = {500, 1000, 5000, 10000};

  // Buttons in the order of types, the first at the right.
  static engine::Ref<CHoldemBtnInGame> create(const std::vector<BTN_TYPE>& types, int chips, int minimum, int call);

  bool init(const std::vector<BTN_TYPE>& types, int chips, int minimum, int call);
  void setCallback(Callback fn) { callback_ = std::move(fn); }

  // With the slider open the chips add to it; otherwise the slider opens at minimum + amount.
  void OnChipButtonClick(int amount);

  ui::CButton* button(BTN_TYPE type) const;
  ui::CButton* chipButton(int index) const;
  CChipSlide* slider() const { return slide_.get(); }

 private:
  void ReplaceChipSlide(int amount);
  void CloseChipSlide();
  void Choose(BTN_TYPE type, int amount);

  int chips_ = 0;
  int minimum_ = 0;
  int call_ = 0;
  Callback callback_;
  std::vector<std::pair<BTN_TYPE, engine::Ref<ui::CButton>>> buttons_;
  std::vector<engine::Ref<ui::CButton>> chipButtons_;
  engine::Ref<ui::CButton> betOrRaise_;
  BTN_TYPE betOrRaiseType_ = kButtonBet;
  engine::Ref<CChipSlide> slide_;
};

}  // namespace Holdem
