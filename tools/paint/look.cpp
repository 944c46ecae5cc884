/*
 * Gives the painted pictures a shared finish: tones looked up as palette colours, raised plates, a
 * faint gold lattice, a noise texture and two text looks. Plaque and Lattice draw through cairo,
 * while Grain alters pixels already in the picture and leaves clear ones clear, so it has to run
 * after the ground it roughens is painted. Its work is done by one or two passes of NoiseOctave,
 * which yield the same texture for the same seed. The text looks draw nothing: they return
 * settings that a caller may still change.
 */
#include "look.h"

#include <cmath>
#include <vector>

namespace paint {

Color ToneColor(const std::string& tone, const Palette& palette, const SourceLine& where) {
  if (tone == "primary") {
    return palette["lacquer"];
  }
  if (tone == "secondary") {
    return palette["jade"];
  }
  if (tone == "muted") {
    return palette["muted"];
  }
  return palette.Get(tone, where);
}

void Plaque(Canvas& canvas, double x, double y, double w, double h, double radius, const Color& base,
            const Palette& palette, bool pressed, double rim) {
  cairo_t* cr = canvas.cr();
  // A raised plate of h = 50 has a drop of 3, a face 45.5 high and a darker band of 3.3 showing
  // below it. Pressing cuts the drop to 1 and moves the face down by as much.
  double drop = pressed ? 1 : std::max(2.0, h * 0.06);
  double body_h = h - drop;
  double top = y + (pressed ? drop : 0);
  canvas.Shadow(
      [&](cairo_t* mask) {
        RoundedRectPath(mask, x, top, w, body_h, radius);
        cairo_fill(mask);
      },
      0, drop, drop * 1.2, palette["shade"]);
  // The under-edge: a darker band seen below the face, the body's thickness.
  canvas.RoundedRect(x, top + drop * 0.6, w, body_h, radius);
  canvas.Fill(base.Darker(0.55));
  cairo_new_path(cr);
  Color face = pressed ? base.Darker(0.18) : base;
  canvas.RoundedRect(x, top, w, body_h - drop * 0.5, radius);
  canvas.FillVertical(face.Lighter(0.22), face.Darker(0.22), top, top + body_h);
  cairo_new_path(cr);
  // The gloss: a soft light over the upper half.
  double inset = std::max(2.0, rim + 1);
  canvas.RoundedRect(x + inset, top + inset, w - inset * 2, (body_h - drop) * 0.48, std::max(0.0, radius - inset));
  canvas.FillVertical(Color{1, 1, 1, pressed ? 0.10 : 0.28}, Color{1, 1, 1, 0.02}, top, top + (body_h - drop) * 0.5);
  cairo_new_path(cr);
  if (rim > 0) {
    // A stroke is centred on its path, so moving the path in by half the rim puts the rim's outer
    // side on the face's edge.
    canvas.RoundedRect(x + rim / 2, top + rim / 2, w - rim, body_h - drop * 0.5 - rim, radius - rim / 2);
    canvas.Stroke(palette["gold_light"].WithAlpha(0.9), rim);
    cairo_new_path(cr);
  }
}

namespace {

// One octave of value noise on a lattice of `cells` that wraps at `period` pixels, so the texture tiles.
void NoiseOctave(Canvas& canvas, double x, double y, double w, double h, int period, int cells, double strength,
                 unsigned seed) {
  std::vector<double> lattice(static_cast<size_t>(cells) * cells);
  unsigned state = seed * 2654435761u + 1;
  for (double& v : lattice) {
    state = state * 1664525u + 1013904223u;
    // Takes 16 bits from the middle of the state, since the low bits of such a generator repeat
    // after few steps, and maps them to -0.5 to 0.5.
    v = ((state >> 8) & 0xFFFF) / 65535.0 - 0.5;
  }
  auto at = [&](int i, int j) { return lattice[((j % cells + cells) % cells) * cells + (i % cells + cells) % cells]; };
  cairo_surface_t* surface = canvas.surface();
  // The pixels are changed behind cairo's back: pending drawing has to be flushed first, and the
  // surface marked dirty afterwards.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  double step = static_cast<double>(period) / cells;
  for (int py = static_cast<int>(y); py < static_cast<int>(y + h); ++py) {
    for (int px = static_cast<int>(x); px < static_cast<int>(x + w); ++px) {
      if (px < 0 || py < 0 || px >= canvas.width() || py >= canvas.height()) {
        continue;
      }
      double fx = (px - x) / step;
      double fy = (py - y) / step;
      int ix = static_cast<int>(std::floor(fx));
      int iy = static_cast<int>(std::floor(fy));
      double tx = fx - ix;
      double ty = fy - iy;
      // Smoothing the fraction levels the slope at the lattice points, which would otherwise show
      // as creases.
      tx = tx * tx * (3 - 2 * tx);
      ty = ty * ty * (3 - 2 * ty);
      double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
      double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
      double n = (top + (bottom - top) * ty) * strength;
      auto* pixel = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(py) * stride) + px;
      uint32_t value = *pixel;
      unsigned alpha = value >> 24;
      auto shift = [&](int channel) {
        int c = static_cast<int>((value >> channel) & 0xFF);
        // Colours are stored multiplied by alpha, so the noise is scaled by alpha and the result
        // may not exceed it. With alpha 128 and n = 0.1, a channel of 100 becomes 113.
        c = static_cast<int>(std::lround(c + n * alpha));
        return static_cast<uint32_t>(std::clamp(c, 0, static_cast<int>(alpha))) << channel;
      };
      *pixel = (alpha << 24) | shift(16) | shift(8) | shift(0);
    }
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace

void Lattice(Canvas& canvas, const Palette& palette, double w, double h, double step) {
  cairo_t* cr = canvas.cr();
  const Color line_color = palette["gold"].WithAlpha(0.07);
  cairo_new_path(cr);
  cairo_set_line_width(cr, 2);
  // Lines start on the top edge and lean both ways, so some that cross the picture begin up to h
  // outside it.
  const int across = static_cast<int>(std::ceil((w + h) / step));
  for (int i = -across; i <= across; ++i) {
    cairo_move_to(cr, i * step, 0);
    cairo_line_to(cr, i * step + h, h);
    cairo_move_to(cr, i * step, 0);
    cairo_line_to(cr, i * step - h, h);
  }
  cairo_set_source_rgba(cr, line_color.r, line_color.g, line_color.b, line_color.a);
  cairo_stroke(cr);
  for (int i = 0; i * step < w; ++i) {
    for (int j = 0; j * step < h; ++j) {
      // Half a step across puts the dot in the middle of a diamond, clear of the crossings.
      canvas.Circle(i * step + step / 2, j * step, step * 0.09);
      canvas.Fill(palette["gold"].WithAlpha(0.06));
      cairo_new_path(cr);
    }
  }
}

void Grain(Canvas& canvas, double x, double y, double w, double h, int period, double strength, unsigned seed) {
  // A fine fibre over a slow cloud, like felt or grained wood.
  // A small tile repeats too often for a cloud to pass unseen: it keeps the fibre alone.
  NoiseOctave(canvas, x, y, w, h, period, std::max(1, period / 2), strength * 0.45, seed);
  if (period >= 128) {
    // At period 128 the cloud's cells are 16 pixels wide against the fibre's 2, and the next seed
    // gives it a lattice of its own.
    NoiseOctave(canvas, x, y, w, h, period, std::max(1, period / 16), strength * 0.8, seed + 1);
  }
}

TextLook CaptionLook(const Palette& palette, double size) {
  TextLook look;
  look.size = size;
  look.fill = palette["mist"];
  look.fill_bottom = palette["ivory_dark"];
  look.outline = palette["ink"].WithAlpha(0.75);
  // The floor keeps small text outlined: size 10 would get 0.7 and gets 1, while size 40 gets 2.8.
  look.outline_width = std::max(1.0, size * 0.07);
  look.shadow = palette["shade"];
  look.shadow_offset = std::max(1.0, size * 0.06);
  return look;
}

TextLook TitleLook(const Palette& palette, double size) {
  TextLook look;
  look.size = size;
  look.fill = palette["gold_light"];
  look.fill_bottom = palette["gold"];
  look.outline = palette["wood_dark"];
  look.outline_width = std::max(1.5, size * 0.08);
  look.shadow = palette["shade"];
  look.shadow_offset = std::max(2.0, size * 0.07);
  return look;
}

}  // namespace paint
