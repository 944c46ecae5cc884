// The spinning-coin sheet, and the flickering sheets of other lights drawn the same way: one picture of frames, its
// sheet description and the frame-animation file.
#include <cmath>
#include <sstream>

#include "look.h"
#include "styles.h"

namespace paint {
namespace {

std::string Folder(const std::string& name) {
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

std::string Base(const std::string& name) {
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string Stem(const std::string& name) {
  std::string base = Base(name);
  return base.substr(0, base.rfind('.'));
}

// One frame: the coin turned by `angle` about its upright axis, its edge showing as it turns.
void Coin(Canvas& sheet, const Palette& palette, double x, double y, double size, double angle) {
  cairo_t* cr = sheet.cr();
  double c = std::cos(angle);
  double squeeze = std::max(std::abs(c), 0.06);
  double edge = std::abs(std::sin(angle)) * size * 0.08;
  double cx = x + size / 2;
  double cy = y + size / 2;
  double r = size * 0.44;
  if (edge >= 1) {
    // The coin's thickness: its rim seen beside the face, stacked one pixel at a time.
    for (double step = 0; step <= edge; step += 1) {
      cairo_save(cr);
      cairo_translate(cr, cx + (c >= 0 ? -edge / 2 + step : edge / 2 - step), cy);
      cairo_scale(cr, squeeze, 1);
      cairo_arc(cr, 0, 0, r * 0.93, 0, 2 * M_PI);
      cairo_restore(cr);
      sheet.Fill(step == edge ? palette["gold"] : palette["gold_dark"]);
      cairo_new_path(cr);
    }
  }
  DrawCoin(sheet, palette, cx + (c >= 0 ? -edge / 2 : edge / 2), cy, r, squeeze, palette["gold"]);
}

// One frame of a light that does not turn over, such as a spark or a flame: it swells, sways and brightens with
// `angle`, one beat a round.
void Flicker(Canvas& sheet, const Palette& palette, const SourceLine& line, const std::string& emblem, double x,
             double y, double size, double angle) {
  cairo_t* cr = sheet.cr();
  const double cx = x + size / 2;
  const double cy = y + size / 2;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, size, size);
  cairo_clip(cr);
  cairo_translate(cr, cx, cy + size * 0.4);
  cairo_rotate(cr, std::sin(angle) * 0.12);
  cairo_scale(cr, 1 - 0.06 * std::cos(angle), 1 + 0.1 * std::cos(angle));
  cairo_translate(cr, -cx, -cy - size * 0.4);
  cairo_push_group(cr);
  DrawEmblem(sheet, palette, line, emblem, cx, cy, size * 0.9);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.8 + 0.2 * std::cos(angle));
  cairo_restore(cr);
}

}  // namespace

std::vector<Output> PaintCoinSheet(const SourceLine& line, const Palette& palette) {
  line.Only({"frames", "animations", "prefix", "delay", "emblem"});
  if (line.width == 0) {
    line.Fail("a coin sheet needs the size of one frame");
  }
  int frames = line.Integer("frames", 8);
  int animations = line.Integer("animations", 7);
  if (frames < 2 || frames > 32 || animations < 1 || animations > 16) {
    line.Fail("frames must be 2 to 32 and animations 1 to 16");
  }
  std::string prefix = line.Text("prefix", Stem(line.name));
  double delay = line.Number("delay", 0.06);
  const std::string emblem = line.Text("emblem", "coin");
  int size = std::min(line.width, line.height);
  auto sheet = std::make_shared<Canvas>(line.width * frames, line.height * animations);
  std::ostringstream plist;
  std::ostringstream xml;
  std::string plist_name = Folder(line.name) + Stem(line.name) + ".plist";
  plist << "<sheet texture=\"" << line.name << "\">\n";
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<animations>\n  <plist>" << Base(plist_name) << "</plist>\n";
  for (int a = 0; a < animations; ++a) {
    // Each animation starts at its own turn and speed, and every other one spins the other way,
    // so that a shower of coins does not turn in step.
    double phase = 2 * M_PI * a / animations;
    double frame_delay = delay * (1 + 0.08 * (a % 3));
    xml << "  <animation>\n    <name>" << prefix << a << "</name>\n    <delay>" << frame_delay << "</delay>\n"
        << "    <flipX>" << (a % 2 == 1 ? "true" : "false") << "</flipX>\n    <flipY>false</flipY>\n";
    for (int f = 0; f < frames; ++f) {
      double x = f * line.width;
      double y = a * line.height;
      const double left = x + (line.width - size) / 2.0;
      const double top = y + (line.height - size) / 2.0;
      const double turn = phase + 2 * M_PI * f / frames;
      if (emblem == "coin") {
        Coin(*sheet, palette, left, top, size, turn);
      } else {
        Flicker(*sheet, palette, line, emblem, left, top, size, turn);
      }
      char frame_name[64];
      std::snprintf(frame_name, sizeof frame_name, "%s%d_%02d.png", prefix.c_str(), a, f);
      plist << "  <frame name=\"" << frame_name << "\" x=\"" << x << "\" y=\"" << y << "\" w=\"" << line.width
            << "\" h=\"" << line.height << "\"/>\n";
      xml << "    <spriteFrame>" << frame_name << "</spriteFrame>\n";
    }
    xml << "  </animation>\n";
  }
  plist << "</sheet>\n";
  xml << "</animations>\n";
  return {PictureOutput(line.name, sheet), Output{plist_name, nullptr, plist.str(), {}},
          Output{Folder(line.name) + Stem(line.name) + ".xml", nullptr, xml.str(), {}}};
}

}  // namespace paint
