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

// The colour a piece's lettering takes by its arm letter: ivory for the army, a sea blue for the navy, the gold of the
// sky for the air force; far enough apart to tell at a glance.
Color ArmColor(const SourceLine& line, const Palette& palette, const std::string& arm) {
  if (arm == "a") {
    return palette["ivory"];
  }
  if (arm == "b") {
    return palette["sea_light"].Lighter(0.15);
  }
  if (arm == "c") {
    return palette["gold"].Lighter(0.1);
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
  const bool mark = line.Text("mark", "yes") == "yes";
  if (!mark) {
    // A hidden piece: its arm's one character, large, in the arm's colour.
    look.size = chars.size() >= 2 ? h * 0.42 : h * 0.56;
    canvas->Text(line.Text("text"), w / 2, h * 0.46, w - 6, look);
    return {PictureOutput(line.name, canvas)};
  }
  // A known piece: the rank in bold ivory across the upper part, where it reads at a glance on either side's plate,
  // and under it a band in the arm's colour with the arm's character, so that the arm reads without covering the
  // rank.
  look.fill = palette["mist"];
  look.outline = palette["ink"];
  look.outline_width = 2;
  look.size = chars.size() >= 2 ? h * 0.4 : h * 0.5;
  look.letter_spacing = chars.size() >= 2 ? -1 : 0;
  canvas->Text(line.Text("text"), w / 2, h * 0.36, w - 6, look);
  const double bx = w * 0.2;
  const double by = h * 0.66;
  const double bw = w - bx * 2;
  const double bh = h * 0.24;
  canvas->RoundedRect(bx, by, bw, bh, bh / 2);
  canvas->FillVertical(color.Lighter(0.2), color, by, by + bh);
  canvas->Stroke(palette["ink"].WithAlpha(0.8), 1);
  cairo_new_path(canvas->cr());
  TextLook small;
  small.fill = palette["ink"];
  small.size = bh * 0.9;
  canvas->Text(ArmGlyph(arm), w / 2, by + bh / 2, bw - 2, small);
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
    DrawEmblem(*canvas, palette, line, "siren", w / 2, h / 2, side * 0.6);
  } else if (kind == "skull") {
    WithAlpha(*canvas, 1.0 - 0.3 * t,
              [&] { DrawEmblem(*canvas, palette, line, "skull", w / 2, h / 2, side * (0.6 + 0.2 * t)); });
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
      DrawEmblem(*canvas, palette, line, "burst", w / 2, h / 2, r * 1.6);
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
// centre, y up. It is painted as a map on a wooden plate: land is the plate's light wood, the sea one body of water
// laid over it, every cell a printed station that a piece covers, the roads and railways inked between them.
std::vector<Output> PaintArmyBoard(const SourceLine& line, const Palette& palette) {
  line.Only({});
  auto canvas = NewCanvas(line);
  const double w = canvas->width();
  const double h = canvas->height();
  cairo_t* cr = canvas->cr();
  const auto cx = [&](int x) { return w / 2 - 275 + 54.4 * x; };
  const auto cy = [&](int y) { return h / 2 + 442 - 55.4 * y; };
  const auto trait = [](int x, int y) {
    if (x < 0 || y < 0 || x >= Kardombel::kColumns || y >= Kardombel::kRows) {
      return std::uint8_t{0};
    }
    return Kardombel::TraitOf({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)});
  };
  const auto isSea = [&](int x, int y) { return (trait(x, y) & Kardombel::kSea) != 0; };
  const double cw = 54.4;
  const double ch = 55.4;

  // The plate follows the field's shape, so that the corners without cells stay clear for the player panels
  // behind the board: a gold inlay, a rim of dark wood and the light wood of the field inside it.
  // Every cell adds its own rounded square to one path; their union, filled by the non-zero rule, is the plate.
  const auto plate = [&](cairo_t* c, double grow) {
    cairo_new_path(c);
    const double r = grow + 3;
    for (int y = 0; y < Kardombel::kRows; ++y) {
      for (int x = 0; x < Kardombel::kColumns; ++x) {
        if (trait(x, y) == 0) {
          continue;
        }
        const double left = cx(x) - cw / 2 - grow;
        const double top = cy(y) - ch / 2 - grow;
        const double right = left + cw + 2 * grow;
        const double bottom = top + ch + 2 * grow;
        cairo_new_sub_path(c);
        cairo_arc(c, right - r, top + r, r, -M_PI / 2, 0);
        cairo_arc(c, right - r, bottom - r, r, 0, M_PI / 2);
        cairo_arc(c, left + r, bottom - r, r, M_PI / 2, M_PI);
        cairo_arc(c, left + r, top + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(c);
      }
    }
  };
  canvas->Shadow(
      [&](cairo_t* c) {
        plate(c, 14);
        cairo_fill(c);
      },
      0, 6, 10, palette["shade"]);
  plate(cr, 14);
  canvas->FillVertical(palette["gold_light"], palette["gold_dark"], 0, h);
  cairo_new_path(cr);
  plate(cr, 12);
  canvas->FillVertical(palette["wood"], palette["wood_dark"], 0, h);
  cairo_new_path(cr);
  plate(cr, 3);
  canvas->Fill(palette["gold_dark"]);
  cairo_new_path(cr);
  plate(cr, 1.5);
  canvas->FillVertical(palette["wood_light"].Mix(palette["ivory_dark"], 0.45),
                       palette["wood_light"].Mix(palette["ivory_dark"], 0.2), 0, h);
  cairo_new_path(cr);
  Grain(*canvas, 0, 0, w, h, 128, 0.07, 5);

  // The sea: its cells run together into water, with a few ripples and a pale shore where it meets the land.
  const Color water = palette["sea"].Mix(palette["jade_dark"], 0.3);
  for (int y = 0; y < Kardombel::kRows; ++y) {
    for (int x = 0; x < Kardombel::kColumns; ++x) {
      if (!isSea(x, y)) {
        continue;
      }
      const double px = cx(x) - cw / 2;
      const double py = cy(y) - ch / 2;
      cairo_rectangle(cr, px - 0.5, py - 0.5, cw + 1, ch + 1);
      canvas->FillVertical(water.Lighter(0.12), water.Darker(0.08), py, py + ch);
      cairo_new_path(cr);
      cairo_set_line_width(cr, 1.3);
      cairo_set_source_rgba(cr, palette["sea_light"].r, palette["sea_light"].g, palette["sea_light"].b, 0.28);
      for (int k = 0; k < 2; ++k) {
        const double wy = py + ch * (0.3 + 0.42 * k);
        const double wx = px + (k == 0 ? 6 : 16);
        cairo_move_to(cr, wx, wy);
        cairo_curve_to(cr, wx + 6, wy - 4, wx + 12, wy + 4, wx + 18, wy);
        cairo_curve_to(cr, wx + 24, wy - 4, wx + 30, wy + 4, wx + 34, wy);
      }
      cairo_stroke(cr);
    }
  }
  cairo_set_line_width(cr, 2.5);
  cairo_set_source_rgba(cr, palette["ivory"].r, palette["ivory"].g, palette["ivory"].b, 0.55);
  for (int y = 0; y < Kardombel::kRows; ++y) {
    for (int x = 0; x < Kardombel::kColumns; ++x) {
      if (!isSea(x, y)) {
        continue;
      }
      const double left = cx(x) - cw / 2;
      const double right = cx(x) + cw / 2;
      const double top = cy(y) - ch / 2;
      const double bottom = cy(y) + ch / 2;
      // Rows grow upward, so the cell above on the screen is y + 1.
      if (trait(x, y + 1) != 0 && !isSea(x, y + 1)) {
        cairo_move_to(cr, left, top);
        cairo_line_to(cr, right, top);
      }
      if (trait(x, y - 1) != 0 && !isSea(x, y - 1)) {
        cairo_move_to(cr, left, bottom);
        cairo_line_to(cr, right, bottom);
      }
      if (trait(x - 1, y) != 0 && !isSea(x - 1, y)) {
        cairo_move_to(cr, left, top);
        cairo_line_to(cr, left, bottom);
      }
      if (trait(x + 1, y) != 0 && !isSea(x + 1, y)) {
        cairo_move_to(cr, right, top);
        cairo_line_to(cr, right, bottom);
      }
    }
  }
  cairo_stroke(cr);

  // The roads: a fine inked line between orthogonal neighbours, pale where it crosses water.
  const Color ink = palette["wood_dark"];
  const auto road = [&](int x0, int y0, int x1, int y1) {
    const bool wet = isSea(x0, y0) || isSea(x1, y1);
    const Color color = wet ? palette["ivory"].WithAlpha(0.4) : ink.WithAlpha(0.6);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_set_line_width(cr, 1.6);
    const double dx = x1 - x0;
    const double dy = y0 - y1;
    cairo_move_to(cr, cx(x0) + dx * cw * 0.3, cy(y0) + dy * ch * 0.3);
    cairo_line_to(cr, cx(x1) - dx * cw * 0.3, cy(y1) - dy * ch * 0.3);
    cairo_stroke(cr);
  };
  for (int y = 0; y < Kardombel::kRows; ++y) {
    for (int x = 0; x < Kardombel::kColumns; ++x) {
      if (trait(x, y) == 0) {
        continue;
      }
      if (trait(x + 1, y) != 0) {
        road(x, y, x + 1, y);
      }
      if (trait(x, y + 1) != 0) {
        road(x, y, x, y + 1);
      }
    }
  }

  // The railways: each line a dark bed with pale sleepers, through the centres of its cells in order.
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
    cairo_set_source_rgba(cr, palette["ink"].r, palette["ink"].g, palette["ink"].b, 0.85);
    cairo_stroke(cr);
    path();
    cairo_set_line_width(cr, 2.2);
    const double dashes[] = {4, 4};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_source_rgba(cr, palette["ivory_dark"].r, palette["ivory_dark"].g, palette["ivory_dark"].b, 0.9);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }

  // The stations: a printed square on every cell, which a piece standing there covers; the big camps are lacquer
  // plaques with their name.
  for (int y = 0; y < Kardombel::kRows; ++y) {
    for (int x = 0; x < Kardombel::kColumns; ++x) {
      const int t = trait(x, y);
      if (t == 0) {
        continue;
      }
      const double s = 40;
      const double px = cx(x) - s / 2;
      const double py = cy(y) - s / 2;
      if ((t & Kardombel::kBigCamp) != 0) {
        canvas->RoundedRect(cx(x) - 24, cy(y) - 24, 48, 48, 10);
        canvas->FillVertical(palette["lacquer_light"], palette["lacquer_dark"], cy(y) - 24, cy(y) + 24);
        canvas->Stroke(palette["gold"], 2.5);
        cairo_new_path(cr);
        TextLook look;
        look.fill = palette["gold_light"];
        look.outline = palette["lacquer_dark"];
        look.outline_width = 1.2;
        look.size = 15;
        look.vertical = false;
        canvas->Text("大本营", cx(x), cy(y), 46, look);
        continue;
      }
      const bool wet = (t & Kardombel::kSea) != 0;
      canvas->RoundedRect(px, py, s, s, 7);
      canvas->Fill(wet ? palette["sea_dark"].WithAlpha(0.35) : palette["ivory"].WithAlpha(0.45));
      canvas->Stroke(wet ? palette["ivory"].WithAlpha(0.45) : ink.WithAlpha(0.7), 1.6);
      cairo_new_path(cr);
    }
  }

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
    DrawEmblem(*canvas, palette, line, emblem, x, y, size);
  }
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint
