/*
 * Draws shapes, gradients, blurred shadows and Pango text on a cairo ARGB32 image. Shape calls
 * leave a current path, and the fill and stroke calls paint it without consuming it, so one path
 * can be filled and then outlined. Shadows are painted on a temporary canvas of the same size,
 * blurred there and laid over this one, so they end at the picture's edges. Text measuring and
 * drawing share one layout builder, which lets a caption be measured, rebuilt smaller and then
 * centred by its ink.
 */
#include "canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "characters.h"

namespace paint {
namespace {

void SetSource(cairo_t* cr, const Color& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// One pass of a box blur over premultiplied ARGB rows or columns.
void BoxPass(unsigned char* data, int count, int length, int step, int stride, int radius) {
  // The results go back into the same pixels, so the running sum reads from this copy; reading
  // from the picture would mix in values already blurred.
  std::vector<int> line(static_cast<size_t>(length) * 4);
  for (int i = 0; i < count; ++i) {
    unsigned char* base = data + static_cast<ptrdiff_t>(i) * stride;
    for (int j = 0; j < length; ++j) {
      for (int c = 0; c < 4; ++c) {
        line[j * 4 + c] = base[static_cast<ptrdiff_t>(j) * step + c];
      }
    }
    int window = radius * 2 + 1;
    for (int c = 0; c < 4; ++c) {
      int sum = 0;
      // Outside the picture counts as transparent.
      for (int k = 0; k <= radius && k < length; ++k) {
        sum += line[k * 4 + c];
      }
      for (int j = 0; j < length; ++j) {
        // Dividing by the full window even at the borders fades the edges. Colour sums never
        // exceed the alpha sum in premultiplied data, and rounding down keeps that so.
        base[static_cast<ptrdiff_t>(j) * step + c] = static_cast<unsigned char>(sum / window);
        // The window slides by dropping one pixel and taking one in, so the cost does not grow
        // with the radius. With radius 1, the values 0 0 90 0 0 become 0 30 30 30 0.
        int out = j - radius;
        int in = j + radius + 1;
        sum -= (out >= 0) ? line[out * 4 + c] : 0;
        sum += (in < length) ? line[in * 4 + c] : 0;
      }
    }
  }
}

// The caller owns the returned layout and releases it with g_object_unref. The size is passed
// apart from look.size so that Text can rebuild the same look smaller.
PangoLayout* MakeLayout(cairo_t* cr, const std::string& text, const TextLook& look, double size) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, look.font.c_str());
  pango_font_description_set_weight(font, look.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // An absolute size is in device units, so the text does not depend on a screen resolution
  // setting as points would.
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  std::string shown = text;
  if (look.vertical) {
    shown.clear();
    for (const std::string& character : SplitCharacters(text)) {
      if (!shown.empty()) {
        shown += '\n';
      }
      shown += character;
    }
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    // Negative spacing draws the stacked characters together: at size 50 the lines move 6 pixels
    // closer.
    pango_layout_set_spacing(layout, static_cast<int>(-size * 0.12 * PANGO_SCALE));
  }
  pango_layout_set_text(layout, shown.c_str(), -1);
  if (look.letter_spacing != 0) {
    PangoAttrList* attrs = pango_attr_list_new();
    // The list takes over the attribute and the layout keeps its own reference to the list, so
    // only the list is released here.
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(look.letter_spacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  return layout;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy),
      cr_(cairo_create(surface_.get()), &cairo_destroy) {
  if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot make a picture of " + std::to_string(width) + "x" + std::to_string(height));
  }
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // At most half the shorter side: a 100x40 box asked for radius 30 gets 20 and becomes a pill. A
  // negative radius gives square corners.
  radius = std::max(0.0, std::min({radius, w / 2, h / 2}));
  cairo_new_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Canvas::RoundedRect(double x, double y, double w, double h, double radius) {
  RoundedRectPath(cr_.get(), x, y, w, h, radius);
}

void Canvas::EmojiWithShadow(const std::string& emoji, double cx, double cy, double size, double strength) {
  // The emoji is drawn apart first because only its alpha is wanted: black painted through it as a
  // mask gives a silhouette without the emoji's colours.
  Canvas shape(width_, height_);
  shape.Emoji(emoji, cx, cy, size);
  Canvas blurred(width_, height_);
  cairo_set_source_rgba(blurred.cr(), 0, 0, 0, strength);
  cairo_mask_surface(blurred.cr(), shape.surface(), 0, size * 0.04);
  // The floor of 1.5 matters for small emoji, since Blur does nothing below about 0.85.
  blurred.Blur(std::max(1.5, size * 0.04));
  cairo_save(cr_.get());
  cairo_set_source_surface(cr_.get(), blurred.surface(), 0, 0);
  cairo_paint(cr_.get());
  cairo_restore(cr_.get());
  Emoji(emoji, cx, cy, size);
}

void Canvas::Circle(double cx, double cy, double radius) {
  cairo_new_path(cr_.get());
  cairo_arc(cr_.get(), cx, cy, radius, 0, 2 * M_PI);
  cairo_close_path(cr_.get());
}

void Canvas::Fill(const Color& color) {
  SetSource(cr_.get(), color);
  // The path survives the fill, so callers clear it before adding lines or arcs directly to the
  // context.
  cairo_fill_preserve(cr_.get());
}

void Canvas::FillVertical(const Color& top, const Color& bottom, double y0, double y1) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr_.get(), gradient);
  cairo_fill_preserve(cr_.get());
  // The context holds its own reference to the gradient, so this drops only ours.
  cairo_pattern_destroy(gradient);
}

void Canvas::FillRadial(const Color& inner, const Color& outer, double cx, double cy, double radius) {
  cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(gradient, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr_.get(), gradient);
  cairo_fill_preserve(cr_.get());
  cairo_pattern_destroy(gradient);
}

void Canvas::Stroke(const Color& color, double width) {
  SetSource(cr_.get(), color);
  cairo_set_line_width(cr_.get(), width);
  cairo_stroke_preserve(cr_.get());
}

void Canvas::Shadow(const std::function<void(cairo_t*)>& draw, double dx, double dy, double blur, const Color& color) {
  // The callback must draw on the context it is given, where the offset and colour are already
  // set; its line widths and other settings vanish with the mask.
  Canvas mask(width_, height_);
  cairo_translate(mask.cr(), dx, dy);
  SetSource(mask.cr(), color);
  draw(mask.cr());
  mask.Blur(blur);
  cairo_surface_flush(mask.surface());
  cairo_save(cr_.get());
  // This canvas's path is lost here, and cairo_restore does not bring it back, so a shape's path
  // must be built after its shadow.
  cairo_new_path(cr_.get());
  cairo_set_source_surface(cr_.get(), mask.surface(), 0, 0);
  cairo_paint(cr_.get());
  cairo_restore(cr_.get());
}

void Canvas::Blur(double radius) {
  // Three box passes come close to a Gaussian blur. A radius of 10 gives boxes reaching 6 pixels
  // each way.
  int r = static_cast<int>(std::lround(radius / 1.7));
  if (r < 1) {
    return;
  }
  // Cairo must finish pending drawing before the pixels are touched directly, and be told
  // afterwards that they changed.
  cairo_surface_flush(surface_.get());
  unsigned char* data = cairo_image_surface_get_data(surface_.get());
  int stride = cairo_image_surface_get_stride(surface_.get());
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(data, height_, width_, 4, stride, r);
    BoxPass(data, width_, height_, stride, 4, r);
  }
  cairo_surface_mark_dirty(surface_.get());
}

std::pair<double, double> Canvas::Measure(const std::string& text, const TextLook& look) const {
  PangoLayout* layout = MakeLayout(cr_.get(), text, look, look.size);
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout, &ink, nullptr);
  g_object_unref(layout);
  return {ink.width, ink.height};
}

void Canvas::Text(const std::string& text, double cx, double cy, double max_width, const TextLook& look) {
  cairo_t* cr = cr_.get();
  double size = look.size;
  // The outline sticks out by its width on both sides, so the ink gets what is left. A max_width
  // of zero or less means no limit.
  double room = max_width - look.outline_width * 2;
  if (max_width > 0 && room <= 0) {
    // No room for any ink: shrinking to fit would ask the font for a size below nothing.
    return;
  }
  PangoLayout* layout = MakeLayout(cr, text, look, size);
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  if (max_width > 0 && ink.width > room && ink.width > 0) {
    // With room for 194 pixels and ink 388 wide, the size is halved; the outline is later thinned
    // by the same scale.
    size *= room / ink.width;
    g_object_unref(layout);
    layout = MakeLayout(cr, text, look, size);
    pango_layout_get_pixel_extents(layout, &ink, &logical);
  }
  // Pango places a layout by its logical corner, so the ink's own offset is taken off to centre
  // what is visible.
  double x = cx - ink.x - ink.width / 2.0;
  double y = cy - ink.y - ink.height / 2.0;
  double scale = size / look.size;
  cairo_save(cr);
  cairo_new_path(cr);
  if (look.shadow.a > 0) {
    Shadow(
        [&](cairo_t* mask) {
          cairo_move_to(mask, x, y);
          pango_cairo_layout_path(mask, layout);
          if (look.outline_width > 0) {
            cairo_set_line_width(mask, look.outline_width * 2 * scale);
            cairo_set_line_join(mask, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(mask);
          }
          cairo_fill(mask);
        },
        0, look.shadow_offset, look.shadow_offset * 1.5, look.shadow);
  }
  cairo_move_to(cr, x, y);
  pango_cairo_layout_path(cr, layout);
  if (look.outline_width > 0 && look.outline.a > 0) {
    SetSource(cr, look.outline);
    // Half of a stroke falls inside the letters and is covered by the fill painted next, so twice
    // the width leaves the full outline showing.
    cairo_set_line_width(cr, look.outline_width * 2 * scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  if (look.fill_bottom.a > 0) {
    FillVertical(look.fill, look.fill_bottom, y + ink.y, y + ink.y + ink.height);
  } else {
    Fill(look.fill);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
  g_object_unref(layout);
}

void Canvas::Emoji(const std::string& emoji, double cx, double cy, double size) {
  cairo_t* cr = cr_.get();
  TextLook look;
  look.font = "Noto Color Emoji";
  look.bold = false;
  look.size = 100;
  PangoLayout* layout = MakeLayout(cr, emoji, look, look.size);
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout, &ink, nullptr);
  // The longer side of the ink is brought to `size`: ink of 120x110 at size 60 is scaled by 0.5.
  // Empty ink keeps scale 1, avoiding a division by zero.
  double scale = ink.height > 0 ? size / std::max(ink.height, ink.width) : 1;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  cairo_move_to(cr, -ink.x - ink.width / 2.0, -ink.y - ink.height / 2.0);
  // Showing the layout keeps the glyphs' own colours, which a filled text path would lose.
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}

}  // namespace paint
