/*
 * Draws one frame of a named swimming creature, head at the bottom, onto a cairo context.
 * DrawCreature looks the name up in a map of drawing functions and calls the one it finds;
 * CreaturePlans lists the keys of the same map. Each drawing function builds a Spine from the
 * frame size and the phase, then gives its shapes as pairs (a, s), along and across the body,
 * which the spine turns into pixels. Nothing is remembered from frame to frame, so the arguments
 * alone decide the picture. Later paint covers earlier paint, so the order of the calls decides
 * what lies on top.
 */
#include "creature.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

namespace paint {
namespace {

constexpr double kPi = M_PI;

// Serves two coordinate systems: pixels (x, y), and body coordinates where x holds a, the share of
// the length from the head, and y holds s, the pixels across. Mirrored, Mapped and Spine::At turn
// the second kind into the first, and points must not be converted twice.
struct Point {
  double x;
  double y;
};

// The line a creature's body follows, from the head (a = 0, at the bottom of the frame) to the tail (a = 1, at the
// top), bent sideways by a wave that grows towards the tail and travels down the body.
struct Spine {
  // The frame's size in pixels. The fields are filled by position in the drawing functions, so
  // their order here matters.
  double width = 0;
  double length = 0;
  double amp = 0;    // the sideways swing of the tail end, in pixels
  double waves = 0;  // how far the wave has travelled from the head to the tail, in radians
  // In radians; adding a full turn of 2 pi gives the same line again, which lets an animation
  // loop.
  double phase = 0;
  double lead = 0;  // the share of the body from the head that holds its line

  // The sideways place of the centre line in pixels. Up to `lead` the share b is 0 and the body
  // stays on the middle of the frame; behind it the swing grows with the power 1.6, so at b = 0.5
  // it has about a third of its full size. `lead` must stay below 1, or the division fails.
  double X(double a) const {
    const double b = std::clamp((a - lead) / (1 - lead), 0.0, 1.0);
    return width / 2 + amp * std::pow(b, 1.6) * std::sin(phase - a * waves);
  }
  // Leaves one pixel free at either end: with a length of 102, the head lies at y = 101, the
  // middle at 51 and the tail at 1. An a slightly outside 0 to 1 simply runs on in a straight
  // line.
  double Y(double a) const { return 1 + (length - 2) * (1 - a); }
  // The turn of the body at a: 0 when it runs straight down.
  double Angle(double a) const {
    const double e = 1e-3;
    // Takes the slope from two samples close to a. The length is the other side of the triangle,
    // so frames must be longer than 2 pixels for the angle to stay within a quarter turn either
    // way.
    return std::atan2((X(a + e) - X(a - e)) / (2 * e), length - 2);
  }
  // The point `s` pixels across the body at a (positive to the creature's left, the right of the picture).
  Point At(double a, double s) const {
    const double t = Angle(a);
    // Steps at right angles to the body, not straight across the picture, so a shape keeps its
    // width where the body bends.
    return {X(a) + s * std::cos(t), Y(a) + s * std::sin(t)};
  }
  // Moves the origin to (a, s) with y pointing towards the head and x across.
  void Place(cairo_t* cr, double a, double s, double turn = 0) const {
    const Point p = At(a, s);
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, Angle(a) + turn);
  }
};

// A smooth curve through the points (closed, or open and ending at the last point).
void SmoothPath(cairo_t* cr, const std::vector<Point>& p, bool closed) {
  // Adds to the context's current path without clearing it, and leaves it to the caller to fill,
  // stroke or clip. Fewer than two points add nothing.
  const std::size_t n = p.size();
  if (n < 2) {
    return;
  }
  // Gives the neighbours that a segment needs beyond its own ends. A closed curve wraps round, so
  // with 5 points index -1 becomes (-1 + 5) % 5 = 4; an open one repeats its first or last point.
  auto get = [&](long i) {
    if (closed) {
      return p[static_cast<std::size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
    }
    return p[static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
  };
  cairo_move_to(cr, p[0].x, p[0].y);
  // A closed curve needs one more segment, from the last point back to the first.
  const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
  for (long i = 0; i < segments; ++i) {
    const Point p0 = get(i - 1);
    const Point p1 = get(i);
    const Point p2 = get(i + 1);
    const Point p3 = get(i + 2);
    // Turns a Catmull-Rom segment into a cubic Bezier. Each control point lies a sixth of the
    // distance between the two neighbours away from its end point, so adjoining segments share a
    // tangent and the curve passes through the points without a corner.
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  if (closed) {
    cairo_close_path(cr);
  }
}

// The points (a, s) of one side from the head to the tail, and their mirror back: a body that is alike both sides.
std::vector<Point> Mirrored(const Spine& spine, const std::vector<Point>& side) {
  std::vector<Point> out;
  for (const Point& q : side) {
    out.push_back(spine.At(q.x, q.y));
  }
  // Walks back from the tail to the head, so that the outline goes round in one direction and does
  // not cross itself.
  for (auto it = side.rbegin(); it != side.rend(); ++it) {
    // A point on the centre line is its own mirror image and is not added twice, as a doubled
    // point would pinch the curve. So (0, 0), (0.5, 4), (1, 0) gives four points, not six.
    if (std::abs(it->y) > 1e-9) {
      out.push_back(spine.At(it->x, -it->y));
    }
  }
  return out;
}

// Converts points given in body coordinates without adding any. A `side` of -1 flips them across
// the centre line, so a fin described once for one flank serves both. A caller that already
// multiplies s by its own sign leaves `side` at 1.
std::vector<Point> Mapped(const Spine& spine, const std::vector<Point>& points, double side = 1) {
  std::vector<Point> out;
  for (const Point& q : points) {
    out.push_back(spine.At(q.x, q.y * side));
  }
  return out;
}

void SetColor(cairo_t* cr, const Color& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Fills a shape in the pack's manner: its colour, a shade inside the rim, a light along its back and an ink edge.
// `light` is a path drawn lighter inside the shape (may be empty).
void Shaded(cairo_t* cr, const std::vector<Point>& shape, const Color& base, const Color& ink, double lw,
            const std::vector<Point>& light = {}, double light_width = 0) {
  cairo_save(cr);
  SmoothPath(cr, shape, true);
  SetColor(cr, base);
  // The path is kept for the clip on the next line, which then consumes it; everything up to the
  // restore stays inside the shape.
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  if (light.size() >= 2) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Two strokes along the same line, the second half as wide. Where they overlap the light
    // covers 1 - 0.55 * 0.55, about 0.7, against 0.45 at the sides, which gives a soft edge
    // without a gradient.
    for (const double share : {1.0, 0.5}) {
      SmoothPath(cr, light, false);
      SetColor(cr, base.Lighter(0.3).WithAlpha(0.45));
      cairo_set_line_width(cr, light_width * share);
      cairo_stroke(cr);
    }
  }
  SmoothPath(cr, shape, true);
  SetColor(cr, base.Darker(0.45).WithAlpha(0.55));
  // The stroke is centred on the outline and the clip hides its outer half, so a shade of 2.5 line
  // widths is left along the inside.
  cairo_set_line_width(cr, lw * 5);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The ink comes after the restore, since the clip would cut away the outer half of the line.
  SmoothPath(cr, shape, true);
  SetColor(cr, ink);
  cairo_set_line_width(cr, lw);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Strokes an open smooth curve, so three points make a rounded bend rather than a sharp knee. The
// cap, join and width stay set on the context afterwards. Calling it twice, first wide in ink and
// then narrower in a colour, is how the drawings below get an outlined limb.
void Line(cairo_t* cr, const std::vector<Point>& points, const Color& color, double width) {
  SmoothPath(cr, points, false);
  SetColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// With `lw` 0 there is no outline and `edge` is ignored; callers still have to pass some colour.
void Disc(cairo_t* cr, Point at, double r, const Color& fill, const Color& edge, double lw) {
  // An arc joins on to an open path with a straight line, so any leftover point is dropped first.
  cairo_new_path(cr);
  cairo_arc(cr, at.x, at.y, r, 0, 2 * kPi);
  SetColor(cr, fill);
  if (lw > 0) {
    cairo_fill_preserve(cr);
    SetColor(cr, edge);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

// A bright eye with its pupil and glint.
void Eye(cairo_t* cr, Point at, double r, const CreatureColors& c, const Color& iris) {
  // The outline has a least width of 0.6 so that it survives on tiny eyes; at r = 5 it is 1.1. The
  // three discs that follow are stacked from large to small on top of it.
  Disc(cr, at, r, c.light, c.ink, std::max(0.6, r * 0.22));
  // Iris and pupil sit towards larger y, which in an unrotated context is where the head points,
  // so the creature looks ahead. The glint goes the other way.
  Disc(cr, {at.x, at.y + r * 0.15}, r * 0.62, iris, c.ink, 0);
  Disc(cr, {at.x, at.y + r * 0.2}, r * 0.36, c.ink, c.ink, 0);
  Disc(cr, {at.x - r * 0.3, at.y - r * 0.2}, std::max(0.5, r * 0.22), c.light, c.light, 0);
}

// A repeatable scatter in [0, 1): the i-th value of series `salt`.
double Hash(int i, int salt) {
  const double x = std::sin(i * 127.1 + salt * 311.7) * 43758.5453;
  // Taking the floor away, rather than cutting the decimals, keeps the result from being negative
  // when the sine is. The same index and salt give the same value in each frame, so spots stay put
  // on a moving body. Different salts keep position and size unrelated.
  return x - std::floor(x);
}

// The ink width grows with the creature: a length of 220 gives 2 pixels, and anything shorter than
// 99 keeps the least width of 0.9.
double LineWidth(double length) {
  return std::max(0.9, length / 110);
}

// ---- Fish of many kinds: one body, a tail, fins, eyes and marks ------------------------------------------------

enum class Tail { kFork, kFan, kFluke, kCrescent };
enum class Marks { kPlain, kBands, kStripes, kSpots, kScales };

// The proportions that turn one drawing routine into many fish. Places along the body are shares
// of the length from the head, and they must keep the order beak, widest, root, because
// FishHalfWidth divides by the distances between them.
struct FishLook {
  double girth = 0.18;  // the body's half width at its widest, a share of the length
  double widest = 0.3;  // where it is widest, from the head
  double root = 0.78;   // where the tail begins
  double blunt = 0.5;   // 0 a pointed snout, 1 a round head
  Tail tail = Tail::kFork;
  double tail_span = 0.7;  // the tail's half span, a share of the half frame
  double fin_at = 0.3;     // the side fins' root
  double fin_reach = 0.8;  // how far across their tips reach, a share of the half frame
  double fin_length = 0.18;
  Marks marks = Marks::kPlain;
  int mark_count = 3;
  double swing = 0.22;  // the tail's swing, a share of the half frame
  bool ridge = false;   // a dark fin along the back
  bool gills = false;
  bool spines = false;
  bool blowhole = false;
  double beak = 0;  // a narrow snout this share of the length long
};

// The body's outline as half a width in pixels at a, in three stretches: the beak, the rise to the
// widest place, and the fall to the tail's root. DrawFish narrows the result further where the
// frame has no room.
double FishHalfWidth(const FishLook& f, double a, double length) {
  const double g = f.girth * length;
  // Not entered when there is no beak, so the division by it is never by zero. The width runs from
  // 0.18 to 0.30 of the girth.
  if (a < f.beak) {
    return g * (0.18 + 0.12 * a / f.beak);
  }
  const double b = f.beak;
  if (a < f.widest) {
    const double t = (a - b) / (f.widest - b);
    // `blunt` sets the power put on a quarter sine: 0 gives 1, a plain slope to the snout, and 1
    // gives 0.35, which swells quickly into a round head. Either way the value is 1 at the widest
    // place, where the next stretch takes over.
    const double rounded = std::pow(std::sin(t * kPi / 2), 0.35 + 0.65 * (1 - f.blunt));
    // Behind a beak the width starts from 0.3, the value at which the beak ended, so the outline
    // has no step there.
    return g * std::max(f.beak > 0 ? 0.3 : 0.05, rounded);
  }
  const double t = std::clamp((a - f.widest) / (f.root - f.widest), 0.0, 1.0);
  // Falls from the full girth to 0.22 of it at the root and stays there, as t is clamped. With a
  // girth of 0.26 and a length of 100, that is from 26 down to 5.72 pixels.
  return g * (0.22 + 0.78 * std::cos(t * kPi / 2));
}

// Paints from the lowest layer up: side fins, tail, body, marks, then ridge, gills, blowhole,
// spines and eyes. The body has to follow fins and tail because it hides their roots.
void DrawFish(cairo_t* cr, const FishLook& f, const CreatureColors& c, double width, double length, double phase) {
  // Half the frame less one pixel of margin; the sideways measures below are shares of it.
  const double half = width / 2 - 1;
  const double lw = LineWidth(length);
  Spine spine{width, length, f.swing * half, kPi * 1.1, phase, 0.15};
  // Keeps back half of the swing, and `hw` caps the body at what is left, so a fat fish with a
  // wide swing is narrowed in a slim frame. With half = 50 and a swing of 0.2, the amplitude is 10
  // and the room 45.
  const double room = half - spine.amp * 0.5;
  auto hw = [&](double a) { return std::min(room, FishHalfWidth(f, a, length)); };
  // The side fins, under the body, fluttering a little out of step with each other.
  for (const double side : {1.0, -1.0}) {
    // Twice the phase gives two beats for each wave of the body and still closes the loop. The far
    // side runs a quarter turn behind.
    const double flutter = 0.1 * std::sin(phase * 2 + (side > 0 ? 0 : kPi / 2));
    const double root = hw(f.fin_at) * 0.7;
    // The tip stays at least 2 pixels outside the root, so the fin cannot fold inwards in a narrow
    // frame.
    const double tip = std::max(root + 2, f.fin_reach * half * (1 + flutter) - spine.amp * 0.3);
    // Swept back like a sickle: a curved leading edge out to a pointed tip, the trailing edge cut in.
    const double len = f.fin_length * (1 + flutter);
    const std::vector<Point> fin = {{f.fin_at - 0.02, root},
                                    {f.fin_at + len * 0.2, root + (tip - root) * 0.55},
                                    {f.fin_at + len * 0.95, tip},
                                    {f.fin_at + len * 0.6, root + (tip - root) * 0.5},
                                    {f.fin_at + len * 0.45, root * 0.95}};
    Shaded(cr, Mapped(spine, fin, side), c.fin, c.ink, lw);
    // Three fine rays, at k = 0.3, 0.6 and 0.9, each reaching further back and further out. They
    // fan out from one spot at the fin's root.
    for (double k = 0.3; k < 0.95; k += 0.3) {
      Line(
          cr,
          Mapped(spine, {{f.fin_at, root}, {f.fin_at + f.fin_length * (0.35 + k * 0.6), tip * (0.55 + 0.4 * k)}}, side),
          c.ink.WithAlpha(0.3), lw * 0.6);
    }
  }
  // The tail, which the spine bends with the body.
  const double span = std::max(hw(f.root) + 2, f.tail_span * room);
  const double r = f.root;
  const double pw = hw(r);
  // One half of the outline, from the root out to the tip and in to the centre line. The first
  // point lies 0.04 in front of the root, under the body; the last has s = 0 and so forms a single
  // notch or bulge after mirroring.
  std::vector<Point> tail;
  switch (f.tail) {
    case Tail::kFork:
      tail = {{r - 0.04, pw}, {0.99, span}, {0.94, span * 0.45}, {0.9, 0}};
      break;
    case Tail::kFan:
      tail = {{r - 0.04, pw}, {0.9, span * 0.95}, {0.99, span * 0.7}, {1.0, 0}};
      break;
    case Tail::kFluke:
      tail = {{r - 0.04, pw}, {0.93, span}, {0.99, span * 0.85}, {0.96, span * 0.2}, {0.95, 0}};
      break;
    case Tail::kCrescent:
      tail = {{r - 0.04, pw}, {0.99, span}, {0.95, span * 0.5}, {0.93, 0}};
      break;
  }
  const std::vector<Point> tail_shape = Mirrored(spine, tail);
  Shaded(cr, tail_shape, c.fin, c.ink, lw);
  if (f.tail == Tail::kFork || f.tail == Tail::kFan) {
    cairo_save(cr);
    SmoothPath(cr, tail_shape, true);
    cairo_clip(cr);
    // Five rays from the root, at -0.8, -0.4, 0, 0.4 and 0.8 of the span. The limit is 0.81 so
    // that rounding in the repeated addition does not lose the last. The clip trims them to the
    // tail.
    for (double k = -0.8; k <= 0.81; k += 0.4) {
      Line(cr, Mapped(spine, {{r, 0}, {1.0, span * k}}), c.ink.WithAlpha(0.28), lw * 0.6);
    }
    cairo_restore(cr);
  }
  // The body.
  std::vector<Point> side;
  for (int i = 0; i <= 24; ++i) {
    // The power 1.2 sets the samples closer together at the head, where the outline curves most:
    // the first step is about 0.022 of the way and the last about 0.050.
    const double a = std::pow(i / 24.0, 1.2) * (r + 0.02);
    // The snout is put on the centre line whatever `hw` says there, so Mirrored joins both flanks
    // in one point.
    side.push_back({a, i == 0 ? 0 : hw(a)});
  }
  side.push_back({r + 0.03, 0});
  const std::vector<Point> body = Mirrored(spine, side);
  const std::vector<Point> back = Mapped(spine, {{0.08, 0}, {0.3, 0}, {0.55, 0}, {r, 0}});
  Shaded(cr, body, c.body, c.ink, lw, back, f.girth * length * 0.9);
  // The marks are drawn larger than the body or right up to its edge, and this clip cuts them to
  // its outline.
  cairo_save(cr);
  SmoothPath(cr, body, true);
  cairo_clip(cr);
  switch (f.marks) {
    case Marks::kPlain:
      break;
    case Marks::kBands:
      for (int i = 0; i < f.mark_count; ++i) {
        // Shares the stretch behind the head evenly: with three bands and a root of 0.75 they lie
        // near 0.25, 0.44 and 0.62.
        const double a = 0.16 + (r - 0.2) * (i + 0.5) / f.mark_count;
        // Each band is narrower than the one in front by a quarter of the first: 0.05, 0.0375,
        // 0.025, 0.0125. A fifth would have no width left, so four is the most this can show.
        const double w = 0.05 * (1 - 0.25 * i);
        // The edges run out to the full half frame, beyond the body, and draw in to 0.6 of the
        // width at the middle.
        const std::vector<Point> band = {{a - w, -half}, {a - w * 0.6, 0}, {a - w, half},
                                         {a + w, half},  {a + w * 0.6, 0}, {a + w, -half}};
        cairo_new_path(cr);
        const auto m = Mapped(spine, band);
        // Straight lines instead of SmoothPath keep the corners outside the body, where the clip
        // removes them, and the edges crisp.
        cairo_move_to(cr, m[0].x, m[0].y);
        for (const Point& q : m) {
          cairo_line_to(cr, q.x, q.y);
        }
        cairo_close_path(cr);
        SetColor(cr, c.mark);
        cairo_fill_preserve(cr);
        SetColor(cr, c.ink);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
      }
      break;
    case Marks::kStripes:
      for (const double share : {-0.55, 0.0, 0.55}) {
        std::vector<Point> stripe;
        // Samples the body's width on the way, so the outer stripes close in on the middle as the
        // body gets thinner. The middle stripe is the broadest.
        for (double a = 0.12; a <= r + 0.02; a += 0.06) {
          stripe.push_back({a, hw(a) * share});
        }
        Line(cr, Mapped(spine, stripe), c.mark, std::max(1.0, f.girth * length * (share == 0 ? 0.28 : 0.16)));
      }
      break;
    case Marks::kSpots:
      for (int i = 0; i < f.mark_count; ++i) {
        // Separate salts scatter the place along, the place across and the size. The place across
        // runs from -0.75 to 0.75 of the half width there, which keeps the centre of a spot off
        // the edge.
        const double a = 0.14 + (r - 0.18) * Hash(i, 618);
        const double s = hw(a) * (Hash(i, 377) * 1.5 - 0.75);
        Disc(cr, spine.At(a, s), std::max(1.0, f.girth * length * (0.08 + 0.06 * Hash(i, 290))), c.mark, c.mark, 0);
      }
      break;
    case Marks::kScales: {
      const double step = std::max(2.5, f.girth * length * 0.28);
      for (double a = 0.2; a < r; a += step / length) {
        const int across = static_cast<int>(hw(a) / step) + 1;
        for (int j = -across; j <= across; ++j) {
          const double s = (j + (static_cast<int>(a * length / step) % 2) * 0.5) * step;
          cairo_save(cr);
          spine.Place(cr, a, s);
          cairo_new_path(cr);
          cairo_arc(cr, 0, 0, step * 0.6, kPi * 1.1, kPi * 1.9);
          SetColor(cr, c.mark.WithAlpha(0.55));
          cairo_set_line_width(cr, lw * 0.7);
          cairo_stroke(cr);
          cairo_restore(cr);
        }
      }
      break;
    }
  }
  cairo_restore(cr);
  if (f.ridge) {
    const double g = f.girth * length;
    // A slim leaf on the centre line, 0.14 of the girth to either side, in a colour halfway
    // between body and fins and a little darker so that it stands out from both.
    Shaded(cr, Mirrored(spine, {{0.3, 0}, {0.44, g * 0.14}, {0.58, 0}}), c.body.Mix(c.fin, 0.5).Darker(0.15), c.ink,
           lw * 0.8);
  }
  if (f.gills) {
    for (const double sd : {1.0, -1.0}) {
      for (int i = 0; i < 3; ++i) {
        // Three slits behind the eye, 0.025 apart; with the widest place at 0.3 they start at
        // 0.165, 0.19 and 0.215.
        const double a = f.widest * 0.55 + i * 0.025;
        Line(cr, Mapped(spine, {{a, hw(a) * 0.55}, {a + 0.012, hw(a) * 0.85}}, sd), c.ink.WithAlpha(0.55), lw);
      }
    }
  }
  if (f.blowhole) {
    Disc(cr, spine.At(0.17, 0), std::max(1.2, length * 0.012), c.ink.WithAlpha(0.7), c.ink, 0);
  }
  if (f.spines) {
    // A ring of 14 spine tips on the back, seen end on. They stand on an oval round the widest
    // place, and the factor with the root shortens it on fish whose tail begins early. The sine
    // scales with the body's width, so the ring stays inside the outline.
    for (int i = 0; i < 14; ++i) {
      const double t = i / 14.0 * 2 * kPi;
      const double a = f.widest + 0.2 * std::cos(t) * (f.root - 0.05) / 0.8;
      const double s = hw(a) * 0.75 * std::sin(t);
      const Point p = spine.At(a, s);
      Disc(cr, p, std::max(0.8, length * 0.012), c.mark, c.ink, lw * 0.5);
    }
    for (const double sd : {1.0, -1.0}) {
      for (double a = 0.12; a < f.root; a += 0.09) {
        // The spines on the rim start just inside the outline, at 0.92 of the width, so there is
        // no gap, and end 0.05 of the length outside it.
        const Point in = spine.At(a, hw(a) * 0.92 * sd);
        const Point out = spine.At(a + 0.02, (hw(a) + length * 0.05) * sd);
        Line(cr, {in, out}, c.ink, lw);
      }
    }
  }
  // Eyes on both sides of the head, as seen from above.
  const double ea = f.beak + (f.widest - f.beak) * 0.35;
  // Limited by both girth and length, so a slender fish gets smaller eyes and a fat one no huge
  // ones. For a girth of 0.15 and a length of 100 it is the smaller of 3.9 and 4.5, and never
  // below 1.6.
  const double er = std::max(1.6, std::min(f.girth * length * 0.26, length * 0.045));
  for (const double sd : {1.0, -1.0}) {
    // Set in from the edge by about half a radius, so the eye bulges a little past the outline.
    Eye(cr, spine.At(ea, (hw(ea) - er * 0.55) * sd), er, c, c.mark.Mix(c.fin, 0.5));
  }
}

// ---- The plans that are not fish ---------------------------------------------------------------------------------

using Plan = std::function<void(cairo_t*, const CreatureColors&, double, double, double)>;

// Legs of several joints: from a root out to a tip through a knee.
void Leg(cairo_t* cr, Point root, Point knee, Point tip, const CreatureColors& c, double thick) {
  // The ink line is 1.6 pixels thicker and lies below, which leaves a rim of 0.8 on either side of
  // the coloured one.
  Line(cr, {root, knee, tip}, c.ink, thick + 1.6);
  Line(cr, {root, knee, tip}, c.fin, thick);
}

// A shelled creature with a carapace and a segmented tail (shrimp and lobster), claws when `claws`.
void DrawCrayfish(cairo_t* cr, const CreatureColors& c, double width, double length, double phase, bool claws) {
  const double half = width / 2 - 1;
  const double lw = LineWidth(length);
  // The front 0.4 of the body is held straight, as a rigid shell should be; only the tail sways,
  // and by little.
  Spine spine{width, length, half * 0.12, kPi * 0.8, phase, 0.4};
  // The half width of the trunk, taken from whichever of width and length is tighter, so unusual
  // frames do not distort the body. The other drawings choose their `g` for the same purpose.
  const double g = std::min(half * 0.42, length * 0.12);
  const double flick = std::sin(phase);
  // Feelers sweeping out in front and along the sides.
  for (const double sd : {1.0, -1.0}) {
    const double sway = 0.05 * std::sin(phase + sd);
    Line(cr,
         Mapped(spine,
                {{0.16, g * 0.3}, {0.06, g * 0.6}, {0.02, half * (0.5 + sway)}, {0.1, half * 0.97}, {0.3, half * 0.9}},
                sd),
         c.ink, lw * 1.6);
    Line(cr,
         Mapped(spine,
                {{0.16, g * 0.3}, {0.06, g * 0.6}, {0.02, half * (0.5 + sway)}, {0.1, half * 0.97}, {0.3, half * 0.9}},
                sd),
         c.fin, lw * 0.8);
    Line(cr, Mapped(spine, {{0.15, g * 0.15}, {0.03, g * 0.35 + half * sway}, {0.005, g * 0.9}}, sd), c.ink, lw);
    // Walking legs, stepping in turn.
    for (int i = 0; i < 4; ++i) {
      const double a = 0.24 + i * 0.06;
      // Neighbouring legs are 1.3 radians apart and the two flanks half a turn, which sends a
      // ripple down each side. Twice the phase makes two steps in a loop.
      const double step = 0.03 * std::sin(phase * 2 + i * 1.3 + (sd > 0 ? 0 : kPi));
      Leg(cr, spine.At(a, g * 0.6 * sd), spine.At(a - 0.02 + step, (g + half * 0.18) * sd),
          spine.At(a + 0.02 + step, (g + half * 0.32) * sd), c, lw * 1.1);
    }
  }
  if (claws) {
    for (const double sd : {1.0, -1.0}) {
      // Swings between 0.1 and 0.5 radians, so the claw never shuts completely. The two claws are
      // one radian apart and do not move as a pair.
      const double open = 0.3 + 0.2 * std::sin(phase + (sd > 0 ? 0 : 1));
      Leg(cr, spine.At(0.2, g * 0.6 * sd), spine.At(0.26, half * 0.5 * sd), spine.At(0.2, half * 0.6 * sd), c,
          lw * 2.6);
      const std::vector<Point> claw = {{0.22, half * 0.55}, {0.13, half * 0.97}, {0.0, half * 0.86},
                                       {0.02, half * 0.62}, {0.1, half * 0.6},   {0.16, half * 0.42}};
      Shaded(cr, Mapped(spine, claw, sd), c.body, c.ink, lw,
             Mapped(spine, {{0.17, half * 0.7 * sd}, {0.06, half * 0.8 * sd}}), lw * 3);
      cairo_save(cr);
      // The movable finger is drawn in its own frame at the hinge, with y towards the head. The x
      // values and the rotation carry the sign of the side, which makes the two fingers mirror
      // images.
      spine.Place(cr, 0.1, half * 0.55 * sd);
      cairo_rotate(cr, -open * sd);
      cairo_new_path(cr);
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, -half * 0.1 * sd, length * 0.04, -half * 0.1 * sd, length * 0.08, -half * 0.02 * sd,
                     length * 0.1);
      cairo_curve_to(cr, 0, length * 0.06, half * 0.05 * sd, length * 0.02, 0, 0);
      SetColor(cr, c.fin);
      cairo_fill_preserve(cr);
      SetColor(cr, c.ink);
      cairo_set_line_width(cr, lw);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
  // The fan at the end of the tail, opening as the tail flicks.
  const double fan = half * (0.55 + 0.1 * flick);
  for (const double sd : {1.0, -1.0}) {
    Shaded(cr, Mapped(spine, {{0.86, g * 0.2}, {0.97, fan}, {1.0, fan * 0.6}, {0.96, g * 0.1}}, sd), c.fin, c.ink, lw);
  }
  Shaded(cr, Mirrored(spine, {{0.84, 0}, {0.86, g * 0.35}, {0.995, g * 0.3}, {1.0, 0}}), c.body, c.ink, lw);
  // Tail segments from the carapace back, each a little narrower.
  for (int i = 5; i >= 0; --i) {
    const double a = 0.46 + i * 0.075;
    const double w = g * (0.95 - i * 0.09);
    Shaded(cr, Mirrored(spine, {{a - 0.045, 0}, {a - 0.04, w}, {a + 0.04, w * 0.92}, {a + 0.05, 0}}), c.body, c.ink, lw,
           Mapped(spine, {{a - 0.02, 0}, {a + 0.02, 0}}), w * 0.8);
  }
  // The carapace with its ridge and eyes.
  const std::vector<Point> shell =
      Mirrored(spine, {{0.09, 0}, {0.12, g * 0.55}, {0.25, g * 1.05}, {0.42, g * 1.0}, {0.48, g * 0.8}, {0.49, 0}});
  // Reaches back to 0.49, over the front of the first tail segment and the roots of the limbs.
  Shaded(cr, shell, c.body, c.ink, lw, Mapped(spine, {{0.14, 0}, {0.45, 0}}), g);
  Line(cr, Mapped(spine, {{0.16, 0}, {0.44, 0}}), c.mark, lw * 1.3);
  for (const double sd : {1.0, -1.0}) {
    Line(cr, Mapped(spine, {{0.22, g * 0.35 * sd}, {0.3, g * 0.55 * sd}, {0.42, g * 0.5 * sd}}), c.ink.WithAlpha(0.4),
         lw * 0.8);
    Eye(cr, spine.At(0.13, g * 0.62 * sd), std::max(1.5, g * 0.3), c, c.ink);
  }
}

void DrawCrab(cairo_t* cr, const CreatureColors& c, double width, double length, double phase) {
  const double half = width / 2 - 1;
  const double lw = LineWidth(length);
  // No swing at all: the body is rigid, and the spine merely turns (a, s) into pixels. Movement
  // comes from the limbs, which read the phase themselves.
  Spine spine{width, length, 0, 0, phase, 0};
  // The half width of the shell, with `cy` as its centre along the body. Limbs start inside this
  // width so that the shell covers their roots.
  const double gx = half * 0.5;
  const double cy = 0.58;
  // Four legs a side, stepping in turn, the rear ones swept back.
  for (const double sd : {1.0, -1.0}) {
    for (int i = 0; i < 4; ++i) {
      // Neighbouring legs are a quarter turn apart and opposite ones half a turn, so the legs of
      // one side never all move the same way at once.
      const double step = 0.05 * std::sin(phase + i * kPi / 2 + (sd > 0 ? 0 : kPi));
      const double a = 0.5 + i * 0.1;
      Leg(cr, spine.At(a, gx * 0.8 * sd), spine.At(a - 0.08 + step, half * 0.78 * sd),
          spine.At(a + 0.08 + step * 2 + i * 0.05, half * 0.98 * sd), c, lw * 2.4);
    }
  }
  // Claws held out in front, opening and closing.
  for (const double sd : {1.0, -1.0}) {
    // From 0.1 to 0.6 radians, with the two claws in opposition: one is widest open when the other
    // is nearly shut.
    const double open = 0.35 + 0.25 * std::sin(phase + (sd > 0 ? 0 : kPi));
    Leg(cr, spine.At(0.45, gx * 0.7 * sd), spine.At(0.32, half * 0.72 * sd), spine.At(0.18, half * 0.6 * sd), c,
        lw * 3.2);
    const std::vector<Point> palm = {{0.22, half * 0.58}, {0.12, half * 0.78}, {0.02, half * 0.66},
                                     {0.04, half * 0.52}, {0.12, half * 0.5},  {0.2, half * 0.44}};
    Shaded(cr, Mapped(spine, palm, sd), c.body, c.ink, lw,
           Mapped(spine, {{0.18, half * 0.58 * sd}, {0.07, half * 0.6 * sd}}), lw * 3);
    cairo_save(cr);
    spine.Place(cr, 0.1, half * 0.48 * sd);
    cairo_rotate(cr, -open * sd);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -half * 0.12 * sd, length * 0.04, -half * 0.1 * sd, length * 0.1, half * 0.02 * sd,
                   length * 0.12);
    cairo_curve_to(cr, 0, length * 0.07, half * 0.04 * sd, length * 0.03, 0, 0);
    SetColor(cr, c.fin);
    cairo_fill_preserve(cr);
    SetColor(cr, c.ink);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // The carapace, broad and rounded with a scalloped front edge.
  std::vector<Point> shell;
  for (int i = 0; i < 28; ++i) {
    const double t = i / 28.0 * 2 * kPi;
    // The scallops appear only where the cosine is above 0.2, the part of the outline facing
    // forwards, and swell it by up to 4 percent. The back edge stays a plain oval.
    const double bump = (std::cos(t) > 0.2) ? 0.04 * std::abs(std::sin(t * 5)) : 0;
    shell.push_back(spine.At(cy - 0.26 * std::cos(t) * (1 + bump), gx * std::sin(t) * (1 + bump)));
  }
  Shaded(cr, shell, c.body, c.ink, lw, {spine.At(cy - 0.12, -gx * 0.5), spine.At(cy - 0.16, gx * 0.5)}, length * 0.16);
  for (const double sd : {1.0, -1.0}) {
    Line(cr,
         {spine.At(cy - 0.05, gx * 0.15 * sd), spine.At(cy + 0.05, gx * 0.45 * sd), spine.At(cy + 0.15, gx * 0.3 * sd)},
         c.ink.WithAlpha(0.35), lw);
    Disc(cr, spine.At(cy - 0.02, gx * 0.55 * sd), std::max(1.0, gx * 0.08), c.mark, c.mark, 0);
    // Eyes on stalks at the front edge.
    Line(cr, {spine.At(cy - 0.22, gx * 0.2 * sd), spine.At(cy - 0.3, gx * 0.28 * sd)}, c.ink, lw * 2.2);
    Eye(cr, spine.At(cy - 0.31, gx * 0.28 * sd), std::max(1.8, length * 0.05), c, c.ink);
  }
}

void DrawJelly(cairo_t* cr, const CreatureColors& c, double width, double length, double phase) {
  const double half = width / 2 - 1;
  const double lw = LineWidth(length);
  const double beat = std::sin(phase);
  Spine spine{width, length, 0, 0, phase, 0};
  // The pulse drives the width between 0.66 and 0.98 of the half frame. Tentacles, arms and canals
  // are measured from it too, so they open and close with the bell.
  const double bell = half * (0.82 + 0.16 * beat);
  // Tentacles trailing behind the bell, waving, drawn first so the bell lies over them.
  for (int i = 0; i < 7; ++i) {
    // Seven roots spread evenly over 0.8 of the bell to either side, the fourth in the middle.
    // Further down, 1 - 0.1 * k draws them together to 0.4 of that spread.
    const double s = (i - 3) / 3.0 * bell * 0.8;
    std::vector<Point> t;
    for (int k = 0; k <= 6; ++k) {
      const double a = 0.42 + k * 0.095;
      // The k term makes the wave run along the tentacle, and adding i keeps neighbours from
      // waving alike.
      t.push_back({a, s * (1 - 0.1 * k) + half * 0.12 * std::sin(phase * 1 + k * 0.9 + i)});
    }
    const auto path = Mapped(spine, t);
    Line(cr, path, c.fin.WithAlpha(0.8), lw * (i % 2 == 0 ? 1.6 : 1.0));
  }
  // Frilled mouth arms.
  for (const double sd : {1.0, -1.0}) {
    std::vector<Point> arm;
    for (int k = 0; k <= 5; ++k) {
      arm.push_back({0.42 + k * 0.08, sd * (bell * 0.18 + half * 0.06 * std::sin(phase + k * 1.2 + sd))});
    }
    Line(cr, Mapped(spine, arm), c.mark.Darker(0.2), lw * 4);
    Line(cr, Mapped(spine, arm), c.mark, lw * 2.2);
  }
  // The bell: a dome, wider as it opens and longer as it closes.
  const double top = 0.5 + 0.04 * beat;
  std::vector<Point> dome;
  for (int i = 0; i <= 20; ++i) {
    // Round in front, drawn in a little towards the rim, which is scalloped.
    const double t = i / 20.0 * kPi;
    // Is 1 at either end of the arc and falls to nothing quickly, so the width is pulled in to
    // 0.82 just at the rim.
    const double lip = std::pow(1 - std::sin(t), 3);
    dome.push_back({top - top * std::sin(t) * (0.98 - 0.04 * beat), bell * std::cos(t) * (1 - 0.18 * lip)});
  }
  // Continues the outline where the dome stopped, from the negative side back to the positive one.
  // Odd points lie 0.04 further back than even ones, which makes the scallops; the start and end
  // are left out because the dome already has them.
  for (int i = 1; i < 12; ++i) {
    dome.push_back({top + (i % 2 == 1 ? 0.04 : 0.0), bell * 0.82 * (i / 6.0 - 1)});
  }
  const auto shape = Mapped(spine, dome);
  // Partly clear, so that the tentacles and arms painted before it show through.
  Color glass = c.body.WithAlpha(0.82);
  Shaded(cr, shape, glass, c.ink, lw, Mapped(spine, {{0.12, -bell * 0.4}, {0.1, 0}, {0.14, bell * 0.4}}), bell * 0.35);
  // Four rings seen through the bell, and its radial canals.
  cairo_save(cr);
  SmoothPath(cr, shape, true);
  cairo_clip(cr);
  for (int i = 0; i < 9; ++i) {
    // Nine canals from -1 to 1 of the bell's width. They start close together at 0.2 of their
    // spread near the crown and reach the rim at the full spread.
    const double s = (i - 4) / 4.0 * bell;
    Line(cr, Mapped(spine, {{0.04, s * 0.2}, {top * 0.6, s * 0.7}, {top, s}}), c.light.WithAlpha(0.45), lw * 0.8);
  }
  // The four rings of the stomach, in a clover at the crown of the bell.
  for (int i = 0; i < 4; ++i) {
    // Starts at 45 degrees and goes on in quarter turns, so the rings lie between the axes, two on
    // each side of the centre line.
    const double t = kPi / 4 + i * kPi / 2;
    const Point p = spine.At(top * 0.5 + 0.12 * std::cos(t), bell * 0.36 * std::sin(t));
    cairo_new_path(cr);
    cairo_arc(cr, p.x, p.y, std::max(1.5, bell * 0.12), 0, 2 * kPi);
    SetColor(cr, c.mark.WithAlpha(0.85));
    cairo_set_line_width(cr, lw * 1.8);
    cairo_stroke(cr);
  }
  // The light on the crown.
  Line(cr, Mapped(spine, {{top * 0.25, -bell * 0.6}, {top * 0.1, -bell * 0.2}, {top * 0.08, bell * 0.1}}),
       c.light.WithAlpha(0.7), lw * 2);
  cairo_restore(cr);
}

void DrawSquid(cairo_t* cr, const CreatureColors& c, double width, double length, double phase) {
  const double half = width / 2 - 1;
  const double lw = LineWidth(length);
  const double beat = std::sin(phase);
  Spine spine{width, length, 0, 0, phase, 0};
  const double g = half * 0.36;
  // Arms trailing, gathering and spreading with each jet.
  for (int i = 0; i < 8; ++i) {
    const double s0 = (i - 3.5) / 3.5 * g * 0.7;
    // From 0.1 to 0.6 of the half frame with the beat. With eight arms the factor goes from -1 to
    // 1 without touching 0, so no arm lies exactly on the centre line.
    const double spread = (i - 3.5) / 3.5 * half * (0.35 + 0.25 * beat);
    const auto arm = Mapped(spine, {{0.6, s0},
                                    {0.75, s0 + spread * 0.5},
                                    {0.9, spread + half * 0.05 * std::sin(phase + i)},
                                    {0.96, spread * 0.9}});
    Line(cr, arm, c.ink, lw * 3.2);
    Line(cr, arm, c.body.Darker(0.05), lw * 2);
  }
  for (const double sd : {1.0, -1.0}) {
    // The two long tentacles reach past the arms and end in clubs. The clubs are placed separately
    // and cover the blunt ends of the lines.
    const auto tentacle =
        Mapped(spine, {{0.6, g * 0.2 * sd}, {0.8, half * 0.3 * sd * (1 + beat * 0.3)}, {0.95, half * 0.7 * sd}});
    Line(cr, tentacle, c.ink, lw * 2.2);
    Line(cr, tentacle, c.body, lw * 1.2);
    const Point club = spine.At(0.97, half * 0.72 * sd);
    Disc(cr, club, std::max(1.5, half * 0.07), c.body, c.ink, lw);
  }
  // The fins at the leading end of the mantle, waving.
  for (const double sd : {1.0, -1.0}) {
    const double tip = half * (0.95 - 0.08 * std::sin(phase * 2 + sd));
    Shaded(cr, Mapped(spine, {{0.02, g * 0.3}, {0.12, tip}, {0.26, g * 0.9}}, sd), c.fin, c.ink, lw);
  }
  // The mantle: a long cone from its point to the head.
  const std::vector<Point> mantle = Mirrored(
      spine,
      {{0.0, 0}, {0.05, g * 0.5}, {0.2, g * 0.85}, {0.45, g * (0.95 + 0.08 * beat)}, {0.56, g * 0.85}, {0.58, 0}});
  Shaded(cr, mantle, c.body, c.ink, lw, Mapped(spine, {{0.06, 0}, {0.52, 0}}), g * 0.9);
  cairo_save(cr);
  SmoothPath(cr, mantle, true);
  cairo_clip(cr);
  for (int i = 0; i < 12; ++i) {
    // Spots are scattered from 0.1 to 0.5 along the mantle and 0.7 of its half width across; the
    // clip removes what goes over the edge nearer the point.
    Disc(cr, spine.At(0.1 + 0.4 * Hash(i, 618), g * (Hash(i, 410) * 1.4 - 0.7)), std::max(0.8, g * 0.08),
         c.mark.WithAlpha(0.7), c.mark, 0);
  }
  cairo_restore(cr);
  // The head with its two big eyes.
  Shaded(cr, Mirrored(spine, {{0.55, 0}, {0.57, g * 0.75}, {0.64, g * 0.7}, {0.66, 0}}), c.body.Darker(0.05), c.ink,
         lw);
  for (const double sd : {1.0, -1.0}) {
    Eye(cr, spine.At(0.6, g * 0.62 * sd), std::max(1.8, g * 0.32), c, c.fin);
  }
}

void DrawOctopus(cairo_t* cr, const CreatureColors& c, double width, double length, double phase) {
  const double half = width / 2 - 1;
  const double lw = LineWidth(length);
  const double beat = std::sin(phase);
  Spine spine{width, length, 0, 0, phase, 0};
  const double g = std::min(half * 0.42, length * 0.26);
  // Eight arms fanning back and out, curling at their tips; they close and open with the stroke.
  for (int i = 0; i < 8; ++i) {
    const double u = (i - 3.5) / 3.5;
    const double sd = u < 0 ? -1 : 1;
    // From 0.25 with the arms gathered to 0.85 with them spread.
    const double spread = 0.55 + 0.3 * beat;
    std::vector<Point> arm;
    for (int k = 0; k <= 6; ++k) {
      const double t = k / 6.0;
      // The outer arms, where u is near -1 or 1, end further forward the more they spread, since
      // an arm that goes out sideways cannot reach as far back. At full spread the outermost ends
      // at about 0.38 + 0.6 - 0.153 = 0.83.
      const double a = 0.38 + t * (0.6 - std::abs(u) * 0.18 * spread);
      const double s = u * g * 0.6 + u * half * spread * t * (0.6 + 0.4 * std::abs(u)) +
                       sd * half * 0.08 * std::sin(phase + t * 4 + i);
      // Clamped because spread and curl together can pass the edge of the frame.
      arm.push_back({a, std::clamp(s, -half * 0.97, half * 0.97)});
    }
    const auto path = Mapped(spine, arm);
    // The whole arm is laid down in ink before any of it is coloured. If each piece were finished
    // in turn, the ink of the next would draw a ring across the arm.
    for (const bool edge : {true, false}) {
      for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        // Cut into short pieces because one stroke has a single width. They taper from 0.4 of g at
        // the root to 0.15 at the last piece.
        const double thick = g * 0.4 * (1 - 0.75 * k / (path.size() - 1.0));
        Line(cr, {path[k], path[k + 1]}, edge ? c.ink : c.body, thick + (edge ? lw * 2 : 0));
      }
    }
    for (std::size_t k = 1; k + 1 < path.size(); ++k) {
      Disc(cr, path[k], std::max(0.8, g * 0.06), c.mark, c.ink.WithAlpha(0.4), lw * 0.4);
    }
  }
  // The head and mantle, round and leading.
  std::vector<Point> head;
  for (int i = 0; i < 24; ++i) {
    const double t = i / 24.0 * 2 * kPi;
    // A closed oval from a = 0.005 to 0.435 at rest. The beat makes it shorter and wider at the
    // same time, which reads as a squeeze.
    head.push_back(spine.At(0.22 - 0.215 * std::cos(t) * (1 - 0.05 * beat), g * std::sin(t) * (1 + 0.06 * beat)));
  }
  Shaded(cr, head, c.body, c.ink, lw, {spine.At(0.12, -g * 0.4), spine.At(0.1, g * 0.2)}, g * 0.7);
  for (int i = 0; i < 7; ++i) {
    Disc(cr, spine.At(0.05 + 0.25 * Hash(i, 618), g * (Hash(i, 530) * 1.2 - 0.6)), std::max(1.0, g * 0.09),
         c.mark.WithAlpha(0.8), c.mark, 0);
  }
  for (const double sd : {1.0, -1.0}) {
    Eye(cr, spine.At(0.36, g * 0.55 * sd), std::max(2.0, g * 0.24), c, c.fin);
  }
}

void DrawTurtle(cairo_t* cr, const CreatureColors& c, double width, double length, double phase) {
  const double half = width / 2 - 1;
  const double lw = LineWidth(length);
  const double stroke = std::sin(phase);
  Spine spine{width, length, 0, 0, phase, 0};
  const double g = half * 0.6;
  const Color skin = c.fin;
  // Front flippers rowing, back flippers steering, the tail.
  for (const double sd : {1.0, -1.0}) {
    cairo_save(cr);
    spine.Place(cr, 0.3, g * 0.6 * sd);
    // The sign of the side mirrors the rotation, so a growing angle takes both flippers towards
    // the head together. They row between -0.2 and 0.7 radians.
    cairo_rotate(cr, sd * (0.25 + 0.45 * stroke));
    // In the flipper's own frame a negative y points to the tail, so the blade is swept back. The
    // x values carry the side, the y values do not.
    const std::vector<Point> front = {{0, -length * 0.04},
                                      {half * 0.25 * sd, length * 0.02},
                                      {half * 0.5 * sd, -length * 0.08},
                                      {half * 0.48 * sd, -length * 0.14},
                                      {half * 0.2 * sd, -length * 0.08},
                                      {0, length * 0.05}};
    Shaded(cr, front, skin, c.ink, lw);
    for (int i = 1; i < 4; ++i) {
      Disc(cr, {half * 0.12 * i * sd, -length * 0.02 * i}, std::max(0.8, length * 0.012), c.mark, c.mark, 0);
    }
    cairo_restore(cr);
    cairo_save(cr);
    spine.Place(cr, 0.78, g * 0.55 * sd);
    // The stroke is subtracted here, so the hind flippers go back while the front ones come
    // forward, and with a smaller swing.
    cairo_rotate(cr, sd * (0.5 - 0.25 * stroke));
    Shaded(cr,
           {{0, length * 0.03},
            {half * 0.22 * sd, -length * 0.06},
            {half * 0.12 * sd, -length * 0.13},
            {0, -length * 0.03}},
           skin, c.ink, lw);
    cairo_restore(cr);
  }
  // Tail and head reach a little under the shell, which spans 0.2 to 0.86 and is painted after
  // them.
  Shaded(cr, Mirrored(spine, {{0.85, 0}, {0.86, g * 0.12}, {0.99, 0}}), skin, c.ink, lw);
  // The head, out in front.
  Shaded(cr, Mirrored(spine, {{0.0, 0}, {0.03, g * 0.24}, {0.14, g * 0.3}, {0.24, g * 0.25}, {0.25, 0}}), skin, c.ink,
         lw, Mapped(spine, {{0.04, 0}, {0.2, 0}}), g * 0.2);
  for (const double sd : {1.0, -1.0}) {
    Eye(cr, spine.At(0.07, g * 0.2 * sd), std::max(1.5, g * 0.09), c, c.ink);
  }
  // The shell, its plates ringed round a row of five.
  std::vector<Point> shell;
  for (int i = 0; i < 28; ++i) {
    const double t = i / 28.0 * 2 * kPi;
    shell.push_back(spine.At(0.53 - 0.33 * std::cos(t), g * std::sin(t)));
  }
  Shaded(cr, shell, c.body, c.ink, lw * 1.2, {spine.At(0.3, 0), spine.At(0.72, 0)}, g * 0.8);
  cairo_save(cr);
  SmoothPath(cr, shell, true);
  cairo_clip(cr);
  const Color plate = c.mark;
  for (int i = 0; i < 4; ++i) {
    // Plates at 0.3, 0.42, 0.54 and 0.66. A hexagon is 0.11 long, which leaves a gap of 0.01 to
    // its neighbour.
    const double a = 0.3 + i * 0.12;
    std::vector<Point> hex;
    for (int k = 0; k < 6; ++k) {
      const double t = k / 6.0 * 2 * kPi;
      hex.push_back(spine.At(a + 0.055 * std::cos(t), g * 0.3 * std::sin(t)));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, hex[0].x, hex[0].y);
    for (const Point& q : hex) {
      cairo_line_to(cr, q.x, q.y);
    }
    cairo_close_path(cr);
    SetColor(cr, plate);
    cairo_fill_preserve(cr);
    SetColor(cr, c.ink.WithAlpha(0.6));
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    for (const double sd : {1.0, -1.0}) {
      // Seams from the plate's side out to the full half width of the shell; where the shell is
      // narrower the clip ends them.
      Line(cr, {spine.At(a, g * 0.3 * sd), spine.At(a + 0.03, g * sd)}, c.ink.WithAlpha(0.5), lw);
    }
  }
  cairo_new_path(cr);
  for (int i = 0; i < 28; ++i) {
    const double t = i / 28.0 * 2 * kPi;
    // An inner ring at about 0.87 of the shell's size, which sets off a band of edge plates.
    const Point p = spine.At(0.53 - 0.29 * std::cos(t), g * 0.86 * std::sin(t));
    i == 0 ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
  SetColor(cr, c.ink.WithAlpha(0.45));
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A swimmer with a round head and four limbs (penguin, otter, seal): `kind` picks its limbs and marks.
enum class Swimmer { kPenguin, kOtter, kSeal };

// One body for three animals: `kind` chooses the limbs, the tail and the face, and shifts a few
// proportions. Limbs and tail go under the body, marks and face over it.
void DrawSwimmer(cairo_t* cr, const CreatureColors& c, double width, double length, double phase, Swimmer kind) {
  const double half = width / 2 - 1;
  const double lw = LineWidth(length);
  const double stroke = std::sin(phase);
  // The otter's tail swings further than the others. The front 0.35 is held still, so the head
  // does not wag.
  Spine spine{width, length, half * (kind == Swimmer::kOtter ? 0.25 : 0.15), kPi, phase, 0.35};
  const double g = std::min(half * (kind == Swimmer::kPenguin ? 0.5 : 0.42), length * 0.2);
  const double tail_end = kind == Swimmer::kOtter ? 1.0 : 0.92;
  // Limbs: front ones at the shoulders, back ones at the hips.
  for (const double sd : {1.0, -1.0}) {
    const double swing = stroke * (sd > 0 ? 1 : -1);
    if (kind == Swimmer::kPenguin) {
      cairo_save(cr);
      spine.Place(cr, 0.3, g * 0.8 * sd);
      // Both wings beat together, between 0.05 and 0.95 radians, because the stroke has no sign of
      // the side inside the bracket. Their length comes from the space left beside the body.
      cairo_rotate(cr, sd * (0.5 + 0.45 * stroke));
      Shaded(cr,
             {{0, length * 0.03},
              {(half - g) * 0.9 * sd, -length * 0.02},
              {(half - g) * 1.05 * sd, -length * 0.1},
              {0, -length * 0.06}},
             c.body, c.ink, lw);
      cairo_restore(cr);
      Shaded(cr, Mapped(spine, {{0.8, g * 0.3}, {0.93, g * 0.55}, {0.97, g * 0.2}}, sd), c.fin, c.ink, lw);
    } else if (kind == Swimmer::kSeal) {
      cairo_save(cr);
      spine.Place(cr, 0.3, g * 0.85 * sd);
      cairo_rotate(cr, sd * (0.7 + 0.25 * stroke));
      Shaded(cr,
             {{0, length * 0.04},
              {(half - g) * 0.95 * sd, length * 0.02},
              {(half - g) * 1.05 * sd, -length * 0.05},
              {0, -length * 0.05}},
             c.fin, c.ink, lw);
      cairo_restore(cr);
    } else {
      for (const double a : {0.27, 0.62}) {
        // Front and hind paws move against each other, and so do left and right. The result is a
        // trot, in which the legs on a diagonal step together.
        const double step = 0.05 * (a < 0.5 ? swing : -swing);
        const Point root = spine.At(a, g * 0.7 * sd);
        const Point knee = spine.At(a + step, (g + (half - g) * 0.45) * sd);
        const Point paw = spine.At(a + 0.05 + step * 2, (g + (half - g) * 0.75) * sd);
        Line(cr, {root, knee, paw}, c.ink, g * 0.42 + lw * 2);
        Line(cr, {root, knee, paw}, c.body, g * 0.42);
        Disc(cr, paw, g * 0.28, c.body.Darker(0.15), c.ink, lw);
      }
    }
  }
  // Seal's hind flippers or the otter's long tail.
  if (kind == Swimmer::kSeal) {
    for (const double sd : {1.0, -1.0}) {
      Shaded(cr,
             Mapped(spine, {{0.76, g * 0.2}, {0.95, g * (0.95 + 0.2 * stroke * sd)}, {1.0, g * 0.6}, {0.97, 0.02 * g}},
                    sd),
             c.fin, c.ink, lw);
    }
  } else if (kind == Swimmer::kOtter) {
    // Starts at 0.7, well inside the body, so the body painted next hides the joint.
    Shaded(cr, Mirrored(spine, {{0.7, 0}, {0.72, g * 0.4}, {0.9, g * 0.25}, {1.0, 0}}), c.body.Darker(0.1), c.ink, lw);
  }
  // The body.
  std::vector<Point> side = {{0.0, 0},         {0.02, g * 0.5}, {0.08, g * 0.82}, {0.16, g * 0.8},
                             {0.22, g * 0.78}, {0.4, g * 1.0},  {0.58, g * 0.95}, {0.72, g * 0.7}};
  // The last two points fit the shared outline to each animal; the very last lies on the centre
  // line and closes the rear.
  side.push_back({kind == Swimmer::kPenguin ? 0.86 : 0.82, g * 0.35});
  side.push_back({kind == Swimmer::kOtter ? 0.78 : tail_end * 0.92, 0});
  const std::vector<Point> body = Mirrored(spine, side);
  Shaded(cr, body, c.body, c.ink, lw, Mapped(spine, {{0.1, 0}, {0.4, 0}, {0.7, 0}}), g * 0.9);
  cairo_save(cr);
  SmoothPath(cr, body, true);
  cairo_clip(cr);
  if (kind == Swimmer::kSeal) {
    for (int i = 0; i < 16; ++i) {
      // Scattered over 0.8 of g to either side, which is wider than the body towards its rear, so
      // the clip is needed.
      Disc(cr, spine.At(0.2 + 0.55 * Hash(i, 618), g * (Hash(i, 430) * 1.6 - 0.8)), std::max(1.0, g * 0.07),
           c.mark.WithAlpha(0.6), c.mark, 0);
    }
  } else if (kind == Swimmer::kPenguin) {
    // The white patches behind the eyes.
    for (const double sd : {1.0, -1.0}) {
      Disc(cr, spine.At(0.13, g * 0.55 * sd), g * 0.22, c.mark, c.mark, 0);
    }
  } else {
    // The pale face of the otter.
    Disc(cr, spine.At(0.05, 0), g * 0.55, c.mark, c.mark, 0);
  }
  cairo_restore(cr);
  // The face.
  if (kind == Swimmer::kPenguin) {
    Shaded(cr, Mirrored(spine, {{-0.02, 0}, {0.01, g * 0.12}, {0.05, g * 0.16}, {0.06, 0}}), c.fin, c.ink, lw);
  } else {
    if (kind == Swimmer::kOtter) {
      for (const double sd : {1.0, -1.0}) {
        Disc(cr, spine.At(0.17, g * 0.72 * sd), g * 0.16, c.body.Darker(0.2), c.ink, lw);
      }
    }
    Disc(cr, spine.At(0.025, 0), std::max(1.5, g * 0.14), c.ink, c.ink, 0);
    for (const double sd : {1.0, -1.0}) {
      // Three whiskers a side from one spot on the cheek, fanned by 0.025 of the length between
      // their tips.
      for (int k = -1; k <= 1; ++k) {
        Line(cr, {spine.At(0.04, g * 0.2 * sd), spine.At(0.02 + k * 0.025, g * 1.1 * sd)}, c.ink.WithAlpha(0.6),
             lw * 0.6);
      }
    }
  }
  for (const double sd : {1.0, -1.0}) {
    Eye(cr, spine.At(0.1, g * 0.45 * sd), std::max(1.6, g * 0.17), c, c.ink);
  }
}

// A long serpent body with legs, its back ridged (crocodile) or maned with whiskers and horns (dragon).
void DrawSerpent(cairo_t* cr, const CreatureColors& c, double width, double length, double phase, bool dragon) {
  const double half = width / 2 - 1;
  const double lw = LineWidth(length);
  // The dragon swings wider and carries a full wave of 2 pi along its body; the crocodile has 1.3
  // pi and keeps its front 0.3 almost rigid, so its snout points ahead.
  Spine spine{width, length, half * (dragon ? 0.5 : 0.3), kPi * (dragon ? 2.0 : 1.3), phase, dragon ? 0.1 : 0.3};
  const double g = std::min(length * (dragon ? 0.085 : 0.09), half * 0.3);
  // Half width in pixels: head, trunk, then a straight taper behind 0.45. For the dragon at 0.75
  // the taper has reached a half, which gives 0.475 of g. The floor of 0.12 keeps the end of the
  // tail from vanishing.
  auto hw = [&](double a) {
    if (a < 0.12) {
      return g * (dragon ? 0.7 + 2 * a : 0.35 + 4 * a);
    }
    if (a < 0.45) {
      return g * (dragon ? 0.95 : 1.25);
    }
    return g * (dragon ? 0.95 : 1.25) * std::max(0.12, 1 - (a - 0.45) / 0.6);
  };
  // Legs, splayed and stepping.
  for (const double sd : {1.0, -1.0}) {
    for (const double a : {0.22, dragon ? 0.55 : 0.5}) {
      // A front leg is half a turn from the hind leg on its side and from the front leg opposite,
      // so diagonal legs move together.
      const double step = 0.04 * std::sin(phase + (a < 0.4 ? 0 : kPi) + (sd > 0 ? 0 : kPi));
      const double reach = dragon ? std::min(half * 0.45, g * 2.6) : std::min(half * 0.55, g * 3.2);
      const Point root = spine.At(a, hw(a) * 0.6 * sd);
      // The front legs reach forward from a knee held back, the hind legs back from a knee held forward.
      const double bend = a < 0.4 ? 1 : -1;
      const Point knee = spine.At(a + 0.035 * bend + step, (hw(a) + reach * 0.55) * sd);
      const Point foot = spine.At(a - 0.03 * bend + step, (hw(a) + reach) * sd);
      const double thick = g * (dragon ? 0.75 : 0.65);
      Line(cr, {root, knee, foot}, c.ink, thick + lw * 2);
      Line(cr, {root, knee, foot}, c.body, thick);
      for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_translate(cr, foot.x, foot.y);
        // Three toes 0.5 radians apart, turned outwards by 0.3 on either side. The body's angle is
        // added so that the feet follow its bends.
        cairo_rotate(cr, spine.Angle(a) + k * 0.5 + (sd > 0 ? -0.3 : 0.3));
        Line(cr, {{0, 0}, {0, g * (dragon ? 0.7 : 0.55)}}, dragon ? c.mark : c.ink, lw * (dragon ? 2.2 : 1.4));
        cairo_restore(cr);
      }
    }
  }
  std::vector<Point> side;
  // More samples than for a fish, since the long body bends more and the outline has to keep to
  // the curve.
  for (int i = 0; i <= 40; ++i) {
    const double a = i / 40.0;
    side.push_back({a, i == 0 ? 0 : hw(a)});
  }
  // The tail ends on the centre line, as the snout does, so Mirrored adds each of them once.
  side.back().y = 0;
  const std::vector<Point> body = Mirrored(spine, side);
  std::vector<Point> back;
  for (double a = 0.05; a < 0.96; a += 0.05) {
    back.push_back(spine.At(a, 0));
  }
  Shaded(cr, body, c.body, c.ink, lw, back, g * 1.2);
  cairo_save(cr);
  SmoothPath(cr, body, true);
  cairo_clip(cr);
  // Rows of scales or scutes along the back.
  const double step = std::max(2.5, g * 0.55);
  for (double a = 0.14; a < 0.97; a += step / length) {
    for (const double share : {-0.55, 0.0, 0.55}) {
      cairo_save(cr);
      spine.Place(cr, a, hw(a) * share);
      cairo_new_path(cr);
      // The upper part of a circle in an unturned frame; here negative y points to the tail, so
      // the scale's rounded edge lies to the rear.
      cairo_arc(cr, 0, 0, std::max(1.2, hw(a) * 0.28), kPi * 1.05, kPi * 1.95);
      SetColor(cr, c.mark.WithAlpha(0.7));
      cairo_set_line_width(cr, lw);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
  cairo_restore(cr);
  // The ridge: spikes for the crocodile, a golden flame of a mane for the dragon.
  for (double a = dragon ? 0.1 : 0.2; a < 0.96; a += dragon ? 0.045 : 0.06) {
    const double h = hw(a) * (dragon ? 0.7 : 0.45);
    // Three points make a small flame whose tip trails 0.035 behind. Going from head to tail, each
    // one overlaps the tip of the one before.
    Shaded(cr, Mapped(spine, {{a - 0.018, -h * 0.5}, {a + 0.035, 0}, {a - 0.018, h * 0.5}}), c.fin, c.ink, lw * 0.7);
  }
  if (dragon) {
    // The flame at the tail's end, the mane and the antlered horns behind the head, the long whiskers.
    Shaded(cr,
           Mapped(spine, {{0.88, 0},
                          {0.93, g * 1.5},
                          {0.97, g * 0.9},
                          {1.0, g * 1.2},
                          {0.99, 0},
                          {1.0, -g * 1.1},
                          {0.96, -g * 0.8},
                          {0.93, -g * 1.4}}),
           c.fin, c.ink, lw);
    for (const double sd : {1.0, -1.0}) {
      const double wave = 0.03 * std::sin(phase + sd);
      for (int k = 0; k < 3; ++k) {
        const double a = 0.13 + k * 0.05;
        Shaded(cr,
               Mapped(spine, {{a - 0.03, g * 0.6}, {a + 0.04 + wave, g * (2.0 - 0.3 * k)}, {a + 0.03, g * 0.8}}, sd),
               c.fin, c.ink, lw);
      }
      Line(cr, Mapped(spine, {{0.09, g * 0.4}, {0.15, g * 0.9}, {0.22, g * 1.1}}, sd), c.ink, lw * 4);
      Line(cr, Mapped(spine, {{0.09, g * 0.4}, {0.15, g * 0.9}, {0.22, g * 1.1}}, sd), c.light.Mix(c.fin, 0.4),
           lw * 2.4);
      // The prong starts at the middle point of the horn, so the two strokes meet without a gap.
      Line(cr, Mapped(spine, {{0.15, g * 0.9}, {0.17, g * 1.45}}, sd), c.ink, lw * 3.4);
      Line(cr, Mapped(spine, {{0.15, g * 0.9}, {0.17, g * 1.45}}, sd), c.light.Mix(c.fin, 0.4), lw * 2);
      Line(cr, Mapped(spine, {{0.01, g * 0.45}, {0.0, g * 1.5}, {0.05 + wave, g * 2.6}, {0.14 + wave, g * 3.0}}, sd),
           c.ink, lw * 2.6);
      Line(cr, Mapped(spine, {{0.01, g * 0.45}, {0.0, g * 1.5}, {0.05 + wave, g * 2.6}, {0.14 + wave, g * 3.0}}, sd),
           c.fin, lw * 1.4);
    }
    // The head is painted after mane, horns and whiskers and covers their roots; nostrils, brows
    // and eyes then go on top of it.
    Shaded(
        cr,
        Mirrored(spine, {{-0.01, 0}, {0.0, g * 0.5}, {0.03, g * 0.75}, {0.07, g * 1.05}, {0.12, g * 0.95}, {0.14, 0}}),
        c.body.Lighter(0.1), c.ink, lw, Mapped(spine, {{0.02, 0}, {0.11, 0}}), g * 0.6);
    for (const double sd : {1.0, -1.0}) {
      Disc(cr, spine.At(0.004, g * 0.25 * sd), std::max(0.8, g * 0.12), c.ink, c.ink, 0);
      Line(cr, Mapped(spine, {{0.045, g * 0.2}, {0.06, g * 0.75}}, sd), c.fin, lw * 1.6);
      Eye(cr, spine.At(0.075, g * 0.62 * sd), std::max(1.8, g * 0.34), c, c.fin);
    }
  } else {
    for (const double sd : {1.0, -1.0}) {
      Disc(cr, spine.At(0.02, g * 0.2 * sd), std::max(0.8, g * 0.08), c.ink, c.ink, 0);
      Eye(cr, spine.At(0.12, g * 0.75 * sd), std::max(1.8, g * 0.28), c, c.fin);
      // Four teeth a side, at 0.02, 0.045, 0.07 and 0.095. They run from just inside the jaw's
      // edge inwards and slightly back.
      for (double a = 0.02; a < 0.1; a += 0.025) {
        Line(cr, {spine.At(a, hw(a) * 0.95 * sd), spine.At(a + 0.008, hw(a) * 0.6 * sd)}, c.light, lw);
      }
    }
  }
}

void DrawSeaSnake(cairo_t* cr, const CreatureColors& c, double width, double length, double phase) {
  const double half = width / 2 - 1;
  const double lw = LineWidth(length);
  const double g = std::min(length * 0.07, half * 0.15);
  // The swing is what the frame allows less 1.6 of g. The paddle at the tail is 1.3 of g wide to a
  // side, so it still fits at the widest swing.
  Spine spine{width, length, half - g * 1.6, kPi * 2.4, phase, 0.04};
  // The head grows from 0.85 to full width at 0.05, the trunk is even, and behind 0.85 the tail
  // broadens into a flat paddle of 1.3.
  auto hw = [&](double a) { return g * (a < 0.05 ? 0.85 + 3 * a : a > 0.85 ? 1.0 + (a - 0.85) * 2 : 1.0); };
  std::vector<Point> side;
  for (int i = 0; i <= 60; ++i) {
    const double a = i / 60.0;
    side.push_back({a, i == 0 ? 0 : hw(a)});
  }
  side.back().y = 0;
  const auto body = Mirrored(spine, side);
  std::vector<Point> back;
  for (double a = 0.03; a < 0.98; a += 0.03) {
    back.push_back(spine.At(a, 0));
  }
  Shaded(cr, body, c.body, c.ink, lw, back, g);
  cairo_save(cr);
  SmoothPath(cr, body, true);
  cairo_clip(cr);
  // Bands cover 0.025 of every 0.06 of the length. They reach twice g to each side, past the
  // widest part of the body, and the clip trims them.
  for (double a = 0.08; a < 0.98; a += 0.06) {
    cairo_new_path(cr);
    const Point p0 = spine.At(a, -g * 2);
    const Point p1 = spine.At(a, g * 2);
    const Point p2 = spine.At(a + 0.025, g * 2);
    const Point p3 = spine.At(a + 0.025, -g * 2);
    cairo_move_to(cr, p0.x, p0.y);
    cairo_line_to(cr, p1.x, p1.y);
    cairo_line_to(cr, p2.x, p2.y);
    cairo_line_to(cr, p3.x, p3.y);
    cairo_close_path(cr);
    SetColor(cr, c.mark);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The bands have painted over the inner half of the ink line, so the outline is drawn once more,
  // outside the clip.
  SmoothPath(cr, body, true);
  SetColor(cr, c.ink);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  Line(cr, Mapped(spine, {{0.0, 0}, {-0.0, 0}}), c.ink, lw);
  for (const double sd : {1.0, -1.0}) {
    Eye(cr, spine.At(0.025, g * 0.6 * sd), std::max(1.2, g * 0.35), c, c.fin);
  }
}

void DrawMermaid(cairo_t* cr, const CreatureColors& c, double width, double length, double phase) {
  const double half = width / 2 - 1;
  const double lw = LineWidth(length);
  const double stroke = std::sin(phase);
  // The front 0.4, head and torso, stays upright; the wave belongs to the fish tail alone.
  Spine spine{width, length, half * 0.25, kPi * 1.1, phase, 0.4};
  const double g = std::min(half * 0.32, length * 0.09);
  const Color skin = c.skin;
  const Color hair = c.hair.Mix(c.mark, 0.45);
  // The fish tail: a scaled body from the hips and a wide fluke.
  const std::vector<Point> fluke = {
      {0.86, g * 0.2}, {0.97, half * (0.7 + 0.1 * stroke)}, {1.0, half * 0.55}, {0.95, g * 0.2}, {0.97, 0}};
  // Built up from the rear: fluke, tail, arms, torso, hair, head, crown. The tail begins at 0.4
  // and the torso reaches 0.46, so the waist is covered.
  Shaded(cr, Mirrored(spine, fluke), c.fin, c.ink, lw);
  const std::vector<Point> tail =
      Mirrored(spine, {{0.4, 0}, {0.42, g * 1.0}, {0.55, g * 0.95}, {0.75, g * 0.55}, {0.88, g * 0.25}, {0.9, 0}});
  Shaded(cr, tail, c.body, c.ink, lw, Mapped(spine, {{0.45, 0}, {0.85, 0}}), g * 0.8);
  cairo_save(cr);
  SmoothPath(cr, tail, true);
  cairo_clip(cr);
  for (double a = 0.45; a < 0.9; a += 0.03) {
    for (int j = -3; j <= 3; ++j) {
      cairo_save(cr);
      // Shifts every second row by half a scale. The rows are 0.03 apart, and times 33 that is
      // nearly 1, so the whole part goes 14, 15, 16 and alternates between even and odd.
      spine.Place(cr, a, (j + 0.5 * (static_cast<int>(a * 33) % 2)) * g * 0.32);
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, g * 0.2, kPi * 1.1, kPi * 1.9);
      SetColor(cr, c.light.WithAlpha(0.45));
      cairo_set_line_width(cr, lw * 0.7);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
  cairo_restore(cr);
  // Arms stroking at the sides.
  for (const double sd : {1.0, -1.0}) {
    // The sign of the side sends one arm forward while the other goes back. The hand moves one and
    // a half times as far as the elbow.
    const double sweep = 0.08 * stroke * sd;
    const Point shoulder = spine.At(0.17, g * 0.9 * sd);
    const Point elbow = spine.At(0.2 + sweep, half * 0.62 * sd);
    const Point hand = spine.At(0.1 + sweep * 1.5, half * 0.92 * sd);
    Line(cr, {shoulder, elbow, hand}, c.ink, g * 0.42 + lw * 2);
    Line(cr, {shoulder, elbow, hand}, skin, g * 0.42);
    Disc(cr, hand, g * 0.26, skin, c.ink, lw);
  }
  // The torso and the shell top.
  const std::vector<Point> torso =
      Mirrored(spine, {{0.12, 0}, {0.14, g * 0.95}, {0.2, g * 1.0}, {0.32, g * 0.75}, {0.44, g * 0.95}, {0.46, 0}});
  Shaded(cr, torso, skin, c.ink, lw, Mapped(spine, {{0.16, 0}, {0.4, 0}}), g * 0.6);
  for (const double sd : {1.0, -1.0}) {
    Disc(cr, spine.At(0.24, g * 0.45 * sd), g * 0.3, c.mark.Mix(c.fin, 0.2), c.ink, lw);
  }
  // Hair streaming back over the shoulders, then the head.
  for (const double sd : {1.0, -1.0}) {
    Shaded(cr,
           Mapped(spine,
                  {{0.02, g * 0.3},
                   {0.05, g * 0.7},
                   {0.18, g * (0.75 + 0.15 * stroke * sd)},
                   {0.3, g * 0.35},
                   {0.2, g * 0.2},
                   {0.1, 0.01}},
                  sd),
           hair, c.ink, lw);
  }
  Disc(cr, spine.At(0.06, 0), g * 0.62, skin, c.ink, lw);
  cairo_save(cr);
  cairo_new_path(cr);
  const Point head = spine.At(0.06, 0);
  cairo_arc(cr, head.x, head.y, g * 0.62, 0, 2 * kPi);
  // Limits the hair to the circle of the head. The hair disc is centred further back, so it covers
  // the rear of the head and leaves the front as the face.
  cairo_clip(cr);
  Disc(cr, spine.At(0.11, 0), g * 0.6, hair, c.ink, 0);
  cairo_restore(cr);
  // A golden crown over her hair.
  for (int k = -1; k <= 1; ++k) {
    Disc(cr, spine.At(0.1, g * 0.3 * k), std::max(1.0, g * 0.13), c.mark, c.ink, lw * 0.6);
  }
}

void DrawPlesiosaur(cairo_t* cr, const CreatureColors& c, double width, double length, double phase) {
  const double half = width / 2 - 1;
  const double lw = LineWidth(length);
  const double stroke = std::sin(phase);
  // With `lead` 0 the bend starts right at the snout, so the long neck sways a little too.
  Spine spine{width, length, half * 0.15, kPi * 0.9, phase, 0.0};
  const double g = half * 0.38;
  // Four big flippers, the front and back pairs beating in turn.
  for (const double sd : {1.0, -1.0}) {
    for (const double a : {0.42, 0.7}) {
      const double beat = (a < 0.5 ? stroke : -stroke);
      cairo_save(cr);
      spine.Place(cr, a, g * 0.75 * sd);
      // From -0.05 to 0.75 radians, with both sides mirrored; `beat` has the opposite sign for the
      // hind pair.
      cairo_rotate(cr, sd * (0.35 + 0.4 * beat));
      // Measured from where the flipper is rooted to the edge of the frame, so it fills the space
      // at any width; the hind pair has 0.8 of that.
      const double reach = (half - g * 0.75) * (a < 0.5 ? 1.0 : 0.8);
      Shaded(cr,
             {{0, length * 0.03},
              {reach * 0.6 * sd, length * 0.01},
              {reach * sd, -length * 0.07},
              {reach * 0.55 * sd, -length * 0.07},
              {0, -length * 0.04}},
             c.fin, c.ink, lw);
      cairo_restore(cr);
    }
  }
  // The profile read from the snout: a small head, the neck at its thinnest at 0.09, the broad
  // trunk from 0.45 to 0.62, and a short pointed tail.
  std::vector<Point> side = {{0.0, 0},         {0.015, g * 0.33}, {0.05, g * 0.4}, {0.09, g * 0.28},
                             {0.2, g * 0.3},   {0.3, g * 0.4},    {0.45, g * 1.0}, {0.62, g * 1.0},
                             {0.78, g * 0.55}, {0.92, g * 0.12},  {0.995, 0}};
  const auto body = Mirrored(spine, side);
  Shaded(cr, body, c.body, c.ink, lw, Mapped(spine, {{0.05, 0}, {0.3, 0}, {0.55, 0}, {0.85, 0}}), g * 0.6);
  cairo_save(cr);
  SmoothPath(cr, body, true);
  cairo_clip(cr);
  for (int i = 0; i < 22; ++i) {
    const double a = 0.32 + 0.45 * Hash(i, 618);
    Disc(cr, spine.At(a, g * (Hash(i, 370) * 1.4 - 0.7)), std::max(1.0, g * 0.07), c.mark.WithAlpha(0.75), c.mark, 0);
  }
  cairo_restore(cr);
  for (const double sd : {1.0, -1.0}) {
    Eye(cr, spine.At(0.04, g * 0.27 * sd), std::max(1.5, g * 0.13), c, c.fin);
  }
}

// Its last argument is a plain amount of swelling, not an angle: it is multiplied into the widths
// directly and never goes through a sine. The spine is straight and still, so swelling is the
// whole of the movement.
void DrawToad(cairo_t* cr, const CreatureColors& c, double width, double length, double puff) {
  const double half = width / 2 - 1;
  const double lw = LineWidth(length);
  Spine spine{width, length, 0, 0, 0, 0};
  const double g = std::min(half * 0.62, length * 0.46);
  // Three legs, as the lucky toad has: two in front, one behind, splayed wide with webbed toes.
  const auto foot = [&](Point at, double turn) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, turn);
    for (int k = -1; k <= 1; ++k) {
      Line(cr, {{0, 0}, {k * g * 0.18, g * 0.28}}, c.ink, g * 0.12 + lw * 2);
      Line(cr, {{0, 0}, {k * g * 0.18, g * 0.28}}, c.body, g * 0.12);
      Disc(cr, {k * g * 0.18, g * 0.28}, g * 0.08, c.fin, c.ink, lw);
    }
    cairo_restore(cr);
  };
  for (const double sd : {1.0, -1.0}) {
    const Point root = spine.At(0.35, g * 0.7 * sd);
    const Point knee = spine.At(0.32, (half - g * 0.15) * sd);
    const Point paw = spine.At(0.14, (half - g * 0.25) * sd);
    Line(cr, {root, knee, paw}, c.ink, g * 0.28 + lw * 2);
    Line(cr, {root, knee, paw}, c.body, g * 0.28);
    foot(paw, sd * 0.3);
  }
  const Point hip = spine.At(0.8, g * 0.2);
  const Point knee = spine.At(0.9, g * 0.75);
  const Point heel = spine.At(0.95, g * 0.25);
  Line(cr, {hip, knee, heel}, c.ink, g * 0.34 + lw * 2);
  Line(cr, {hip, knee, heel}, c.body, g * 0.34);
  foot(heel, kPi * 0.85);
  // The squat body, a little wider as it swells.
  const double swell = 1 + 0.06 * puff;
  std::vector<Point> body;
  for (int i = 0; i < 30; ++i) {
    const double t = i / 30.0 * 2 * kPi;
    // The rear half is shortened to 0.85, so the body reaches from 0.14 to about 0.84 with the
    // blunter end behind.
    const double front = std::cos(t) > 0 ? 1.0 : 0.85;
    body.push_back(spine.At(0.52 - 0.38 * std::cos(t) * front, g * std::sin(t) * swell));
  }
  Shaded(cr, body, c.body, c.ink, lw * 1.2, {spine.At(0.3, -g * 0.3), spine.At(0.55, -g * 0.2), spine.At(0.75, 0)},
         g * 0.7);
  cairo_save(cr);
  SmoothPath(cr, body, true);
  cairo_clip(cr);
  // Warts, and the three stripes of gold spots down its back.
  for (int i = 0; i < 26; ++i) {
    const double a = 0.3 + 0.5 * Hash(i, 618);
    const double s = g * (Hash(i, 370) * 1.6 - 0.8);
    Disc(cr, spine.At(a, s), g * (0.05 + 0.04 * Hash(i, 710)), c.mark, c.ink.WithAlpha(0.4), lw * 0.6);
  }
  cairo_restore(cr);
  // The throat swelling under the chin, and the coin it holds in its mouth.
  const double throat = g * (0.35 + 0.25 * puff);
  Disc(cr, spine.At(0.15 + 0.02 * puff, 0), throat, c.mark.Mix(c.light, 0.3), c.ink, lw);
  const Point coin = spine.At(0.08, 0);
  // The coin's radius; the square hole below is 0.6 of it along a side.
  const double cr_ = g * 0.24;
  Disc(cr, coin, cr_, c.fin, c.ink, lw);
  cairo_new_path(cr);
  cairo_rectangle(cr, coin.x - cr_ * 0.3, coin.y - cr_ * 0.3, cr_ * 0.6, cr_ * 0.6);
  SetColor(cr, c.ink);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  for (const double sd : {1.0, -1.0}) {
    Disc(cr, spine.At(0.28, g * 0.55 * sd), g * 0.2, c.body.Lighter(0.15), c.ink, lw);
    Eye(cr, spine.At(0.28, g * 0.55 * sd), g * 0.15, c, c.fin.Mix(c.ink, 0.3));
  }
}

// Fills a FishLook from its common numbers. Ridge, gills, spines, blowhole and beak keep their
// defaults and are set by the caller afterwards. Most arguments are doubles, so the compiler does
// not notice two that are swapped.
FishLook Look(double girth, double widest, double root, double blunt, Tail tail, double tail_span, double fin_at,
              double fin_reach, double fin_length, Marks marks, int mark_count, double swing) {
  FishLook f;
  f.girth = girth;
  f.widest = widest;
  f.root = root;
  f.blunt = blunt;
  f.tail = tail;
  f.tail_span = tail_span;
  f.fin_at = fin_at;
  f.fin_reach = fin_reach;
  f.fin_length = fin_length;
  f.marks = marks;
  f.mark_count = mark_count;
  f.swing = swing;
  return f;
}

// The look is copied into the returned function, which outlives the caller's variable. Changes
// made to a look after this call have no effect, so the flags must be set first.
Plan FishPlan(FishLook look) {
  return [look](cairo_t* cr, const CreatureColors& c, double w, double l, double phase) {
    DrawFish(cr, look, c, w, l, phase);
  };
}

const std::map<std::string, Plan>& Plans() {
  // Built once, at the first call, and shared from then on. An entry added here is at once
  // drawable by DrawCreature and listed by CreaturePlans.
  static const std::map<std::string, Plan> plans = [] {
    std::map<std::string, Plan> p;
    p["minnow"] = FishPlan(Look(0.15, 0.3, 0.78, 0.4, Tail::kFork, 0.85, 0.26, 0.7, 0.16, Marks::kStripes, 0, 0.3));
    p["reef"] = FishPlan(Look(0.26, 0.32, 0.75, 0.8, Tail::kFan, 0.75, 0.3, 0.95, 0.16, Marks::kBands, 3, 0.18));
    FishLook puffer = Look(0.36, 0.42, 0.78, 1.0, Tail::kFan, 0.5, 0.32, 0.98, 0.12, Marks::kSpots, 16, 0.1);
    puffer.spines = true;
    p["puffer"] = FishPlan(puffer);
    FishLook dolphin = Look(0.16, 0.32, 0.8, 0.6, Tail::kFluke, 0.9, 0.28, 0.8, 0.18, Marks::kPlain, 0, 0.3);
    dolphin.beak = 0.07;
    dolphin.ridge = true;
    dolphin.blowhole = true;
    p["dolphin"] = FishPlan(dolphin);
    FishLook shark = Look(0.12, 0.3, 0.8, 0.3, Tail::kCrescent, 0.8, 0.3, 0.9, 0.26, Marks::kPlain, 0, 0.26);
    shark.ridge = true;
    shark.gills = true;
    p["shark"] = FishPlan(shark);
    FishLook whale = Look(0.15, 0.3, 0.82, 0.9, Tail::kFluke, 0.8, 0.28, 0.92, 0.4, Marks::kSpots, 14, 0.2);
    whale.blowhole = true;
    p["whale"] = FishPlan(whale);
    p["shrimp"] = [](cairo_t* cr, const CreatureColors& c, double w, double l, double ph) {
      DrawCrayfish(cr, c, w, l, ph, false);
    };
    p["lobster"] = [](cairo_t* cr, const CreatureColors& c, double w, double l, double ph) {
      DrawCrayfish(cr, c, w, l, ph, true);
    };
    p["crab"] = DrawCrab;
    p["jelly"] = DrawJelly;
    p["squid"] = DrawSquid;
    p["octopus"] = DrawOctopus;
    p["turtle"] = DrawTurtle;
    p["penguin"] = [](cairo_t* cr, const CreatureColors& c, double w, double l, double ph) {
      DrawSwimmer(cr, c, w, l, ph, Swimmer::kPenguin);
    };
    p["otter"] = [](cairo_t* cr, const CreatureColors& c, double w, double l, double ph) {
      DrawSwimmer(cr, c, w, l, ph, Swimmer::kOtter);
    };
    p["seal"] = [](cairo_t* cr, const CreatureColors& c, double w, double l, double ph) {
      DrawSwimmer(cr, c, w, l, ph, Swimmer::kSeal);
    };
    p["seasnake"] = DrawSeaSnake;
    p["crocodile"] = [](cairo_t* cr, const CreatureColors& c, double w, double l, double ph) {
      DrawSerpent(cr, c, w, l, ph, false);
    };
    p["dragon"] = [](cairo_t* cr, const CreatureColors& c, double w, double l, double ph) {
      DrawSerpent(cr, c, w, l, ph, true);
    };
    p["mermaid"] = DrawMermaid;
    p["plesiosaur"] = DrawPlesiosaur;
    // The toad fits the common signature, but reads the last argument as `puff`; CreatureSwells is
    // how a caller can tell.
    p["toad"] = DrawToad;
    return p;
  }();
  return plans;
}

}  // namespace

const std::vector<std::string>& CreaturePlans() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    // The map is ordered by key, so the names come out in alphabetical order.
    for (const auto& [name, plan] : Plans()) {
      out.push_back(name);
    }
    return out;
  }();
  return names;
}

// True when the last argument of DrawCreature is an amount of swelling instead of a phase in
// radians. Another plan of that kind has to be added here as well as to the map.
bool CreatureSwells(const std::string& plan) {
  return plan == "toad";
}

void DrawCreature(cairo_t* cr, const std::string& plan, const CreatureColors& colors, double width, double length,
                  double phase) {
  const auto it = Plans().find(plan);
  // Checked before the context is touched, so an unknown name leaves it as it was.
  if (it == Plans().end()) {
    throw std::invalid_argument("no body plan " + plan);
  }
  // The helpers leave colour, line width, caps and joins changed, and this pair keeps those
  // changes from the caller. The join is set in advance for the strokes that do not choose their
  // own.
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  it->second(cr, colors, width, length, phase);
  cairo_restore(cr);
}

}  // namespace paint
