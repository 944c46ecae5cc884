// Reads our layout files (XML behind the ".csb" names, described in docs/layout.md) into widget trees.
#pragma once

#include <string_view>

#include "engine/layout/widget.h"

namespace engine::ui {

class LayoutReader {
 public:
  // The root widget, or null when the file is missing or malformed (logged once, by name).
  static Ref<Widget> Load(std::string_view file);
  // The same from text already read; `name` is used in the log.
  static Ref<Widget> Parse(std::string_view text, std::string_view name);
};

}  // namespace engine::ui
