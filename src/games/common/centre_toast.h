// The short white notice that rises over the middle of the running scene, as the tables without a toast of their
// own show a refusal or a warning.
#pragma once

#include <string>

namespace games {

// The text 110 points below the window's centre, in white at size 26, rising and gone after 2 s; nothing without a
// running scene.
void ShowCentreToast(const std::string& text);

}  // namespace games
