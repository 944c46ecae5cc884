// A kong choice's button: a push button that holds the code and tile of its option.
#pragma once

#include "ui/button.h"

namespace MJ {

class HunanKongButton : public ui::CButton {
 public:
  // Null when the picture is missing.
  static engine::Ref<HunanKongButton> create(const char* picture);

  int m_nCode = 0;
  int m_nCard = 0;
};

}  // namespace MJ
