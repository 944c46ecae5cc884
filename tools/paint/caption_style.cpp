// Captions painted on a clear ground at given heights, with a fine rule between rows: the left column of a settings
// board whose switches the client places beside each caption.
#include <cstddef>

#include "look.h"
#include "styles.h"

namespace paint {

std::vector<Output> PaintCaptions(const SourceLine& line, const Palette& palette) {
  line.Only({"texts", "rows", "x", "size", "color", "rule"});
  auto canvas = NewCanvas(line);
  const double w = canvas->width();
  const double h = canvas->height();
  const std::vector<std::string> texts = line.List("texts");
  const std::vector<std::string> rows = line.List("rows");
  if (texts.size() != rows.size()) {
    line.Fail("texts and rows must name as many entries");
  }
  const double x = line.Number("x", w * 0.3);
  TextLook look = CaptionLook(palette, line.Number("size", 30));
  look.fill = palette.Setting(line, "color", "ink");
  look.fill_bottom = Color{0, 0, 0, 0};
  look.outline = Color{0, 0, 0, 0};
  look.shadow = Color{0, 0, 0, 0};
  const Color rule = palette.Setting(line, "rule", "gold");
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Rows are heights from the bottom edge, as the client places its switches.
    const double y = h - std::stod(rows[i]);
    canvas->Text(texts[i], x, y, w * 0.55, look);
    if (i + 1 < texts.size()) {
      const double between = h - (std::stod(rows[i]) + std::stod(rows[i + 1])) / 2;
      cairo_rectangle(canvas->cr(), w * 0.06, between - 1, w * 0.88, 2);
      canvas->Fill(rule);
      cairo_new_path(canvas->cr());
    }
  }
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint
