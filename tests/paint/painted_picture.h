// What the painter's tests read: the pack's palette, and the pixels of the one picture a source line paints.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "source_file.h"
#include "styles.h"
#include "support/build_paths.h"

namespace paint_test {

inline paint::Palette PackPalette() {
  return paint::Palette::Read(support::SourceDir() + "/resources/palette.txt", "palette.txt");
}

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // premultiplied ARGB, a row after another

  uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  int Alpha(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }
};

inline Picture Paint(const paint::SourceLine& line, const paint::Palette& palette) {
  auto outputs = paint::PaintLine(line, palette);
  cairo_surface_t* surface = outputs.at(0).picture->surface();
  cairo_surface_flush(surface);
  Picture picture;
  picture.width = cairo_image_surface_get_width(surface);
  picture.height = cairo_image_surface_get_height(surface);
  const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  picture.pixels.assign(data, data + picture.width * picture.height);
  return picture;
}

inline Picture Paint(const std::string& text, const paint::Palette& palette) {
  return Paint(paint::ParseSource(text, "t.paint", "").at(0), palette);
}

}  // namespace paint_test
