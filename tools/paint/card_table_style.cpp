// The oval card table seen from above: a padded rail with its stitching and gold inlay, the wooden race track
// inside it and the felt, lit from the middle, with its betting line and the house's name printed faintly on it.
#include <cmath>

#include "look.h"
#include "styles.h"

namespace paint {

std::vector<Output> PaintCardTable(const SourceLine& line, const Palette& palette) {
  line.Only({"felt", "rail", "logo", "ground", "margin"});
  auto canvas = NewCanvas(line);
  const double w = canvas->width();
  const double h = canvas->height();
  cairo_t* cr = canvas->cr();
  const Color felt = palette.Setting(line, "felt", "felt");
  const Color rail = palette.Setting(line, "rail", "wood_dark");
  // A table that fills a whole window stands on a floor (`ground`), `margin` pixels in from the picture's edges.
  const double margin = line.Number("margin", 0);
  if (line.Has("ground")) {
    const Color ground = palette.Setting(line, "ground", "wood_dark");
    cairo_rectangle(cr, 0, 0, w, h);
    canvas->FillRadial(ground.Lighter(0.12), ground.Darker(0.4), w / 2, h / 2, std::hypot(w, h) / 2);
    cairo_new_path(cr);
    // The floor is the tables' felt, with its lattice.
    Lattice(*canvas, palette, w, h, 256 / 4.0);
  }
  // The table leaves a margin for its shadow below; each layer is the same rounded oval, smaller by its inset.
  const double x0 = 4 + margin;
  const double y0 = 2 + margin;
  const double tw = w - 8 - 2 * margin;
  const double th = h - 10 - 2 * margin;
  const auto oval = [&](double inset) {
    RoundedRectPath(cr, x0 + inset, y0 + inset, tw - 2 * inset, th - 2 * inset, (th - 2 * inset) / 2);
  };
  const double railWidth = 30;
  const double track = 14;
  const double feltInset = railWidth + track + 2;

  canvas->Shadow(
      [&](cairo_t* c) {
        RoundedRectPath(c, x0, y0, tw, th, th / 2);
        cairo_fill(c);
      },
      0, 6, 9, palette["shade"]);

  // The rail: padded leather, lit from above, with a line of stitches along its middle.
  oval(0);
  canvas->FillVertical(rail.Lighter(0.18), rail.Darker(0.35), y0, y0 + th);
  cairo_new_path(cr);
  oval(railWidth * 0.3);
  cairo_set_line_width(cr, railWidth * 0.3);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, y0, 0, y0 + th);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.22);
  cairo_pattern_add_color_stop_rgba(sheen, 0.5, 1, 1, 1, 0.04);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0.1);
  cairo_set_source(cr, sheen);
  cairo_stroke(cr);
  cairo_pattern_destroy(sheen);
  oval(railWidth * 0.62);
  const double stitch[] = {5, 4};
  cairo_set_dash(cr, stitch, 2, 0);
  canvas->Stroke(palette["gold_dark"].WithAlpha(0.75), 1.2);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_new_path(cr);

  // The gold inlay between rail and track, and the track of grained wood.
  oval(railWidth - 1);
  canvas->Fill(palette["gold"]);
  cairo_new_path(cr);
  oval(railWidth + 1.5);
  canvas->FillVertical(palette["wood_light"], palette["wood"], y0, y0 + th);
  cairo_new_path(cr);
  Grain(*canvas, x0 + railWidth, y0 + railWidth, tw - 2 * railWidth, th - 2 * railWidth, 128, 0.12, 13);
  oval(feltInset - 1.5);
  canvas->Fill(palette["gold_dark"]);
  cairo_new_path(cr);

  // The felt: brightest under the lamp in the middle, darker toward the track, with the track's shadow on its edge.
  oval(feltInset);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_pattern_t* lamp = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  const Color lit = felt.Mix(palette["felt_light"], 0.9);
  const Color mid = felt.Mix(palette["felt_light"], 0.3);
  const Color edge = felt.Mix(palette["felt_dark"], 0.6);
  cairo_pattern_add_color_stop_rgba(lamp, 0, lit.r, lit.g, lit.b, 1);
  cairo_pattern_add_color_stop_rgba(lamp, 0.6, mid.r, mid.g, mid.b, 1);
  cairo_pattern_add_color_stop_rgba(lamp, 1, edge.r, edge.g, edge.b, 1);
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, 1.0 / (tw / 2), 1.0 / (th / 2));
  cairo_matrix_translate(&matrix, -w / 2, -(y0 + th / 2));
  cairo_pattern_set_matrix(lamp, &matrix);
  cairo_set_source(cr, lamp);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(lamp);
  for (int k = 0; k < 3; ++k) {
    cairo_set_line_width(cr, 6.0 + 8 * k);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.1);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
  Grain(*canvas, x0 + feltInset, y0 + feltInset, tw - 2 * feltInset, th - 2 * feltInset, 128, 0.05, 17);

  // The betting line and the faint name in the middle.
  oval(feltInset + 58);
  canvas->Stroke(palette["gold_light"].WithAlpha(0.35), 2);
  cairo_new_path(cr);
  if (line.Has("logo")) {
    TextLook logo;
    logo.size = 46;
    logo.fill = palette["felt_light"].Lighter(0.12).WithAlpha(0.5);
    logo.letter_spacing = 8;
    canvas->Text(line.Text("logo"), w / 2, y0 + th / 2, tw * 0.5, logo);
  }
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint
