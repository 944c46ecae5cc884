// One switch of the fishing table's right-hand column: automatic fire, fast fire or lock. A halo turns round it
// while it is on.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/widget/sprite.h"
#include "ui/button.h"

namespace Fish {

class RightButton : public engine::Node {
 public:
  // The switches by index, lowest first; 0 (voice) is never shown.
  enum Index : int {
    kVoice = 0,
    kAuto = 1,
    kSpeed = 2,
    kLock = 3,
  };
  static constexpr int kCount = 4;

  static engine::Ref<RightButton> create(int index);
  bool init(int index);
  void onClicked();

  int index() const { return index_; }
  bool isOn() const { return halo_ != nullptr; }
  ui::CButton* button() const { return button_.get(); }

 private:
  int index_ = 0;
  engine::Ref<ui::CButton> button_;
  engine::Ref<engine::Sprite> halo_;
};

}  // namespace Fish
