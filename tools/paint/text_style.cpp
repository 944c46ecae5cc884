// Lettered pictures: titles, badges, digit strips and the red seal.
#include <algorithm>
#include <cmath>

#include "characters.h"
#include "look.h"
#include "styles.h"

namespace paint {
namespace {

void Ribbon(Canvas& canvas, const Palette& palette, const Color& base, double w, double h) {
  cairo_t* cr = canvas.cr();
  double fold = h * 0.35;
  double top = h * 0.14;
  double bottom = h * 0.86;
  auto path = [&](cairo_t* c) {
    cairo_move_to(c, 2, top);
    cairo_line_to(c, w - 2, top);
    cairo_line_to(c, w - 2 - fold, (top + bottom) / 2);
    cairo_line_to(c, w - 2, bottom);
    cairo_line_to(c, 2, bottom);
    cairo_line_to(c, 2 + fold, (top + bottom) / 2);
    cairo_close_path(c);
  };
  canvas.Shadow(
      [&](cairo_t* c) {
        path(c);
        cairo_fill(c);
      },
      0, 3, 4, palette["shade"]);
  cairo_new_path(cr);
  path(cr);
  canvas.FillVertical(base.Lighter(0.2), base.Darker(0.3), top, bottom);
  canvas.Stroke(palette["gold"], 1.5);
  cairo_new_path(cr);
  cairo_move_to(cr, fold + 6, top + 4);
  cairo_line_to(cr, w - fold - 6, top + 4);
  cairo_move_to(cr, fold + 6, bottom - 4);
  cairo_line_to(cr, w - fold - 6, bottom - 4);
  canvas.Stroke(palette["gold_light"].WithAlpha(0.6), 1);
  cairo_new_path(cr);
}

}  // namespace

std::vector<Output> PaintTitle(const SourceLine& line, const Palette& palette) {
  line.Only({"text", "size", "ribbon", "font", "color", "gap"});
  auto canvas = NewCanvas(line);
  double w = canvas->width();
  double h = canvas->height();
  std::string ribbon = line.Text("ribbon", "none");
  bool banner = ribbon != "none";
  if (banner) {
    Ribbon(*canvas, palette, palette.Get(ribbon, line), w, h);
  }
  TextLook look = TitleLook(palette, line.Number("size", h * (banner ? 0.56 : 0.72)));
  if (line.Has("font")) {
    look.font = line.Text("font");
  }
  if (line.Has("color")) {
    look.fill = palette.Get(line.Text("color"), line).Lighter(0.3);
    look.fill_bottom = palette.Get(line.Text("color"), line);
  }
  look.letter_spacing = look.size * 0.1;
  if (line.Has("gap")) {
    // A title that flanks something the client lays over its middle: the words before the first space stand left of
    // a clear gap, the rest right of it.
    const std::string text = line.Text("text");
    const size_t space = text.find(' ');
    const double gap = line.Number("gap", 0);
    if (space == std::string::npos || banner || gap <= 0 || gap >= w) {
      line.Fail("gap needs a plain title whose text has a space, and a gap narrower than the picture");
    }
    const double side = (w - gap) / 2;
    canvas->Text(text.substr(0, space), side / 2, h / 2, side - 8, look);
    canvas->Text(text.substr(space + 1), w - side / 2, h / 2, side - 8, look);
    return {PictureOutput(line.name, canvas)};
  }
  canvas->Text(line.Text("text"), w / 2, h / 2, banner ? w - h * 1.1 : w - 8, look);
  return {PictureOutput(line.name, canvas)};
}

// A tab that fills a card's top right corner and takes the place of its rim there: the picture's top-right corner
// is hung `top` pixels above and `right` pixels beside the card's corner, so those rows and columns stay clear and the
// tab starts on the card's outer edges.
// Its outer corner follows the card's own `radius`; its inner side is rounded off toward the card's face.
void PaintCornerTab(const SourceLine& line, const Palette& palette, Canvas& canvas, const Color& base) {
  const double w = canvas.width() - line.Number("right", 0);
  const double h = canvas.height();
  const double top = line.Number("top", 0);
  const double tab_h = h - top;
  if (top < 0 || tab_h < 8 || w < tab_h * 2 || w > canvas.width()) {
    line.Fail("top and right must leave a tab at least 8 pixels high and twice as wide");
  }
  const double outer = std::clamp(line.Number("radius", tab_h / 2), 0.0, w / 2);
  const double inner = tab_h / 2;
  cairo_t* cr = canvas.cr();
  auto path = [&](cairo_t* c, double inset) {
    const double x0 = inset;
    const double y0 = top + inset;
    const double x1 = w - inset;
    const double y1 = h - inset;
    const double ro = std::max(0.0, outer - inset);
    const double ri = std::max(0.0, inner - inset);
    cairo_new_path(c);
    cairo_move_to(c, x0, y0);
    // The card's corner may be rounder than the tab is high: its arc is followed down to the tab's foot.
    constexpr int kArcSteps = 16;
    for (int i = 0; i <= kArcSteps; ++i) {
      const double a = -M_PI / 2 + M_PI / 2 * i / kArcSteps;
      cairo_line_to(c, x1 - ro + ro * std::cos(a), std::min(y1, y0 + ro + ro * std::sin(a)));
    }
    cairo_line_to(c, x1, y1);
    cairo_line_to(c, x0 + ri, y1);
    cairo_arc(c, x0 + ri, y1 - ri, ri, M_PI / 2, M_PI);
    cairo_close_path(c);
  };
  path(cr, 0);
  canvas.Fill(base.Darker(0.5));
  path(cr, 1.5);
  canvas.FillVertical(base.Lighter(0.25), base.Darker(0.2), top, h);
  path(cr, 2.5);
  canvas.Stroke(palette["gold_light"].WithAlpha(0.9), 1.2);
  cairo_new_path(cr);
  std::string text = line.Text("text");
  if (!text.empty()) {
    TextLook look = CaptionLook(palette, line.Number("size", tab_h * 0.66));
    if (line.Has("font")) {
      look.font = line.Text("font");
    }
    canvas.Text(text, w / 2 + inner * 0.25, top + tab_h / 2, w - inner * 1.5, look);
  }
}

std::vector<Output> PaintBadge(const SourceLine& line, const Palette& palette) {
  line.Only({"text", "tone", "shape", "size", "font", "icon", "side", "top", "right", "radius"});
  auto canvas = NewCanvas(line);
  double w = canvas->width();
  double h = canvas->height();
  std::string shape = line.Text("shape", "pill");
  std::string side = line.Text("side", "centre");
  if (side != "centre" && side != "right") {
    line.Fail("side must be centre or right");
  }
  if (side == "right") {
    // A round badge drawn in the right end of a wider picture: placed by its centre, it shows that far to the right.
    if (shape != "circle" || w < h) {
      line.Fail("side=right needs a circle in a picture at least as wide as it is high");
    }
    cairo_translate(canvas->cr(), w - h, 0);
    w = h;
  }
  Color base = ToneColor(line.Text("tone", "primary"), palette, line);
  double m = std::max(1.0, std::min(w, h) * 0.06);
  if (shape == "dot") {
    // A small bright dot: the sign that something waits, with a light ring to lift it off any ground.
    double r = std::min(w, h) / 2 - m;
    canvas->Circle(w / 2, h / 2, r);
    canvas->Fill(palette["mist"]);
    canvas->Circle(w / 2, h / 2, r * 0.8);
    canvas->FillRadial(base.Lighter(0.45), base.Darker(0.1), w / 2 - r * 0.25, h / 2 - r * 0.3, r);
    cairo_new_path(canvas->cr());
    return {PictureOutput(line.name, canvas)};
  }
  if (shape == "corner") {
    PaintCornerTab(line, palette, *canvas, base);
    return {PictureOutput(line.name, canvas)};
  }
  if (shape != "pill" && shape != "circle") {
    line.Fail("shape must be pill, circle, dot or corner");
  }
  double radius = shape == "circle" ? std::min(w, h) / 2 : (h - m * 2) / 2;
  Plaque(*canvas, m, m, w - m * 2, h - m * 2, radius, base, palette, false, std::max(1.2, h * 0.05));
  std::string text = line.Text("text");
  std::string icon = line.Text("icon");
  double face_h = h - m * 2 - std::max(2.0, h * 0.06) * 1.5;
  if (!icon.empty()) {
    canvas->Emoji(icon, w / 2, m + face_h / 2, face_h * 0.8);
  }
  if (!text.empty()) {
    TextLook look = CaptionLook(palette, line.Number("size", face_h * 0.66));
    if (line.Has("font")) {
      look.font = line.Text("font");
    }
    canvas->Text(text, w / 2, m + face_h / 2, w - m * 2 - radius * 0.6, look);
  }
  return {PictureOutput(line.name, canvas)};
}

std::vector<Output> PaintDigits(const SourceLine& line, const Palette& palette) {
  line.Only({"chars", "color", "size", "font", "outline", "plate"});
  auto canvas = NewCanvas(line);
  std::vector<std::string> chars = SplitCharacters(line.Text("chars", "0123456789"));
  if (chars.empty() || canvas->width() % static_cast<int>(chars.size()) != 0) {
    line.Fail("the width must be the number of chars times the cell width");
  }
  double cell = static_cast<double>(canvas->width()) / chars.size();
  double h = canvas->height();
  Color color = palette.Setting(line, "color", "gold");
  TextLook look;
  look.font = line.Text("font", "LXGW WenKai");
  look.size = line.Number("size", h * 0.95);
  look.fill = color.Lighter(0.45);
  look.fill_bottom = color;
  look.outline = palette.Setting(line, "outline", "wood_dark");
  look.outline_width = std::max(1.0, h * 0.06);
  if (!line.Has("size")) {
    // Digits fill their cell's height, whatever the font's own proportions.
    double ink = canvas->Measure("0", look).second;
    if (ink > 0) {
      look.size *= h * 0.84 / (ink + look.outline_width * 2);
    }
  }
  if (line.Has("plate")) {
    // A band behind the glyphs, cell to cell, so that digits laid over a busy picture still read.
    canvas->RoundedRect(0, 0, canvas->width(), h, 0);
    canvas->Fill(palette.Get(line.Text("plate"), line));
  }
  // Glyphs are centred in their cells; the client lays cells edge to edge.
  for (size_t i = 0; i < chars.size(); ++i) {
    canvas->Text(chars[i], cell * i + cell / 2, h / 2, cell - 1, look);
  }
  return {PictureOutput(line.name, canvas)};
}

std::vector<Output> PaintSeal(const SourceLine& line, const Palette& palette) {
  line.Only({"text", "color"});
  auto canvas = NewCanvas(line);
  double w = canvas->width();
  double h = canvas->height();
  Color red = palette.Setting(line, "color", "lacquer");
  cairo_t* cr = canvas->cr();
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, -0.12);
  cairo_translate(cr, -w / 2, -h / 2);
  double m = w * 0.1;
  canvas->RoundedRect(m, m, w - m * 2, h - m * 2, w * 0.08);
  canvas->Stroke(red, w * 0.06);
  cairo_new_path(cr);
  canvas->RoundedRect(m + w * 0.07, m + w * 0.07, w - m * 2 - w * 0.14, h - m * 2 - w * 0.14, w * 0.04);
  canvas->Stroke(red, w * 0.018);
  cairo_new_path(cr);
  std::vector<std::string> chars = SplitCharacters(line.Text("text"));
  if (chars.size() != 4 && chars.size() != 2) {
    line.Fail("a seal holds two or four characters");
  }
  TextLook look;
  look.fill = red;
  look.size = chars.size() == 4 ? h * 0.27 : h * 0.42;
  double inner = w - m * 2 - w * 0.2;
  if (chars.size() == 4) {
    // Read top to bottom, right column first, as a seal is cut.
    const double cx[4] = {0.75, 0.75, 0.25, 0.25};
    const double cy[4] = {0.25, 0.75, 0.25, 0.75};
    for (int i = 0; i < 4; ++i) {
      canvas->Text(chars[i], m + w * 0.1 + inner * cx[i], m + w * 0.1 + inner * cy[i], inner / 2, look);
    }
  } else {
    look.vertical = true;
    canvas->Text(chars[0] + chars[1], w / 2, h / 2, inner, look);
  }
  cairo_restore(cr);
  // Worn ink: the seal never prints solid.
  cairo_surface_flush(canvas->surface());
  unsigned char* data = cairo_image_surface_get_data(canvas->surface());
  int stride = cairo_image_surface_get_stride(canvas->surface());
  unsigned state = 12345;
  for (int y = 0; y < canvas->height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < canvas->width(); ++x) {
      state = state * 1103515245u + 12345u;
      if (((state >> 16) & 0xFF) < 22) {
        double keep = 0.35;
        uint32_t p = row[x];
        auto scale = [&](int shift) { return static_cast<uint32_t>(((p >> shift) & 0xFF) * keep) << shift; };
        row[x] = scale(24) | scale(16) | scale(8) | scale(0);
      }
    }
  }
  cairo_surface_mark_dirty(canvas->surface());
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint
