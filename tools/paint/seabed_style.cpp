// The sea floor under the fish, seen from above: sand or rock in the water's colour, the rippling light of the
// surface on it, growth along the edges and a darker rim that keeps the eye on the middle.
#include <cmath>
#include <random>

#include "look.h"
#include "styles.h"

namespace paint {
namespace {

// The bright net that waves throw on a floor: thin where crests of three wave trains meet.
double Caustic(double x, double y, double scale) {
  const double u = x / scale;
  const double v = y / scale;
  const double a = std::sin(u * 1.7 + std::sin(v * 0.9) * 1.3);
  const double b = std::sin(v * 1.9 + std::sin(u * 1.1) * 1.2);
  const double c = std::sin((u + v) * 1.3 + std::sin((u - v) * 0.7));
  const double d = std::abs(a + b + c) / 3;
  return std::pow(std::max(0.0, 1 - d), 14);
}

}  // namespace

std::vector<Output> PaintSeabed(const SourceLine& line, const Palette& palette) {
  line.Only({"water", "floor", "light", "seed", "decor", "scale"});
  auto canvas = NewCanvas(line);
  const int w = canvas->width();
  const int h = canvas->height();
  const Color water = palette.Setting(line, "water", "jade_dark");
  const Color floor = palette.Setting(line, "floor", "wood");
  const Color light = palette.Setting(line, "light", "ivory");
  const double scale = line.Number("scale", 38);
  std::mt19937 random(static_cast<unsigned>(line.Integer("seed", 1)));
  std::uniform_real_distribution<double> unit(0, 1);

  // The floor: patches of sand seen through the water, and the light's net over it.
  cairo_surface_flush(canvas->surface());
  unsigned char* data = cairo_image_surface_get_data(canvas->surface());
  const int stride = cairo_image_surface_get_stride(canvas->surface());
  const double shift = unit(random) * 100;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const double patch = 0.5 + 0.25 * std::sin(x / 97.0 + shift + std::sin(y / 61.0) * 2) +
                           0.25 * std::sin(y / 83.0 - shift + std::sin(x / 71.0) * 2);
      Color c = water.Mix(floor, 0.14 + 0.3 * patch);
      const double dx = (x - w / 2.0) / (w / 2.0);
      const double dy = (y - h / 2.0) / (h / 2.0);
      const double rim = std::min(1.0, (dx * dx + dy * dy) * 0.5);
      c = c.Darker(0.45 * rim);
      // The light is brighter where the surface above is calmer, in broad patches.
      const double calm = 0.6 + 0.4 * std::sin(x / 211.0 + shift) * std::sin(y / 173.0 - shift);
      c = c.Mix(light, 0.38 * calm * Caustic(x + shift * 7, y, scale) * (1 - rim * 0.6));
      const auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
      row[x] = 0xff000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    }
  }
  cairo_surface_mark_dirty(canvas->surface());

  // Growth and stones along the edges, never in the middle where the fish are followed.
  std::vector<std::string> decor = line.List("decor");
  if (decor.empty()) {
    decor = {"coral", "rock", "shell", "weed"};
  }
  const int count = 26;
  for (int i = 0; i < count; ++i) {
    const double t = unit(random);
    double x = 0;
    double y = 0;
    const int edge = i % 4;
    const double inset = 20 + unit(random) * 60;
    if (edge == 0) {
      x = t * w;
      y = inset;
    } else if (edge == 1) {
      x = t * w;
      y = h - inset;
    } else if (edge == 2) {
      x = inset;
      y = t * h;
    } else {
      x = w - inset;
      y = t * h;
    }
    const double size = 48 + unit(random) * 56;
    const std::string& emblem = decor[static_cast<std::size_t>(unit(random) * decor.size()) % decor.size()];
    const double turn = (unit(random) - 0.5) * 1.2;
    // Seen through the water: a little faded into it.
    const int side = static_cast<int>(size * 1.6);
    Canvas piece(side, side);
    cairo_translate(piece.cr(), side / 2.0, side / 2.0);
    cairo_rotate(piece.cr(), turn);
    cairo_translate(piece.cr(), -side / 2.0, -side / 2.0);
    DrawEmblem(piece, palette, line, emblem, side / 2.0, side / 2.0, size);
    cairo_set_source_surface(canvas->cr(), piece.surface(), x - side / 2.0, y - side / 2.0);
    cairo_paint_with_alpha(canvas->cr(), 0.8);
  }
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint
