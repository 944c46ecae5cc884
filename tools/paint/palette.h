// The pack's one palette: named colours read from the palette source, used by every style.
#pragma once

#include <map>
#include <string>

#include "color.h"
#include "source_line.h"

namespace paint {

class Palette {
 public:
  // Lines "name #rrggbb" or "name #rrggbbaa"; '#' at the start of a line begins a comment.
  static Palette Parse(const std::string& text, const std::string& file);
  static Palette Read(const std::string& path, const std::string& file);

  // A palette name or a literal "#rrggbb[aa]"; a fault at `where` otherwise.
  Color Get(const std::string& name, const SourceLine& where) const;
  // The colour named by setting `key` of the line, or the palette colour `fallback`.
  Color Setting(const SourceLine& line, const std::string& key, const std::string& fallback) const;
  // A colour the styles themselves name; the palette must hold it.
  Color operator[](const std::string& name) const;

 private:
  std::map<std::string, Color> colors_;
};

}  // namespace paint
