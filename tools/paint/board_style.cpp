// Laid-out boards and the prize wheel: a panel with captions and boxes at given places, the wheel's turning parts
// (drawn standing on the wheel's centre, so that a part's rotation turns it about the centre), and sheets that pack
// several painted frames into one picture with its description.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "look.h"
#include "styles.h"

namespace paint {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) {
    if (!part.empty()) {
      parts.push_back(part);
    }
  }
  return parts;
}

std::vector<double> Numbers(const SourceLine& line, const std::string& text, size_t count) {
  std::vector<double> numbers;
  for (const std::string& part : Split(text, ',')) {
    try {
      numbers.push_back(std::stod(part));
    } catch (const std::exception&) {
      line.Fail("not a number: " + part);
    }
  }
  if (numbers.size() != count) {
    line.Fail("expected " + std::to_string(count) + " numbers in " + text);
  }
  return numbers;
}

// Places are given from the picture's centre with y up, as the client places nodes on it.
double PixelX(const Canvas& canvas, double x) {
  return canvas.width() / 2.0 + x;
}
double PixelY(const Canvas& canvas, double y) {
  return canvas.height() / 2.0 - y;
}

// The wheel's disc: a rim for the bulbs, twelve slots alternating in two lacquers, gold spokes between them.
void Disc(Canvas& canvas, const Palette& palette, double cx, double cy, double radius) {
  cairo_t* cr = canvas.cr();
  canvas.Shadow(
      [&](cairo_t* c) {
        cairo_arc(c, cx, cy, radius, 0, 2 * M_PI);
        cairo_fill(c);
      },
      0, 6, 10, palette["shade"]);
  canvas.Circle(cx, cy, radius);
  canvas.FillRadial(palette["wood_light"], palette["wood_dark"], cx, cy, radius);
  canvas.Stroke(palette["gold"], 3);
  cairo_new_path(cr);
  const double inner = radius - 34;
  canvas.Circle(cx, cy, inner + 3);
  canvas.Fill(palette["gold_dark"]);
  cairo_new_path(cr);
  for (int slot = 0; slot < 12; ++slot) {
    // Slot k is centred at 30k degrees clockwise from the top.
    const double from = (slot * 30 - 15 - 90) * M_PI / 180;
    const double to = (slot * 30 + 15 - 90) * M_PI / 180;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, inner, from, to);
    cairo_close_path(cr);
    const Color body = slot % 2 == 0 ? palette["lacquer"] : palette["lacquer_dark"];
    canvas.FillRadial(body.Lighter(0.15), body.Darker(0.2), cx, cy, inner);
    cairo_new_path(cr);
  }
  for (int slot = 0; slot < 12; ++slot) {
    const double a = (slot * 30 - 15 - 90) * M_PI / 180;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * inner, cy + std::sin(a) * inner);
  }
  canvas.Stroke(palette["gold"], 2.5);
  cairo_new_path(cr);
  canvas.Circle(cx, cy, inner);
  canvas.Stroke(palette["gold_light"], 2);
  cairo_new_path(cr);
}

}  // namespace

std::vector<Output> PaintBoard(const SourceLine& line, const Palette& palette) {
  line.Only({"body", "frame", "rim", "border", "radius", "title", "labels", "boxes", "box", "wheel", "font", "color",
             "textsize"});
  std::shared_ptr<Canvas> canvas;
  if (line.Text("body") == "none") {
    canvas = NewCanvas(line);
  } else {
    SourceLine panel = line;
    panel.style = "panel";
    panel.settings.clear();
    for (const char* key : {"body", "frame", "rim", "border", "radius"}) {
      if (line.Has(key)) {
        panel.settings[key] = line.Text(key);
      }
    }
    canvas = PaintPanel(panel, palette).front().picture;
  }
  cairo_t* cr = canvas->cr();
  if (line.Has("wheel")) {
    const std::vector<double> wheel = Numbers(line, line.Text("wheel"), 3);
    Disc(*canvas, palette, PixelX(*canvas, wheel[0]), PixelY(*canvas, wheel[1]), wheel[2]);
  }
  // Boxes "x,y,w,h;...": sunken fields that the client fills.
  const Color box = palette.Setting(line, "box", "felt_dark");
  for (const std::string& entry : Split(line.Text("boxes"), ';')) {
    const std::vector<double> b = Numbers(line, entry, 4);
    const double x = PixelX(*canvas, b[0]) - b[2] / 2;
    const double y = PixelY(*canvas, b[1]) - b[3] / 2;
    canvas->RoundedRect(x, y, b[2], b[3], std::min(b[2], b[3]) * 0.2);
    canvas->FillVertical(box.Darker(0.25), box, y, y + b[3]);
    canvas->Stroke(palette["gold_dark"], 1.5);
    cairo_new_path(cr);
  }
  const double text_size = line.Number("textsize", 26);
  TextLook caption = CaptionLook(palette, text_size);
  if (line.Has("font")) {
    caption.font = line.Text("font");
  }
  if (line.Has("color")) {
    caption.fill = palette.Get(line.Text("color"), line);
    caption.fill_bottom = caption.fill.Darker(0.1);
  }
  // Captions "text@x,y;...", centred on their place.
  for (const std::string& entry : Split(line.Text("labels"), ';')) {
    const size_t at = entry.rfind('@');
    if (at == std::string::npos) {
      line.Fail("a label is TEXT@X,Y: " + entry);
    }
    const std::vector<double> p = Numbers(line, entry.substr(at + 1), 2);
    canvas->Text(entry.substr(0, at), PixelX(*canvas, p[0]), PixelY(*canvas, p[1]), canvas->width(), caption);
  }
  if (line.Has("title")) {
    // The title sits on a lacquer ribbon across the top edge.
    const double w = std::min(canvas->width() * 0.5, 320.0);
    const double h = 54;
    const double x = (canvas->width() - w) / 2;
    const double y = 4;
    canvas->RoundedRect(x, y, w, h, h / 2);
    canvas->FillVertical(palette["lacquer_light"], palette["lacquer_dark"], y, y + h);
    canvas->Stroke(palette["gold"], 2);
    cairo_new_path(cr);
    canvas->Text(line.Text("title"), canvas->width() / 2.0, y + h / 2, w - 30, TitleLook(palette, 32));
  }
  return {PictureOutput(line.name, canvas)};
}

// The wheel's parts. Bulbs, lamps, the arrow and its light stand with their foot on the wheel's centre: the picture's
// bottom middle is the centre, so the distance to the part is part of the picture.
std::vector<Output> PaintWheel(const SourceLine& line, const Palette& palette) {
  line.Only({"part", "color", "radius", "text"});
  auto canvas = NewCanvas(line);
  cairo_t* cr = canvas->cr();
  const double w = canvas->width();
  const double h = canvas->height();
  const std::string part = line.Text("part");
  const Color color = palette.Setting(line, "color", "gold_light");
  if (part == "bulb") {
    // A lit bulb of the given radius at the top of a clear column.
    const double r = line.Number("radius", w / 2 - 2);
    canvas->Circle(w / 2, r + 2, r + 2);
    canvas->FillRadial(color.WithAlpha(0.6), color.WithAlpha(0), w / 2, r + 2, r + 2);
    cairo_new_path(cr);
    canvas->Circle(w / 2, r + 2, r * 0.7);
    canvas->FillRadial(palette["mist"], color, w / 2, r + 2, r * 0.7);
    cairo_new_path(cr);
  } else if (part == "slotlight") {
    // The light of one slot: a wedge of 30 degrees from the hub to the rim.
    const double inner = line.Number("radius", 96);
    const double half = 15 * M_PI / 180;
    cairo_move_to(cr, w / 2 + std::sin(half) * inner, h - std::cos(half) * inner);
    cairo_arc_negative(cr, w / 2, h, inner, -M_PI / 2 + half, -M_PI / 2 - half);
    cairo_arc(cr, w / 2, h, h - 2, -M_PI / 2 - half, -M_PI / 2 + half);
    cairo_close_path(cr);
    canvas->FillRadial(color.WithAlpha(0.15), color.WithAlpha(0.65), w / 2, h, h);
    canvas->Stroke(palette["mist"], 3);
    cairo_new_path(cr);
  } else if (part == "arrow") {
    // A pointer from the centre to its tip at the top.
    const double base = h * 0.3;
    auto path = [&](cairo_t* c) {
      cairo_move_to(c, w / 2, 4);
      cairo_line_to(c, w - 6, h - base);
      cairo_arc(c, w / 2, h - base, w / 2 - 6, 0, M_PI);
      cairo_close_path(c);
    };
    canvas->Shadow(
        [&](cairo_t* c) {
          path(c);
          cairo_fill(c);
        },
        0, 3, 4, palette["shade"]);
    path(cr);
    canvas->FillVertical(palette["gold_light"], palette["gold_dark"], 0, h);
    canvas->Stroke(palette["wood_dark"], 2);
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, 16);
    cairo_line_to(cr, w / 2, h - base);
    canvas->Stroke(palette["mist"].WithAlpha(0.7), 2);
    cairo_new_path(cr);
  } else if (part == "hub") {
    // The ring round the start button.
    const double r = std::min(w, h) / 2 - 2;
    canvas->Circle(w / 2, h / 2, r);
    canvas->FillRadial(palette["gold_light"], palette["gold_dark"], w / 2, h / 2, r);
    canvas->Stroke(palette["wood_dark"], 2);
    cairo_new_path(cr);
  } else if (part == "start") {
    // The start button: a lacquer knob with its word above the middle, where the marker below it leaves room.
    const double r = std::min(w, h) / 2 - 4;
    canvas->Shadow(
        [&](cairo_t* c) {
          cairo_arc(c, w / 2, h / 2, r, 0, 2 * M_PI);
          cairo_fill(c);
        },
        0, 3, 5, palette["shade"]);
    canvas->Circle(w / 2, h / 2, r);
    canvas->FillRadial(palette["lacquer_light"], palette["lacquer_dark"], w / 2, h * 0.4, r);
    canvas->Stroke(palette["gold"], 4);
    cairo_new_path(cr);
    canvas->Text(line.Text("text", "开始"), w / 2, h * 0.4, r * 1.5, TitleLook(palette, r * 0.5));
  } else if (part == "halo") {
    // A soft ring of light round the start button.
    const double r = std::min(w, h) / 2;
    canvas->Circle(w / 2, h / 2, r);
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h / 2, r * 0.7, w / 2, h / 2, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, color.r, color.g, color.b, 0);
    cairo_pattern_add_color_stop_rgba(glow, 0.35, color.r, color.g, color.b, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, color.r, color.g, color.b, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
  } else if (part == "corner") {
    // A mark in the top right corner of a prize, leaving the prize itself clear.
    const double bw = w * 0.55;
    const double bh = h * 0.26;
    canvas->RoundedRect(w - bw - 1, 1, bw, bh, bh / 2);
    canvas->FillVertical(palette["lacquer_light"], palette["lacquer_dark"], 1, bh);
    canvas->Stroke(palette["gold"], 1.5);
    cairo_new_path(cr);
    canvas->Text(line.Text("text"), w - bw / 2 - 1, 1 + bh / 2, bw - 6, CaptionLook(palette, bh * 0.7));
  } else {
    line.Fail("part must be bulb, slotlight, arrow, hub, start, halo or corner");
  }
  return {PictureOutput(line.name, canvas)};
}

// A sheet: its indented lines "frame NAME size=WxH style=STYLE settings..." are painted with their styles and packed
// in rows into the one picture the line names, with the description beside it (NAME.plist) for the engine.
std::vector<Output> PaintSheet(const SourceLine& line, const Palette& palette) {
  line.Only({});
  constexpr int kMaxWidth = 2048;
  constexpr int kGap = 2;
  struct Placed {
    std::string name;
    std::shared_ptr<Canvas> picture;
    int x = 0;
    int y = 0;
  };
  std::vector<Placed> frames;
  for (const SourceLine& entry : line.block) {
    if (entry.style != "frame") {
      entry.Fail("a sheet's lines are frame NAME size=WxH style=STYLE ...");
    }
    SourceLine frame = entry;
    frame.name = entry.name;
    frame.style = entry.Text("style");
    frame.settings.erase("style");
    frame.settings.erase("size");
    const std::string size = entry.Text("size");
    const size_t x = size.find('x');
    try {
      frame.width = std::stoi(size.substr(0, x));
      frame.height = std::stoi(size.substr(x + 1));
    } catch (const std::exception&) {
      entry.Fail("size must be WIDTHxHEIGHT");
    }
    if (x == std::string::npos || frame.width <= 0 || frame.height <= 0 || frame.width > kMaxWidth) {
      entry.Fail("size must be WIDTHxHEIGHT, at most " + std::to_string(kMaxWidth) + " wide");
    }
    if (frame.style == "sheet" || frame.style == "armature" || frame.style == "sound" || frame.style == "xml") {
      entry.Fail("a frame is a picture");
    }
    for (const Placed& other : frames) {
      if (other.name == frame.name) {
        entry.Fail("the sheet has a frame " + frame.name + " already");
      }
    }
    std::vector<Output> painted = PaintLine(frame, palette);
    if (painted.size() != 1 || !painted.front().picture) {
      entry.Fail("a frame is one picture");
    }
    frames.push_back({frame.name, painted.front().picture});
  }
  if (frames.empty()) {
    line.Fail("a sheet needs frame lines");
  }
  // Tallest first, in rows.
  std::vector<Placed*> order;
  for (Placed& frame : frames) {
    order.push_back(&frame);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const Placed* a, const Placed* b) { return a->picture->height() > b->picture->height(); });
  int x = 0;
  int y = 0;
  int row = 0;
  int width = 0;
  for (Placed* frame : order) {
    if (x > 0 && x + frame->picture->width() > kMaxWidth) {
      x = 0;
      y += row + kGap;
      row = 0;
    }
    frame->x = x;
    frame->y = y;
    x += frame->picture->width() + kGap;
    row = std::max(row, frame->picture->height());
    width = std::max(width, x);
  }
  auto sheet = std::make_shared<Canvas>(width, y + row);
  std::ostringstream plist;
  plist << "<sheet texture=\"" << line.name << "\">\n";
  for (const Placed& frame : frames) {
    cairo_set_source_surface(sheet->cr(), frame.picture->surface(), frame.x, frame.y);
    cairo_paint(sheet->cr());
    plist << "  <frame name=\"" << frame.name << "\" x=\"" << frame.x << "\" y=\"" << frame.y << "\" w=\""
          << frame.picture->width() << "\" h=\"" << frame.picture->height() << "\"/>\n";
  }
  plist << "</sheet>\n";
  const std::string stem = line.name.substr(0, line.name.rfind('.'));
  return {PictureOutput(line.name, sheet), Output{stem + ".plist", nullptr, plist.str(), {}}};
}

}  // namespace paint
