// The emblems of the pack's hand: the small pictures drawn on medallions, buttons and cards, and the coin they share.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "figure.h"
#include "look.h"

namespace paint {
namespace {

// The first emblems of the pack: false when `emblem` is none of them.
bool HouseEmblem(Canvas& on, const Palette& palette, const std::string& emblem, double cx, double cy, double e) {
  // Each branch below works in pixels relative to (cx, cy), with sizes given as fractions of e.
  // The fills and strokes leave the current path in place, so each shape ends with cairo_new_path;
  // without it the next shape would be joined to the one before and painted again with it.
  Canvas* canvas = &on;
  cairo_t* cr = canvas->cr();
  if (emblem == "calendar") {
    const double pw = e * 0.8;
    const double ph = e * 0.82;
    const double x = cx - pw / 2;
    // The page sits 0.04 e low to make room for the binding rings, which rise 0.07 e above it.
    // With e = 100 the page runs from 37 above the centre to 45 below, and the rings reach 44
    // above, so the whole picture stays nearly centred.
    const double y = cy - ph / 2 + e * 0.04;
    canvas->Shadow(
        [&](cairo_t* c) {
          RoundedRectPath(c, x, y, pw, ph, e * 0.08);
          cairo_fill(c);
        },
        0, e * 0.03, e * 0.04, palette["shade"]);
    canvas->RoundedRect(x, y, pw, ph, e * 0.08);
    canvas->FillVertical(palette["mist"], palette["ivory_dark"], y, y + ph);
    cairo_new_path(cr);
    // The red head of the page, with the two rings that bind it.
    cairo_save(cr);
    // The head is a plain rectangle, so it is clipped to the page's rounded outline; otherwise its
    // square corners would stick out at the top. cairo_clip consumes the path, and the restore
    // below lifts the clip again before the rings, which reach outside the page, are drawn.
    canvas->RoundedRect(x, y, pw, ph, e * 0.08);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, pw, ph * 0.3);
    canvas->FillVertical(palette["lacquer_light"], palette["lacquer"], y, y + ph * 0.3);
    cairo_new_path(cr);
    cairo_restore(cr);
    for (const int s : {-1, 1}) {
      canvas->RoundedRect(cx + s * pw * 0.25 - e * 0.035, y - e * 0.07, e * 0.07, e * 0.16, e * 0.035);
      canvas->FillVertical(palette["gold_light"], palette["gold_dark"], y - e * 0.07, y + e * 0.09);
      cairo_new_path(cr);
    }
    TextLook head;
    head.size = e * 0.15;
    head.fill = palette["mist"];
    canvas->Text("每日", cx, y + ph * 0.16, pw * 0.9, head);
    TextLook day;
    day.size = e * 0.34;
    day.fill = palette["lacquer"];
    canvas->Text("签", cx, y + ph * 0.64, pw * 0.9, day);
  } else if (emblem == "crown") {
    const double cw = e * 0.86;
    const double ch = e * 0.56;
    DrawCrown(*canvas, palette, cx, cy - ch * 0.6, cw, ch, palette["lacquer_light"]);
    // The band covers 0.32 to 0.54 of ch below the centre, and the three stones sit at 0.43, the
    // middle of it. Move the band and the stones together. The middle stone is told apart by
    // comparing with a literal 0.0, so the exact test holds.
    canvas->RoundedRect(cx - cw * 0.47, cy + ch * 0.32, cw * 0.94, ch * 0.22, ch * 0.08);
    canvas->FillVertical(palette["gold"], palette["gold_dark"], cy + ch * 0.32, cy + ch * 0.54);
    cairo_new_path(cr);
    for (const double x : {-0.28, 0.0, 0.28}) {
      cairo_arc(cr, cx + x * cw, cy + ch * 0.43, ch * 0.06, 0, 2 * M_PI);
      canvas->Fill(x == 0 ? palette["jade_light"] : palette["lacquer_light"]);
      cairo_new_path(cr);
    }
  } else if (emblem == "moneybag") {
    // A pear-shaped cloth bag, tied at the neck with a red cord, lettered with gold.
    const auto bag = [&](cairo_t* c) {
      cairo_move_to(c, cx - e * 0.12, cy - e * 0.26);
      cairo_curve_to(c, cx - e * 0.46, cy - e * 0.06, cx - e * 0.48, cy + e * 0.42, cx, cy + e * 0.42);
      cairo_curve_to(c, cx + e * 0.48, cy + e * 0.42, cx + e * 0.46, cy - e * 0.06, cx + e * 0.12, cy - e * 0.26);
      cairo_close_path(c);
    };
    canvas->Shadow(
        [&](cairo_t* c) {
          bag(c);
          cairo_fill(c);
        },
        0, e * 0.03, e * 0.04, palette["shade"]);
    bag(cr);
    canvas->FillRadial(palette["gold_light"], palette["gold_dark"], cx - e * 0.12, cy, e * 0.55);
    cairo_new_path(cr);
    // The gathered top above the cord.
    cairo_move_to(cr, cx - e * 0.12, cy - e * 0.26);
    cairo_curve_to(cr, cx - e * 0.26, cy - e * 0.42, cx - e * 0.16, cy - e * 0.46, cx, cy - e * 0.36);
    cairo_curve_to(cr, cx + e * 0.16, cy - e * 0.46, cx + e * 0.26, cy - e * 0.42, cx + e * 0.12, cy - e * 0.26);
    cairo_close_path(cr);
    canvas->Fill(palette["gold"]);
    cairo_new_path(cr);
    // The cord is painted after both cloth shapes and spans 0.30 e to 0.23 e above the centre, so
    // it hides the seam at 0.26 e where the bag and its gathered top meet.
    canvas->RoundedRect(cx - e * 0.16, cy - e * 0.3, e * 0.32, e * 0.07, e * 0.035);
    canvas->Fill(palette["lacquer"]);
    cairo_new_path(cr);
    TextLook glyph;
    glyph.size = e * 0.36;
    glyph.fill = palette["lacquer"];
    canvas->Text("金", cx, cy + e * 0.12, e * 0.6, glyph);
  } else if (emblem == "tile") {
    // A standing mahjong tile: the ivory face on its jade back, the red centre character cut in it.
    const double tw = e * 0.62;
    const double th = e * 0.84;
    const double x = cx - tw / 2;
    const double y = cy - th / 2;
    // The jade back is laid first and taller than the ivory face: with e = 100 the plaque is 92
    // high and the face about 77, both from the same top edge, which leaves a jade strip of about
    // 15 showing below the face.
    Plaque(*canvas, x, y, tw, th + e * 0.08, e * 0.08, palette["jade"], palette, false, 0);
    canvas->RoundedRect(x, y, tw, th * 0.92, e * 0.08);
    canvas->FillVertical(palette["mist"], palette["ivory_dark"], y, y + th);
    cairo_new_path(cr);
    TextLook glyph;
    glyph.size = e * 0.5;
    glyph.fill = palette["lacquer"];
    canvas->Text("中", cx, cy - th * 0.04, tw * 0.9, glyph);
  } else if (emblem == "gift") {
    // A lacquer box tied with a gold ribbon and its bow.
    const double bw = e * 0.78;
    const double bh = e * 0.56;
    const double x = cx - bw / 2;
    const double y = cy - bh / 2 + e * 0.12;
    Plaque(*canvas, x, y, bw, bh, e * 0.05, palette["lacquer"], palette, false, 0);
    // The lid overhangs the box by 0.04 e on each side and starts a little above it. It must come
    // before the upright ribbon, which starts at the lid's top and runs down over it to the foot
    // of the box.
    canvas->RoundedRect(x - e * 0.04, y - e * 0.02, bw + e * 0.08, e * 0.16, e * 0.04);
    canvas->FillVertical(palette["lacquer_light"], palette["lacquer"], y - e * 0.02, y + e * 0.14);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - e * 0.07, y - e * 0.02, e * 0.14, bh + e * 0.02);
    canvas->FillVertical(palette["gold_light"], palette["gold_dark"], y, y + bh);
    cairo_new_path(cr);
    for (const int side_sign : {-1, 1}) {
      // A loop of the bow is a single curve that leaves the knot and returns to the same point;
      // the two control points, mirrored by side_sign, pull it out into a teardrop.
      cairo_move_to(cr, cx, y - e * 0.02);
      cairo_curve_to(cr, cx + side_sign * e * 0.1, y - e * 0.3, cx + side_sign * e * 0.32, y - e * 0.22, cx,
                     y - e * 0.02);
      canvas->FillVertical(palette["gold_light"], palette["gold"], y - e * 0.26, y);
      cairo_new_path(cr);
    }
  } else if (emblem == "lantern") {
    // A red paper lantern with gold caps and a tassel.
    const double lw = e * 0.66;
    const double lh = e * 0.6;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, lw / 2, lh / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path keeps its shape after the restore, because cairo transforms points as they are
    // added. Restoring before painting lets the gradient be given in picture pixels and, for the
    // ribs below, keeps the line equally thick all round instead of stretching it with the
    // ellipse.
    cairo_restore(cr);
    canvas->FillRadial(palette["lacquer_light"], palette["lacquer_dark"], cx - lw * 0.15, cy - lh * 0.2, lw * 0.7);
    cairo_new_path(cr);
    for (const double k : {-0.5, 0.0, 0.5}) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, std::max(0.01, lw / 2 * (1 - std::abs(k))), lh / 2);
      cairo_arc(cr, 0, 0, 1, -M_PI / 2, M_PI / 2);
      cairo_restore(cr);
      canvas->Stroke(palette["lacquer_dark"], std::max(1.0, e * 0.015));
      cairo_new_path(cr);
    }
    for (const int sign : {-1, 1}) {
      // Both caps lie outside the body: the lower one starts at its bottom edge, while the upper
      // one is moved up by its own height of 0.08 e to end at the top edge. With e = 100 the lower
      // cap covers 30 to 38 below the centre, and the tassel hangs on from 38.
      const double capY = cy + sign * lh / 2 - (sign > 0 ? 0 : e * 0.08);
      canvas->RoundedRect(cx - lw * 0.22, capY, lw * 0.44, e * 0.08, e * 0.02);
      canvas->FillVertical(palette["gold_light"], palette["gold_dark"], capY, capY + e * 0.08);
      cairo_new_path(cr);
    }
    cairo_rectangle(cr, cx - e * 0.02, cy + lh / 2 + e * 0.08, e * 0.04, e * 0.12);
    canvas->Fill(palette["gold"]);
    cairo_new_path(cr);
  } else if (emblem == "book") {
    // An open book of rules: two ivory pages on a jade cover, lines of writing on each.
    const double bw = e * 0.86;
    const double bh = e * 0.56;
    const double x = cx - bw / 2;
    const double y = cy - bh / 2;
    canvas->RoundedRect(x - e * 0.03, y + e * 0.03, bw + e * 0.06, bh + e * 0.04, e * 0.04);
    canvas->Fill(palette["jade_dark"]);
    cairo_new_path(cr);
    for (const int sign : {-1, 1}) {
      // Each page is built from its left edge px: the outer edge for the left page, the spine for
      // the right. The sign tests lower the outer top corner by 0.04 e on either page, so both
      // rise towards the spine.
      const double px = sign < 0 ? x : cx;
      cairo_move_to(cr, px, y + (sign < 0 ? e * 0.04 : 0));
      cairo_curve_to(cr, px + bw * 0.2, y - e * 0.04, px + bw * 0.3, y, px + bw / 2, y + (sign < 0 ? 0 : e * 0.04));
      cairo_line_to(cr, px + bw / 2, y + bh);
      cairo_line_to(cr, px, y + bh);
      cairo_close_path(cr);
      canvas->FillVertical(palette["mist"], palette["ivory_dark"], y, y + bh);
      cairo_new_path(cr);
      for (int row = 1; row <= 4; ++row) {
        // The four lines fall at 0.33, 0.51, 0.69 and 0.87 of the page height. A fifth row would
        // land at 1.05, below the page.
        const double ly = y + bh * (0.15 + 0.18 * row);
        cairo_move_to(cr, px + bw * 0.08, ly);
        cairo_line_to(cr, px + bw * 0.42, ly);
        canvas->Stroke(palette["muted"], std::max(1.0, e * 0.02));
        cairo_new_path(cr);
      }
    }
    cairo_move_to(cr, cx, y);
    cairo_line_to(cr, cx, y + bh);
    canvas->Stroke(palette["wood"], std::max(1.0, e * 0.02));
    cairo_new_path(cr);
  } else {
    // Nothing has been drawn when this is reached. DrawEmblem takes the false as the sign that the
    // name is unknown and reports it.
    return false;
  }
  return true;
}

// Where an emblem is drawn: laid out on a square of 100 units centred on (cx, cy), `e` pixels across, so that
// every emblem keeps its proportions from a 26-pixel icon to a 240-pixel picture.
struct Pen {
  // The canvas and palette are held by reference, so a Pen must not outlive them. In this file
  // pens are made for the length of a drawing call, and a second pen with another centre and size
  // is how a picture places a smaller one inside itself, as OpenEnvelope does with its coins.
  Canvas& canvas;
  const Palette& palette;
  double cx;
  double cy;
  double e;

  cairo_t* cr() const { return canvas.cr(); }
  // X and Y turn a position in units into pixels, measured from the centre with y growing
  // downwards; U turns a length and adds no centre. With e = 240, U(25) is 60 and X(25) is cx +
  // 60. Using U for a position would leave out the centre.
  double X(double units) const { return cx + units * e / 100; }
  double Y(double units) const { return cy + units * e / 100; }
  double U(double units) const { return units * e / 100; }
  Color operator[](const char* name) const { return palette[name]; }
  // The dark line round every shape of the hand, never thinner than a pixel.
  double Line(double units = 2.4) const { return std::max(1.0, U(units)); }
};

// Adds an ellipse to the path by drawing a unit circle under a stretched matrix, in pixels rather
// than units. The floor of 0.01 keeps the matrix invertible, since a zero scale would put the
// cairo context into an error state. Start with no current point, or cairo_arc joins that point to
// the ellipse with a line.
void EllipsePath(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, std::max(0.01, rx), std::max(0.01, ry));
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// The soft drop under a shape, as every raised thing of the pack has.
void Drop(const Pen& p, const std::function<void(cairo_t*)>& path) {
  // The shadow is drawn apart from the picture, so it takes the picture's turn and scale along.
  cairo_matrix_t matrix;
  cairo_get_matrix(p.cr(), &matrix);
  // The path function must build its whole outline on the context it is given, not on p.cr();
  // otherwise the shadow would get no shape and the picture's own path would collect a stray one.
  // This is why the outlines passed here take a cairo_t* of their own.
  p.canvas.Shadow(
      [&](cairo_t* c) {
        cairo_transform(c, &matrix);
        path(c);
        cairo_fill(c);
      },
      0, p.U(3), p.U(4), p["shade"]);
}

// Fills the path with a light from the upper left, outlines it in `rim` and clears it.
void Shade(const Pen& p, const Color& body, const Color& rim, double lx = -15, double ly = -20, double reach = 70) {
  // lx, ly and reach are in units from the pen's centre, not the shape's, so a small shape away
  // from the middle has to pass its own light. The bird's head, of radius 11 at (24, -22), is lit
  // from (20, -26) with a reach of 14; the defaults would light it from far outside.
  p.canvas.FillRadial(body.Lighter(0.35), body.Darker(0.3), p.X(lx), p.Y(ly), p.U(reach));
  p.canvas.Stroke(rim, p.Line());
  cairo_new_path(p.cr());
}

// Adds a closed polygon, its points in the pen's units, to the path of the given context. The
// context is separate from the pen so that the function can serve inside a path function for Drop.
// It neither clears nor paints, so several polygons can gather in one path and be painted
// together. An empty list adds nothing.
void Polygon(cairo_t* cr, const Pen& p, std::initializer_list<std::pair<double, double>> points) {
  bool first = true;
  for (const auto& [x, y] : points) {
    if (first) {
      cairo_move_to(cr, p.X(x), p.Y(y));
      first = false;
    } else {
      cairo_line_to(cr, p.X(x), p.Y(y));
    }
  }
  cairo_close_path(cr);
}

// The same polygon on the picture's own context, for shapes that need no second outline for a
// shadow.
void Polygon(const Pen& p, std::initializer_list<std::pair<double, double>> points) {
  Polygon(p.cr(), p, points);
}

// A five-pointed star `size` across centred on (x, y).
void Star(const Pen& p, double x, double y, double size, const Color& color) {
  // x, y and size are pixels here, already converted by the caller with X, Y and U, because they
  // become the centre and extent of a new pen. The points are then read as units of that smaller
  // square: a star of size 50 has its top point 25 pixels above y.
  const Pen star{p.canvas, p.palette, x, y, size};
  Polygon(star,
          {{0, -50}, {12, -16}, {48, -16}, {19, 6}, {30, 40}, {0, 19}, {-30, 40}, {-19, 6}, {-48, -16}, {-12, -16}});
  p.canvas.Fill(color);
  cairo_new_path(p.cr());
}

// The coin emblem is the shared coin seen face on. Its radius of 46 units leaves a margin of 4
// units in the square for the rim line and the shadow.
void Coin(const Pen& p) {
  DrawCoin(p.canvas, p.palette, p.cx, p.cy, p.U(46), 1, p["gold"]);
}

// A microphone: a round grille on a gold band, held in a cradle on a short stand.
void Microphone(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto head = [&](cairo_t* c) { RoundedRectPath(c, p.X(-15), p.Y(-46), p.U(30), p.U(50), p.U(15)); };
  Drop(p, head);
  head(cr);
  Shade(p, p["slate_light"], p["ink"], -8, -36, 40);
  // The wires lie at -36, -28.5, -21, -13.5 and -6. The step of 7.5 is exact in binary, so the
  // last one is reached without rounding trouble. The gold band, drawn next from -10 to -2, covers
  // the wire at -6.
  for (double y = -36; y <= -6; y += 7.5) {
    cairo_move_to(cr, p.X(-12), p.Y(y));
    cairo_line_to(cr, p.X(12), p.Y(y));
  }
  p.canvas.Stroke(p["slate"].Darker(0.2), p.Line(1.6));
  cairo_new_path(cr);
  cairo_rectangle(cr, p.X(-16), p.Y(-10), p.U(32), p.U(8));
  p.canvas.FillVertical(p["gold_light"], p["gold_dark"], p.Y(-10), p.Y(-2));
  p.canvas.Stroke(p["ink"], p.Line(1.6));
  cairo_new_path(cr);
  cairo_move_to(cr, p.X(-25), p.Y(-18));
  cairo_curve_to(cr, p.X(-25), p.Y(18), p.X(25), p.Y(18), p.X(25), p.Y(-18));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // One path is stroked twice, first wide in ink and then narrower in gold. What remains of the
  // ink is an outline of (9 - 5) / 2 = 2 units on each side. The order matters, as the wide stroke
  // would hide the narrow one.
  p.canvas.Stroke(p["ink"], p.Line(9));
  p.canvas.Stroke(p["gold"], p.Line(5));
  cairo_new_path(cr);
  cairo_move_to(cr, p.X(0), p.Y(12));
  cairo_line_to(cr, p.X(0), p.Y(34));
  p.canvas.Stroke(p["ink"], p.Line(9));
  p.canvas.Stroke(p["gold"], p.Line(5));
  cairo_new_path(cr);
  // The line cap belongs to the context and is not cleared with the path, so it is set back to
  // cairo's default here. Strokes drawn later would otherwise get round ends.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  RoundedRectPath(cr, p.X(-20), p.Y(32), p.U(40), p.U(10), p.U(5));
  p.canvas.FillVertical(p["gold_light"], p["gold_dark"], p.Y(32), p.Y(42));
  p.canvas.Stroke(p["ink"], p.Line(1.8));
  cairo_new_path(cr);
}

// A cog of eight teeth with a hole through its hub.
void Gear(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto cog = [&](cairo_t* c) {
    const int teeth = 8;
    // Each tooth takes four points, so there are 32 at steps of 11.25 degrees. Points 1 and 2 of
    // each four lie on the outer radius and points 3 and 0 on the root circle. The half step back
    // centres the pattern: the first tooth's top runs from 5.6 to 16.9 degrees.
    for (int i = 0; i < teeth * 4; ++i) {
      const double a = (i - 0.5) * M_PI / (teeth * 2);
      const double r = (i % 4 == 1 || i % 4 == 2) ? p.U(47) : p.U(36);
      const double x = p.cx + std::cos(a) * r;
      const double y = p.cy + std::sin(a) * r;
      if (i == 0) {
        cairo_move_to(c, x, y);
      } else {
        cairo_line_to(c, x, y);
      }
    }
    cairo_close_path(c);
    cairo_new_sub_path(c);
    // The hub is traced against the direction of the teeth. Under cairo's default winding rule the
    // two turns cancel there, which leaves a real hole that what lies behind shows through. An
    // ordinary cairo_arc would fill the hub in.
    cairo_arc_negative(c, p.cx, p.cy, p.U(14), 2 * M_PI, 0);
  };
  Drop(p, cog);
  cog(cr);
  Shade(p, p["ivory"], p["ink"]);
  cairo_arc(cr, p.cx, p.cy, p.U(25), 0, 2 * M_PI);
  p.canvas.Stroke(p["ivory_dark"].Darker(0.2), p.Line(2));
  cairo_new_path(cr);
}

// A wooden door standing open in its frame, the light of the room beyond falling through.
void Door(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto frame = [&](cairo_t* c) { cairo_rectangle(c, p.X(-30), p.Y(-44), p.U(60), p.U(88)); };
  Drop(p, frame);
  frame(cr);
  p.canvas.FillVertical(p["wood_dark"], p["wood_dark"].Darker(0.2), p.Y(-44), p.Y(44));
  p.canvas.Stroke(p["ink"], p.Line());
  cairo_new_path(cr);
  // The lit opening runs down to the frame's bottom edge at 44 and leaves 7 units of frame at the
  // top and sides. The leaf drawn after it starts from the same left edge, -37 to 44, so the hinge
  // lines up, while its free edge is 95 units tall against 81.
  cairo_rectangle(cr, p.X(-23), p.Y(-37), p.U(46), p.U(81));
  p.canvas.FillVertical(p["gold_light"], p["gold"], p.Y(-37), p.Y(44));
  cairo_new_path(cr);
  // The leaf turns on its left hinge, its far edge nearer and so taller.
  Polygon(p, {{-23, -37}, {8, -45}, {8, 50}, {-23, 44}});
  p.canvas.FillVertical(p["wood_light"], p["wood"], p.Y(-45), p.Y(50));
  p.canvas.Stroke(p["ink"], p.Line());
  cairo_new_path(cr);
  // The two panels are gathered into one path and stroked together. Their top and bottom edges
  // slant with the leaf so that they follow its perspective; if the leaf's corners move, these
  // points must move too.
  Polygon(p, {{-17, -30}, {2, -35}, {2, -2}, {-17, 0}});
  Polygon(p, {{-17, 8}, {2, 7}, {2, 40}, {-17, 37}});
  p.canvas.Stroke(p["wood_dark"], p.Line(1.8));
  cairo_new_path(cr);
  cairo_arc(cr, p.X(-1), p.Y(3), p.U(3.5), 0, 2 * M_PI);
  p.canvas.Fill(p["gold_light"]);
  p.canvas.Stroke(p["gold_dark"], p.Line(1));
  cairo_new_path(cr);
}

// A speech bubble with its tail at the lower left and three dots of talk.
void Chat(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto bubble = [&](cairo_t* c) {
    // Body and tail are two closed outlines in one path, the tail's upper corners lying above the
    // body's lower edge at 24. The stroke follows both outlines in full, so lines also appear
    // inside the bubble where they overlap, which the patch further down covers.
    RoundedRectPath(c, p.X(-44), p.Y(-36), p.U(88), p.U(60), p.U(22));
    cairo_new_sub_path(c);
    cairo_move_to(c, p.X(-26), p.Y(18));
    cairo_line_to(c, p.X(-34), p.Y(40));
    cairo_line_to(c, p.X(-6), p.Y(20));
    cairo_close_path(c);
  };
  Drop(p, bubble);
  bubble(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  p.canvas.FillVertical(p["mist"], p["ivory_dark"], p.Y(-36), p.Y(40));
  p.canvas.Stroke(p["ink"], p.Line());
  cairo_new_path(cr);
  // The join of tail and body, painted over so the bubble reads as one shape.
  cairo_rectangle(cr, p.X(-26) + p.Line(), p.Y(14), p.U(19), p.U(8));
  p.canvas.FillVertical(p["ivory_dark"], p["ivory_dark"], p.Y(14), p.Y(22));
  cairo_new_path(cr);
  // The dots are centred at -6, the middle of the bubble's body, which runs from -36 to 24; the
  // tail is left out of that reckoning.
  for (const double x : {-20.0, 0.0, 20.0}) {
    cairo_arc(cr, p.X(x), p.Y(-6), p.U(6.5), 0, 2 * M_PI);
    p.canvas.Fill(p["jade_dark"]);
    cairo_new_path(cr);
  }
}

// A red envelope with its flap down and a gold seal bearing 福.
void Envelope(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto body = [&](cairo_t* c) { RoundedRectPath(c, p.X(-31), p.Y(-44), p.U(62), p.U(88), p.U(6)); };
  Drop(p, body);
  body(cr);
  p.canvas.FillVertical(p["lacquer_light"], p["lacquer"], p.Y(-44), p.Y(44));
  p.canvas.Stroke(p["lacquer_dark"], p.Line());
  cairo_new_path(cr);
  cairo_move_to(cr, p.X(-31), p.Y(-38));
  cairo_curve_to(cr, p.X(-20), p.Y(-6), p.X(20), p.Y(-6), p.X(31), p.Y(-38));
  cairo_line_to(cr, p.X(31), p.Y(-44) + p.U(6));
  cairo_arc(cr, p.X(25), p.Y(-38), p.U(6), -M_PI / 2, 0);
  cairo_line_to(cr, p.X(-25), p.Y(-44));
  cairo_arc(cr, p.X(-25), p.Y(-38), p.U(6), M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
  p.canvas.FillVertical(p["lacquer"], p["lacquer_dark"], p.Y(-44), p.Y(-14));
  cairo_new_path(cr);
  // The seal sits on the lowest point of the flap. The flap's curve runs between two ends at -38
  // with both control points at -6, so its middle lies at (-38 - 18 - 18 - 38) / 8 = -14, the
  // height used here and for the character.
  cairo_arc(cr, p.cx, p.Y(-14), p.U(13), 0, 2 * M_PI);
  p.canvas.FillRadial(p["gold_light"], p["gold_dark"], p.X(-4), p.Y(-18), p.U(16));
  p.canvas.Stroke(p["gold_dark"].Darker(0.3), p.Line(1.5));
  cairo_new_path(cr);
  // The character is 16 units tall, which is 6.4 pixels when e is 40. Below that it would be too
  // small to read, so the seal stays blank.
  if (p.e >= 40) {
    TextLook look;
    look.size = p.U(16);
    look.fill = p["lacquer_dark"];
    p.canvas.Text("福", p.cx, p.Y(-14), p.U(20), look);
  }
  cairo_rectangle(cr, p.X(-22), p.Y(24), p.U(44), p.U(4));
  p.canvas.Fill(p["gold"].WithAlpha(0.8));
  cairo_new_path(cr);
}

// A red envelope torn open, gold coins rising out of it.
void OpenEnvelope(const Pen& p) {
  cairo_t* cr = p.cr();
  Polygon(p, {{-30, -10}, {0, -44}, {30, -10}});
  p.canvas.FillVertical(p["lacquer_dark"], p["lacquer"], p.Y(-44), p.Y(-10));
  p.canvas.Stroke(p["lacquer_dark"].Darker(0.3), p.Line(1.6));
  cairo_new_path(cr);
  // The coins are painted between the back flap and the front of the envelope, and that order
  // makes them seem to rise out of it. The first has a radius of 0.46 * 32 = 14.7 units round -22,
  // so it reaches down to about -7, and the front, which starts at -10, covers its foot.
  const Pen small{p.canvas, p.palette, p.X(-10), p.Y(-22), p.U(32)};
  Coin(small);
  const Pen other{p.canvas, p.palette, p.X(12), p.Y(-12), p.U(30)};
  Coin(other);
  const auto body = [&](cairo_t* c) { RoundedRectPath(c, p.X(-32), p.Y(-10), p.U(64), p.U(54), p.U(6)); };
  Drop(p, body);
  body(cr);
  p.canvas.FillVertical(p["lacquer_light"], p["lacquer"], p.Y(-10), p.Y(44));
  p.canvas.Stroke(p["lacquer_dark"], p.Line());
  cairo_new_path(cr);
  cairo_arc(cr, p.cx, p.Y(16), p.U(11), 0, 2 * M_PI);
  p.canvas.FillRadial(p["gold_light"], p["gold_dark"], p.X(-4), p.Y(12), p.U(14));
  cairo_new_path(cr);
  // Just the first entry names its type; the bare braces after it take the same one. The numbers
  // in that first entry therefore need their decimal points, since they settle that all three
  // fields are doubles.
  for (const auto& [x, y, r] : {std::tuple{-40.0, -36.0, 4.0}, {38.0, -30.0, 3.0}, {42.0, 4.0, 2.5}}) {
    cairo_arc(cr, p.X(x), p.Y(y), p.U(r), 0, 2 * M_PI);
    p.canvas.Fill(p["gold_light"]);
    cairo_new_path(cr);
  }
}

// A cut gem seen from the side: a table and crown over a pointed pavilion, each facet lit its own way.
void Gem(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto outline = [&](cairo_t* c) { Polygon(c, p, {{-24, -34}, {24, -34}, {44, -12}, {0, 40}, {-44, -12}}); };
  Drop(p, outline);
  const Color blue = p["sea_light"];
  struct Facet {
    std::initializer_list<std::pair<double, double>> points;
    double light;
  };
  // Three facets make the crown above y = -12 and three the pavilion below it. Neighbours share
  // their corner points and together they cover the whole outline, so the gem needs no fill
  // beneath. To move a corner, change it in each facet that uses it and in the outline.
  const Facet facets[] = {
      {{{-24, -34}, {-10, -12}, {-44, -12}}, 0.45}, {{{-24, -34}, {24, -34}, {10, -12}, {-10, -12}}, 0.7},
      {{{24, -34}, {44, -12}, {10, -12}}, 0.1},     {{{-44, -12}, {-10, -12}, {0, 40}}, 0.25},
      {{{-10, -12}, {10, -12}, {0, 40}}, 0.55},     {{{10, -12}, {44, -12}, {0, 40}}, -0.25},
  };
  for (const Facet& facet : facets) {
    Polygon(p, facet.points);
    // The sign of light chooses the direction: 0.7 lightens the table strongly, while -0.25 on the
    // lower right facet becomes Darker(0.25). The minus is needed because the amount is handed on
    // as a positive number.
    p.canvas.Fill(facet.light >= 0 ? blue.Lighter(facet.light) : blue.Darker(-facet.light));
    p.canvas.Stroke(p["sea"].Darker(0.2), p.Line(1.2));
    cairo_new_path(cr);
  }
  outline(cr);
  p.canvas.Stroke(p["sea_dark"], p.Line());
  cairo_new_path(cr);
  cairo_arc(cr, p.X(-12), p.Y(-26), p.U(3), 0, 2 * M_PI);
  p.canvas.Fill(p["mist"]);
  cairo_new_path(cr);
}

// A gold cup with two handles on a wooden plinth.
void Trophy(const Pen& p) {
  cairo_t* cr = p.cr();
  for (const int s : {-1, 1}) {
    // The handles come before the cup so that its body hides their inner ends. Multiplying x by s
    // mirrors the same curve to the other side, and the two strokes leave a dark edge of 1.75
    // units round the gold.
    cairo_move_to(cr, p.X(s * 24), p.Y(-30));
    cairo_curve_to(cr, p.X(s * 46), p.Y(-32), p.X(s * 44), p.Y(0), p.X(s * 16), p.Y(2));
    p.canvas.Stroke(p["gold_dark"].Darker(0.3), p.Line(8));
    p.canvas.Stroke(p["gold"], p.Line(4.5));
    cairo_new_path(cr);
  }
  const auto cup = [&](cairo_t* c) {
    cairo_move_to(c, p.X(-28), p.Y(-40));
    cairo_line_to(c, p.X(28), p.Y(-40));
    cairo_curve_to(c, p.X(28), p.Y(-4), p.X(14), p.Y(8), p.X(5), p.Y(10));
    cairo_line_to(c, p.X(6), p.Y(24));
    cairo_line_to(c, p.X(-6), p.Y(24));
    cairo_line_to(c, p.X(-5), p.Y(10));
    cairo_curve_to(c, p.X(-14), p.Y(8), p.X(-28), p.Y(-4), p.X(-28), p.Y(-40));
    cairo_close_path(c);
  };
  Drop(p, cup);
  cup(cr);
  p.canvas.FillRadial(p["gold_light"], p["gold_dark"], p.X(-10), p.Y(-28), p.U(44));
  p.canvas.Stroke(p["gold_dark"].Darker(0.35), p.Line());
  cairo_new_path(cr);
  // The mouth is a flat ellipse as wide as the cup's top edge, centred on it at -40. It covers the
  // straight line that closes the cup's outline, which makes the cup look open and seen from
  // slightly above.
  EllipsePath(cr, p.cx, p.Y(-40), p.U(28), p.U(5));
  p.canvas.Fill(p["gold_dark"]);
  p.canvas.Stroke(p["gold_dark"].Darker(0.35), p.Line(1.6));
  cairo_new_path(cr);
  Star(p, p.cx, p.Y(-16), p.U(22), p["lacquer"]);
  RoundedRectPath(cr, p.X(-24), p.Y(24), p.U(48), p.U(20), p.U(3));
  p.canvas.FillVertical(p["wood_light"], p["wood_dark"], p.Y(24), p.Y(44));
  p.canvas.Stroke(p["ink"], p.Line(1.8));
  cairo_new_path(cr);
  cairo_rectangle(cr, p.X(-12), p.Y(30), p.U(24), p.U(8));
  p.canvas.Fill(p["gold"]);
  cairo_new_path(cr);
}

// A ticket with a notch in each end and a torn-off stub behind a perforation, a star on its face.
void TicketShape(const Pen& p, const Color& body, const Color& mark) {
  cairo_t* cr = p.cr();
  const auto ticket = [&](cairo_t* c) {
    cairo_move_to(c, p.X(-46), p.Y(-28));
    cairo_line_to(c, p.X(46), p.Y(-28));
    // The arcs run in the negative direction, which takes them through the inside of the ticket
    // and cuts the notches. With cairo_arc and the same angles they would bulge outwards. The
    // right side is walked downwards and the left side upwards, so the arc's ends meet the edges
    // at y = -9 and 9.
    cairo_arc_negative(c, p.X(46), p.Y(0), p.U(9), -M_PI / 2, M_PI / 2);
    cairo_line_to(c, p.X(46), p.Y(28));
    cairo_line_to(c, p.X(-46), p.Y(28));
    cairo_arc_negative(c, p.X(-46), p.Y(0), p.U(9), M_PI / 2, 1.5 * M_PI);
    cairo_close_path(c);
  };
  Drop(p, ticket);
  ticket(cr);
  p.canvas.FillVertical(body.Lighter(0.3), body.Darker(0.15), p.Y(-28), p.Y(28));
  p.canvas.Stroke(body.Darker(0.5), p.Line());
  cairo_new_path(cr);
  // Dashes and gaps of 4 units each divide the 48-unit line into six dashes. The pattern stays on
  // the context until cleared, so it is switched off after the stroke; otherwise the frame drawn
  // next would be dashed too.
  const double dash[] = {p.U(4), p.U(4)};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, p.X(18), p.Y(-24));
  cairo_line_to(cr, p.X(18), p.Y(24));
  p.canvas.Stroke(body.Darker(0.5), p.Line(2));
  cairo_new_path(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  RoundedRectPath(cr, p.X(-36), p.Y(-19), p.U(46), p.U(38), p.U(4));
  p.canvas.Stroke(mark.WithAlpha(0.8), p.Line(1.4));
  cairo_new_path(cr);
  // The star stands in the middle of its frame, which runs from -36 to 10, and the dot in the
  // middle of the stub, between the perforation at 18 and the edge at 46. Moving the perforation
  // means moving the dot as well.
  Star(p, p.X(-13), p.cy, p.U(26), mark);
  cairo_arc(cr, p.X(32), p.cy, p.U(6), 0, 2 * M_PI);
  p.canvas.Fill(mark);
  cairo_new_path(cr);
}

// The plain ticket in red with light gold marks. It shares its whole shape with Pass, so a change
// to TicketShape shows in both emblems.
void Ticket(const Pen& p) {
  TicketShape(p, p["lacquer"], p["gold_light"]);
}

// The match pass: the ticket in gold with a red star.
void Pass(const Pen& p) {
  TicketShape(p, p["gold"], p["lacquer"]);
}

// A scallop shell: ribs fanning from its hinge, the two ears beside it.
void Shell(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto fan = [&](cairo_t* c) {
    cairo_move_to(c, p.X(0), p.Y(34));
    cairo_curve_to(c, p.X(-50), p.Y(10), p.X(-40), p.Y(-42), p.X(0), p.Y(-42));
    cairo_curve_to(c, p.X(40), p.Y(-42), p.X(50), p.Y(10), p.X(0), p.Y(34));
    cairo_close_path(c);
  };
  Drop(p, fan);
  // The ears are painted after the shadow and before the fan, so the fan's lower part overlaps
  // their upper edge and they appear to sit behind the hinge.
  Polygon(p, {{-6, 30}, {-18, 42}, {18, 42}, {6, 30}});
  p.canvas.Fill(p["coral"].Darker(0.2));
  cairo_new_path(cr);
  fan(cr);
  p.canvas.FillRadial(p["mist"], p["coral"], p.X(0), p.Y(30), p.U(80));
  p.canvas.Stroke(p["coral"].Darker(0.45), p.Line());
  cairo_new_path(cr);
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, p.X(0), p.Y(32));
    // The ribs spread 11 units apart at the top, and each step away from the middle ends 5 units
    // lower to follow the rounded edge: the middle rib ends at (0, -38), the outermost at (33,
    // -23) and (-33, -23). All seven share one path and one stroke.
    cairo_line_to(cr, p.X(i * 11), p.Y(-38 + std::abs(i) * 5));
  }
  p.canvas.Stroke(p["coral"].Darker(0.35), p.Line(1.6));
  cairo_new_path(cr);
}

// A branch of coral, each stem forking twice, with round tips.
void CoralBranch(cairo_t* cr, const Pen& p, double x, double y, double angle, double length, int depth) {
  // Position and length are in units, and the angle is measured from straight up: 0 grows upwards
  // and a positive angle leans right. The cosine is subtracted because y grows downwards.
  const double tx = x + std::sin(angle) * length;
  const double ty = y - std::cos(angle) * length;
  cairo_move_to(cr, p.X(x), p.Y(y));
  cairo_line_to(cr, p.X(tx), p.Y(ty));
  // The two shoots turn and shrink by different amounts so that the branch does not look mirrored.
  // Each level of depth doubles the newest shoots: depth 2 gives 1 + 2 + 4 = 7 segments, and depth
  // 0 ends the recursion with a single one.
  if (depth > 0) {
    CoralBranch(cr, p, tx, ty, angle - 0.5, length * 0.68, depth - 1);
    CoralBranch(cr, p, tx, ty, angle + 0.45, length * 0.72, depth - 1);
  }
}

// Two stems grow from the line at y = 42, each built by CoralBranch into one shared path. That
// whole path is stroked at 11 units in a dark coral and then at 7 in the plain colour. Doing this
// for the path as a whole, not for each segment, keeps dark lines from crossing the forks.
void Coral(const Pen& p) {
  cairo_t* cr = p.cr();
  // Each segment of CoralBranch starts with its own move, so segments meeting at a fork are not
  // joined by cairo. Round caps fill the gaps there and also give the tips their shape.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const auto& [x, angle, length] : {std::tuple{-8.0, -0.35, 30.0}, {6.0, 0.3, 27.0}}) {
    CoralBranch(cr, p, x, 42, angle, length, 2);
  }
  p.canvas.Stroke(p["coral"].Darker(0.45), p.Line(11));
  p.canvas.Stroke(p["coral"], p.Line(7));
  cairo_new_path(cr);
  for (const auto& [x, angle, length] : {std::tuple{-8.0, -0.35, 30.0}, {6.0, 0.3, 27.0}}) {
    CoralBranch(cr, p, x, 42, angle, length, 2);
  }
  cairo_translate(cr, -p.U(1.2), -p.U(1.2));
  p.canvas.Stroke(p["coral"].Lighter(0.35), p.Line(2.5));
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

// A sea stone, worn round, with a patch of moss and a crack.
void Rock(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto stone = [&](cairo_t* c) {
    cairo_move_to(c, p.X(-44), p.Y(24));
    cairo_curve_to(c, p.X(-50), p.Y(-4), p.X(-30), p.Y(-30), p.X(-4), p.Y(-30));
    cairo_curve_to(c, p.X(26), p.Y(-34), p.X(48), p.Y(-8), p.X(44), p.Y(22));
    cairo_curve_to(c, p.X(30), p.Y(34), p.X(-28), p.Y(36), p.X(-44), p.Y(24));
    cairo_close_path(c);
  };
  Drop(p, stone);
  stone(cr);
  // The rim is taken from the stone's own colour instead of the ink used for many other emblems,
  // and the light falls from the upper left, where the moss lies.
  Shade(p, p["slate"], p["slate"].Darker(0.5), -14, -22, 70);
  EllipsePath(cr, p.X(-16), p.Y(-20), p.U(14), p.U(5));
  p.canvas.Fill(p["kelp"].WithAlpha(0.75));
  cairo_new_path(cr);
  cairo_move_to(cr, p.X(10), p.Y(-26));
  cairo_line_to(cr, p.X(4), p.Y(-8));
  cairo_line_to(cr, p.X(14), p.Y(6));
  p.canvas.Stroke(p["slate"].Darker(0.55), p.Line(1.6));
  cairo_new_path(cr);
}

// Three blades of sea grass swaying from one root.
void Weed(const Pen& p) {
  cairo_t* cr = p.cr();
  for (const auto& [lean, height] : {std::pair{-26.0, 80.0}, {4.0, 92.0}, {28.0, 74.0}}) {
    // A blade goes up one side from (-4, 46) to its tip and comes down the other to (6, 46), so
    // all three share a root 10 units wide. The tip lies at (lean, 46 - height): for the tallest,
    // 46 - 92 = -46. Later blades overlap earlier ones.
    cairo_move_to(cr, p.X(-4), p.Y(46));
    cairo_curve_to(cr, p.X(lean - 20), p.Y(46 - height * 0.4), p.X(lean + 16), p.Y(46 - height * 0.7), p.X(lean),
                   p.Y(46 - height));
    cairo_curve_to(cr, p.X(lean + 24), p.Y(46 - height * 0.7), p.X(lean - 8), p.Y(46 - height * 0.4), p.X(6), p.Y(46));
    cairo_close_path(cr);
    // The gradient starts at the blade's own tip, so a short blade is as light at its top as a
    // tall one.
    p.canvas.FillVertical(p["kelp_light"], p["kelp"], p.Y(46 - height), p.Y(46));
    p.canvas.Stroke(p["kelp"].Darker(0.45), p.Line(1.4));
    cairo_new_path(cr);
  }
}

// The face of a die: ivory, with pips where a player counts them; the one and the four are red, as on the dice
// of the tea house.
void Die(const Pen& p, int pips) {
  cairo_t* cr = p.cr();
  const auto body = [&](cairo_t* c) { RoundedRectPath(c, p.X(-46), p.Y(-46), p.U(92), p.U(92), p.U(18)); };
  Drop(p, body);
  body(cr);
  p.canvas.FillRadial(p["mist"], p["ivory_dark"], p.X(-20), p.Y(-24), p.U(110));
  p.canvas.Stroke(p["wood_dark"], p.Line(2));
  cairo_new_path(cr);
  RoundedRectPath(cr, p.X(-40), p.Y(-40), p.U(80), p.U(80), p.U(14));
  p.canvas.Stroke(p["mist"].WithAlpha(0.8), p.Line(1.5));
  cairo_new_path(cr);
  // One row for each face, giving the pips' places on a grid of three by three whose middle is (0,
  // 0). The grid step is 25 units, so an outer pip of radius 9.5 reaches 34.5 and stays inside the
  // pale line at 40. The table is built on the first call and then kept.
  static const std::vector<std::vector<std::pair<int, int>>> kPips = {
      {{0, 0}},
      {{-1, -1}, {1, 1}},
      {{-1, -1}, {0, 0}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
  };
  const bool red = pips == 1 || pips == 4;
  const double r = pips == 1 ? 15 : 9.5;
  // The row is found with pips - 1 and no check, so pips must be from 1 to 6; other values would
  // read outside the table. The entries in Drawers pass exactly these six.
  for (const auto& [i, j] : kPips[static_cast<std::size_t>(pips - 1)]) {
    const double x = p.X(i * 25);
    const double y = p.Y(j * 25);
    cairo_arc(cr, x, y, p.U(r), 0, 2 * M_PI);
    const Color pip = red ? p["lacquer"] : p["ink"];
    // The dark colour lies at the light's centre, up and to the left, and the lighter one at the
    // far side. This is the reverse of Shade, and it makes the pip look sunk into the face, not
    // raised from it.
    p.canvas.FillRadial(pip.Darker(0.3), pip.Lighter(0.2), x - p.U(r * 0.3), y - p.U(r * 0.3), p.U(r * 1.3));
    cairo_new_path(cr);
  }
}

// A heater shield: a red field in a steel rim with a gold boss.
void Shield(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto shield = [&](cairo_t* c) {
    cairo_move_to(c, p.X(-38), p.Y(-40));
    cairo_curve_to(c, p.X(-14), p.Y(-34), p.X(14), p.Y(-34), p.X(38), p.Y(-40));
    cairo_curve_to(c, p.X(40), p.Y(6), p.X(26), p.Y(30), p.X(0), p.Y(46));
    cairo_curve_to(c, p.X(-26), p.Y(30), p.X(-40), p.Y(6), p.X(-38), p.Y(-40));
    cairo_close_path(c);
  };
  Drop(p, shield);
  shield(cr);
  Shade(p, p["slate_light"], p["ink"]);
  cairo_save(cr);
  // The same outline is shrunk about the shield's centre to make the red field: move the centre to
  // the origin, scale, move back. The extra unit lowers the field a little. The top corner at -40
  // comes to (-40 + 1) * 0.8 = -31.2 and the point at 46 to 37.6, and the steel left outside is
  // the rim.
  cairo_translate(cr, p.cx, p.cy);
  cairo_scale(cr, 0.78, 0.8);
  cairo_translate(cr, -p.cx, -p.cy + p.U(1));
  shield(cr);
  cairo_restore(cr);
  p.canvas.FillRadial(p["lacquer_light"], p["lacquer_dark"], p.X(-10), p.Y(-20), p.U(60));
  cairo_new_path(cr);
  // Both bars go into one path and are wound the same way, so their crossing stays filled under
  // the winding rule and the cross shows no seam. The boss is centred at y = -3, the middle of the
  // level bar.
  Polygon(p, {{-3, -30}, {3, -30}, {3, 34}, {-3, 34}});
  Polygon(p, {{-28, -6}, {28, -6}, {28, 0}, {-28, 0}});
  p.canvas.Fill(p["gold"]);
  cairo_new_path(cr);
  cairo_arc(cr, p.X(0), p.Y(-3), p.U(9), 0, 2 * M_PI);
  p.canvas.FillRadial(p["gold_light"], p["gold_dark"], p.X(-3), p.Y(-6), p.U(10));
  p.canvas.Stroke(p["gold_dark"].Darker(0.3), p.Line(1.4));
  cairo_new_path(cr);
}

// A sword held point up across the picture: a bright blade with its ridge, a gold guard, a bound grip.
void Sword(const Pen& p) {
  cairo_t* cr = p.cr();
  cairo_save(cr);
  // The sword is laid out upright and turned 45 degrees clockwise about the centre, which carries
  // the tip from (0, -54) to about (38, -38). Upright it would overrun the square of 50 units each
  // way; along the diagonal it fits. The shadow follows because Drop copies the current matrix.
  cairo_translate(cr, p.cx, p.cy);
  cairo_rotate(cr, M_PI / 4);
  cairo_translate(cr, -p.cx, -p.cy);
  const auto blade = [&](cairo_t* c) { Polygon(c, p, {{-6, 18}, {-6, -40}, {0, -54}, {6, -40}, {6, 18}}); };
  Drop(p, blade);
  blade(cr);
  p.canvas.FillVertical(p["mist"], p["slate_light"], p.Y(-54), p.Y(18));
  p.canvas.Stroke(p["ink"], p.Line(1.8));
  cairo_new_path(cr);
  cairo_move_to(cr, p.X(0), p.Y(-46));
  cairo_line_to(cr, p.X(0), p.Y(16));
  p.canvas.Stroke(p["slate"], p.Line(1.4));
  cairo_new_path(cr);
  RoundedRectPath(cr, p.X(-22), p.Y(16), p.U(44), p.U(8), p.U(4));
  p.canvas.FillVertical(p["gold_light"], p["gold_dark"], p.Y(16), p.Y(24));
  p.canvas.Stroke(p["ink"], p.Line(1.6));
  cairo_new_path(cr);
  RoundedRectPath(cr, p.X(-4.5), p.Y(24), p.U(9), p.U(20), p.U(2));
  p.canvas.Fill(p["wood"]);
  p.canvas.Stroke(p["ink"], p.Line(1.6));
  cairo_new_path(cr);
  // Four slanting turns of binding start at 28, 33, 38 and 43. The last one ends at 46, past the
  // end of the grip at 44, and the pommel drawn afterwards covers that overrun.
  for (double y = 28; y < 44; y += 5) {
    cairo_move_to(cr, p.X(-4.5), p.Y(y));
    cairo_line_to(cr, p.X(4.5), p.Y(y + 3));
  }
  p.canvas.Stroke(p["wood_dark"], p.Line(1.2));
  cairo_new_path(cr);
  cairo_arc(cr, p.X(0), p.Y(48), p.U(6), 0, 2 * M_PI);
  p.canvas.FillRadial(p["gold_light"], p["gold_dark"], p.X(-2), p.Y(46), p.U(7));
  p.canvas.Stroke(p["ink"], p.Line(1.4));
  cairo_new_path(cr);
  cairo_restore(cr);
}

// A star of four long points with a smaller one beside it: the glint of a win.
void Sparkle(const Pen& p) {
  cairo_t* cr = p.cr();
  cairo_arc(cr, p.cx, p.cy, p.U(40), 0, 2 * M_PI);
  // The glow fades to an alpha of 0 exactly at the edge of its circle, so no rim shows against
  // whatever lies behind.
  p.canvas.FillRadial(p["gold_light"].WithAlpha(0.6), p["gold_light"].WithAlpha(0), p.cx, p.cy, p.U(40));
  cairo_new_path(cr);
  const auto star = [&](double x, double y, double arm, double waist) {
    cairo_move_to(cr, p.X(x), p.Y(y - arm));
    // Both control points of each side lie at the same spot near the centre, which pulls the side
    // inwards and leaves long thin points. A smaller waist makes thinner arms: the large star uses
    // 6 for an arm of 42.
    cairo_curve_to(cr, p.X(x + waist), p.Y(y - waist), p.X(x + waist), p.Y(y - waist), p.X(x + arm), p.Y(y));
    cairo_curve_to(cr, p.X(x + waist), p.Y(y + waist), p.X(x + waist), p.Y(y + waist), p.X(x), p.Y(y + arm));
    cairo_curve_to(cr, p.X(x - waist), p.Y(y + waist), p.X(x - waist), p.Y(y + waist), p.X(x - arm), p.Y(y));
    cairo_curve_to(cr, p.X(x - waist), p.Y(y - waist), p.X(x - waist), p.Y(y - waist), p.X(x), p.Y(y - arm));
    cairo_close_path(cr);
    p.canvas.FillRadial(p["mist"], p["gold"], p.X(x), p.Y(y), p.U(arm));
    p.canvas.Stroke(p["gold_dark"], p.Line(1.2));
    cairo_new_path(cr);
  };
  star(-6, 4, 42, 6);
  star(28, -28, 16, 3);
  star(30, 30, 10, 2);
}

// A flame of three tongues: red outside, gold within and a white heart.
void Flame(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto tongue = [&](cairo_t* c, double scale, double lift) {
    // A tongue is the outer flame scaled and then lowered by lift. The lifts are chosen so that
    // the roots nearly coincide: 46 for the outer, 14 + 46 * 0.66 = 44.4 for the gold and 30 + 46
    // * 0.32 = 44.7 for the white. A changed scale needs a new lift.
    const auto y = [&](double v) { return p.Y(lift + v * scale); };
    const auto x = [&](double u) { return p.X(u * scale); };
    cairo_move_to(c, x(0), y(46));
    cairo_curve_to(c, x(-40), y(44), x(-42), y(8), x(-22), y(-14));
    cairo_curve_to(c, x(-18), y(-2), x(-12), y(2), x(-8), y(2));
    cairo_curve_to(c, x(-16), y(-20), x(-6), y(-36), x(4), y(-50));
    cairo_curve_to(c, x(8), y(-30), x(22), y(-26), x(20), y(-6));
    cairo_curve_to(c, x(26), y(-12), x(28), y(-20), x(28), y(-24));
    cairo_curve_to(c, x(44), y(-4), x(40), y(44), x(0), y(46));
    cairo_close_path(c);
  };
  // Here the shadow serves as a glow: it has no offset and takes a light red in place of the shade
  // colour, so it spreads evenly round the flame. That is why Drop is not used.
  p.canvas.Shadow(
      [&](cairo_t* c) {
        tongue(c, 1, 0);
        cairo_fill(c);
      },
      0, 0, p.U(8), p["lacquer_light"].WithAlpha(0.7));
  tongue(cr, 1, 0);
  p.canvas.FillVertical(p["lacquer_light"], p["lacquer"], p.Y(-50), p.Y(46));
  p.canvas.Stroke(p["lacquer_dark"], p.Line(1.6));
  cairo_new_path(cr);
  tongue(cr, 0.66, 14);
  p.canvas.FillVertical(p["gold"], p["gold_light"], p.Y(-20), p.Y(46));
  cairo_new_path(cr);
  tongue(cr, 0.32, 30);
  p.canvas.Fill(p["mist"]);
  cairo_new_path(cr);
}

// A jagged burst of fire: the flash of a bomb.
void Burst(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto burst = [&](double outer, double inner) {
    for (int i = 0; i < 24; ++i) {
      const double a = i * M_PI / 12;
      // The 24 corners stand 15 degrees apart, starting straight up. Odd ones lie on the inner
      // radius; of the even ones, each second is shortened to 0.82, so long and short spikes
      // alternate. For the outermost burst that gives 48, 30, 39.4 and 30 units, then the same
      // again.
      const double r = i % 2 == 0 ? outer * (i % 4 == 0 ? 1 : 0.82) : inner;
      const double x = p.cx + std::sin(a) * p.U(r);
      const double y = p.cy - std::cos(a) * p.U(r);
      if (i == 0) {
        cairo_move_to(cr, x, y);
      } else {
        cairo_line_to(cr, x, y);
      }
    }
    cairo_close_path(cr);
  };
  // The three bursts are painted from the largest to the smallest, since each would hide any
  // smaller one beneath it.
  burst(48, 30);
  p.canvas.Fill(p["lacquer"]);
  p.canvas.Stroke(p["lacquer_dark"], p.Line(1.6));
  cairo_new_path(cr);
  burst(34, 20);
  p.canvas.Fill(p["gold"]);
  cairo_new_path(cr);
  burst(18, 11);
  p.canvas.Fill(p["mist"]);
  cairo_new_path(cr);
}

// A skull, ivory, its eyes dark hollows: a fallen leader.
void Skull(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto skull = [&](cairo_t* c) {
    cairo_move_to(c, p.X(-22), p.Y(40));
    cairo_line_to(c, p.X(-22), p.Y(22));
    cairo_curve_to(c, p.X(-50), p.Y(10), p.X(-44), p.Y(-44), p.X(0), p.Y(-44));
    cairo_curve_to(c, p.X(44), p.Y(-44), p.X(50), p.Y(10), p.X(22), p.Y(22));
    cairo_line_to(c, p.X(22), p.Y(40));
    cairo_close_path(c);
  };
  Drop(p, skull);
  skull(cr);
  Shade(p, p["ivory"], p["ink"]);
  for (const int s : {-1, 1}) {
    EllipsePath(cr, p.X(s * 16), p.Y(-6), p.U(11), p.U(12));
    p.canvas.Fill(p["ink"]);
    cairo_new_path(cr);
  }
  Polygon(p, {{0, 8}, {-6, 18}, {6, 18}});
  p.canvas.Fill(p["ink"]);
  cairo_new_path(cr);
  // The three strokes between the teeth end at 40, the flat lower edge of the jaw, and so divide
  // it into four.
  for (const double x : {-10.0, 0.0, 10.0}) {
    cairo_move_to(cr, p.X(x), p.Y(28));
    cairo_line_to(cr, p.X(x), p.Y(40));
  }
  p.canvas.Stroke(p["ink"], p.Line(2));
  cairo_new_path(cr);
}

// A red warning light on a dark base, its dome lit from within.
void Siren(const Pen& p) {
  cairo_t* cr = p.cr();
  cairo_move_to(cr, p.X(-28), p.Y(22));
  cairo_line_to(cr, p.X(-28), p.Y(-8));
  // From pi to 2 pi the arc passes over the top, as y grows downwards. It begins at (-28, -8),
  // where the left side ended, so cairo adds no joining line, and the dome's top lies at -8 - 28 =
  // -36.
  cairo_arc(cr, p.cx, p.Y(-8), p.U(28), M_PI, 2 * M_PI);
  cairo_line_to(cr, p.X(28), p.Y(22));
  cairo_close_path(cr);
  p.canvas.FillRadial(p["mist"], p["lacquer"], p.X(-8), p.Y(-16), p.U(44));
  p.canvas.Stroke(p["lacquer_dark"], p.Line());
  cairo_new_path(cr);
  RoundedRectPath(cr, p.X(-38), p.Y(22), p.U(76), p.U(16), p.U(4));
  p.canvas.FillVertical(p["slate"], p["slate"].Darker(0.5), p.Y(22), p.Y(38));
  p.canvas.Stroke(p["ink"], p.Line());
  cairo_new_path(cr);
  for (const auto& [a, b] : {std::pair{-40.0, -46.0}, {0.0, -50.0}, {40.0, -46.0}}) {
    // Each ray starts 8 units lower and a fifth nearer the middle than its end: the left one runs
    // from (-32, -38) to (-40, -46). The rays thus spread away from the dome. The cap style may be
    // set after the path, because cairo reads it when stroking.
    cairo_move_to(cr, p.X(a * 0.8), p.Y(b + 8));
    cairo_line_to(cr, p.X(a), p.Y(b));
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  p.canvas.Stroke(p["gold_light"], p.Line(4));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_new_path(cr);
}

// An empty wooden chair seen from the front: a seat waiting for a player.
// Players: two figures, head and shoulders, the one behind a shade darker. A figure of `size` stands on the line
// 0.62 size below (x, y), its shoulders 1.1 size across and its head 0.6 size across above them.
void People(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto figure = [&](double x, double y, double size, const Color& cloth) {
    const double half = size * 0.55;
    const double foot = y + size * 0.62;
    const auto shoulders = [&](cairo_t* c) {
      cairo_move_to(c, p.X(x - half), p.Y(foot));
      cairo_curve_to(c, p.X(x - half), p.Y(y + size * 0.15), p.X(x - half * 0.5), p.Y(y + size * 0.04), p.X(x),
                     p.Y(y + size * 0.04));
      cairo_curve_to(c, p.X(x + half * 0.5), p.Y(y + size * 0.04), p.X(x + half), p.Y(y + size * 0.15), p.X(x + half),
                     p.Y(foot));
      cairo_close_path(c);
    };
    Drop(p, shoulders);
    shoulders(cr);
    p.canvas.FillVertical(cloth.Lighter(0.3), cloth.Darker(0.2), p.Y(y), p.Y(foot));
    p.canvas.Stroke(p["ink"], p.Line(2));
    cairo_new_path(cr);
    const double head = size * 0.3;
    // The head's lower edge stays just above the shoulders: for a size of 60 it has a radius of 18
    // round y - 18.9 and ends at y - 0.9, while the shoulders begin at y + 2.4.
    cairo_arc(cr, p.X(x), p.Y(y - head * 1.05), p.U(head), 0, 2 * M_PI);
    p.canvas.FillRadial(p["ivory"], p["ivory_dark"], p.X(x - head * 0.3), p.Y(y - head * 1.4), p.U(head * 1.3));
    p.canvas.Stroke(p["ink"], p.Line(2));
    cairo_new_path(cr);
  };
  // The figure behind must be drawn first so that the front one overlaps it. The front one is
  // larger and its foot line lies lower, at 8 + 37.2 = 45.2 against 31, which brings it nearer to
  // the viewer.
  figure(18, 0, 50, p["jade_dark"]);
  figure(-12, 8, 60, p["jade"]);
}

// Builds the chair from back to front: the two posts, the rail and the red splat between them,
// then the seat over both, and last the rung across the legs. The seat's front edge is 76 units
// wide against 68 at the back, which gives the only hint of depth.
void Chair(const Pen& p) {
  cairo_t* cr = p.cr();
  const Color wood = p["wood_light"];
  for (const int s : {-1, 1}) {
    // The offset of -4 is half the post's width, so the posts are centred on -26 and 26 for either
    // sign of s.
    RoundedRectPath(cr, p.X(s * 26 - 4), p.Y(-44), p.U(8), p.U(90), p.U(3));
    p.canvas.FillVertical(wood, p["wood"], p.Y(-44), p.Y(46));
    p.canvas.Stroke(p["ink"], p.Line(1.8));
    cairo_new_path(cr);
  }
  RoundedRectPath(cr, p.X(-26), p.Y(-40), p.U(52), p.U(14), p.U(5));
  p.canvas.FillVertical(wood.Lighter(0.2), p["wood"], p.Y(-40), p.Y(-26));
  p.canvas.Stroke(p["ink"], p.Line(1.8));
  cairo_new_path(cr);
  RoundedRectPath(cr, p.X(-8), p.Y(-26), p.U(16), p.U(30), p.U(3));
  p.canvas.FillVertical(p["lacquer"], p["lacquer_dark"], p.Y(-26), p.Y(4));
  p.canvas.Stroke(p["ink"], p.Line(1.6));
  cairo_new_path(cr);
  Polygon(p, {{-34, 4}, {34, 4}, {38, 16}, {-38, 16}});
  p.canvas.FillVertical(wood.Lighter(0.25), p["wood"], p.Y(4), p.Y(16));
  p.canvas.Stroke(p["ink"], p.Line(1.8));
  cairo_new_path(cr);
  cairo_rectangle(cr, p.X(-24), p.Y(30), p.U(48), p.U(4));
  p.canvas.Fill(p["wood_dark"]);
  cairo_new_path(cr);
}

// A bird of the bamboo grove standing on a stem: a round green body, a red crest and a long fanned tail with eyes.
void Bird(const Pen& p) {
  cairo_t* cr = p.cr();
  for (int i = -2; i <= 2; ++i) {
    // The five feathers fan out over angles from 0.16 to 1.04 radians, their tips on a flattened
    // arc to the lower left; the middle one, at 0.6, ends near (-29, 33). They start at (8, 10), a
    // point that the body painted afterwards covers.
    const double a = 0.6 + i * 0.22;
    const double x = 4 - std::cos(a) * 40;
    const double y = 16 + std::sin(a) * 30;
    cairo_move_to(cr, p.X(8), p.Y(10));
    cairo_line_to(cr, p.X(x), p.Y(y));
    p.canvas.Stroke(p["jade_dark"], p.Line(4));
    cairo_new_path(cr);
    cairo_arc(cr, p.X(x), p.Y(y), p.U(6), 0, 2 * M_PI);
    p.canvas.Fill(p["jade"]);
    cairo_new_path(cr);
    cairo_arc(cr, p.X(x), p.Y(y), p.U(3), 0, 2 * M_PI);
    p.canvas.Fill(p["lacquer"]);
    cairo_new_path(cr);
  }
  // The body follows the tail and precedes the wing and head. Its top lies at -15 and the head's
  // lower edge at -11, so the head overlaps it and no neck is needed.
  EllipsePath(cr, p.X(12), p.Y(2), p.U(22), p.U(17));
  Shade(p, p["jade"], p["jade_dark"].Darker(0.3), 6, -6, 30);
  cairo_move_to(cr, p.X(2), p.Y(-2));
  cairo_curve_to(cr, p.X(14), p.Y(-8), p.X(28), p.Y(0), p.X(30), p.Y(12));
  cairo_curve_to(cr, p.X(18), p.Y(16), p.X(6), p.Y(10), p.X(2), p.Y(-2));
  p.canvas.Fill(p["jade_dark"]);
  cairo_new_path(cr);
  cairo_arc(cr, p.X(24), p.Y(-22), p.U(11), 0, 2 * M_PI);
  Shade(p, p["jade"], p["jade_dark"].Darker(0.3), 20, -26, 14);
  Polygon(p, {{33, -26}, {46, -20}, {33, -17}});
  p.canvas.Fill(p["gold"]);
  p.canvas.Stroke(p["gold_dark"], p.Line(1));
  cairo_new_path(cr);
  for (const double x : {18.0, 23.0, 28.0}) {
    cairo_move_to(cr, p.X(x - 2), p.Y(-32));
    cairo_line_to(cr, p.X(x), p.Y(-42));
  }
  p.canvas.Stroke(p["lacquer"], p.Line(3));
  cairo_new_path(cr);
  cairo_arc(cr, p.X(27), p.Y(-24), p.U(2.6), 0, 2 * M_PI);
  p.canvas.Fill(p["ink"]);
  cairo_new_path(cr);
  for (const double x : {8.0, 16.0}) {
    cairo_move_to(cr, p.X(x), p.Y(18));
    cairo_line_to(cr, p.X(x - 2), p.Y(36));
  }
  p.canvas.Stroke(p["gold_dark"], p.Line(2.4));
  cairo_new_path(cr);
  // The stem is drawn last, over the bird's feet. It slopes from 38 to 34 and passes close to y =
  // 36 under the legs, which is where they end.
  cairo_move_to(cr, p.X(-30), p.Y(38));
  cairo_line_to(cr, p.X(40), p.Y(34));
  p.canvas.Stroke(p["wood"], p.Line(5));
  cairo_new_path(cr);
}

// A gold medal with a star, hung from a ribbon of red and jade.
void Medal(const Pen& p) {
  cairo_t* cr = p.cr();
  Polygon(p, {{-26, -46}, {-8, -46}, {8, -6}, {-10, -6}});
  p.canvas.Fill(p["lacquer"]);
  p.canvas.Stroke(p["lacquer_dark"], p.Line(1.4));
  cairo_new_path(cr);
  // The second strip mirrors the first, and the two cross on their way down with the jade one on
  // top. Their lower ends at -6 lie under the disc, whose top edge is at 16 - 28 = -12, so the
  // disc must come after them.
  Polygon(p, {{26, -46}, {8, -46}, {-8, -6}, {10, -6}});
  p.canvas.Fill(p["jade"]);
  p.canvas.Stroke(p["jade_dark"], p.Line(1.4));
  cairo_new_path(cr);
  const auto disc = [&](cairo_t* c) { cairo_arc(c, p.cx, p.Y(16), p.U(28), 0, 2 * M_PI); };
  Drop(p, disc);
  disc(cr);
  p.canvas.FillRadial(p["gold_light"], p["gold_dark"], p.X(-8), p.Y(6), p.U(34));
  p.canvas.Stroke(p["gold_dark"].Darker(0.35), p.Line());
  cairo_new_path(cr);
  cairo_arc(cr, p.cx, p.Y(16), p.U(21), 0, 2 * M_PI);
  p.canvas.Stroke(p["gold_dark"], p.Line(1.6));
  cairo_new_path(cr);
  // The star's shape reaches 50 units up but just 40 down, so at a size of 30 it spans 15 above
  // and 12 below its centre. Setting it one unit below the disc's centre makes up for part of
  // that.
  Star(p, p.cx, p.Y(17), p.U(30), p["lacquer"]);
}

// A phone held upright, its screen lit.
void Phone(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto body = [&](cairo_t* c) { RoundedRectPath(c, p.X(-24), p.Y(-44), p.U(48), p.U(88), p.U(9)); };
  Drop(p, body);
  body(cr);
  p.canvas.FillVertical(p["slate"], p["ink"], p.Y(-44), p.Y(44));
  p.canvas.Stroke(p["ink"], p.Line());
  cairo_new_path(cr);
  RoundedRectPath(cr, p.X(-19), p.Y(-34), p.U(38), p.U(62), p.U(3));
  p.canvas.FillVertical(p["sea_light"], p["jade"], p.Y(-34), p.Y(28));
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    // The three lines on the screen start at the same left edge and shorten by 6 units each, to
    // 26, 20 and 14, like the ragged end of a text.
    RoundedRectPath(cr, p.X(-13), p.Y(-26 + i * 14), p.U(26 - i * 6), p.U(6), p.U(3));
    p.canvas.Fill(p["mist"].WithAlpha(0.85));
    cairo_new_path(cr);
  }
  cairo_arc(cr, p.cx, p.Y(36), p.U(4), 0, 2 * M_PI);
  p.canvas.Stroke(p["slate_light"], p.Line(1.4));
  cairo_new_path(cr);
}

// A scroll of rules unrolled between two wooden rods.
void Scroll(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto sheet = [&](cairo_t* c) { cairo_rectangle(c, p.X(-30), p.Y(-36), p.U(60), p.U(72)); };
  Drop(p, sheet);
  sheet(cr);
  p.canvas.FillVertical(p["mist"], p["ivory_dark"], p.Y(-36), p.Y(36));
  p.canvas.Stroke(p["wood_dark"], p.Line(1.4));
  cairo_new_path(cr);
  for (int row = 0; row < 5; ++row) {
    cairo_move_to(cr, p.X(-20), p.Y(-22 + row * 11));
    // The last line stops at 4 instead of 20 to leave room for the red seal, which is centred at
    // (18, 22) and reaches left to 11.
    cairo_line_to(cr, p.X(row == 4 ? 4 : 20), p.Y(-22 + row * 11));
  }
  p.canvas.Stroke(p["muted"], p.Line(2.4));
  cairo_new_path(cr);
  // The rods come after the sheet and cover its upper and lower edges: they span -42 to -34 and 34
  // to 42, while the sheet ends at -36 and 36.
  for (const double y : {-40.0, 36.0}) {
    RoundedRectPath(cr, p.X(-38), p.Y(y - 2), p.U(76), p.U(8), p.U(4));
    p.canvas.FillVertical(p["wood_light"], p["wood_dark"], p.Y(y - 2), p.Y(y + 6));
    p.canvas.Stroke(p["ink"], p.Line(1.4));
    cairo_new_path(cr);
  }
  cairo_arc(cr, p.X(18), p.Y(22), p.U(7), 0, 2 * M_PI);
  p.canvas.Fill(p["lacquer"]);
  cairo_new_path(cr);
}

// A jade teacup on its saucer with a curl of steam.
void Tea(const Pen& p) {
  cairo_t* cr = p.cr();
  EllipsePath(cr, p.cx, p.Y(30), p.U(44), p.U(11));
  p.canvas.FillVertical(p["ivory"], p["ivory_dark"], p.Y(20), p.Y(40));
  p.canvas.Stroke(p["wood_dark"], p.Line(1.6));
  cairo_new_path(cr);
  const auto cup = [&](cairo_t* c) {
    cairo_move_to(c, p.X(-32), p.Y(-12));
    cairo_curve_to(c, p.X(-32), p.Y(20), p.X(-16), p.Y(30), p.X(0), p.Y(30));
    cairo_curve_to(c, p.X(16), p.Y(30), p.X(32), p.Y(20), p.X(32), p.Y(-12));
    cairo_close_path(c);
  };
  cup(cr);
  Shade(p, p["jade"], p["jade_dark"].Darker(0.3), -14, -4, 46);
  // The surface of the tea is an ellipse as wide as the cup's mouth, laid over its straight top
  // edge so that the cup looks open. The saucer was drawn first, and the cup's foot at y = 30
  // rests on its centre.
  EllipsePath(cr, p.cx, p.Y(-12), p.U(32), p.U(8));
  p.canvas.FillVertical(p["gold_dark"], p["gold"], p.Y(-20), p.Y(-4));
  p.canvas.Stroke(p["jade_dark"].Darker(0.3), p.Line(1.6));
  cairo_new_path(cr);
  cairo_move_to(cr, p.X(-2), p.Y(-24));
  cairo_curve_to(cr, p.X(-14), p.Y(-32), p.X(10), p.Y(-38), p.X(-2), p.Y(-48));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  p.canvas.Stroke(p["mist"].WithAlpha(0.85), p.Line(4));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_new_path(cr);
}

// A speaking horn: a gold cone with a red mouth, the herald's call of the marquee.
void Horn(const Pen& p) {
  cairo_t* cr = p.cr();
  Polygon(p, {{-34, -10}, {22, -38}, {22, 38}, {-34, 10}});
  p.canvas.FillVertical(p["gold_light"], p["gold_dark"], p.Y(-38), p.Y(38));
  p.canvas.Stroke(p["gold_dark"].Darker(0.35), p.Line());
  cairo_new_path(cr);
  // The mouth is as tall as the wide end of the cone, 38 units up and down, and covers its
  // straight edge at x = 22. The mouthpiece in the same way overlaps the narrow end by 2 units, so
  // no gap shows.
  EllipsePath(cr, p.X(22), p.cy, p.U(10), p.U(38));
  p.canvas.FillRadial(p["lacquer_light"], p["lacquer_dark"], p.X(20), p.cy, p.U(30));
  p.canvas.Stroke(p["gold_dark"].Darker(0.35), p.Line());
  cairo_new_path(cr);
  RoundedRectPath(cr, p.X(-44), p.Y(-12), p.U(12), p.U(24), p.U(3));
  p.canvas.FillVertical(p["lacquer"], p["lacquer_dark"], p.Y(-12), p.Y(12));
  p.canvas.Stroke(p["ink"], p.Line(1.4));
  cairo_new_path(cr);
}

// A striped fish seen from its side: the guide to the kinds of the sea.
void Fish(const Pen& p) {
  cairo_t* cr = p.cr();
  Polygon(p, {{24, 0}, {46, -24}, {42, 0}, {46, 24}});
  p.canvas.Fill(p["coral"].Darker(0.15));
  p.canvas.Stroke(p["coral"].Darker(0.5), p.Line(1.6));
  cairo_new_path(cr);
  // The fish faces left. Its body reaches x = 30 and so covers the root of the tail at 24, which
  // is why the tail is painted first.
  EllipsePath(cr, p.X(-6), p.cy, p.U(36), p.U(26));
  Shade(p, p["coral"], p["coral"].Darker(0.5), -20, -14, 44);
  cairo_save(cr);
  // Shade has cleared the path, so the body's outline is built again to serve as a clip. It trims
  // the straight stripes to the rounded flank, and the restore after them frees the drawing for
  // the eye.
  EllipsePath(cr, p.X(-6), p.cy, p.U(36), p.U(26));
  cairo_clip(cr);
  for (const double x : {-12.0, 10.0}) {
    cairo_rectangle(cr, p.X(x - 4), p.Y(-30), p.U(8), p.U(60));
    p.canvas.Fill(p["mist"].WithAlpha(0.9));
    cairo_new_path(cr);
  }
  cairo_restore(cr);
  cairo_arc(cr, p.X(-28), p.Y(-6), p.U(5), 0, 2 * M_PI);
  p.canvas.Fill(p["mist"]);
  cairo_new_path(cr);
  cairo_arc(cr, p.X(-28), p.Y(-6), p.U(2.6), 0, 2 * M_PI);
  p.canvas.Fill(p["ink"]);
  cairo_new_path(cr);
}

// A board of three bars: the table's statistics.
void Chart(const Pen& p) {
  cairo_t* cr = p.cr();
  const auto board = [&](cairo_t* c) { RoundedRectPath(c, p.X(-42), p.Y(-40), p.U(84), p.U(80), p.U(8)); };
  Drop(p, board);
  board(cr);
  p.canvas.FillVertical(p["mist"], p["ivory_dark"], p.Y(-40), p.Y(40));
  p.canvas.Stroke(p["ink"], p.Line());
  cairo_new_path(cr);
  const char* colors[] = {"jade", "gold", "lacquer"};
  const double heights[] = {30, 52, 40};
  for (int i = 0; i < 3; ++i) {
    const double x = -28 + i * 20;
    // The bars grow upwards from the line at y = 30, so the top is 30 minus the height: 0, -22 and
    // -10. The colours and heights are parallel arrays, one entry a bar, and the loop's bound of 3
    // has to match both. The base line follows last and covers the bars' feet.
    RoundedRectPath(cr, p.X(x), p.Y(30 - heights[i]), p.U(14), p.U(heights[i]), p.U(2));
    p.canvas.FillVertical(p[colors[i]].Lighter(0.2), p[colors[i]].Darker(0.2), p.Y(30 - heights[i]), p.Y(30));
    p.canvas.Stroke(p["ink"], p.Line(1.2));
    cairo_new_path(cr);
  }
  cairo_move_to(cr, p.X(-34), p.Y(30));
  cairo_line_to(cr, p.X(34), p.Y(30));
  p.canvas.Stroke(p["ink"], p.Line(2));
  cairo_new_path(cr);
}

// Two arrows chasing each other round a circle: change to another table.
void Swap(const Pen& p) {
  cairo_t* cr = p.cr();
  for (const double start : {0.0, M_PI}) {
    // Angles grow clockwise on the picture, since y points down. Each arrow covers a half turn
    // less 0.35 radians at its start and 0.2 at its end, which leaves a gap of 0.55, about 16
    // units along the circle, for the 14-unit head.
    cairo_arc(cr, p.cx, p.cy, p.U(30), start + 0.35, start + M_PI - 0.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    p.canvas.Stroke(p["ink"], p.Line(14));
    p.canvas.Stroke(p["ivory"], p.Line(9));
    cairo_new_path(cr);
    const double a = start + M_PI - 0.2;
    const double tx = p.cx + std::cos(a) * p.U(30);
    const double ty = p.cy + std::sin(a) * p.U(30);
    // A quarter turn on from the radius is the direction of travel, so the tip lies 14 units ahead
    // of the shaft's end. The two other corners lie 14 units outwards and inwards along the
    // radius, which makes the head 28 units wide against the shaft's 14.
    const double along = a + M_PI / 2;
    cairo_move_to(cr, tx + std::cos(along) * p.U(14), ty + std::sin(along) * p.U(14));
    cairo_line_to(cr, tx + std::cos(a) * p.U(14), ty + std::sin(a) * p.U(14));
    cairo_line_to(cr, tx - std::cos(a) * p.U(14), ty - std::sin(a) * p.U(14));
    cairo_close_path(cr);
    p.canvas.Fill(p["ivory"]);
    p.canvas.Stroke(p["ink"], p.Line(2));
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  }
}

// An alarm clock with two bells: the warning of a player down to the last card.
void Alarm(const Pen& p) {
  cairo_t* cr = p.cr();
  for (const int s : {-1, 1}) {
    cairo_move_to(cr, p.X(s * 22), p.Y(30));
    cairo_line_to(cr, p.X(s * 32), p.Y(46));
    p.canvas.Stroke(p["ink"], p.Line(6));
    cairo_new_path(cr);
    // A bell on each shoulder of the clock, tipped outwards.
    cairo_save(cr);
    // The bell is a half disc drawn round its own origin, then moved to the shoulder and turned by
    // 0.6 radians, clockwise on the right and the other way on the left. The matrix is restored
    // before painting so that the light's position can be given in picture units.
    cairo_translate(cr, p.X(s * 24), p.Y(-30));
    cairo_rotate(cr, s * 0.6);
    cairo_arc(cr, 0, 0, p.U(13), M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
    p.canvas.FillRadial(p["gold_light"], p["gold_dark"], p.X(s * 22), p.Y(-40), p.U(18));
    p.canvas.Stroke(p["gold_dark"].Darker(0.35), p.Line(1.8));
    cairo_new_path(cr);
  }
  cairo_move_to(cr, p.X(0), p.Y(-36));
  cairo_line_to(cr, p.X(0), p.Y(-46));
  p.canvas.Stroke(p["ink"], p.Line(4));
  cairo_new_path(cr);
  // The body comes after the feet, bells and button so that it covers their inner ends. Everything
  // on the dial is measured from its centre, 4 units below the pen's.
  const auto body = [&](cairo_t* c) { cairo_arc(c, p.cx, p.Y(4), p.U(36), 0, 2 * M_PI); };
  Drop(p, body);
  body(cr);
  Shade(p, p["lacquer"], p["lacquer_dark"].Darker(0.3), -14, -14, 50);
  cairo_arc(cr, p.cx, p.Y(4), p.U(28), 0, 2 * M_PI);
  p.canvas.FillRadial(p["mist"], p["ivory_dark"], p.X(-8), p.Y(-6), p.U(34));
  cairo_new_path(cr);
  for (int i = 0; i < 12; i += 3) {
    // The loop counts hours by threes, so a is 0, 90, 180 and 270 degrees. Sine for x and minus
    // cosine for y put hour 0 at the top and run clockwise. The marks span 22 to 26 units, inside
    // the dial's radius of 28.
    const double a = i * M_PI / 6;
    cairo_move_to(cr, p.cx + std::sin(a) * p.U(22), p.Y(4) - std::cos(a) * p.U(22));
    cairo_line_to(cr, p.cx + std::sin(a) * p.U(26), p.Y(4) - std::cos(a) * p.U(26));
  }
  p.canvas.Stroke(p["ink"], p.Line(2.4));
  cairo_new_path(cr);
  // Both hands are one line bent at the centre, so the join is made by cairo and needs no care;
  // the red pivot is then set over it.
  cairo_move_to(cr, p.X(-12), p.Y(-8));
  cairo_line_to(cr, p.cx, p.Y(4));
  cairo_line_to(cr, p.X(16), p.Y(-10));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  p.canvas.Stroke(p["ink"], p.Line(3.4));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_new_path(cr);
  cairo_arc(cr, p.cx, p.Y(4), p.U(3.5), 0, 2 * M_PI);
  p.canvas.Fill(p["lacquer"]);
  cairo_new_path(cr);
}

// Ties an emblem's name to the function that draws it. std::function lets plain functions and the
// small lambdas for the dice stand in the same table.
struct Drawer {
  const char* name;
  std::function<void(const Pen&)> draw;
};

// The table is built once, on the first call, and shared by DrawEmblem and EmblemNames, so an
// entry added here is both drawable and listed. The search is linear and needs no order. A name
// must not repeat one of HouseEmblem's: this table is asked first, and the name would be listed
// twice.
const std::vector<Drawer>& Drawers() {
  static const std::vector<Drawer> kDrawers = {
      {"alarm", Alarm},
      {"bird", Bird},
      {"burst", Burst},
      {"chair", Chair},
      {"chart", Chart},
      {"chat", Chat},
      {"coin", Coin},
      {"coral", Coral},
      {"die1", [](const Pen& p) { Die(p, 1); }},
      {"die2", [](const Pen& p) { Die(p, 2); }},
      {"die3", [](const Pen& p) { Die(p, 3); }},
      {"die4", [](const Pen& p) { Die(p, 4); }},
      {"die5", [](const Pen& p) { Die(p, 5); }},
      {"die6", [](const Pen& p) { Die(p, 6); }},
      {"door", Door},
      {"envelope", Envelope},
      {"fish", Fish},
      {"flame", Flame},
      {"gear", Gear},
      {"gem", Gem},
      {"horn", Horn},
      {"medal", Medal},
      {"microphone", Microphone},
      {"openenvelope", OpenEnvelope},
      {"pass", Pass},
      {"people", People},
      {"phone", Phone},
      {"rock", Rock},
      {"scroll", Scroll},
      {"shell", Shell},
      {"shield", Shield},
      {"siren", Siren},
      {"skull", Skull},
      {"sparkle", Sparkle},
      {"swap", Swap},
      {"sword", Sword},
      {"tea", Tea},
      {"ticket", Ticket},
      {"trophy", Trophy},
      {"weed", Weed},
  };
  return kDrawers;
}

}  // namespace

// Draws a coin of radius r pixels with its width multiplied by squeeze: 1 is face on, and smaller
// values show it turning about its upright axis. The parts are laid from the outside in: shadow,
// disc, inner face, hole, marks, glint. All tones come from metal except the shadow, the hole and
// the glint.
void DrawCoin(Canvas& canvas, const Palette& palette, double cx, double cy, double r, double squeeze,
              const Color& metal) {
  cairo_t* cr = canvas.cr();
  // The floor keeps a sliver of the coin in view when it is turned edge on, and keeps the matrix
  // in face invertible for a squeeze of 0. With r = 50 the narrowest coin is 8 pixels wide.
  // Negative values end up at the floor too.
  squeeze = std::max(0.08, squeeze);
  const auto face = [&](cairo_t* c, double radius) {
    cairo_save(c);
    cairo_translate(c, cx, cy);
    cairo_scale(c, squeeze, 1);
    cairo_arc(c, 0, 0, radius, 0, 2 * M_PI);
    // The squeeze is undone as soon as the outline is in the path, so the rim stroked afterwards
    // has the same thickness all round.
    cairo_restore(c);
  };
  canvas.Shadow(
      [&](cairo_t* c) {
        face(c, r);
        cairo_fill(c);
      },
      0, r * 0.06, r * 0.08, palette["shade"]);
  face(cr, r);
  canvas.FillRadial(metal.Lighter(0.55), metal.Darker(0.35), cx - r * 0.3 * squeeze, cy - r * 0.3, r * 1.3);
  canvas.Stroke(metal.Darker(0.55), std::max(1.0, r * 0.06));
  cairo_new_path(cr);
  // A coin turned this far ends as a plain disc with a rim. At r = 20 and a squeeze of 0.3 the
  // hole would be 2.4 pixels wide, less than the lines round it would need. The path is already
  // cleared, so returning here leaves nothing behind.
  if (squeeze <= 0.3) {
    return;
  }
  // The raised rim, and the face within it a shade deeper.
  face(cr, r * 0.76);
  canvas.FillRadial(metal.Lighter(0.2), metal.Darker(0.2), cx - r * 0.2 * squeeze, cy - r * 0.25, r);
  canvas.Stroke(metal.Darker(0.45), std::max(1.0, r * 0.05));
  cairo_new_path(cr);
  // The square hole of an old coin with its raised edge, and the four marks of its legend round it.
  const double s = r * 0.2;
  // The raised edge is a square of 2.7 s round a hole of 2 s: at r = 50 that is 27 pixels round
  // 20. Horizontal measures carry the squeeze and vertical ones do not, so the hole narrows with
  // the coin.
  cairo_rectangle(cr, cx - s * 1.35 * squeeze, cy - s * 1.35, 2.7 * s * squeeze, 2.7 * s);
  canvas.Stroke(metal.Darker(0.4), std::max(1.0, r * 0.05));
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - s * squeeze, cy - s, 2 * s * squeeze, 2 * s);
  canvas.Fill(palette["ink"].WithAlpha(0.75));
  cairo_new_path(cr);
  // A mark is 0.14 r across, just under 2 pixels at r = 14, and smaller coins go without. The four
  // stand above, right, below and left at half the radius, between the hole's edge at 0.27 r and
  // the inner face's rim at 0.76 r.
  if (r >= 14) {
    for (int i = 0; i < 4; ++i) {
      const double a = i * M_PI / 2;
      const double mx = cx + std::sin(a) * r * 0.5 * squeeze;
      const double my = cy - std::cos(a) * r * 0.5;
      cairo_rectangle(cr, mx - r * 0.07 * squeeze, my - r * 0.07, r * 0.14 * squeeze, r * 0.14);
      canvas.Fill(metal.Darker(0.4));
      cairo_new_path(cr);
    }
  }
  // A glint on the upper left of the rim.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, squeeze, 1);
  // The glint runs from 189 to 261 degrees, which is the upper left with y pointing down. Its
  // radius of 0.88 r is midway between the inner face at 0.76 r and the coin's edge.
  cairo_arc(cr, 0, 0, r * 0.88, M_PI * 1.05, M_PI * 1.45);
  cairo_restore(cr);
  canvas.Stroke(palette["mist"].WithAlpha(0.8), std::max(1.0, r * 0.07));
  cairo_new_path(cr);
}

// Returns the names DrawEmblem accepts, sorted. The seven written out here belong to the branches
// of HouseEmblem and are kept in step by hand: a branch added there without its name here would
// draw, but be absent from this list and from the error text.
std::vector<std::string> EmblemNames() {
  std::vector<std::string> names = {"book", "calendar", "crown", "gift", "lantern", "moneybag", "tile"};
  for (const Drawer& drawer : Drawers()) {
    names.emplace_back(drawer.name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Draws the named emblem centred on (cx, cy) and e pixels across. The table of Drawers is tried
// first and returns at once on a match; then HouseEmblem is asked. If neither knows the name, the
// failure is raised through the source line, with the full list of accepted names in the message.
void DrawEmblem(Canvas& canvas, const Palette& palette, const SourceLine& line, const std::string& emblem, double cx,
                double cy, double e) {
  for (const Drawer& drawer : Drawers()) {
    if (emblem == drawer.name) {
      // The pen is a temporary that lasts for this call alone, so a drawing function must not keep
      // a reference to it.
      drawer.draw(Pen{canvas, palette, cx, cy, e});
      return;
    }
  }
  if (!HouseEmblem(canvas, palette, emblem, cx, cy, e)) {
    std::string names;
    for (const std::string& name : EmblemNames()) {
      // The separator goes before each name except the first, so the list has no comma at its end:
      // "alarm, bird, book" and so on.
      names += (names.empty() ? "" : ", ") + name;
    }
    line.Fail("emblem= is one of " + names + ", not " + emblem);
  }
}

}  // namespace paint
