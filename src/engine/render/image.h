// Decoding pictures (PNG, JPEG and what else the image library reads) and saving them as PNG or JPEG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_PixelFormat;

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  // Straight RGBA, top row first.
  std::vector<std::uint8_t> rgba;

  // A file given by its full path; empty (width 0) when it does not decode.
  static Image Load(const std::string& path);
  static bool CanLoad(const std::string& path);
  // ".jpg"/".jpeg" saves JPEG (quality 90), anything else PNG. True when written.
  bool Save(const std::string& path) const;
};

// Made on the thread that starts several threads loading pictures, and kept until they are joined. The image library
// readies its decoders on first use without a lock, and shares one format record among all pictures of a pixel format,
// made and freed under a lock of its own that the thread checker cannot see. Both are done here, before the loading
// threads start: the decoders are readied, and the common records are made and held, so no loading thread makes or
// frees one.
class ConcurrentImageLoads {
 public:
  ConcurrentImageLoads();
  ~ConcurrentImageLoads();
  ConcurrentImageLoads(const ConcurrentImageLoads&) = delete;
  ConcurrentImageLoads& operator=(const ConcurrentImageLoads&) = delete;

  // The last step of each loading thread. The image library keeps an error text for every thread that a load fails
  // on, and frees it by itself only for threads that it started.
  static void LoadingThreadEnds();

 private:
  std::vector<SDL_PixelFormat*> held_;
};

}  // namespace engine
