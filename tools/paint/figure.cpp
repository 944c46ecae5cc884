/*
 * Paints a head-and-shoulders figure, and a crown that can sit on it, as flat layers of cairo
 * paths. DrawBust works from back to front, so each shape hides part of those before it: garment,
 * neck and collar, face, headwear, then features and mouth. It calls DrawCrown between the
 * headwear and the features. Both functions build paths on the canvas's shared cairo context and
 * have the canvas paint them. That path accumulates, so cairo_new_path empties it before the next
 * shape starts.
 */
#include "figure.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace paint {

// `cx` is the middle of the crown and `top` the height of its centre point. The balls on the
// points reach 2.5 units further, so the painting spills a little over the top and sides of the
// width by height box.
void DrawCrown(Canvas& canvas, const Palette& palette, double cx, double top, double width, double height,
               const Color& jewel) {
  cairo_t* cr = canvas.cr();
  // Three points over a band, in units of a 44 x 28 crown.
  const double ux = width / 44;
  const double uy = height / 28;
  const auto outline = [&] {
    cairo_move_to(cr, cx - 20 * ux, top + 28 * uy);
    cairo_line_to(cr, cx - 22 * ux, top + 6 * uy);
    cairo_line_to(cr, cx - 10 * ux, top + 17 * uy);
    cairo_line_to(cr, cx, top);
    cairo_line_to(cr, cx + 10 * ux, top + 17 * uy);
    cairo_line_to(cr, cx + 22 * ux, top + 6 * uy);
    cairo_line_to(cr, cx + 20 * ux, top + 28 * uy);
    cairo_close_path(cr);
  };
  outline();
  canvas.FillVertical(palette["gold_light"], palette["gold_dark"], top, top + height);
  outline();
  // The line never gets thinner than 1: a crown 22 wide gives ux = 0.5 and would otherwise get
  // 0.6, while one 88 wide gets 2.4.
  canvas.Stroke(palette["gold_dark"].Darker(0.3), std::max(1.0, 1.2 * ux));
  cairo_new_path(cr);
  for (const double x : {-22.0, 0.0, 22.0}) {
    // The centres repeat the three tips of the outline, at 6 units down for the sides and 0 for
    // the middle, so they must move together. The radius uses ux alone, which keeps the balls
    // round when width and height are scaled differently.
    cairo_arc(cr, cx + x * ux, top + (x == 0 ? 0 : 6) * uy, 2.5 * ux, 0, 2 * M_PI);
    canvas.Fill(palette["gold_light"]);
    cairo_new_path(cr);
  }
  cairo_arc(cr, cx, top + 22 * uy, 3.5 * ux, 0, 2 * M_PI);
  canvas.Fill(jewel);
  cairo_new_path(cr);
}

// `unit` scales the whole figure: the garment is 116 units wide and ends flat at 152 units below
// `top`. Some headwear rises above `top`, such as the middle bell of the fool's cap, which reaches
// 5.5 units over it.
void DrawBust(Canvas& canvas, const Palette& palette, const Bust& bust, double cx, double top, double unit) {
  cairo_t* cr = canvas.cr();
  const double u = unit;
  const auto y = [&](double units) { return top + units * u; };
  // The hair style also selects the kind of figure: it decides the trim on the garment, the brows,
  // the strength of the blush and the lip colour.
  const bool woman = bust.hair == Bust::Hair::kBun;
  const Color skin = palette["skin"];
  const Color hair = palette["hair"];
  const bool guest = bust.hair == Bust::Hair::kCap;
  const Color cloth = bust.cloth;
  // Long hair falls behind the woman's head and shoulders.
  if (woman) {
    cairo_move_to(cr, cx - 30 * u, y(60));
    cairo_curve_to(cr, cx - 38 * u, y(90), cx - 36 * u, y(112), cx - 28 * u, y(122));
    cairo_line_to(cr, cx + 28 * u, y(122));
    cairo_curve_to(cr, cx + 36 * u, y(112), cx + 38 * u, y(90), cx + 30 * u, y(60));
    cairo_close_path(cr);
    canvas.Fill(hair);
    cairo_new_path(cr);
  }
  // Shoulders and the garment.
  cairo_move_to(cr, cx - 58 * u, y(152));
  cairo_curve_to(cr, cx - 56 * u, y(114), cx - 36 * u, y(104), cx, y(104));
  cairo_curve_to(cr, cx + 36 * u, y(104), cx + 56 * u, y(114), cx + 58 * u, y(152));
  cairo_close_path(cr);
  canvas.FillRadial(cloth.Lighter(0.25), cloth.Darker(0.3), cx - 10 * u, y(108), 60 * u);
  cairo_new_path(cr);
  // The neck, and the standing collar with its gold edge.
  canvas.RoundedRect(cx - 9 * u, y(84), 18 * u, 24 * u, 6 * u);
  canvas.Fill(skin.Darker(0.12));
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 16 * u, y(104));
  cairo_curve_to(cr, cx - 12 * u, y(112), cx + 12 * u, y(112), cx + 16 * u, y(104));
  cairo_line_to(cr, cx + 14 * u, y(98));
  cairo_curve_to(cr, cx + 8 * u, y(104), cx - 8 * u, y(104), cx - 14 * u, y(98));
  cairo_close_path(cr);
  canvas.Fill(cloth.Darker(0.15));
  cairo_new_path(cr);
  // Repeats only the collar's lower curve, left open, so the gold runs along that edge and not
  // round the whole collar. Change it together with the curve above.
  cairo_move_to(cr, cx - 16 * u, y(104));
  cairo_curve_to(cr, cx - 12 * u, y(112), cx + 12 * u, y(112), cx + 16 * u, y(104));
  canvas.Stroke(palette["gold"], 2 * u);
  cairo_new_path(cr);
  const bool jester = bust.hair == Bust::Hair::kJester;
  if (jester) {
    // The ruff: points round the neck, in the cap's two colours by turns.
    for (int i = 0; i < 7; ++i) {
      // Seven points of 10 units each run from -35 to +35, centred on the neck. Even ones end at
      // 118 units in the garment's colour, odd ones at 122 in the trim colour.
      const double x0 = cx - 35 * u + i * 10 * u;
      cairo_move_to(cr, x0, y(102));
      cairo_line_to(cr, x0 + 5 * u, y(118 + (i % 2) * 4));
      cairo_line_to(cr, x0 + 10 * u, y(102));
      cairo_close_path(cr);
      canvas.Fill(i % 2 == 0 ? bust.cloth.Lighter(0.1) : bust.trim);
      // Strokes the path just filled, so it relies on Fill leaving that path in place.
      canvas.Stroke(palette["ink"].WithAlpha(0.6), 1.2 * u);
      cairo_new_path(cr);
    }
  } else if (woman) {
    cairo_move_to(cr, cx + 2 * u, y(110));
    cairo_curve_to(cr, cx + 16 * u, y(118), cx + 24 * u, y(128), cx + 26 * u, y(152));
    canvas.Stroke(palette["gold"], 2.2 * u);
    cairo_new_path(cr);
  } else {
    // The guest in the cap gets these buttons too, at 118, 130 and 142 units.
    for (int i = 0; i < 3; ++i) {
      const double by = y(118 + i * 12);
      canvas.RoundedRect(cx - 6 * u, by - 1.5 * u, 12 * u, 3 * u, 1.5 * u);
      canvas.Fill(palette["gold"]);
      cairo_new_path(cr);
    }
  }
  // The face, lit from the upper left.
  cairo_save(cr);
  cairo_translate(cr, cx, y(62));
  // Turns the unit circle into an ellipse 50 units wide and 60 high. Restoring before the fill
  // keeps the path but drops the scaling, so the gradient is given in ordinary coordinates. A zero
  // unit would put the cairo context into an error state and stop all further drawing.
  cairo_scale(cr, 25 * u, 30 * u);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  canvas.FillRadial(skin.Lighter(0.2), skin.Darker(0.12), cx - 8 * u, y(52), 36 * u);
  cairo_new_path(cr);
  // Ears.
  for (const int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, cx + s * 24.5 * u, y(64));
    cairo_scale(cr, 4.5 * u, 7 * u);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    canvas.Fill(skin.Darker(0.08));
    cairo_new_path(cr);
  }
  // Hair over the brow: the woman's parted fringe and bun with a hairpin, the man's short crop.
  if (woman) {
    cairo_move_to(cr, cx - 27 * u, y(66));
    // The outer edge goes over the head from left to right, and the inner edge comes back through
    // the parting at (2, 40), slightly right of centre.
    cairo_curve_to(cr, cx - 30 * u, y(34), cx - 10 * u, y(28), cx + 2 * u, y(30));
    cairo_curve_to(cr, cx + 22 * u, y(30), cx + 31 * u, y(44), cx + 27 * u, y(66));
    cairo_curve_to(cr, cx + 22 * u, y(50), cx + 12 * u, y(44), cx + 2 * u, y(40));
    cairo_curve_to(cr, cx - 8 * u, y(46), cx - 20 * u, y(50), cx - 27 * u, y(66));
    cairo_close_path(cr);
    canvas.Fill(hair);
    cairo_new_path(cr);
    cairo_arc(cr, cx + 4 * u, y(24), 14 * u, 0, 2 * M_PI);
    canvas.FillRadial(hair.Lighter(0.18), hair, cx, y(18), 16 * u);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 14 * u, y(20));
    cairo_line_to(cr, cx + 22 * u, y(30));
    canvas.Stroke(palette["gold"], 2.5 * u);
    cairo_new_path(cr);
    cairo_arc(cr, cx + 22 * u, y(30), 3.5 * u, 0, 2 * M_PI);
    canvas.Fill(palette["lacquer_light"]);
    cairo_new_path(cr);
  } else if (guest) {
    // The round cap: six panels, a gold band and a red knot on top.
    cairo_move_to(cr, cx - 27 * u, y(52));
    cairo_curve_to(cr, cx - 28 * u, y(26), cx + 28 * u, y(26), cx + 27 * u, y(52));
    cairo_close_path(cr);
    canvas.FillRadial(hair.Lighter(0.2), hair, cx - 8 * u, y(34), 30 * u);
    cairo_new_path(cr);
    for (const double x : {-9.0, 0.0, 9.0}) {
      cairo_move_to(cr, cx + x * u, y(32));
      // Multiplying by 1.6 fans the seams out: those at 9 units on top end at 14.4, and the middle
      // one stays upright. Their ends at 50 disappear under the band, which starts at 48.
      cairo_line_to(cr, cx + x * 1.6 * u, y(50));
      canvas.Stroke(hair.Lighter(0.3), 1.2 * u);
      cairo_new_path(cr);
    }
    canvas.RoundedRect(cx - 27.5 * u, y(48), 55 * u, 6 * u, 3 * u);
    canvas.Fill(palette["gold_dark"]);
    cairo_new_path(cr);
    cairo_arc(cr, cx, y(29), 4 * u, 0, 2 * M_PI);
    canvas.Fill(palette["lacquer"]);
    cairo_new_path(cr);
  } else if (jester) {
    // The fool's cap: a point drooping to each side and one standing up, each with its bell, over a gold band.
    // Each point rises from the band and bends over towards its tip; `side` is -1, 0 or 1.
    const auto point = [&](double side, const Color& color) {
      const double tipX = side * 48;
      const double tipY = side == 0 ? 0 : 34;
      const double riseX = side == 0 ? 0 : side * 34;
      cairo_move_to(cr, cx + (side == 0 ? -15 : side * 27) * u, y(46));
      cairo_curve_to(cr, cx + (side == 0 ? -14 : side * 30) * u, y(18), cx + (riseX + side * 12) * u, y(2),
                     cx + tipX * u, y(tipY));
      cairo_curve_to(cr, cx + (riseX - side * 2) * u, y(side == 0 ? 0 : 14), cx + (side == 0 ? 14 : side * 10) * u,
                     y(18), cx + (side == 0 ? 15 : side * 2) * u, y(42));
      cairo_close_path(cr);
      canvas.FillRadial(color.Lighter(0.35), color.Darker(0.25), cx + tipX * 0.4 * u, y(16), 44 * u);
      canvas.Stroke(palette["ink"].WithAlpha(0.7), 1.6 * u);
      cairo_new_path(cr);
    };
    point(-1, cloth);
    point(1, cloth);
    // Drawn last so that it covers the inner feet of the two side points. The band then hides the
    // lower ends of all three, which lie between 42 and 46 units.
    point(0, bust.trim);
    canvas.RoundedRect(cx - 28 * u, y(42), 56 * u, 9 * u, 4 * u);
    canvas.FillVertical(palette["gold_light"], palette["gold_dark"], y(42), y(51));
    cairo_new_path(cr);
    // The side bells hang 4 units below their tips and the middle one sits right on its tip, so
    // these numbers follow tipX and tipY above. The first entry names std::pair because the list's
    // type can't be deduced from bare braces.
    for (const auto& [bx, by] : {std::pair{-48.0, 38.0}, {48.0, 38.0}, {0.0, 0.0}}) {
      cairo_arc(cr, cx + bx * u, y(by), 5.5 * u, 0, 2 * M_PI);
      canvas.FillRadial(palette["gold_light"], palette["gold_dark"], cx + (bx - 1.5) * u, y(by - 1.5), 6 * u);
      canvas.Stroke(palette["gold_dark"].Darker(0.3), 1 * u);
      cairo_new_path(cr);
    }
  } else {
    cairo_move_to(cr, cx - 26 * u, y(62));
    cairo_curve_to(cr, cx - 30 * u, y(36), cx - 14 * u, y(28), cx, y(29));
    cairo_curve_to(cr, cx + 16 * u, y(28), cx + 30 * u, y(36), cx + 26 * u, y(62));
    cairo_curve_to(cr, cx + 22 * u, y(50), cx + 18 * u, y(46), cx + 6 * u, y(44));
    cairo_curve_to(cr, cx - 6 * u, y(46), cx - 20 * u, y(46), cx - 26 * u, y(62));
    cairo_close_path(cr);
    canvas.Fill(hair);
    cairo_new_path(cr);
  }
  // A crown goes over whatever headwear was drawn. At 44 by 28 units its own scale equals `u`, and
  // it fills 14 to 42 units, with a jewel in a lighter shade of the garment.
  if (bust.crown) {
    DrawCrown(canvas, palette, cx, y(14), 44 * u, 28 * u, cloth.Lighter(0.15));
  }
  // Brows, eyes with a glint, cheeks and a smile.
  const Color ink = palette["ink"];
  for (const int s : {-1, 1}) {
    const double ex = cx + s * 10 * u;
    if (bust.mood == Bust::Mood::kWeep) {
      // Brows raised at their inner ends.
      cairo_move_to(cr, ex + s * 6 * u, y(55));
      cairo_line_to(cr, ex - s * 5 * u, y(50));
    } else {
      cairo_move_to(cr, ex - 6 * u, y(woman ? 55 : 54));
      cairo_curve_to(cr, ex - 2 * u, y(woman ? 52 : 51.5), ex + 2 * u, y(woman ? 52 : 51.5), ex + 6 * u, y(55));
    }
    canvas.Stroke(hair, (woman ? 1.6 : 2.4) * u);
    cairo_new_path(cr);
    if (bust.mood == Bust::Mood::kGlad) {
      // Eyes shut in a laugh.
      cairo_move_to(cr, ex - 4 * u, y(64));
      cairo_curve_to(cr, ex - 2 * u, y(59), ex + 2 * u, y(59), ex + 4 * u, y(64));
      canvas.Stroke(ink, 2 * u);
      cairo_new_path(cr);
    } else {
      cairo_save(cr);
      cairo_translate(cr, ex, y(63));
      cairo_scale(cr, 3 * u, 3.8 * u);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      canvas.Fill(ink);
      cairo_new_path(cr);
      // The offset isn't multiplied by `s`, so both eyes catch the light on the same side.
      cairo_arc(cr, ex + 1 * u, y(61.8), 1 * u, 0, 2 * M_PI);
      canvas.Fill(palette["mist"]);
      cairo_new_path(cr);
    }
    cairo_arc(cr, cx + s * 16 * u, y(73), 5 * u, 0, 2 * M_PI);
    canvas.Fill(palette["lacquer_light"].WithAlpha(woman ? 0.35 : 0.18));
    cairo_new_path(cr);
  }
  if (bust.beard) {
    // A full beard below the cheeks and a moustache over a smaller smile.
    cairo_move_to(cr, cx - 22 * u, y(70));
    cairo_curve_to(cr, cx - 20 * u, y(92), cx - 8 * u, y(100), cx, y(100));
    cairo_curve_to(cr, cx + 8 * u, y(100), cx + 20 * u, y(92), cx + 22 * u, y(70));
    cairo_curve_to(cr, cx + 14 * u, y(84), cx - 14 * u, y(84), cx - 22 * u, y(70));
    cairo_close_path(cr);
    canvas.Fill(hair);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 11 * u, y(77));
    cairo_curve_to(cr, cx - 6 * u, y(72), cx + 6 * u, y(72), cx + 11 * u, y(77));
    canvas.Stroke(hair, 3 * u);
    cairo_new_path(cr);
  }
  const Color lips = woman ? palette["lacquer"] : skin.Darker(0.45);
  // The glad and weeping moods return early, so anything added at the end of the function is
  // skipped for them.
  if (bust.mood == Bust::Mood::kGlad) {
    cairo_move_to(cr, cx - 9 * u, y(75));
    cairo_curve_to(cr, cx - 5 * u, y(86), cx + 5 * u, y(86), cx + 9 * u, y(75));
    cairo_close_path(cr);
    canvas.Fill(palette["lacquer_dark"]);
    canvas.Stroke(lips, 1.5 * u);
    cairo_new_path(cr);
    return;
  }
  if (bust.mood == Bust::Mood::kWeep) {
    cairo_move_to(cr, cx - 7 * u, y(81));
    cairo_curve_to(cr, cx - 3 * u, y(76), cx + 3 * u, y(76), cx + 7 * u, y(81));
    canvas.Stroke(lips, 2 * u);
    cairo_new_path(cr);
    // A tear running down from each eye.
    for (const int s : {-1, 1}) {
      const double tx = cx + s * 12 * u;
      // The drop is pointed at 67 units, just under the eye, and rounded at 77, where both curves
      // meet level.
      cairo_move_to(cr, tx, y(67));
      cairo_curve_to(cr, tx + 3.5 * u, y(73), tx + 3.5 * u, y(77), tx, y(77));
      cairo_curve_to(cr, tx - 3.5 * u, y(77), tx - 3.5 * u, y(73), tx, y(67));
      canvas.FillVertical(palette["mist"], palette["sea_light"], y(67), y(77));
      canvas.Stroke(palette["sea"].WithAlpha(0.7), 0.8 * u);
      cairo_new_path(cr);
    }
    return;
  }
  // Any other mood ends here with a plain closed smile.
  cairo_move_to(cr, cx - 7 * u, y(77));
  cairo_curve_to(cr, cx - 3 * u, y(82), cx + 3 * u, y(82), cx + 7 * u, y(77));
  canvas.Stroke(lips, 2 * u);
  cairo_new_path(cr);
}

}  // namespace paint
