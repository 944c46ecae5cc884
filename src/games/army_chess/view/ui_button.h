// The army chess button: a coloured plate of one of five styles with a lettering picture centred on it.
#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "ui/button.h"

namespace Kardombel {

// The plate of a button.
enum ButtonImageType : int {
  kButtonOrange = 1,
  kButtonGreen = 2,
  kButtonBlue = 3,
  kButtonYellow = 4,
  kButtonGray = 5,
};

// The plate's picture for a style; empty for any other value.
std::string ButtonPlate(int style);

// A press-to-shrink button of the style's plate with the picture (under "game/kardombel/") on it; null when the plate
// cannot be made.
engine::Ref<ui::CButton> ui_createButton(const char* picture, int style);

}  // namespace Kardombel
