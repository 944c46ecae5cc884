// Buttons: the pill button with its words, the round icon button and the glow laid over a button.
#include <cmath>

#include "characters.h"
#include "look.h"
#include "styles.h"

namespace paint {
namespace {

enum class State { kNormal, kPressed, kDisabled };

State ReadState(const SourceLine& line) {
  std::string state = line.Text("state", "normal");
  if (state == "normal") {
    return State::kNormal;
  }
  if (state == "pressed") {
    return State::kPressed;
  }
  if (state == "disabled") {
    return State::kDisabled;
  }
  line.Fail("state must be normal, pressed or disabled, not " + state);
}

// The words and an optional icon on a button face, centred in (x, y, w, h): one of the pack's painted emblems, or an
// emoji as a small accent.
void Face(Canvas& canvas, const SourceLine& line, const Palette& palette, State state, double x, double y, double w,
          double h) {
  std::string text = line.Text("text");
  if (text.find_first_not_of(' ') == std::string::npos) {
    // Blank words take no room: the icon stands in the middle.
    text.clear();
  }
  std::string icon = line.Text("icon");
  std::string emblem = line.Text("emblem");
  const bool has_icon = !icon.empty() || !emblem.empty();
  double size = line.Number("size", h * 0.5);
  TextLook look = CaptionLook(palette, size);
  if (line.Has("font")) {
    look.font = line.Text("font");
  }
  look.letter_spacing = SplitCharacters(text).size() <= 3 ? size * 0.12 : 0;
  if (state == State::kDisabled) {
    look.fill = palette["ivory_dark"];
    look.fill_bottom = palette["muted"].Lighter(0.3);
    look.outline = palette["muted_dark"];
  }
  double icon_size = has_icon ? h * 0.7 : 0;
  double gap = !has_icon || text.empty() ? 0 : h * 0.12;
  double text_w = text.empty() ? 0 : std::min(canvas.Measure(text, look).first, w * 0.86 - icon_size - gap);
  double start = x + (w - icon_size - gap - text_w) / 2;
  if (!emblem.empty()) {
    DrawEmblem(canvas, palette, line, emblem, start + icon_size / 2, y + h / 2, icon_size);
  } else if (!icon.empty()) {
    canvas.Emoji(icon, start + icon_size / 2, y + h / 2, icon_size);
  }
  if (!text.empty()) {
    canvas.Text(text, start + icon_size + gap + text_w / 2, y + h / 2, text_w + 1, look);
  }
}

}  // namespace

std::vector<Output> PaintButton(const SourceLine& line, const Palette& palette) {
  line.Only({"text", "icon", "emblem", "tone", "state", "size", "radius", "font", "well"});
  auto canvas = NewCanvas(line);
  State state = ReadState(line);
  Color base = state == State::kDisabled ? palette["muted"] : ToneColor(line.Text("tone", "primary"), palette, line);
  double w = canvas->width();
  double h = canvas->height();
  double margin = std::max(2.0, h * 0.05);
  double radius = line.Number("radius", (h - margin * 2) * 0.42);
  Plaque(*canvas, margin, margin, w - margin * 2, h - margin * 2, radius, base, palette, state == State::kPressed,
         state == State::kDisabled ? 0 : std::max(1.5, h * 0.035));
  double drop = state == State::kPressed ? 1 : std::max(2.0, (h - margin * 2) * 0.06);
  double top = margin + (state == State::kPressed ? drop : 0);
  double face_h = h - margin * 2 - drop * 1.5;
  if (!line.Has("well")) {
    Face(*canvas, line, palette, state, margin, top, w - margin * 2, face_h);
    return {PictureOutput(line.name, canvas)};
  }
  // A sunken round well at `well` pixels from the left, where the client writes a figure such as a countdown;
  // the words are centred in the part of the face left of it.
  double well = line.Number("well", w / 2);
  double well_r = h * 0.3;
  if (well - well_r < margin * 2 || well + well_r > w - margin) {
    line.Fail("the well does not fit on the button");
  }
  // A little below the middle, where a figure's ink sits.
  double cy = h * 0.58;
  canvas->Circle(well, cy, well_r);
  canvas->FillRadial(palette["ink"].Lighter(0.15), palette["ink"], well, cy - well_r * 0.3, well_r);
  canvas->Circle(well, cy, well_r);
  canvas->Stroke(palette["gold_dark"], 1.5);
  Face(*canvas, line, palette, state, margin, top, well - well_r - margin * 1.5, face_h);
  return {PictureOutput(line.name, canvas)};
}

std::vector<Output> PaintRoundButton(const SourceLine& line, const Palette& palette) {
  line.Only({"text", "icon", "emblem", "tone", "state", "size", "font", "lift", "side"});
  auto canvas = NewCanvas(line);
  State state = ReadState(line);
  Color base = state == State::kDisabled ? palette["muted"] : ToneColor(line.Text("tone", "primary"), palette, line);
  // A button that stands half below the window's edge carries its words in the part that shows.
  double lift = line.Number("lift", 0);
  double side = std::min(canvas->width(), canvas->height());
  double margin = std::max(2.0, side * 0.05);
  // A button drawn in the left end of a wider picture shows left of the point it is placed on, clear of what stands
  // to its right.
  const std::string at = line.Text("side", "centre");
  if (at != "centre" && at != "left") {
    line.Fail("side must be centre or left");
  }
  double x = (at == "left" ? 0 : (canvas->width() - side) / 2) + margin;
  double y = (canvas->height() - side) / 2 + margin;
  double d = side - margin * 2;
  Plaque(*canvas, x, y, d, d, d / 2, base, palette, state == State::kPressed,
         state == State::kDisabled ? 0 : std::max(1.5, d * 0.05));
  double drop = state == State::kPressed ? 1 : std::max(2.0, d * 0.06);
  SourceLine face = line;
  if (!face.Has("font")) {
    face.settings["font"] = "Noto Sans Symbols2";
  }
  if (!face.Has("size")) {
    face.settings["size"] = std::to_string(d * 0.5);
  }
  Face(*canvas, face, palette, state, x, y - lift + (state == State::kPressed ? drop : 0), d, d - drop * 1.5);
  return {PictureOutput(line.name, canvas)};
}

std::vector<Output> PaintGlow(const SourceLine& line, const Palette& palette) {
  line.Only({"color", "radius", "shape"});
  auto canvas = NewCanvas(line);
  Color glow = palette.Setting(line, "color", "gold_light");
  double w = canvas->width();
  double h = canvas->height();
  const std::string shape = line.Text("shape", "button");
  if (shape == "halo") {
    // A soft oval of light, brightest in the middle, that a title is laid over.
    cairo_t* cr = canvas->cr();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_pattern_t* light = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(light, 0, glow.r, glow.g, glow.b, 0.75);
    cairo_pattern_add_color_stop_rgba(light, 0.55, glow.r, glow.g, glow.b, 0.35);
    cairo_pattern_add_color_stop_rgba(light, 1, glow.r, glow.g, glow.b, 0);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    cairo_restore(cr);
    return {PictureOutput(line.name, canvas)};
  }
  if (shape != "button") {
    line.Fail("shape must be button or halo");
  }
  double margin = std::max(2.0, h * 0.05);
  double radius = line.Number("radius", (h - margin * 2) * 0.42);
  double spread = std::max(3.0, h * 0.08);
  // A light that runs round the rim and a sheen across the face, drawn to lie exactly over the button.
  canvas->Shadow(
      [&](cairo_t* cr) {
        RoundedRectPath(cr, margin + 1, margin + 1, w - margin * 2 - 2, h - margin * 2 - 4, radius);
        cairo_set_line_width(cr, spread);
        cairo_stroke(cr);
      },
      0, 0, spread, glow);
  canvas->RoundedRect(margin + 1, margin + 1, w - margin * 2 - 2, h - margin * 2 - 4, radius);
  canvas->Stroke(glow.Lighter(0.5), std::max(1.5, h * 0.03));
  cairo_new_path(canvas->cr());
  cairo_t* cr = canvas->cr();
  canvas->RoundedRect(margin, margin, w - margin * 2, h - margin * 2, radius);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.18, margin);
  cairo_line_to(cr, w * 0.30, margin);
  cairo_line_to(cr, w * 0.18, h - margin);
  cairo_line_to(cr, w * 0.06, h - margin);
  cairo_close_path(cr);
  canvas->Fill(Color{1, 1, 1, 0.35});
  cairo_new_path(cr);
  cairo_reset_clip(cr);
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint
