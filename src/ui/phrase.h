// A quick phrase of table chat.
#pragma once

#include <string>

namespace ui {

struct Phrase {
  int id = 0;
  std::string text;
};

}  // namespace ui
