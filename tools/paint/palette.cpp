/*
 * Turns palette text into a map of colours and looks them up for the styles. Read loads a file and
 * hands it to Parse, which fills the map; the lookups then leave it unchanged. Get and Setting
 * blame a missing name on the source line that used it, while operator[] has no line to blame and
 * throws a plain runtime_error.
 */
#include "palette.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace paint {
namespace {

std::optional<Color> ParseHex(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
    return std::nullopt;
  }
  // Alpha starts at 255, so the six-digit form is opaque: "#ff8000" gives 255, 128, 0, 255.
  unsigned channels[4] = {0, 0, 0, 255};
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    std::string pair = text.substr(1 + i * 2, 2);
    // stoul alone would also accept a sign or a leading blank, so the digits are checked first.
    if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      return std::nullopt;
    }
    channels[i] = static_cast<unsigned>(std::stoul(pair, nullptr, 16));
  }
  return Color{channels[0] / 255.0, channels[1] / 255.0, channels[2] / 255.0, channels[3] / 255.0};
}

}  // namespace

Palette Palette::Parse(const std::string& text, const std::string& file) {
  Palette palette;
  std::stringstream input(text);
  std::string raw;
  int number = 0;
  while (std::getline(input, raw)) {
    ++number;
    std::stringstream words(raw);
    std::string name;
    std::string value;
    std::string extra;
    if (!(words >> name) || name[0] == '#') {
      continue;
    }
    std::optional<Color> color;
    if (words >> value) {
      color = ParseHex(value);
    }
    // A third word may only begin a comment: "gold #d4a017 # rim" passes, "gold #d4a017 rim"
    // fails.
    if (!color || (words >> extra && extra[0] != '#')) {
      throw SourceError(file, number, "expected 'name #rrggbb' or 'name #rrggbbaa'");
    }
    // emplace keeps the first colour and reports false for a repeated name.
    if (!palette.colors_.emplace(name, *color).second) {
      throw SourceError(file, number, name + " is named twice");
    }
  }
  return palette;
}

Palette Palette::Read(const std::string& path, const std::string& file) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw SourceError(file, 0, "cannot be read");
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file);
}

Color Palette::Get(const std::string& name, const SourceLine& where) const {
  // A literal cannot hide a palette name, since Parse skips lines whose first word starts with
  // '#'.
  if (auto hex = ParseHex(name)) {
    return *hex;
  }
  auto it = colors_.find(name);
  if (it == colors_.end()) {
    where.Fail("colour '" + name + "' is not in the palette");
  }
  return it->second;
}

Color Palette::Setting(const SourceLine& line, const std::string& key, const std::string& fallback) const {
  return Get(line.Text(key, fallback), line);
}

Color Palette::operator[](const std::string& name) const {
  auto it = colors_.find(name);
  if (it == colors_.end()) {
    throw std::runtime_error("the palette has no colour " + name);
  }
  return it->second;
}

}  // namespace paint
