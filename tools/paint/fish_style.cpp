// Swimming creatures: one sheet a kind, each frame a creature drawn head down and bent, pulsed or puffed a little
// further through its stroke, with its sheet description. The frame is the creature's hit box, so it is cut tight.
#include <cmath>
#include <sstream>

#include "look.h"
#include "styles.h"

namespace paint {
namespace {

std::string SheetName(const std::string& name) {
  return name.substr(0, name.rfind('.')) + ".plist";
}

// Where the first and last rows and columns with ink are.
struct Ink {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

Ink FindInk(Canvas& canvas) {
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  Ink ink{canvas.width(), canvas.height(), -1, -1};
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < canvas.width(); ++x) {
      // Faint anti-aliased edges do not count: a hit box ends where the creature can be seen.
      if ((row[x] >> 24) > 40) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
  }
  return ink;
}

// Which way the drawing's long axis points, clockwise from up, taking of its two ends the one nearer `hint`: the
// principal axis of its ink, so that a creature drawn slanting is stood upright and its frame stays tight.
double LongAxis(Canvas& canvas, double hint) {
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  double total = 0;
  double mx = 0;
  double my = 0;
  for (int pass = 0; pass < 2; ++pass) {
    double sxx = 0;
    double syy = 0;
    double sxy = 0;
    for (int y = 0; y < canvas.height(); ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
      for (int x = 0; x < canvas.width(); ++x) {
        const double a = (row[x] >> 24) / 255.0;
        if (pass == 0) {
          total += a;
          mx += a * x;
          my += a * y;
        } else {
          sxx += a * (x - mx) * (x - mx);
          syy += a * (y - my) * (y - my);
          sxy += a * (x - mx) * (y - my);
        }
      }
    }
    if (pass == 0) {
      if (total <= 0) {
        return hint;
      }
      mx /= total;
      my /= total;
      continue;
    }
    // The major axis of the covariance; in picture space y points down, so heading h is (sin h, -cos h).
    const double theta = 0.5 * std::atan2(2 * sxy, sxx - syy);
    const double ex = std::cos(theta);
    const double ey = std::sin(theta);
    double heading = std::atan2(ex, -ey) * 180 / M_PI;
    auto distance = [](double a, double b) {
      const double d = std::fmod(std::abs(a - b), 360.0);
      return d > 180 ? 360 - d : d;
    };
    if (distance(heading, hint) > 90) {
      heading += 180;
    }
    return heading;
  }
  return hint;
}

// The creature alone, turned head down and cut to its ink, recoloured when a tint is given.
std::shared_ptr<Canvas> Creature(const SourceLine& line, const Palette& palette) {
  constexpr int kDraw = 256;
  constexpr int kRoom = 400;
  const std::string emoji = line.Text("emoji");
  if (emoji.empty()) {
    line.Fail("emoji= is missing");
  }
  const bool flip = line.Text("flip", "no") == "yes";
  Canvas upright(kRoom, kRoom);
  cairo_translate(upright.cr(), kRoom / 2.0, kRoom / 2.0);
  if (flip) {
    cairo_scale(upright.cr(), -1, 1);
  }
  upright.Emoji(emoji, 0, 0, kDraw);
  // The head's direction in the emoji, clockwise from up (after the flip); with align=yes only the nearer end of the
  // long axis. The picture is turned so that the head points down.
  double head = line.Number("head", 270);
  if (line.Text("align", "yes") == "yes") {
    head = LongAxis(upright, head);
  }
  Canvas turned(kRoom, kRoom);
  cairo_t* cr = turned.cr();
  cairo_translate(cr, kRoom / 2.0, kRoom / 2.0);
  cairo_rotate(cr, (180 - head) * M_PI / 180);
  cairo_translate(cr, -kRoom / 2.0, -kRoom / 2.0);
  cairo_set_source_surface(cr, upright.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  const Ink ink = FindInk(turned);
  if (ink.right < 0) {
    line.Fail("the emoji " + emoji + " draws nothing");
  }
  auto cut = std::make_shared<Canvas>(ink.width(), ink.height());
  cairo_set_source_surface(cut->cr(), turned.surface(), -ink.left, -ink.top);
  cairo_paint(cut->cr());
  if (line.Has("tint")) {
    // The tint takes the colour and keeps the light and shade of the drawing.
    const Color tint = palette.Get(line.Text("tint"), line);
    Canvas colour(cut->width(), cut->height());
    cairo_set_source_rgba(colour.cr(), tint.r, tint.g, tint.b, 1);
    cairo_mask_surface(colour.cr(), cut->surface(), 0, 0);
    cairo_set_operator(cut->cr(), CAIRO_OPERATOR_HSL_COLOR);
    cairo_set_source_surface(cut->cr(), colour.surface(), 0, 0);
    cairo_paint(cut->cr());
    cairo_set_operator(cut->cr(), CAIRO_OPERATOR_OVER);
  }
  return cut;
}

enum class Motion { kWave, kPulse, kPuff };

Motion MotionOf(const SourceLine& line) {
  const std::string motion = line.Text("motion", "wave");
  if (motion == "wave") {
    return Motion::kWave;
  }
  if (motion == "pulse") {
    return Motion::kPulse;
  }
  if (motion == "puff") {
    return Motion::kPuff;
  }
  line.Fail("motion must be wave, pulse or puff, not " + motion);
}

// How one row of the creature is drawn in a frame: moved sideways and widened. `along` is 0 at the head and 1 at
// the tail, `phase` the point of the stroke.
struct RowShape {
  double shift = 0;
  double widen = 1;
};

RowShape ShapeOf(Motion motion, double swing, double along, double phase) {
  switch (motion) {
    case Motion::kWave:
      // The head holds its line; the swing grows towards the tail and travels down the body.
      return {swing * std::pow(along, 1.7) * std::sin(phase - along * M_PI * 1.2), 1};
    case Motion::kPulse:
      // A bell or a ring of legs that opens and closes, the tail end a little later.
      return {0, 1 + swing * std::sin(phase - along * 1.5)};
    case Motion::kPuff:
      // A body that swells all at once, further each frame; `phase` runs from 0 to 1 here.
      return {0, 1 + swing * phase};
  }
  return {};
}

}  // namespace

std::vector<Output> PaintFish(const SourceLine& line, const Palette& palette) {
  line.Only({"emoji", "kind", "length", "frames", "head", "align", "flip", "tint", "motion", "swing"});
  if (line.width != 0) {
    line.Fail("a fish sheet takes its size from length=; write - for the size");
  }
  const int kind = line.Integer("kind", 0);
  const int length = line.Integer("length", 0);
  const int frames = line.Integer("frames", 8);
  if (kind < 1 || length < 16 || length > 512 || frames < 1 || frames > 29) {
    line.Fail("kind must be 1 or more, length 16 to 512 and frames 1 to 29");
  }
  const Motion motion = MotionOf(line);
  auto creature = Creature(line, palette);
  const double scale = static_cast<double>(length) / creature->height();
  const double breadth = creature->width() * scale;
  // The swing is a share of the length for a wave and of the breadth for a pulse or a puff.
  const double swing = line.Number("swing", motion == Motion::kWave ? 0.06 : 0.1);
  const double reach = motion == Motion::kWave ? swing * length : 0;
  const double widest = motion == Motion::kWave ? 1 : 1 + swing;
  const int w = static_cast<int>(std::ceil(breadth * widest + reach * 2)) + 2;
  const int h = length + 2;
  const int columns = std::max(1, std::min(frames, 2048 / w));
  const int rows = (frames + columns - 1) / columns;
  auto sheet = std::make_shared<Canvas>(w * columns, h * rows);
  cairo_t* cr = sheet->cr();
  std::ostringstream plist;
  plist << "<sheet texture=\"" << line.name << "\">\n";
  for (int f = 0; f < frames; ++f) {
    const int x0 = (f % columns) * w;
    const int y0 = (f / columns) * h;
    const double phase =
        motion == Motion::kPuff ? (frames > 1 ? static_cast<double>(f) / (frames - 1) : 0) : 2 * M_PI * f / frames;
    // Row by row from the tail (top) to the head (bottom), each row of the drawing moved and widened on its own.
    for (int y = 0; y < length; ++y) {
      const double along = 1 - (y + 0.5) / length;
      const RowShape shape = ShapeOf(motion, motion == Motion::kWave ? swing * length : swing, along, phase);
      cairo_save(cr);
      cairo_rectangle(cr, x0, y0 + 1 + y, w, 1);
      cairo_clip(cr);
      cairo_translate(cr, x0 + w / 2.0 + shape.shift, y0 + 1);
      cairo_scale(cr, scale * shape.widen, scale);
      cairo_set_source_surface(cr, creature->surface(), -creature->width() / 2.0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    char name[48];
    std::snprintf(name, sizeof name, "fish_%d_%02d.png", kind, f + 1);
    plist << "  <frame name=\"" << name << "\" x=\"" << x0 << "\" y=\"" << y0 << "\" w=\"" << w << "\" h=\"" << h
          << "\"/>\n";
  }
  plist << "</sheet>\n";
  return {PictureOutput(line.name, sheet), Output{SheetName(line.name), nullptr, plist.str(), {}}};
}

}  // namespace paint
