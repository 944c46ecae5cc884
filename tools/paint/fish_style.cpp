// Swimming creatures: one sheet a kind, each frame the kind's creature drawn head down a little further through its
// stroke, with its sheet description. The frame is the creature's hit box, so the drawing fills it.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "creature.h"
#include "look.h"
#include "styles.h"

namespace paint {
namespace {

std::string SheetName(const std::string& name) {
  return name.substr(0, name.rfind('.')) + ".plist";
}

// Recolours the picture with `tint`, keeping the light and shade of the drawing.
void Tint(Canvas& picture, const Color& tint) {
  Canvas colour(picture.width(), picture.height());
  cairo_set_source_rgba(colour.cr(), tint.r, tint.g, tint.b, 1);
  cairo_mask_surface(colour.cr(), picture.surface(), 0, 0);
  cairo_set_operator(picture.cr(), CAIRO_OPERATOR_HSL_COLOR);
  cairo_set_source_surface(picture.cr(), colour.surface(), 0, 0);
  cairo_paint(picture.cr());
  cairo_set_operator(picture.cr(), CAIRO_OPERATOR_OVER);
}

}  // namespace

std::vector<Output> PaintFish(const SourceLine& line, const Palette& palette) {
  line.Only({"body", "kind", "length", "width", "frames", "color", "mark", "fin", "tint"});
  if (line.width != 0) {
    line.Fail("a fish sheet takes its size from length= and width=; write - for the size");
  }
  const std::string plan = line.Text("body");
  const auto& plans = CreaturePlans();
  if (std::find(plans.begin(), plans.end(), plan) == plans.end()) {
    std::string known;
    for (const auto& name : plans) {
      known += (known.empty() ? "" : ", ") + name;
    }
    line.Fail("body must be one of " + known + (plan.empty() ? "" : ", not " + plan));
  }
  const int kind = line.Integer("kind", 0);
  const int length = line.Integer("length", 0);
  const int width = line.Integer("width", 0);
  const int frames = line.Integer("frames", 8);
  if (kind < 1 || length < 16 || length > 512 || width < 16 || width > 512 || frames < 1 || frames > 29) {
    line.Fail("kind must be 1 or more, length and width 16 to 512 and frames 1 to 29");
  }
  const CreatureColors colors{palette.Setting(line, "color", "sea_light"),
                              palette.Setting(line, "mark", "ivory"),
                              palette.Setting(line, "fin", "sea"),
                              palette["ink"],
                              palette["mist"],
                              palette["skin"],
                              palette["hair"]};
  const bool tinted = line.Has("tint");
  const Color tint = tinted ? palette.Get(line.Text("tint"), line) : Color{};
  const int w = width;
  const int h = length + 2;
  const int columns = std::max(1, std::min(frames, 2048 / w));
  const int rows = (frames + columns - 1) / columns;
  auto sheet = std::make_shared<Canvas>(w * columns, h * rows);
  std::ostringstream plist;
  plist << "<sheet texture=\"" << line.name << "\">\n";
  for (int f = 0; f < frames; ++f) {
    const int x0 = (f % columns) * w;
    const int y0 = (f / columns) * h;
    // A creature that swells goes from rest to full over the frames; a swimmer goes once round its stroke.
    const double phase =
        CreatureSwells(plan) ? (frames > 1 ? static_cast<double>(f) / (frames - 1) : 0) : 2 * M_PI * f / frames;
    Canvas frame(w, h);
    DrawCreature(frame.cr(), plan, colors, w, h, phase);
    if (tinted) {
      Tint(frame, tint);
    }
    cairo_set_source_surface(sheet->cr(), frame.surface(), x0, y0);
    cairo_paint(sheet->cr());
    char name[48];
    std::snprintf(name, sizeof name, "fish_%d_%02d.png", kind, f + 1);
    plist << "  <frame name=\"" << name << "\" x=\"" << x0 << "\" y=\"" << y0 << "\" w=\"" << w << "\" h=\"" << h
          << "\"/>\n";
  }
  plist << "</sheet>\n";
  return {PictureOutput(line.name, sheet), Output{SheetName(line.name), nullptr, plist.str(), {}}};
}

}  // namespace paint
