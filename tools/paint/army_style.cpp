// The army chess pictures that no general style draws: the lettering of a piece, the step arrow, the strokes of the
// cross over a fallen leader, the frames of the fight and alert effects, and the table's ground.
#include <algorithm>
#include <cmath>

#include "characters.h"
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
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.3 + nx * t, y0 + (y1 - y0) * 0.3 + ny * t,
                 x0 + (x1 - x0) * 0.7 + nx * t, y0 + (y1 - y0) * 0.7 + ny * t, x1, y1);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.7 - nx * t, y0 + (y1 - y0) * 0.7 - ny * t,
                 x0 + (x1 - x0) * 0.3 - nx * t, y0 + (y1 - y0) * 0.3 - ny * t, x0, y0);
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
