// The local player's betting bars: the action bar (fold, raise, compare, call; or, out of turn, fold and automatic
// calling) and the raise bar with its four chips.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "ui/button.h"

namespace PSANZHANG {

// The bar holds amounts as they stood when it was created; later changes go through the label
// getters.
class CPSZSelectBtn : public engine::Layer {
 public:
  // The values index buttons_, clicks_ and the list of button looks, so a new or moved value
  // changes all three.
  enum BTN_TYPE : int {
    kFold = 0,
    kRaise = 1,
    kCompare = 2,
    kCall = 3,
    kAutoCall = 4,
    kFoldOutOfTurn = 5,
  };
  static constexpr int kButtons = 6;
  using Click = std::function<void()>;

  // Null when a button picture cannot be made.
  static engine::Ref<CPSZSelectBtn> Create(bool myTurn, int last, int unit, bool looked, bool lastLooked);
  bool init(bool myTurn, int last, int unit, bool looked, bool lastLooked);

  void SetBtnVisible(int type, bool visible);
  void SetBtnEnabled(int type, bool enabled);
  void SetCallBack(int type, Click click);
  engine::Label* GetLableCall() const { return callLabel_.get(); }
  engine::Label* GetLableBat() const { return compareLabel_.get(); }
  engine::Label* autoAmountLabel() const { return autoAmount_.get(); }
  engine::Label* autoTextLabel() const { return autoText_.get(); }
  void SetSprAuto(bool shown);
  // Null when the mark's picture could not be loaded.
  engine::Sprite* autoMark() const { return autoMark_.get(); }
  ui::CButton* button(int type) const;

 private:
  void OnClick(int type);

  std::array<engine::Ref<ui::CButton>, kButtons> buttons_;
  // Empty until SetCallBack fills them; a press on an empty one is ignored.
  std::array<Click, kButtons> clicks_;
  engine::Ref<engine::Label> callLabel_;
  engine::Ref<engine::Label> compareLabel_;
  engine::Ref<engine::Label> autoAmount_;
  engine::Ref<engine::Label> autoText_;
  engine::Ref<engine::Sprite> autoMark_;
};

// The chips are priced for a player who has looked or not, as `looked` says; `lastLooked` only
// decides which of them the last bet bars.
class CTieRenChipinBtn : public engine::Layer {
 public:
  // The index is the raise choice from 0 to 3, as RaiseAmount takes it, not an amount.
  struct TieRenChipinBtnEvent {
    int index;
  };
  using Click = std::function<void(const TieRenChipinBtnEvent& event)>;

  static engine::Ref<CTieRenChipinBtn> create(int last, int unit, bool looked, bool lastLooked);
  bool init(int last, int unit, bool looked, bool lastLooked);
  void SetCallBack(Click click) { click_ = std::move(click); }
  // The index is not checked: it must be 0 to 3.
  ui::CButton* chip(int index) const { return chips_[static_cast<std::size_t>(index)].get(); }

 private:
  std::array<engine::Ref<ui::CButton>, 4> chips_;
  Click click_;
};

}  // namespace PSANZHANG
