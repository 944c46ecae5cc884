// Turns UTF-8 text into a picture with the system's CJK font; fonts are kept in a small bounded cache.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/image.h"
#include "engine/scene/geometry.h"

namespace engine {

enum class TextAlignment { kLeft, kCenter, kRight };
enum class VerticalAlignment { kTop, kCenter, kBottom };

struct TextStyle {
  // A font file in the resources, or any other name ("arial", " ", ""): the CJK system font.
  std::string font;
  float size = 24;
  // Zero width: no wrapping; zero height: as tall as the lines.
  Size dimensions;
  TextAlignment alignment = TextAlignment::kLeft;
  VerticalAlignment verticalAlignment = VerticalAlignment::kTop;
  int outline = 0;
  Color4B outlineColor{0, 0, 0, 255};
};

class TextRenderer {
 public:
  static TextRenderer& instance();
  ~TextRenderer();

  // White text on transparent, lines broken at "\n" and "\r\n", tabs as four spaces, wrapped to the width if given.
  Image Render(std::string_view utf8, const TextStyle& style);
  // The path of the CJK system font that fontconfig found, or empty.
  const std::string& SystemFontPath();
  // The number of open fonts (bounded): one a font file, whatever the sizes and outlines asked.
  std::size_t OpenFonts() const;
  static constexpr std::size_t kMaxOpenFonts = 12;

 private:
  TextRenderer();
  struct Fonts;
  std::string systemFont_;
  bool searched_ = false;
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace engine
