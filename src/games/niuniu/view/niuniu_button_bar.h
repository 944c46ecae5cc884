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

  // One button of a bar, by its index: its picture and the handler of its click.
  template <class Bar>
  struct Button {
    const char* picture;
    void (Bar::*click)();
  };

  void SetCallBack(Receiver receiver) { receiver_ = std::move(receiver); }
  ui::CButton* button(int index) const;

 protected:
  // Places the bar at (W/2, y s), scaled s, with its buttons at x = -330, -165, 0, 165, 330.
  template <class Bar>
  bool InitBar(const std::array<Button<Bar>, kButtons>& buttons, float y) {
    Bar* bar = static_cast<Bar*>(this);
    std::array<const char*, kButtons> pictures{};
    std::array<std::function<void()>, kButtons> clicks;
    for (int index = 0; index < kButtons; ++index) {
      pictures[index] = buttons[index].picture;
      clicks[index] = [bar, click = buttons[index].click] { (bar->*click)(); };
    }
    return PlaceButtons(pictures, clicks, y);
  }

  // What every click comes to: the event with the button's index to the receiver, the bar staying.
  void Post(int index);

 private:
  bool PlaceButtons(const std::array<const char*, kButtons>& pictures,
                    const std::array<std::function<void()>, kButtons>& clicks, float y);

  Receiver receiver_;
  std::array<engine::Ref<ui::CButton>, kButtons> buttons_;
};

// The grab bar: no grab, then multiples 1 to 4.
class CNiuNiuCallBtn : public CNiuNiuButtonBar {
 public:
  using NiuNiuCallBtnEvent = BarEvent;
  static engine::Ref<CNiuNiuCallBtn> create();

  void OnQiangPass() { Post(0); }
  void OnQiang1() { Post(1); }
  void OnQiang2() { Post(2); }
  void OnQiang3() { Post(3); }
  void OnQiang4() { Post(4); }
};

// The bet bar: 5, 10, 15, 20 and 25.
class CNiuNiuChipinBtn : public CNiuNiuButtonBar {
 public:
  using NiuNiuChipinBtnEvent = BarEvent;
  static engine::Ref<CNiuNiuChipinBtn> create();

  void OnChip5() { Post(0); }
  void OnChip10() { Post(1); }
  void OnChip15() { Post(2); }
  void OnChip20() { Post(3); }
  void OnChip25() { Post(4); }
};

}  // namespace NN
