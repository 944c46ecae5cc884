// The screen scale that dialogs, toasts and the waiting layer multiply their sizes by.
#pragma once

#include <functional>

namespace ui {

// The engine facade's screen scale once the application has plugged it in; before that, the shorter side of the
// design area over 768.
float ScreenScale();
// An empty function goes back to the default.
void SetScreenScaleSource(std::function<float()> source);

}  // namespace ui
