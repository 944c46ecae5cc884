// Decoding pictures (PNG, JPEG and what else the image library reads) and saving them as PNG or JPEG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace engine
