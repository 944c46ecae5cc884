/*
 * Converts picture files to tightly packed RGBA pixels and back through SDL_image. Load and Save
 * each work through a temporary SDL surface that is freed before they return. For loading on
 * several threads, a ConcurrentImageLoads object has to exist before the threads start and outlive
 * them.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Only the text is lowered, so the suffix must be given in lower case: ".JPG" matches ".jpg".
bool EndsWith(const std::string& text, const char* suffix) {
  const std::size_t n = std::strlen(suffix);
  if (text.size() < n) {
    return false;
  }
  return std::equal(text.end() - static_cast<std::ptrdiff_t>(n), text.end(), suffix,
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

Image Image::Load(const std::string& path) {
  Image image;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    return image;
  }
  // A picture decoded in our byte order already is copied as it is, without a converted copy in between.
  SDL_Surface* rgba = loaded;
  // SDL names this format by its packed 32-bit value; on a little-endian machine the bytes lie in
  // memory as R, G, B, A.
  if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
      return image;
    }
  }
  // The size is set only once conversion has worked, so each failure above returns width 0.
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be larger than width times 4.
  for (int row = 0; row < rgba->h; ++row) {
    std::memcpy(image.rgba.data() + static_cast<std::size_t>(row) * rgba->w * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

// Decodes the whole picture, so it costs as much as Load.
bool Image::CanLoad(const std::string& path) {
  return Load(path).width > 0;
}

bool Image::Save(const std::string& path) const {
  // The surface reads straight from this buffer, so a buffer shorter than the size claims must be
  // refused.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
    return false;
  }
  // The surface borrows the pixels without copying; freeing it leaves them to the vector.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (surface == nullptr) {
    return false;
  }
  const bool jpeg = EndsWith(path, ".jpg") || EndsWith(path, ".jpeg");
  const int status = jpeg ? IMG_SaveJPG(surface, path.c_str(), 90) : IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  return status == 0;
}

ConcurrentImageLoads::ConcurrentImageLoads() {
  // Each load readies its decoder once, unguarded; readied here, the loading threads find it ready.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  // What the decoders give (straight RGBA, RGB and their byte orders) and what Load converts to.
  constexpr std::uint32_t kFormats[] = {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA8888,
                                        SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_RGB24,    SDL_PIXELFORMAT_BGR24,
                                        SDL_PIXELFORMAT_RGB888,   SDL_PIXELFORMAT_BGR888};
  held_.reserve(std::size(kFormats));
  for (const std::uint32_t format : kFormats) {
    if (SDL_PixelFormat* record = SDL_AllocFormat(format)) {
      held_.push_back(record);
    }
  }
}

ConcurrentImageLoads::~ConcurrentImageLoads() {
  // Gives back the one reference taken on each record by the constructor.
  for (SDL_PixelFormat* record : held_) {
    SDL_FreeFormat(record);
  }
}

// Has to be called on the loading thread itself, since it frees the calling thread's data.
void ConcurrentImageLoads::LoadingThreadEnds() {
  SDL_TLSCleanup();
}

}  // namespace engine
