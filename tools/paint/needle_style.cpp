// The turn pointer: a gold needle hanging from its hub. The hub fills the picture's width at the top and is the point
// the client turns the needle on; the shaft narrows down to an arrowhead whose tip is the picture's bottom middle.
#include <algorithm>

#include "look.h"
#include "styles.h"

namespace paint {

std::vector<Output> PaintNeedle(const SourceLine& line, const Palette& palette) {
  line.Only({"color", "jewel"});
  auto canvas = NewCanvas(line);
  cairo_t* cr = canvas->cr();
  const double w = canvas->width();
  const double h = canvas->height();
  if (h < 2 * w) {
    line.Fail("a needle must be at least twice as tall as it is wide");
  }
  const Color gold = palette.Setting(line, "color", "gold");
  const Color jewel = palette.Setting(line, "jewel", "lacquer");
  const double cx = w / 2;
  const double hub = w / 2 - 1;
  const double hubY = w / 2;
  const double shaftTop = std::max(1.5, w * 0.22);
  const double shaftBottom = std::max(1.0, w * 0.11);
  const double headHalf = cx - 2;
  const double headTop = h - std::min(h / 3, 2.2 * w);
  const double tip = h - 2;

  auto needle = [&](cairo_t* c) {
    cairo_move_to(c, cx - shaftTop, hubY);
    cairo_line_to(c, cx - shaftBottom, headTop);
    cairo_line_to(c, cx - headHalf, headTop);
    cairo_line_to(c, cx, tip);
    cairo_line_to(c, cx + headHalf, headTop);
    cairo_line_to(c, cx + shaftBottom, headTop);
    cairo_line_to(c, cx + shaftTop, hubY);
    cairo_close_path(c);
  };
  canvas->Shadow(
      [&](cairo_t* c) {
        needle(c);
        cairo_fill(c);
      },
      0, 1.5, 2, palette["shade"]);
  needle(cr);
  canvas->FillVertical(gold.Lighter(0.35), gold.Darker(0.3), hubY, tip);
  canvas->Stroke(palette["wood_dark"], 1.2);
  cairo_new_path(cr);
  // A line of light down the shaft, and the head's ridge.
  cairo_move_to(cr, cx, hubY + hub);
  cairo_line_to(cr, cx, tip - 4);
  canvas->Stroke(palette["mist"].WithAlpha(0.6), 1);
  cairo_new_path(cr);

  canvas->Circle(cx, hubY, hub);
  canvas->FillRadial(gold.Lighter(0.45), gold.Darker(0.35), cx - hub * 0.3, hubY - hub * 0.3, hub * 1.3);
  canvas->Stroke(palette["wood_dark"], 1.2);
  cairo_new_path(cr);
  canvas->Circle(cx, hubY, hub * 0.42);
  canvas->FillRadial(jewel.Lighter(0.4), jewel.Darker(0.3), cx - hub * 0.15, hubY - hub * 0.15, hub * 0.5);
  cairo_new_path(cr);
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint
