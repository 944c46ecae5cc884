/*
 * Turns an image file into a new texture, taking a zero width or height to mean that decoding
 * failed.
 */
#include "ui/picture_file.h"

#include "engine/render/image.h"

namespace ui {

engine::Ref<engine::Texture> LoadPictureFile(const std::string& path) {
  if (path.empty()) {
    return nullptr;
  }
  engine::Image image = engine::Image::Load(path);
  if (image.width == 0 || image.height == 0) {
    return nullptr;
  }
  return engine::Texture::FromPixels(image.width, image.height, std::move(image.rgba));
}

}  // namespace ui
