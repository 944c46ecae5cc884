// A node that draws the runs of rich text side by side on one line, sharing the bottom edge.
#pragma once

#include <cstddef>

#include "engine/scene/node.h"
#include "ui/hyper_serializer.h"

namespace ui {

class CHyperText : public engine::Node {
 public:
  // Parses the markup first; markup that is not well-formed gives an empty node of size zero.
  static engine::Ref<CHyperText> create(const char* markup, std::size_t length);
  static engine::Ref<CHyperText> create(const CHyperSerializer* serializer);

  virtual bool init(const CHyperSerializer* serializer);

  static constexpr const char* kFont = "arial";
  static constexpr float kFontSize = 24;
};

}  // namespace ui
