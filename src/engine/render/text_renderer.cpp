#include "engine/render/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <vector>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"

namespace engine {

// One open font a file, set to each request's size as it comes: every open face of a CJK font holds a megabyte and
// more of its tables and glyphs, so a face a size (and a face an outline) would hold many megabytes for nothing.
struct TextRenderer::Fonts {
  struct Entry {
    std::string path;
    int quarterPoints;
    TTF_Font* font;
  };
  // Most recently used first.
  std::list<Entry> open;
};

namespace {

// A picture of text is at most this many pixels a side, whatever the text (one from a server may be of any length):
// what lies beyond is cut, as it would lie off the screen.
constexpr int kMaxSide = 4096;
// Quarter points at 18 dpi give point sizes in steps of a quarter.
constexpr unsigned kDpi = 18;

bool IsFontFile(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) {
    return false;
  }
  std::string ext(name.substr(dot));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".ttf" || ext == ".ttc" || ext == ".otf";
}

// Splits text into lines: "\r\n", "\r" and "\n" all end a line; a tab becomes four spaces.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') {
        ++i;
      }
      lines.emplace_back();
    } else if (c == '\n') {
      lines.emplace_back();
    } else if (c == '\t') {
      lines.back().append("    ");
    } else {
      lines.back().push_back(c);
    }
  }
  return lines;
}

int Width(TTF_Font* font, const std::string& text) {
  int w = 0;
  int h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
    return 0;
  }
  return w;
}

std::size_t CodepointLength(unsigned char lead) {
  if (lead < 0x80) {
    return 1;
  }
  if ((lead >> 5) == 0x6) {
    return 2;
  }
  if ((lead >> 4) == 0xe) {
    return 3;
  }
  if ((lead >> 3) == 0x1e) {
    return 4;
  }
  return 1;
}

// The longest prefix of whole code points no wider than the width.
std::string Fit(TTF_Font* font, const std::string& line, int width) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < line.size() && ends.size() < static_cast<std::size_t>(kMaxSide);) {
    i += std::min(CodepointLength(static_cast<unsigned char>(line[i])), line.size() - i);
    ends.push_back(i);
  }
  std::size_t fits = 0;
  std::size_t tooMany = ends.size() + 1;
  while (fits + 1 < tooMany) {
    const std::size_t count = (fits + tooMany) / 2;
    if (Width(font, line.substr(0, ends[count - 1])) <= width) {
      fits = count;
    } else {
      tooMany = count;
    }
  }
  return line.substr(0, fits == 0 ? 0 : ends[fits - 1]);
}

// Breaks a line into pieces no wider than the width, a code point at a time (Chinese has no spaces), until there are
// maxLines in all; without a width, the line is cut where a picture ends.
void Wrap(TTF_Font* font, const std::string& line, int width, std::size_t maxLines, std::vector<std::string>& out) {
  if (out.size() >= maxLines) {
    return;
  }
  if (width <= 0 || width >= kMaxSide) {
    out.push_back(Width(font, line) <= kMaxSide ? line : Fit(font, line, kMaxSide));
    return;
  }
  if (Width(font, line) <= width) {
    out.push_back(line);
    return;
  }
  std::string current;
  for (std::size_t i = 0; i < line.size() && out.size() < maxLines;) {
    const std::size_t n = std::min(CodepointLength(static_cast<unsigned char>(line[i])), line.size() - i);
    std::string next = current + line.substr(i, n);
    if (!current.empty() && Width(font, next) > width) {
      out.push_back(current);
      current = line.substr(i, n);
    } else {
      current = std::move(next);
    }
    i += n;
  }
  if (out.size() < maxLines) {
    out.push_back(current);
  }
}

void Blit(SDL_Surface* surface, Image& image, int x, int y, SDL_Color tint) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  if (rgba == nullptr) {
    return;
  }
  SDL_LockSurface(rgba);
  for (int row = 0; row < rgba->h; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= image.height) {
      continue;
    }
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch;
    for (int col = 0; col < rgba->w; ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= image.width) {
        continue;
      }
      const float a = src[col * 4 + 3] / 255.0f;
      if (a <= 0) {
        continue;
      }
      std::uint8_t* dst = image.rgba.data() + (static_cast<std::size_t>(ty) * image.width + tx) * 4;
      // Source-over onto what is there (the outline under the text).
      const float da = dst[3] / 255.0f;
      const float oa = a + da * (1 - a);
      const std::uint8_t colour[3] = {tint.r, tint.g, tint.b};
      for (int k = 0; k < 3; ++k) {
        dst[k] = static_cast<std::uint8_t>(std::lround((colour[k] * a + dst[k] * da * (1 - a)) / oa));
      }
      dst[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

}  // namespace

TextRenderer& TextRenderer::instance() {
  // Never destroyed: nodes and textures may still be released while the program exits.
  static TextRenderer& renderer = *new TextRenderer;
  return renderer;
}

TextRenderer::TextRenderer() : fonts_(std::make_unique<Fonts>()) {}

TextRenderer::~TextRenderer() {
  for (auto& entry : fonts_->open) {
    TTF_CloseFont(entry.font);
  }
}

std::size_t TextRenderer::OpenFonts() const {
  return fonts_->open.size();
}

const std::string& TextRenderer::SystemFontPath() {
  if (searched_) {
    return systemFont_;
  }
  searched_ = true;
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
      systemFont_ = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  if (systemFont_.empty()) {
    Log("no CJK font found: text will not show");
  }
  return systemFont_;
}

Image TextRenderer::Render(std::string_view utf8, const TextStyle& style) {
  Image image;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    return image;
  }
  std::string path;
  if (IsFontFile(style.font)) {
    path = FileUtils::instance().FullPath(style.font);
  }
  if (path.empty()) {
    path = SystemFontPath();
  }
  if (path.empty()) {
    return image;
  }
  const int quarters = std::max(1, static_cast<int>(std::lround(style.size * 4)));
  auto& open = fonts_->open;
  auto found = std::find_if(open.begin(), open.end(), [&](const Fonts::Entry& e) { return e.path == path; });
  if (found == open.end()) {
    TTF_Font* font = TTF_OpenFontDPI(path.c_str(), quarters, kDpi, kDpi);
    if (font == nullptr) {
      Log("font does not open: %s", path.c_str());
      return image;
    }
    open.push_front({path, quarters, font});
    if (open.size() > kMaxOpenFonts) {
      TTF_CloseFont(open.back().font);
      open.pop_back();
    }
    found = open.begin();
  } else {
    open.splice(open.begin(), open, found);
    found = open.begin();
    if (found->quarterPoints != quarters) {
      if (TTF_SetFontSizeDPI(found->font, quarters, kDpi, kDpi) != 0) {
        Log("font does not take size %g: %s", static_cast<double>(style.size), path.c_str());
        return image;
      }
      found->quarterPoints = quarters;
    }
  }
  TTF_Font* font = found->font;

  const int skip = std::max(1, TTF_FontLineSkip(font));
  const int linesThatFit = kMaxSide / skip + 1;
  const auto maxLines = static_cast<std::size_t>(linesThatFit);
  std::vector<std::string> lines;
  for (const auto& line : Lines(utf8)) {
    Wrap(font, line, static_cast<int>(style.dimensions.width) - 2 * style.outline, maxLines, lines);
    if (lines.size() >= maxLines) {
      break;
    }
  }
  int widest = 0;
  for (const auto& line : lines) {
    widest = std::max(widest, Width(font, line));
  }
  const int pad = style.outline;
  const int textHeight = skip * static_cast<int>(lines.size()) + 2 * pad;
  image.width = style.dimensions.width > 0 ? static_cast<int>(std::ceil(style.dimensions.width)) : widest + 2 * pad;
  image.height = style.dimensions.height > 0 ? static_cast<int>(std::ceil(style.dimensions.height)) : textHeight;
  image.width = std::clamp(image.width, 1, kMaxSide);
  image.height = std::clamp(image.height, 1, kMaxSide);
  image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);

  int top = 0;
  if (style.verticalAlignment == VerticalAlignment::kCenter) {
    top = (image.height - textHeight) / 2;
  } else if (style.verticalAlignment == VerticalAlignment::kBottom) {
    top = image.height - textHeight;
  }
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Color outline{style.outlineColor.r, style.outlineColor.g, style.outlineColor.b, 255};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) {
      continue;
    }
    const int w = Width(font, lines[i]);
    int x = pad;
    if (style.alignment == TextAlignment::kCenter) {
      x = (image.width - w) / 2;
    } else if (style.alignment == TextAlignment::kRight) {
      x = image.width - w - pad;
    }
    const int y = top + pad + static_cast<int>(i) * skip;
    if (style.outline > 0) {
      TTF_SetFontOutline(font, style.outline);
      if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white)) {
        Blit(surface, image, x - pad, y - pad, outline);
        SDL_FreeSurface(surface);
      }
      TTF_SetFontOutline(font, 0);
    }
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white)) {
      Blit(surface, image, x, y, white);
      SDL_FreeSurface(surface);
    }
  }
  return image;
}

}  // namespace engine
