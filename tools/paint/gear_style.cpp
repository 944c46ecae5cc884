// The fishing table's gear: cannon bases and barrels pointing up, bullets, nets, the lock marker, the blast's
// frames, the coin's turning frames, the surf of a new stage, the bonus tray, the screen bomb and the pointer to the
// player's cannon.
#include <cmath>

#include "look.h"
#include "styles.h"

namespace paint {
namespace {

// "K/N": the share K of N, for frames of a motion.
double Share(const SourceLine& line, const std::string& key) {
  // The share is the number before the slash over the one after: "3/8" gives 0.375. A missing
  // setting reads as "0/1" and gives 0; text with no slash is taken over 1, so "0.5" gives 0.5.
  const std::string text = line.Text(key, "0/1");
  const std::size_t slash = text.find('/');
  try {
    const double k = std::stod(text.substr(0, slash));
    const double n = slash == std::string::npos ? 1 : std::stod(text.substr(slash + 1));
    // Testing n > 0 keeps zero out of the division, and the other bounds hold the result in 0 to
    // 1, the range Blast and Coin count on. Text that std::stod throws on ends in the same Fail.
    if (n > 0 && k >= 0 && k <= n) {
      return k / n;
    }
  } catch (const std::exception&) {
  }
  line.Fail(key + " must be K/N with 0 <= K <= N");
}

// Fills the current path with a gradient from x0 to x1, dark at both edges and lightest at 35% of
// the way, so a flat shape reads as a round tube. The path is kept, which lets Barrel stroke the
// same outline afterwards.
void MetalFill(Canvas& canvas, const Color& metal, double x0, double x1) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, 0, x1, 0);
  const Color dark = metal.Darker(0.45);
  const Color light = metal.Lighter(0.55);
  cairo_pattern_add_color_stop_rgba(pattern, 0, dark.r, dark.g, dark.b, 1);
  cairo_pattern_add_color_stop_rgba(pattern, 0.35, light.r, light.g, light.b, 1);
  cairo_pattern_add_color_stop_rgba(pattern, 0.6, metal.r, metal.g, metal.b, 1);
  cairo_pattern_add_color_stop_rgba(pattern, 1, dark.r, dark.g, dark.b, 1);
  cairo_set_source(canvas.cr(), pattern);
  cairo_fill_preserve(canvas.cr());
  cairo_pattern_destroy(pattern);
}

// Barrels side by side, muzzles at the top; the pivot is the picture's centre.
void Barrel(Canvas& canvas, const Palette& palette, int muzzles, const Color& metal) {
  const double w = canvas.width();
  const double h = canvas.height();
  // The extra 1.2 leaves margins at the sides. In a picture 84 wide, three muzzles give tubes of
  // 20 set 21 apart, and the row with its rings takes 61.2.
  const double tube = w / (muzzles + 1.2);
  for (int i = 0; i < muzzles; ++i) {
    // Centres the row whatever the count: the spacing is multiplied by 0 for one muzzle, by -0.5
    // and 0.5 for two, and by -1, 0 and 1 for three.
    const double cx = w / 2 + (i - (muzzles - 1) / 2.0) * tube * 1.05;
    const double x = cx - tube * 0.4;
    canvas.RoundedRect(x, h * 0.06, tube * 0.8, h * 0.62, tube * 0.2);
    MetalFill(canvas, metal, x, x + tube * 0.8);
    canvas.Stroke(palette["ink"], 1.5);
    // The muzzle's ring and bore.
    canvas.RoundedRect(x - tube * 0.08, h * 0.04, tube * 0.96, h * 0.08, tube * 0.1);
    MetalFill(canvas, metal.Lighter(0.2), x - tube * 0.08, x + tube * 0.88);
    canvas.Stroke(palette["ink"], 1.5);
    canvas.Circle(cx, h * 0.08, tube * 0.18);
    canvas.Fill(palette["ink"]);
  }
  // The breech that joins them, round, with a gem.
  canvas.Circle(w / 2, h * 0.72, std::min(w * 0.42, h * 0.26));
  // Drawn after the tubes, the disc hides their lower ends, which stop at 68% of the height, just
  // above its centre.
  canvas.FillRadial(metal.Lighter(0.5), metal.Darker(0.4), w / 2 - w * 0.1, h * 0.66, w * 0.5);
  canvas.Stroke(palette["ink"], 2);
  canvas.Circle(w / 2, h * 0.72, std::min(w, h) * 0.08);
  canvas.FillRadial(palette["lacquer_light"], palette["lacquer_dark"], w / 2 - 2, h * 0.7, std::min(w, h) * 0.1);
  cairo_new_path(canvas.cr());
}

// The seat's turret plate: a half disc standing on the picture's bottom edge.
void Base(Canvas& canvas, const Palette& palette, const Color& metal) {
  const double w = canvas.width();
  const double h = canvas.height();
  cairo_t* cr = canvas.cr();
  cairo_new_path(cr);
  // In cairo y grows downward, so the angles from pi to 2 pi sweep over the top, and closing the
  // path adds the flat side. The 2 pixels off the radius keep the curved rim inside the picture.
  cairo_arc(cr, w / 2, h, std::min(w / 2, h) - 2, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  canvas.FillRadial(metal.Lighter(0.3), metal.Darker(0.5), w / 2, h, std::min(w / 2, h));
  canvas.Stroke(palette["gold"], 3);
  cairo_new_path(cr);
  cairo_arc(cr, w / 2, h, std::min(w / 2, h) * 0.62, M_PI, 2 * M_PI);
  canvas.Stroke(palette["gold_dark"], 2);
  cairo_new_path(cr);
  for (int i = 1; i < 8; ++i) {
    // Seven studs 22.5 degrees apart; steps 0 and 8 are left out because they would lie on the
    // bottom edge. In a 200 by 100 picture the fourth stands at (100, 19), midway between the
    // inner ring and the rim.
    const double a = M_PI + M_PI * i / 8;
    canvas.Circle(w / 2 + std::cos(a) * std::min(w / 2, h) * 0.81, h + std::sin(a) * std::min(w / 2, h) * 0.81, 3);
    canvas.Fill(palette["gold_light"]);
  }
  cairo_new_path(cr);
}

// A shot of light, nose up.
void Bullet(Canvas& canvas, const Color& color) {
  const double w = canvas.width();
  const double h = canvas.height();
  cairo_t* cr = canvas.cr();
  // With no offset, the blurred shape becomes a halo in the shot's own colour. It runs nearly to
  // the picture's edges, so it shows around the smaller body drawn over it.
  canvas.Shadow(
      [&](cairo_t* c) {
        cairo_move_to(c, w / 2, 2);
        cairo_curve_to(c, w - 2, h * 0.35, w - 3, h * 0.8, w / 2, h - 2);
        cairo_curve_to(c, 3, h * 0.8, 2, h * 0.35, w / 2, 2);
        cairo_fill(c);
      },
      0, 0, w * 0.15, color.WithAlpha(0.9));
  cairo_move_to(cr, w / 2, h * 0.08);
  cairo_curve_to(cr, w * 0.85, h * 0.38, w * 0.8, h * 0.78, w / 2, h * 0.9);
  cairo_curve_to(cr, w * 0.2, h * 0.78, w * 0.15, h * 0.38, w / 2, h * 0.08);
  canvas.FillRadial(Color{1, 1, 1, 1}, color, w / 2, h * 0.35, h * 0.55);
  cairo_new_path(cr);
}

// A round fishing net: rim, mesh and a glow.
void Net(Canvas& canvas, const Palette& palette, const Color& color) {
  const double w = canvas.width();
  const double h = canvas.height();
  const double r = std::min(w, h) / 2 - 3;
  cairo_t* cr = canvas.cr();
  canvas.Circle(w / 2, h / 2, r);
  canvas.FillRadial(color.WithAlpha(0.05), color.WithAlpha(0.35), w / 2, h / 2, r);
  // The clip trims the mesh to the disc. It has to be undone before the rim is drawn, or the outer
  // half of that stroke, which is centred on the same circle, would be cut off.
  cairo_save(cr);
  canvas.Circle(w / 2, h / 2, r);
  cairo_clip(cr);
  // A diagonal meets the disc while its offset is under about 1.41 r, so running from -2r to 2r
  // covers the whole disc in both directions, and the clip discards the rest.
  for (double d = -r * 2; d <= r * 2; d += r / 4) {
    cairo_move_to(cr, w / 2 + d - r, h / 2 - r);
    cairo_line_to(cr, w / 2 + d + r, h / 2 + r);
    cairo_move_to(cr, w / 2 + d + r, h / 2 - r);
    cairo_line_to(cr, w / 2 + d - r, h / 2 + r);
  }
  canvas.Stroke(color.Lighter(0.5).WithAlpha(0.85), 1.6);
  cairo_restore(cr);
  cairo_new_path(cr);
  canvas.Circle(w / 2, h / 2, r);
  canvas.Stroke(palette["ivory"], 3);
  cairo_new_path(cr);
}

// The lock marker: a target ring with four ticks.
void Lock(Canvas& canvas, const Color& color) {
  const double w = canvas.width();
  const double h = canvas.height();
  const double r = std::min(w, h) / 2 - 4;
  cairo_t* cr = canvas.cr();
  // The first pass lays half-clear black 6 wide, the second the colour 3 wide, which leaves a dark
  // edge of 1.5 on both sides of the line.
  for (int pass = 0; pass < 2; ++pass) {
    const Color ink = pass == 0 ? Color{0, 0, 0, 0.5} : color;
    const double width = pass == 0 ? 6 : 3;
    canvas.Circle(w / 2, h / 2, r * 0.72);
    canvas.Stroke(ink, width);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
      const double a = M_PI / 2 * i;
      cairo_move_to(cr, w / 2 + std::cos(a) * r * 0.45, h / 2 + std::sin(a) * r * 0.45);
      cairo_line_to(cr, w / 2 + std::cos(a) * r, h / 2 + std::sin(a) * r);
    }
    canvas.Stroke(ink, width);
    cairo_new_path(cr);
  }
  canvas.Circle(w / 2, h / 2, 4);
  canvas.Fill(color);
  cairo_new_path(cr);
}

// One frame of a blast: a flash that swells and a ring that runs out and fades.
void Blast(Canvas& canvas, const Color& color, double t) {
  const double w = canvas.width();
  const double h = canvas.height();
  const double r = std::min(w, h) / 2;
  // The flash, ring and sparks take their opacity from the time left, so the frame at t = 1 comes
  // out blank. For N frames that all show something, run from 0/N to (N-1)/N.
  const double fade = 1 - t;
  // The white-hot core, gone by the middle of the blast.
  if (t < 0.6) {
    canvas.Circle(w / 2, h / 2, r * (0.2 + 0.35 * t));
    // The core's opacity reaches zero at t = 0.6, and the test above stops it from going negative.
    // At t = 0.3 it is half clear, with a radius of 0.305 r.
    canvas.FillRadial(Color{1, 1, 1, 1 - t / 0.6}, color.WithAlpha((1 - t / 0.6) * 0.8), w / 2, h / 2,
                      r * (0.2 + 0.35 * t));
    cairo_new_path(canvas.cr());
  }
  // The square root makes the flash leap out and then slow: at a quarter of the time it has made
  // half its growth, 0.525 r on the way from 0.25 r to 0.8 r.
  canvas.Circle(w / 2, h / 2, r * (0.25 + 0.55 * std::sqrt(t)));
  canvas.FillRadial(Color{1, 1, 0.9, fade}, color.WithAlpha(0), w / 2, h / 2, r * (0.3 + 0.6 * std::sqrt(t)));
  cairo_new_path(canvas.cr());
  canvas.Circle(w / 2, h / 2, r * (0.2 + 0.75 * t));
  canvas.Stroke(color.WithAlpha(fade), std::max(1.0, r * 0.12 * fade));
  cairo_new_path(canvas.cr());
  for (int i = 0; i < 8; ++i) {
    // Adding t, in radians, swings the eight sparks round by up to 57 degrees while they fly out
    // from 0.3 r to 0.9 r.
    const double a = M_PI / 4 * i + t;
    const double d = r * (0.3 + 0.6 * t);
    canvas.Circle(w / 2 + std::cos(a) * d, h / 2 + std::sin(a) * d, r * 0.07 * fade + 0.5);
    canvas.Fill(Color{1, 1, 0.8, fade});
  }
  cairo_new_path(canvas.cr());
}

// A coin seen turning about its upright axis, `turn` of the way round.
void Coin(Canvas& canvas, const Palette& palette, const Color& metal, double turn) {
  const double r = std::min(canvas.width(), canvas.height()) / 2.0 - 2;
  // The cosine is the share of its width that the turned face shows: 1 at turn 0, 0.71 at 2/8,
  // edge on at 4/8. Dropping the sign makes turn 1 look like turn 0, so frames 0/8 to 7/8 make a
  // full loop.
  DrawCoin(canvas, palette, canvas.width() / 2.0, canvas.height() / 2.0, r, std::abs(std::cos(turn * M_PI)), metal);
}

// The white water of a passing wave: a tall band of foam, ragged on its left edge.
void Surf(Canvas& canvas, const Color& color) {
  const double w = canvas.width();
  const double h = canvas.height();
  cairo_t* cr = canvas.cr();
  cairo_move_to(cr, w, 0);
  cairo_line_to(cr, w * 0.5, 0);
  for (double y = 0; y <= h; y += h / 40) {
    // Two sines of unlike pitch keep the edge from looking regular. Together they stay within 0.18
    // w, so the edge keeps between 0.12 w and 0.48 w, and both are zero at the top and bottom.
    const double wobble = std::sin(y / h * M_PI * 9) * w * 0.12 + std::sin(y / h * M_PI * 23) * w * 0.06;
    cairo_line_to(cr, w * 0.3 + wobble, y);
  }
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(pattern, 0, color.r, color.g, color.b, 0.95);
  cairo_pattern_add_color_stop_rgba(pattern, 0.5, color.r, color.g, color.b, 0.6);
  cairo_pattern_add_color_stop_rgba(pattern, 1, color.r, color.g, color.b, 0);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
  for (int i = 0; i < 30; ++i) {
    const double y = h * (i + 0.5) / 30;
    // The sine of a growing angle scatters the bubbles without a random source, so the picture is
    // the same from run to run.
    canvas.Circle(w * 0.25 + std::sin(i * 2.3) * w * 0.12, y, 3 + (i % 4) * 2);
    canvas.Fill(color.WithAlpha(0.9));
  }
  cairo_new_path(cr);
}

// A gold tray of twelve segments, so that its turning shows.
void Tray(Canvas& canvas, const Palette& palette) {
  const double w = canvas.width();
  const double h = canvas.height();
  const double r = std::min(w, h) / 2 - 3;
  cairo_t* cr = canvas.cr();
  canvas.Circle(w / 2, h / 2, r);
  canvas.FillRadial(palette["gold_light"], palette["gold_dark"], w / 2, h / 2, r);
  canvas.Stroke(palette["wood_dark"], 3);
  cairo_new_path(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = M_PI / 6 * i;
    cairo_move_to(cr, w / 2 + std::cos(a) * r * 0.62, h / 2 + std::sin(a) * r * 0.62);
    cairo_line_to(cr, w / 2 + std::cos(a) * r * 0.95, h / 2 + std::sin(a) * r * 0.95);
    canvas.Circle(w / 2 + std::cos(a + M_PI / 12) * r * 0.8, h / 2 + std::sin(a + M_PI / 12) * r * 0.8, r * 0.05);
  }
  canvas.Stroke(palette["gold_dark"], 2);
  cairo_new_path(cr);
  canvas.Circle(w / 2, h / 2, r * 0.6);
  canvas.FillRadial(palette["lacquer_light"], palette["lacquer_dark"], w / 2, h / 2 - r * 0.2, r * 0.7);
  canvas.Stroke(palette["gold"], 3);
  cairo_new_path(cr);
}

// The screen bomb: a round black shell with a lit fuse and its spark, in light from the upper left.
void Bomb(Canvas& canvas, const Palette& palette) {
  const double w = canvas.width();
  const double h = canvas.height();
  // The shell sits low and left to leave the upper right for the fuse. In a 100 by 100 picture its
  // radius is 34 at (45, 58), and the spark is centred on (87.5, 7).
  const double r = std::min(w, h) * 0.34;
  const double cx = w * 0.45;
  const double cy = h * 0.58;
  cairo_t* cr = canvas.cr();
  canvas.Shadow([&](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * M_PI); }, 2, 3, 4, palette["shade"]);
  // The neck the fuse comes out of.
  cairo_save(cr);
  // Moved and turned by 45 degrees, the neck can be drawn as an upright box. Its lower end lies
  // inside the shell, 0.76 r from the centre, so the shell has to be drawn after it to cover the
  // joint.
  cairo_translate(cr, cx + r * 0.62, cy - r * 0.62);
  cairo_rotate(cr, M_PI / 4);
  canvas.RoundedRect(-r * 0.26, -r * 0.3, r * 0.52, r * 0.42, r * 0.08);
  canvas.FillVertical(palette["gold_light"], palette["gold_dark"], -r * 0.3, r * 0.12);
  canvas.Stroke(palette["ink"], 1.5);
  cairo_restore(cr);
  cairo_new_path(cr);
  canvas.Circle(cx, cy, r);
  canvas.FillRadial(palette["muted_dark"], palette["suit_black"], cx - r * 0.35, cy - r * 0.4, r * 1.2);
  canvas.Stroke(palette["ink"], 2);
  cairo_new_path(cr);
  canvas.Circle(cx - r * 0.38, cy - r * 0.4, r * 0.2);
  canvas.Fill(palette["mist"].WithAlpha(0.55));
  cairo_new_path(cr);
  // A gold band with the character for a blast, so that the bomb reads as the table's own.
  TextLook look = CaptionLook(palette, r * 0.9);
  look.fill = palette["gold_light"];
  look.fill_bottom = palette["gold"];
  look.outline = palette["ink"];
  look.outline_width = 2;
  canvas.Text("爆", cx, cy + r * 0.08, r * 1.4, look);
  // The fuse, curling up to its spark.
  const double fx = cx + r * 0.8;
  const double fy = cy - r * 0.8;
  cairo_move_to(cr, fx, fy);
  cairo_curve_to(cr, fx + r * 0.3, fy - r * 0.3, fx + r * 0.1, fy - r * 0.55, fx + r * 0.45, fy - r * 0.7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  canvas.Stroke(palette["wood_light"], std::max(2.0, r * 0.1));
  cairo_new_path(cr);
  const double sx = fx + r * 0.45;
  const double sy = fy - r * 0.7;
  for (int i = 0; i < 8; ++i) {
    const double a = M_PI / 4 * i;
    const double l = r * (i % 2 == 0 ? 0.38 : 0.22);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, sx + std::cos(a) * l, sy + std::sin(a) * l);
  }
  canvas.Stroke(palette["gold_light"], std::max(1.5, r * 0.06));
  cairo_new_path(cr);
  canvas.Circle(sx, sy, r * 0.14);
  canvas.FillRadial(palette["mist"], palette["lacquer_light"], sx, sy, r * 0.14);
  cairo_new_path(cr);
}

// The pointer to the player's own cannon: a caption over a broad gold arrow pointing down.
void Tip(Canvas& canvas, const Palette& palette, const std::string& text) {
  const double w = canvas.width();
  const double h = canvas.height();
  cairo_t* cr = canvas.cr();
  TextLook look = CaptionLook(palette, h * 0.2);
  // The caption's band is 1.3 times the letter size and the arrow has the rest. At 200 by 100 the
  // letters are 20, the band 26, and the arrow starts at 30 with a head 63 wide, limited by the
  // height.
  const double text_h = look.size * 1.3;
  const double top = text_h + 4;
  const double aw = std::min(w * 0.5, (h - top) * 0.9);
  const auto arrow = [&](cairo_t* c) {
    cairo_move_to(c, w / 2 - aw * 0.25, top);
    cairo_line_to(c, w / 2 + aw * 0.25, top);
    cairo_line_to(c, w / 2 + aw * 0.25, top + (h - top) * 0.45);
    cairo_line_to(c, w / 2 + aw * 0.5, top + (h - top) * 0.45);
    cairo_line_to(c, w / 2, h - 4);
    cairo_line_to(c, w / 2 - aw * 0.5, top + (h - top) * 0.45);
    cairo_line_to(c, w / 2 - aw * 0.25, top + (h - top) * 0.45);
    cairo_close_path(c);
  };
  canvas.Shadow(arrow, 0, 2, 3, palette["shade"]);
  arrow(cr);
  canvas.FillVertical(palette["gold_light"], palette["gold_dark"], top, h);
  arrow(cr);
  canvas.Stroke(palette["wood_dark"], 2);
  cairo_new_path(cr);
  canvas.Text(text, w / 2, text_h / 2 + 1, w - 4, look);
}

}  // namespace

// Picks the drawing by part= and makes one picture a call, so a blast or a turning coin needs a
// line for each frame, with its own at=. A new part needs a branch here, its name in the last
// message and its settings in the list given to Only.
std::vector<Output> PaintGear(const SourceLine& line, const Palette& palette) {
  line.Only({"part", "muzzles", "color", "at", "text"});
  auto canvas = NewCanvas(line);
  const std::string part = line.Text("part");
  const Color color = palette.Setting(line, "color", "gold");
  if (part == "barrel") {
    const int muzzles = line.Integer("muzzles", 1);
    if (muzzles < 1 || muzzles > 3) {
      line.Fail("muzzles must be 1 to 3");
    }
    Barrel(*canvas, palette, muzzles, color);
  } else if (part == "base") {
    Base(*canvas, palette, color);
  } else if (part == "bullet") {
    Bullet(*canvas, color);
  } else if (part == "net") {
    Net(*canvas, palette, color);
  } else if (part == "lock") {
    Lock(*canvas, color);
  } else if (part == "blast") {
    Blast(*canvas, color, Share(line, "at"));
  } else if (part == "coin") {
    Coin(*canvas, palette, color, Share(line, "at"));
  } else if (part == "surf") {
    Surf(*canvas, color);
  } else if (part == "tray") {
    Tray(*canvas, palette);
  } else if (part == "bomb") {
    Bomb(*canvas, palette);
  } else if (part == "tip") {
    Tip(*canvas, palette, line.Text("text"));
  } else {
    line.Fail("part must be barrel, base, bullet, net, lock, blast, coin, surf, tray, bomb or tip");
  }
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint
