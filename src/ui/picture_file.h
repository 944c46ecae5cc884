// Pictures the host writes to files (heads, QR codes): decoded afresh each time, never kept in the texture cache, since
// the host may write a new picture under the same name.
#pragma once

#include <string>

#include "engine/render/texture.h"

namespace ui {

// Null when the path is empty or the file does not decode.
engine::Ref<engine::Texture> LoadPictureFile(const std::string& path);

}  // namespace ui
