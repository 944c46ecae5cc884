// A row of five buttons under the local seat's cards that reports the index of the one clicked; the grab and bet
// bars are two of them.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/layer.h"
#include "ui/button.h"

namespace NN {

class CNiuNiuButtonBar : public engine::Layer {
 public:
  static constexpr int kButtons = 5;

  // Which button of the bar was clicked.
  struct BarEvent {
    int index = 0;
  };
  using Receiver = std::function<void(const BarEvent&)>;

  void SetCallBack(Receiver receiver) { receiver_ = std::move(receiver); }
  ui::CButton* button(int index) const;

 protected:
  // Places the bar at (W/2, y s), scaled s, with its buttons at x = -330, -165, 0, 165, 330.
  bool InitBar(const std::array<const char*, kButtons>& pictures, float y);

 private:
  void OnClick(int index);

  Receiver receiver_;
  std::array<engine::Ref<ui::CButton>, kButtons> buttons_;
};

// The grab bar: no grab, then multiples 1 to 4.
class CNiuNiuCallBtn : public CNiuNiuButtonBar {
 public:
  using NiuNiuCallBtnEvent = BarEvent;
  static engine::Ref<CNiuNiuCallBtn> create();
};

// The bet bar: 5, 10, 15, 20 and 25.
class CNiuNiuChipinBtn : public CNiuNiuButtonBar {
 public:
  using NiuNiuChipinBtnEvent = BarEvent;
  static engine::Ref<CNiuNiuChipinBtn> create();
};

}  // namespace NN
