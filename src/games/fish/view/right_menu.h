// The right-hand column of the fishing table: the voice-chat button where the first switch would be, then the
// automatic-fire, fast-fire and lock switches.
#pragma once

#include <array>

#include "engine/scene/ref.h"
#include "games/fish/view/right_button.h"

class CTableBase;

namespace Fish {

class RightMenu {
 public:
  static constexpr int kZOrder = 10;

  void init(CTableBase* table);
  // Null for the voice slot and before init.
  RightButton* button(int index) const { return buttons_[static_cast<std::size_t>(index)].get(); }

 private:
  std::array<engine::Ref<RightButton>, RightButton::kCount> buttons_;
};

}  // namespace Fish
