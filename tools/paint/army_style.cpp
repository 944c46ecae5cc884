// The army chess pictures that no general style draws: the lettering of a piece, the step arrow, the strokes of the
// cross over a fallen leader, the frames of the fight and alert effects, and the table's ground.
#include <algorithm>
#include <cmath>

#include "characters.h"
#include "games/army_chess/rules/board_tables.h"
#include "look.h"
#include "styles.h"

namespace paint {
namespace {

// The colour a piece's lettering takes by its arm letter: ivory for the army, a sea blue for the navy, a sky gold for
// the air force.
Color ArmColor(const SourceLine& line, const Palette& palette, const std::string& arm) {
  if (arm == "a") {
    return palette["ivory"];
  }
  if (arm == "b") {
    return Color{0.62, 0.84, 1.0, 1};
  }
  if (arm == "c") {
    return palette["gold_light"];
  }
  line.Fail("arm must be a, b or c");
  return {};
}

const char* ArmGlyph(const std::string& arm) {
  if (arm == "b") {
    return "海";
  }
  if (arm == "c") {
    return "空";
  }
  return "陆";
}

// Draws `draw` into a group and lays it down at the given opacity.
template <typename Fn>
void WithAlpha(Canvas& canvas, double alpha, Fn draw) {
  cairo_t* cr = canvas.cr();
  cairo_push_group(cr);
  draw();
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, std::clamp(alpha, 0.0, 1.0));
}

}  // namespace

std::vector<Output> PaintArmyFace(const SourceLine& line, const Palette& palette) {
  line.Only({"text", "arm", "mark"});
  auto canvas = NewCanvas(line);
  const double w = canvas->width();
  const double h = canvas->height();
  const std::string arm = line.Text("arm");
  const Color color = ArmColor(line, palette, arm);
  const std::vector<std::string> chars = SplitCharacters(line.Text("text"));
  TextLook look;
  look.fill = color;
  look.outline = palette["ink"].WithAlpha(0.85);
  look.outline_width = 1.6;
  look.shadow = palette["shade"];
  look.shadow_offset = 1;
  if (chars.size() >= 2) {
    look.size = h * 0.36;
    canvas->Text(line.Text("text"), w / 2, h * 0.44, w - 6, look);
  } else {
    look.size = h * 0.56;
    canvas->Text(line.Text("text"), w / 2, h * 0.46, w - 6, look);
  }
  if (line.Text("mark", "yes") == "yes") {
    // The arm's glyph in a small disc at the lower right, so that a piece reads as army, navy or air force at once.
    const double r = h * 0.15;
    const double cx = w - r - 3;
    const double cy = h - r - 3;
    canvas->Circle(cx, cy, r);
    canvas->Fill(palette["ink"].WithAlpha(0.55));
    cairo_new_path(canvas->cr());
    TextLook small;
    small.fill = color;
    small.size = r * 1.4;
    canvas->Text(ArmGlyph(arm), cx, cy, r * 2, small);
  }
  return {PictureOutput(line.name, canvas)};
}

std::vector<Output> PaintArmyArrow(const SourceLine& line, const Palette& palette) {
  line.Only({"color"});
  auto canvas = NewCanvas(line);
  const double w = canvas->width();
  const double h = canvas->height();
  const Color color = palette.Setting(line, "color", "gold");
  cairo_t* cr = canvas->cr();
  // Points up: the head at the top edge, a short shaft below.
  auto path = [&](cairo_t* c) {
    cairo_move_to(c, w / 2, 1);
    cairo_line_to(c, w - 1, h * 0.48);
    cairo_line_to(c, w * 0.66, h * 0.48);
    cairo_line_to(c, w * 0.66, h - 1);
    cairo_line_to(c, w * 0.34, h - 1);
    cairo_line_to(c, w * 0.34, h * 0.48);
    cairo_line_to(c, 1, h * 0.48);
    cairo_close_path(c);
  };
  path(cr);
  canvas->FillVertical(color.Lighter(0.35), color, 0, h);
  canvas->Stroke(palette["ink"].WithAlpha(0.7), 1.5);
  cairo_new_path(cr);
  return {PictureOutput(line.name, canvas)};
}

std::vector<Output> PaintArmyStroke(const SourceLine& line, const Palette& palette) {
  line.Only({"dir", "color"});
  auto canvas = NewCanvas(line);
  const double w = canvas->width();
  const double h = canvas->height();
  const std::string dir = line.Text("dir", "rise");
  if (dir != "rise" && dir != "fall") {
    line.Fail("dir must be rise or fall");
  }
  const Color color = palette.Setting(line, "color", "lacquer");
  cairo_t* cr = canvas->cr();
  const double m = std::min(w, h) * 0.1;
  // A brush stroke, thick in the middle and thin at both ends.
  const double x0 = m;
  const double y0 = dir == "rise" ? h - m : m;
  const double x1 = w - m;
  const double y1 = dir == "rise" ? m : h - m;
  const double len = std::hypot(x1 - x0, y1 - y0);
  const double nx = -(y1 - y0) / len;
  const double ny = (x1 - x0) / len;
  const double t = std::min(w, h) * 0.09;
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.3 + nx * t, y0 + (y1 - y0) * 0.3 + ny * t, x0 + (x1 - x0) * 0.7 + nx * t,
                 y0 + (y1 - y0) * 0.7 + ny * t, x1, y1);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.7 - nx * t, y0 + (y1 - y0) * 0.7 - ny * t, x0 + (x1 - x0) * 0.3 - nx * t,
                 y0 + (y1 - y0) * 0.3 - ny * t, x0, y0);
  cairo_close_path(cr);
  canvas->Fill(color);
  cairo_new_path(cr);
  return {PictureOutput(line.name, canvas)};
}

std::vector<Output> PaintArmyEffect(const SourceLine& line, const Palette& palette) {
  line.Only({"kind", "frame", "frames"});
  auto canvas = NewCanvas(line);
  const double w = canvas->width();
  const double h = canvas->height();
  const double side = std::min(w, h);
  const std::string kind = line.Text("kind");
  const double frames = std::max(1.0, line.Number("frames", 1));
  // Progress through the effect, 0 at the first frame and 1 at the last.
  const double t = frames > 1 ? (line.Number("frame", 1) - 1) / (frames - 1) : 0;
  cairo_t* cr = canvas->cr();
  if (kind == "alert") {
    // A red warning light whose glow swells and falls back.
    const double pulse = 0.5 + 0.5 * std::sin(t * M_PI);
    canvas->Circle(w / 2, h / 2, side * (0.3 + 0.18 * pulse));
    canvas->FillRadial(palette["lacquer_light"].WithAlpha(0.9), palette["lacquer"].WithAlpha(0), w / 2, h / 2,
                       side * (0.3 + 0.18 * pulse));
    cairo_new_path(cr);
    canvas->Emoji("🚨", w / 2, h / 2, side * 0.6);
  } else if (kind == "skull") {
    WithAlpha(*canvas, 1.0 - 0.3 * t, [&] { canvas->Emoji("💀", w / 2, h / 2, side * (0.7 + 0.2 * t)); });
  } else if (kind == "smog") {
    // Grey puffs spreading and thinning.
    WithAlpha(*canvas, 0.9 - 0.6 * t, [&] {
      for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 + 0.4;
        const double d = side * (0.08 + 0.22 * t);
        const double r = side * (0.14 + 0.1 * t);
        canvas->Circle(w / 2 + std::cos(a) * d, h / 2 + std::sin(a) * d, r);
        canvas->FillRadial(palette["mist"], palette["muted"].WithAlpha(0.2), w / 2 + std::cos(a) * d,
                           h / 2 + std::sin(a) * d, r);
        cairo_new_path(cr);
      }
    });
  } else if (kind == "explosion") {
    // A flash that grows into a fire ball and burns out.
    const double r = side * (0.15 + 0.33 * std::sqrt(t));
    WithAlpha(*canvas, 1.0 - 0.7 * t * t, [&] {
      canvas->Circle(w / 2, h / 2, r);
      canvas->FillRadial(palette["gold_light"], palette["lacquer"].WithAlpha(0.1), w / 2, h / 2, r);
      cairo_new_path(cr);
      canvas->Emoji("💥", w / 2, h / 2, r * 1.6);
    });
  } else {
    line.Fail("kind must be alert, skull, smog or explosion");
  }
  return {PictureOutput(line.name, canvas)};
}

std::vector<Output> PaintArmyGround(const SourceLine& line, const Palette& palette) {
  line.Only({"top", "bottom"});
  auto canvas = NewCanvas(line);
  const double w = canvas->width();
  const double h = canvas->height();
  cairo_t* cr = canvas->cr();
  cairo_rectangle(cr, 0, 0, w, h);
  canvas->FillVertical(palette.Setting(line, "top", "felt_dark"), palette.Setting(line, "bottom", "ink"), 0, h);
  cairo_new_path(cr);
  // A faint camouflage of soft blots, always the same.
  unsigned seed = 7;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) & 0xffff) / 65535.0;
  };
  for (int i = 0; i < 60; ++i) {
    const double x = next() * w;
    const double y = next() * h;
    const double r = 30 + next() * 90;
    canvas->Circle(x, y, r);
    canvas->FillRadial(palette["jade_dark"].WithAlpha(0.18), palette["jade_dark"].WithAlpha(0), x, y, r);
    cairo_new_path(cr);
  }
  Grain(*canvas, 0, 0, w, h, 64, 0.05, 11);
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint

namespace paint {

// The board, drawn from the rules' own terrain and railway tables, so that the picture and the rules cannot differ.
// The picture is centred where the client centres it; cell (x, y) stands at (-275 + 54.4 x, -442 + 55.4 y) from the
// centre, y up.
std::vector<Output> PaintArmyBoard(const SourceLine& line, const Palette& palette) {
  line.Only({});
  auto canvas = NewCanvas(line);
  const double w = canvas->width();
  const double h = canvas->height();
  cairo_t* cr = canvas->cr();
  const auto cx = [&](int x) { return w / 2 - 275 + 54.4 * x; };
  const auto cy = [&](int y) { return h / 2 + 442 - 55.4 * y; };
  const auto trait = [](int x, int y) {
    return Kardombel::TraitOf({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
  };
  const double cw = 54.4;
  const double ch = 55.4;

  // The ground under the cells: a wooden plate that follows the field's shape, so that the corners without cells
  // stay clear for the player panels behind the board.
  const auto ground = [&](cairo_t* c, double grow) {
    for (int y = 0; y < Kardombel::kRows; ++y) {
      for (int x = 0; x < Kardombel::kColumns; ++x) {
        if (trait(x, y) != 0) {
          RoundedRectPath(c, cx(x) - cw / 2 - grow, cy(y) - ch / 2 - grow, cw + 2 * grow, ch + 2 * grow, grow + 2);
        }
      }
    }
  };
  canvas->Shadow(
      [&](cairo_t* c) {
        ground(c, 9);
        cairo_fill(c);
      },
      0, 5, 8, palette["shade"]);
  ground(cr, 9);
  canvas->FillVertical(palette["wood"], palette["wood_dark"], 0, h);
  cairo_new_path(cr);
  ground(cr, 2);
  canvas->Fill(palette["wood_dark"].Darker(0.2));
  cairo_new_path(cr);

  // Land and sea: each cell a tile, sea blue with faint waves, land a sand green; the big camps a lacquer plaque.
  const Color sea{0.16, 0.42, 0.62, 1};
  const Color seaLight{0.30, 0.60, 0.80, 1};
  const Color land{0.47, 0.58, 0.30, 1};
  const Color landLight{0.66, 0.74, 0.44, 1};
  for (int y = 0; y < Kardombel::kRows; ++y) {
    for (int x = 0; x < Kardombel::kColumns; ++x) {
      const int t = trait(x, y);
      if (t == 0) {
        continue;
      }
      const double px = cx(x) - cw / 2 + 1.5;
      const double py = cy(y) - ch / 2 + 1.5;
      if ((t & Kardombel::kBigCamp) != 0) {
        canvas->RoundedRect(px + 2, py + 2, cw - 7, ch - 7, 10);
        canvas->FillVertical(palette["lacquer_light"], palette["lacquer_dark"], py, py + ch);
        canvas->Stroke(palette["gold"], 2);
        cairo_new_path(cr);
        TextLook look;
        look.fill = palette["gold_light"];
        look.size = 15;
        canvas->Text("大本营", cx(x), cy(y), cw - 10, look);
        continue;
      }
      const bool isSea = (t & Kardombel::kSea) != 0;
      canvas->RoundedRect(px, py, cw - 3, ch - 3, 6);
      canvas->FillVertical(isSea ? seaLight : landLight, isSea ? sea : land, py, py + ch);
      cairo_new_path(cr);
      if (isSea) {
        cairo_set_line_width(cr, 1.2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
        for (int k = 0; k < 2; ++k) {
          const double wy = py + ch * (0.38 + 0.3 * k);
          cairo_move_to(cr, px + 8, wy);
          cairo_curve_to(cr, px + 18, wy - 5, px + 26, wy + 5, px + cw - 11, wy);
        }
        cairo_stroke(cr);
      }
    }
  }

  // The roads: a fine line between orthogonal neighbours.
  cairo_set_line_width(cr, 1.5);
  cairo_set_source_rgba(cr, palette["ivory"].r, palette["ivory"].g, palette["ivory"].b, 0.35);
  for (int y = 0; y < Kardombel::kRows; ++y) {
    for (int x = 0; x < Kardombel::kColumns; ++x) {
      if (trait(x, y) == 0) {
        continue;
      }
      if (x + 1 < Kardombel::kColumns && trait(x + 1, y) != 0) {
        cairo_move_to(cr, cx(x) + cw * 0.3, cy(y));
        cairo_line_to(cr, cx(x + 1) - cw * 0.3, cy(y));
      }
      if (y + 1 < Kardombel::kRows && trait(x, y + 1) != 0) {
        cairo_move_to(cr, cx(x), cy(y) - ch * 0.3);
        cairo_line_to(cr, cx(x), cy(y + 1) + ch * 0.3);
      }
    }
  }
  cairo_stroke(cr);

  // The railways: each line a dark track with light ties, through the centres of its cells in order.
  for (const Kardombel::RailwayLine& rail : Kardombel::RAILWAY_LINES) {
    if (rail.count < 2) {
      continue;
    }
    const auto path = [&] {
      cairo_move_to(cr, cx(rail.cells[0].x), cy(rail.cells[0].y));
      for (int i = 1; i < rail.count; ++i) {
        cairo_line_to(cr, cx(rail.cells[i].x), cy(rail.cells[i].y));
      }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path();
    cairo_set_line_width(cr, 7);
    cairo_set_source_rgba(cr, 0.12, 0.09, 0.07, 0.85);
    cairo_stroke(cr);
    path();
    cairo_set_line_width(cr, 2);
    const double dashes[] = {3, 5};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_source_rgba(cr, palette["gold_light"].r, palette["gold_light"].g, palette["gold_light"].b, 0.9);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }

  // The front: a band across the middle row.
  TextLook front;
  front.fill = palette["ivory"].WithAlpha(0.5);
  front.size = 14;
  canvas->Text("前  线", cx(5), cy(8) + ch * 0.36, cw * 3, front);
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint

namespace paint {

// A framed board with a large picture standing in a corner of it: the result panel's emblem at the left.
std::vector<Output> PaintArmyPanel(const SourceLine& line, const Palette& palette) {
  line.Only({"body", "emblem", "x", "y", "size"});
  auto canvas = NewCanvas(line);
  const double w = canvas->width();
  const double h = canvas->height();
  Plaque(*canvas, 8, 6, w - 16, h - 16, 30, palette.Setting(line, "body", "felt_dark"), palette, false, 4);
  cairo_t* cr = canvas->cr();
  canvas->RoundedRect(22, 20, w - 44, h - 44, 22);
  canvas->Stroke(palette["gold_dark"].WithAlpha(0.8), 2);
  cairo_new_path(cr);
  const std::string emblem = line.Text("emblem");
  if (!emblem.empty()) {
    // The place is from the top-left corner, as a person reads the picture.
    const double x = line.Number("x", w * 0.2);
    const double y = line.Number("y", h * 0.5);
    const double size = line.Number("size", h * 0.4);
    canvas->Circle(x, y, size * 0.62);
    canvas->FillRadial(palette["gold"].WithAlpha(0.35), palette["gold"].WithAlpha(0), x, y, size * 0.62);
    cairo_new_path(cr);
    canvas->EmojiWithShadow(emblem, x, y, size, 0.5);
  }
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint
