// Draws the running scene and saves what the window shows, as PNG or JPEG by the file's extension.
#pragma once

#include <string>

#include "engine/render/image.h"

namespace engine {

// The frame as drawn now; empty when nothing can draw.
Image CaptureScreen();
bool SaveScreenshot(const std::string& path);

}  // namespace engine
