// Table chat and task pictures: speech bubbles with a tail, the bubble's pointer, plain discs, the treasure chest
// and the voice-chat sheet (sound waves and a microphone, with its sheet description and frame-animation file).
#include <cmath>
#include <sstream>

#include "look.h"
#include "styles.h"

namespace paint {
namespace {

std::string Folder(const std::string& name) {
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

std::string Stem(const std::string& name) {
  const size_t slash = name.rfind('/');
  std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  return base.substr(0, base.rfind('.'));
}

// The bubble's body with its tail as one path: a rounded box inset by `tail` on the tail's side.
void BubblePath(cairo_t* cr, double w, double h, const std::string& side, double tail, double radius) {
  double x = 0;
  double y = 0;
  double bw = w;
  double bh = h;
  if (side == "left") {
    x = tail;
    bw -= tail;
  } else if (side == "right") {
    bw -= tail;
  } else if (side == "top") {
    y = tail;
    bh -= tail;
  } else if (side == "bottom") {
    bh -= tail;
  }
  cairo_new_path(cr);
  RoundedRectPath(cr, x + 1, y + 1, bw - 2, bh - 2, radius);
  const double half = std::min(bw, bh) * 0.14;
  if (side == "left") {
    cairo_move_to(cr, x + 2, h / 2 - half);
    cairo_line_to(cr, 1, h / 2 + half * 0.4);
    cairo_line_to(cr, x + 2, h / 2 + half);
  } else if (side == "right") {
    cairo_move_to(cr, bw - 2, h / 2 - half);
    cairo_line_to(cr, w - 1, h / 2 + half * 0.4);
    cairo_line_to(cr, bw - 2, h / 2 + half);
  } else if (side == "top") {
    cairo_move_to(cr, w / 2 - half, y + 2);
    cairo_line_to(cr, w / 2 - half * 0.4, 1);
    cairo_line_to(cr, w / 2 + half, y + 2);
  } else if (side == "bottom") {
    cairo_move_to(cr, w / 2 - half, bh - 2);
    cairo_line_to(cr, w / 2 - half * 0.4, h - 1);
    cairo_line_to(cr, w / 2 + half, bh - 2);
  }
  cairo_close_path(cr);
}

// Three arcs opening to the right from (x, y); only the first `shown` are drawn.
void Waves(cairo_t* cr, const Color& color, double x, double y, double size, int shown) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, size * 0.08, 0, 2 * M_PI);
  cairo_fill(cr);
  for (int i = 1; i <= shown; ++i) {
    cairo_new_path(cr);
    cairo_set_line_width(cr, size * 0.09);
    cairo_arc(cr, x, y, size * 0.22 * i, -M_PI / 4, M_PI / 4);
    cairo_stroke(cr);
  }
}

// A microphone centred on (cx, cy) whose capsule fills from below up to `level` (0 to 1).
void Microphone(Canvas& canvas, const Palette& palette, double cx, double cy, double size, double level) {
  cairo_t* cr = canvas.cr();
  const double w = size * 0.34;
  const double h = size * 0.52;
  const double top = cy - size * 0.42;
  canvas.RoundedRect(cx - w / 2, top, w, h, w / 2);
  canvas.Fill(palette["ivory"]);
  cairo_save(cr);
  canvas.RoundedRect(cx - w / 2, top, w, h, w / 2);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - w / 2, top + h * (1 - level), w, h * level);
  canvas.Fill(palette["jade_light"]);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, cx, top + h - w / 2, w * 0.85, 0, M_PI);
  canvas.Stroke(palette["ivory"], size * 0.05);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, top + h - w / 2 + w * 0.85);
  cairo_line_to(cr, cx, cy + size * 0.36);
  cairo_move_to(cr, cx - w * 0.6, cy + size * 0.36);
  cairo_line_to(cr, cx + w * 0.6, cy + size * 0.36);
  canvas.Stroke(palette["ivory"], size * 0.05);
  cairo_new_path(cr);
}

void Chest(Canvas& canvas, const Palette& palette, double open) {
  cairo_t* cr = canvas.cr();
  const double w = canvas.width();
  const double h = canvas.height();
  const double bodyTop = h * 0.48;
  const Color wood = palette["wood"];
  const Color gold = palette["gold"];
  // The light inside shows as the lid rises.
  if (open > 0) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    canvas.FillRadial(palette["gold_light"].WithAlpha(0.8 * open), palette["gold_light"].WithAlpha(0), w / 2, bodyTop,
                      w * 0.45);
    cairo_new_path(cr);
  }
  // Body.
  canvas.RoundedRect(w * 0.08, bodyTop, w * 0.84, h * 0.46, w * 0.06);
  canvas.Fill(wood);
  canvas.RoundedRect(w * 0.08, bodyTop, w * 0.84, h * 0.46, w * 0.06);
  canvas.Stroke(wood.Darker(0.5), 2);
  cairo_new_path(cr);
  cairo_rectangle(cr, w * 0.08, bodyTop + h * 0.08, w * 0.84, h * 0.06);
  canvas.Fill(gold);
  cairo_new_path(cr);
  cairo_rectangle(cr, w * 0.44, bodyTop, w * 0.12, h * 0.46);
  canvas.Fill(gold);
  // Lid: a half-round top turning back about its rear hinge.
  const double hingeY = bodyTop;
  const double lidH = h * 0.3 * std::cos(open * M_PI * 0.45);
  const double lift = open * h * 0.16;
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, -lift);
  RoundedRectPath(cr, w * 0.06, hingeY - lidH, w * 0.88, lidH + 2, std::min(w * 0.18, lidH));
  cairo_restore(cr);
  canvas.Fill(wood.Lighter(0.12 + open * 0.1));
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, -lift);
  cairo_new_path(cr);
  cairo_rectangle(cr, w * 0.44, hingeY - lidH, w * 0.12, lidH + 2);
  cairo_restore(cr);
  canvas.Fill(gold);
  cairo_new_path(cr);
  // Lock.
  if (open < 0.5) {
    canvas.Circle(w / 2, bodyTop + h * 0.12, w * 0.07);
    canvas.Fill(gold.Lighter(0.3));
  }
}

}  // namespace

// A speech bubble of the line's size: `side` (left, right, top, bottom, none) carries the tail.
std::vector<Output> PaintBubble(const SourceLine& line, const Palette& palette) {
  line.Only({"side", "body", "rim", "radius"});
  auto canvas = NewCanvas(line);
  const std::string side = line.Text("side", "none");
  if (side != "left" && side != "right" && side != "top" && side != "bottom" && side != "none") {
    line.Fail("side must be left, right, top, bottom or none");
  }
  const double tail = std::min(canvas->width(), canvas->height()) * 0.16;
  const double radius = line.Number("radius", 18);
  cairo_t* cr = canvas->cr();
  canvas->Shadow([&](cairo_t* c) { BubblePath(c, canvas->width(), canvas->height(), side, tail, radius); }, 0, 2, 3,
                 Color{0, 0, 0, 0.35});
  BubblePath(cr, canvas->width(), canvas->height(), side, tail, radius);
  canvas->Fill(palette.Setting(line, "body", "ivory"));
  BubblePath(cr, canvas->width(), canvas->height(), side, tail, radius);
  canvas->Stroke(palette.Setting(line, "rim", "gold_dark"), 2);
  cairo_new_path(cr);
  return {PictureOutput(line.name, canvas)};
}

// The pointer a text bubble shows on its edge: a triangle pointing left whose right side meets the bubble.
std::vector<Output> PaintPointer(const SourceLine& line, const Palette& palette) {
  line.Only({"body", "rim"});
  auto canvas = NewCanvas(line);
  cairo_t* cr = canvas->cr();
  const double w = canvas->width();
  const double h = canvas->height();
  auto path = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, w, h * 0.12);
    cairo_line_to(cr, 1, h / 2);
    cairo_line_to(cr, w, h * 0.88);
  };
  path();
  cairo_close_path(cr);
  canvas->Fill(palette.Setting(line, "body", "ivory"));
  path();
  canvas->Stroke(palette.Setting(line, "rim", "gold_dark"), 2);
  cairo_new_path(cr);
  return {PictureOutput(line.name, canvas)};
}

// A filled circle of the colour over the whole picture.
std::vector<Output> PaintDisc(const SourceLine& line, const Palette& palette) {
  line.Only({"color", "ring"});
  auto canvas = NewCanvas(line);
  const double r = std::min(canvas->width(), canvas->height()) / 2.0;
  canvas->Circle(canvas->width() / 2.0, canvas->height() / 2.0, r - 1);
  canvas->Fill(palette.Setting(line, "color", "shade"));
  const std::string ring = line.Text("ring", "none");
  if (!IsNone(ring)) {
    canvas->Circle(canvas->width() / 2.0, canvas->height() / 2.0, r - 3);
    canvas->Stroke(palette.Get(ring, line), 3);
  }
  cairo_new_path(canvas->cr());
  return {PictureOutput(line.name, canvas)};
}

// The treasure chest, its lid `open` K/N of the way up.
std::vector<Output> PaintChest(const SourceLine& line, const Palette& palette) {
  line.Only({"open"});
  auto canvas = NewCanvas(line);
  const std::string open = line.Text("open", "0/1");
  const size_t slash = open.find('/');
  double fraction = 0;
  try {
    fraction = slash == std::string::npos ? std::stod(open)
                                          : std::stod(open.substr(0, slash)) / std::stod(open.substr(slash + 1));
  } catch (const std::exception&) {
    line.Fail("open must be K/N");
  }
  if (fraction < 0 || fraction > 1) {
    line.Fail("open must lie between 0 and 1");
  }
  Chest(*canvas, palette, fraction);
  return {PictureOutput(line.name, canvas)};
}

// The voice-chat sheet, one cell the line's size: waves for the voice bubbles (two animations, the second a shade
// lighter and mirrored, for bubbles on the right) and a microphone whose level rises for the recording tip; with its
// sheet and animation file.
std::vector<Output> PaintVoiceSheet(const SourceLine& line, const Palette& palette) {
  line.Only({"bubble", "bubble2", "tip", "delay"});
  if (line.width == 0) {
    line.Fail("a voice sheet needs the size of one cell");
  }
  const std::string names[3] = {line.Text("bubble", "VoiceChatPanel"), line.Text("bubble2", "VoiceChatPanel2"),
                                line.Text("tip", "VoiceChatTip")};
  const double delay = line.Number("delay", 0.25);
  constexpr int kFrames = 4;
  auto sheet = std::make_shared<Canvas>(line.width * kFrames, line.height * 3);
  const std::string plistName = Folder(line.name) + Stem(line.name) + ".plist";
  std::ostringstream plist;
  std::ostringstream xml;
  plist << "<sheet texture=\"" << line.name << "\">\n";
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<animations>\n  <plist>" << Stem(line.name) << ".plist</plist>\n";
  const double size = std::min(line.width, line.height);
  for (int a = 0; a < 3; ++a) {
    xml << "  <animation>\n    <name>" << names[a] << "</name>\n    <delay>" << delay << "</delay>\n"
        << "    <flipX>" << (a == 1 ? "true" : "false") << "</flipX>\n    <flipY>false</flipY>\n";
    for (int f = 0; f < kFrames; ++f) {
      const double x = f * line.width;
      const double y = a * line.height;
      if (a < 2) {
        // The waves sit left of centre, where a bubble's body is.
        const Color color = a == 0 ? palette["jade_dark"] : palette["jade"];
        Waves(sheet->cr(), color, x + line.width * 0.36, y + line.height * 0.46, size, f);
      } else {
        Microphone(*sheet, palette, x + line.width / 2.0, y + line.height / 2.0, size, (f + 1) / double(kFrames));
      }
      const std::string frameName = names[a] + "_" + std::to_string(f) + ".png";
      plist << "  <frame name=\"" << frameName << "\" x=\"" << x << "\" y=\"" << y << "\" w=\"" << line.width
            << "\" h=\"" << line.height << "\"/>\n";
      xml << "    <spriteFrame>" << frameName << "</spriteFrame>\n";
    }
    xml << "  </animation>\n";
  }
  plist << "</sheet>\n";
  xml << "</animations>\n";
  return {PictureOutput(line.name, sheet), Output{plistName, nullptr, plist.str(), {}},
          Output{Folder(line.name) + Stem(line.name) + ".xml", nullptr, xml.str(), {}}};
}

}  // namespace paint
