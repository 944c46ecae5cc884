/*
 * Draws the director's scene anew, reads the pixels back through its renderer and makes them
 * opaque. Without a renderer the image stays empty, and SaveScreenshot hands it to Save all the
 * same.
 */
#include "engine/render/screenshot.h"

#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace engine {

Image CaptureScreen() {
  Image image;
  Director& director = Director::instance();
  Renderer* renderer = director.GetRenderer();
  if (renderer == nullptr) {
    return image;
  }
  // Must come before ReadPixels, which copies what the target holds when called.
  director.DrawScene();
  const Size frame = director.FrameSize();
  image.width = static_cast<int>(frame.width);
  image.height = static_cast<int>(frame.height);
  image.rgba = renderer->ReadPixels(0, 0, image.width, image.height);
  // The window has no alpha of its own to keep.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
    image.rgba[i] = 255;
  }
  return image;
}

bool SaveScreenshot(const std::string& path) {
  return CaptureScreen().Save(path);
}

}  // namespace engine
