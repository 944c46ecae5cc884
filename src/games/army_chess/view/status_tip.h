// The army chess status banner: a dark plate in the middle of the screen with one line of white text.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/widget/label.h"
#include "engine/widget/nine_slice.h"

namespace Kardombel {

class StatusTip : public engine::Node {
 public:
  static engine::Ref<StatusTip> create();
  void setText(const std::string& text);
  engine::Label* label() const { return label_.get(); }

 private:
  bool init();

  engine::Ref<engine::NineSlice> plate_;
  engine::Ref<engine::Label> label_;
};

}  // namespace Kardombel
