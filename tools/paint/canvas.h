// A cairo picture with the drawing operations the styles share: rounded shapes, gradients, soft shadows and text.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "color.h"

namespace paint {

// How a run of text looks. Fonts are families known to fontconfig.
struct TextLook {
  std::string font = "LXGW WenKai";
  double size = 24;
  bool bold = true;
  Color fill{1, 1, 1, 1};
  Color fill_bottom{1, 1, 1, 0};  // alpha 0: plain fill, else a vertical gradient from fill to this
  Color outline{0, 0, 0, 0};      // alpha 0: none
  double outline_width = 0;
  Color shadow{0, 0, 0, 0};  // alpha 0: none
  double shadow_offset = 2;
  double letter_spacing = 0;  // in pixels
  bool vertical = false;      // one character a line
};

// A rounded rectangle as the current path of any cairo context (the radius is clamped to fit).
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() const { return cr_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }

  // Paths (the current path is replaced).
  void RoundedRect(double x, double y, double w, double h, double radius);
  void Circle(double cx, double cy, double radius);

  // Fill the current path and keep it.
  void Fill(const Color& color);
  void FillVertical(const Color& top, const Color& bottom, double y0, double y1);
  void FillRadial(const Color& inner, const Color& outer, double cx, double cy, double radius);
  void Stroke(const Color& color, double width);

  // A blurred copy of what `draw` paints, in `color`, moved by (dx, dy): the soft shadow or glow of a shape.
  void Shadow(const std::function<void(cairo_t*)>& draw, double dx, double dy, double blur, const Color& color);

  // Text centred on (cx, cy) by its ink, shrunk to fit max_width when it is wider.
  void Text(const std::string& text, double cx, double cy, double max_width, const TextLook& look);
  // The width and height of the text's ink at this look.
  std::pair<double, double> Measure(const std::string& text, const TextLook& look) const;
  // A colour emoji centred on (cx, cy), `size` pixels tall.
  void Emoji(const std::string& emoji, double cx, double cy, double size);
  // The same over its own soft shadow, `strength` the shadow's opacity.
  void EmojiWithShadow(const std::string& emoji, double cx, double cy, double size, double strength);

  // Blur the whole picture in place (box blur, three passes).
  void Blur(double radius);

 private:
  using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
  using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

  int width_;
  int height_;
  SurfacePtr surface_;
  ContextPtr cr_;
};

}  // namespace paint
