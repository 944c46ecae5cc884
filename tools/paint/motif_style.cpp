// The parts of the animated motifs: the steaming teacup and its ring of tea leaves, and the shining voucher ticket
// with the light behind it.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "look.h"
#include "styles.h"

namespace paint {
namespace {

// A tea leaf along the x axis from 0 to `length`, its widest point nearer the stalk; the current path.
void LeafPath(cairo_t* cr, double length, double width) {
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.25, -width, length * 0.7, -width * 0.8, length, 0);
  cairo_curve_to(cr, length * 0.7, width * 0.8, length * 0.25, width, 0, 0);
  cairo_close_path(cr);
}

}  // namespace

std::vector<Output> PaintTeacup(const SourceLine& line, const Palette& palette) {
  line.Only({"body", "tea"});
  auto canvas = NewCanvas(line);
  cairo_t* cr = canvas->cr();
  double w = canvas->width();
  double h = canvas->height();
  Color body = palette.Setting(line, "body", "jade");
  Color tea = palette.Setting(line, "tea", "gold_dark");
  Color gold = palette["gold"];
  double cx = w * 0.45;
  double rim_y = h * 0.3;
  double rim_rx = w * 0.33;
  double rim_ry = h * 0.07;
  double foot_y = h * 0.8;
  // The wooden saucer and the cup's shadow on it.
  cairo_save(cr);
  cairo_translate(cr, w / 2, h * 0.85);
  cairo_scale(cr, w * 0.46, h * 0.1);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  canvas->FillVertical(palette["wood_light"], palette["wood_dark"], h * 0.75, h * 0.95);
  canvas->Stroke(gold, 1.5);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, h * 0.83);
  cairo_scale(cr, w * 0.2, h * 0.04);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  canvas->Fill(palette["shade"]);
  cairo_new_path(cr);
  // The handle, a ring on the right that the bowl partly covers.
  cairo_save(cr);
  cairo_translate(cr, cx + rim_rx * 0.9, h * 0.5);
  cairo_scale(cr, w * 0.12, h * 0.15);
  cairo_arc(cr, 0, 0, 1, -M_PI * 0.6, M_PI * 0.6);
  cairo_restore(cr);
  canvas->Stroke(body.Darker(0.2), std::max(3.0, w * 0.05));
  cairo_new_path(cr);
  // The bowl: wide at the rim, narrowing to its foot.
  auto bowl = [&](cairo_t* c) {
    cairo_move_to(c, cx - rim_rx, rim_y);
    cairo_curve_to(c, cx - rim_rx, h * 0.62, cx - rim_rx * 0.55, foot_y, cx - rim_rx * 0.4, foot_y);
    cairo_line_to(c, cx + rim_rx * 0.4, foot_y);
    cairo_curve_to(c, cx + rim_rx * 0.55, foot_y, cx + rim_rx, h * 0.62, cx + rim_rx, rim_y);
    cairo_close_path(c);
  };
  bowl(cr);
  cairo_pattern_t* glaze = cairo_pattern_create_linear(cx - rim_rx, 0, cx + rim_rx, 0);
  Color light = body.Lighter(0.45);
  Color dark = body.Darker(0.35);
  cairo_pattern_add_color_stop_rgba(glaze, 0, dark.r, dark.g, dark.b, 1);
  cairo_pattern_add_color_stop_rgba(glaze, 0.32, light.r, light.g, light.b, 1);
  cairo_pattern_add_color_stop_rgba(glaze, 1, dark.r, dark.g, dark.b, 1);
  cairo_set_source(cr, glaze);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glaze);
  cairo_new_path(cr);
  // A gold band below the rim and a red lacquer seal on the glaze.
  cairo_save(cr);
  bowl(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, rim_y + h * 0.08, w, h * 0.03);
  canvas->Fill(gold);
  cairo_new_path(cr);
  cairo_restore(cr);
  canvas->Circle(cx + rim_rx * 0.2, h * 0.55, h * 0.07);
  canvas->FillRadial(palette["lacquer_light"], palette["lacquer_dark"], cx + rim_rx * 0.15, h * 0.52, h * 0.09);
  canvas->Stroke(gold, 1);
  cairo_new_path(cr);
  // The rim and the tea inside it.
  cairo_save(cr);
  cairo_translate(cr, cx, rim_y);
  cairo_scale(cr, rim_rx, rim_ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  canvas->Fill(body.Lighter(0.6));
  canvas->Stroke(gold, 2);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, rim_y + rim_ry * 0.15);
  cairo_scale(cr, rim_rx * 0.86, rim_ry * 0.7);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  canvas->FillRadial(palette["gold"], tea, cx - rim_rx * 0.3, rim_y, rim_rx);
  cairo_new_path(cr);
  // A gloss along the left of the bowl.
  cairo_move_to(cr, cx - rim_rx * 0.78, rim_y + h * 0.08);
  cairo_curve_to(cr, cx - rim_rx * 0.8, h * 0.5, cx - rim_rx * 0.6, h * 0.65, cx - rim_rx * 0.45, h * 0.7);
  canvas->Stroke(palette["mist"].WithAlpha(0.45), std::max(2.0, w * 0.025));
  cairo_new_path(cr);
  return {PictureOutput(line.name, canvas)};
}

std::vector<Output> PaintSteam(const SourceLine& line, const Palette& palette) {
  line.Only({"color"});
  auto canvas = NewCanvas(line);
  cairo_t* cr = canvas->cr();
  double w = canvas->width();
  double h = canvas->height();
  Color color = palette.Setting(line, "color", "mist");
  // One soft curl of steam rising from the bottom, blurred so that it has no edge.
  double blur = std::max(2.0, w * 0.08);
  cairo_move_to(cr, w * 0.5, h - blur * 1.5);
  cairo_curve_to(cr, w * 0.15, h * 0.7, w * 0.85, h * 0.45, w * 0.5, h * 0.25);
  cairo_curve_to(cr, w * 0.3, h * 0.15, w * 0.45, blur * 1.5, w * 0.55, blur * 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  canvas->Stroke(color.WithAlpha(0.85), w * 0.22);
  cairo_new_path(cr);
  canvas->Blur(blur);
  return {PictureOutput(line.name, canvas)};
}

std::vector<Output> PaintLeafRing(const SourceLine& line, const Palette& palette) {
  line.Only({"leaves", "color"});
  auto canvas = NewCanvas(line);
  cairo_t* cr = canvas->cr();
  int leaves = line.Integer("leaves", 8);
  if (leaves < 3 || leaves > 24) {
    line.Fail("leaves must be 3 to 24");
  }
  Color color = palette.Setting(line, "color", "jade");
  double side = std::min(canvas->width(), canvas->height());
  double cx = canvas->width() / 2.0;
  double cy = canvas->height() / 2.0;
  double ring = side * 0.36;
  double length = side * 0.2;
  // Leaves laid along the ring, growing and brightening towards the head so that the ring reads as turning
  // clockwise; a gold bead sits between each two.
  canvas->Circle(cx, cy, ring);
  canvas->Stroke(palette["gold"].WithAlpha(0.35), 1.5);
  cairo_new_path(cr);
  for (int i = 0; i < leaves; ++i) {
    double t = static_cast<double>(i + 1) / leaves;
    double angle = 2 * M_PI * i / leaves;
    double size = 0.6 + 0.4 * t;
    cairo_save(cr);
    cairo_translate(cr, cx + std::cos(angle) * ring, cy + std::sin(angle) * ring);
    cairo_rotate(cr, angle + M_PI / 2 + 0.35);
    cairo_translate(cr, -length * size / 2, 0);
    LeafPath(cr, length * size, length * size * 0.32);
    Color leaf = color.Mix(palette["jade_light"], 0.5 * t).WithAlpha(0.35 + 0.65 * t);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, -length * 0.3, 0, length * 0.3);
    Color lit = leaf.Lighter(0.25);
    Color deep = leaf.Darker(0.3);
    cairo_pattern_add_color_stop_rgba(shade, 0, lit.r, lit.g, lit.b, leaf.a);
    cairo_pattern_add_color_stop_rgba(shade, 1, deep.r, deep.g, deep.b, leaf.a);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    Color vein = palette["gold_light"].WithAlpha(0.7 * leaf.a);
    cairo_set_source_rgba(cr, vein.r, vein.g, vein.b, vein.a);
    cairo_set_line_width(cr, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, length * size * 0.05, 0);
    cairo_line_to(cr, length * size * 0.85, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
    double bead = angle + M_PI / leaves;
    canvas->Circle(cx + std::cos(bead) * ring, cy + std::sin(bead) * ring, side * 0.012 + side * 0.01 * t);
    canvas->Fill(palette["gold"].WithAlpha(0.4 + 0.6 * t));
    cairo_new_path(cr);
  }
  return {PictureOutput(line.name, canvas)};
}

// A corner spray for a table's window corner: a gold-stemmed tea branch swept along a quarter circle about the
// picture's `corner` (lt, lb, rt or rb: the corner the picture is pinned to), its leaves growing towards a tea
// blossom in the middle of the sweep, and a row of beads inside it.
std::vector<Output> PaintLeafCorner(const SourceLine& line, const Palette& palette) {
  line.Only({"corner", "leaves", "color"});
  auto canvas = NewCanvas(line);
  cairo_t* cr = canvas->cr();
  const double w = canvas->width();
  const double h = canvas->height();
  const std::string corner = line.Text("corner", "lt");
  // The corner's point and where the sweep starts, in cairo's angles (y down): it runs a quarter turn from there.
  double cx = 0;
  double cy = 0;
  double from = 0;
  if (corner == "lt") {
    from = 0;
  } else if (corner == "rt") {
    cx = w;
    from = M_PI / 2;
  } else if (corner == "rb") {
    cx = w;
    cy = h;
    from = M_PI;
  } else if (corner == "lb") {
    cy = h;
    from = 3 * M_PI / 2;
  } else {
    line.Fail("corner must be lt, lb, rt or rb");
  }
  const int leaves = line.Integer("leaves", 7);
  if (leaves < 3 || leaves > 15) {
    line.Fail("leaves must be 3 to 15");
  }
  const Color color = palette.Setting(line, "color", "jade");
  const double side = std::min(w, h);
  const double radius = side * 0.6;
  const double margin = 0.12;
  const auto at = [&](double angle, double r) {
    return std::pair<double, double>{cx + std::cos(angle) * r, cy + std::sin(angle) * r};
  };
  // The stem.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius, from + margin, from + M_PI / 2 - margin);
  canvas->Stroke(palette["gold_dark"], side * 0.028);
  cairo_arc(cr, cx, cy, radius, from + margin, from + M_PI / 2 - margin);
  canvas->Stroke(palette["gold_light"].WithAlpha(0.6), side * 0.009);
  cairo_new_path(cr);
  // The leaves in pairs along it, outward and inward, largest near the blossom.
  const double length = side * 0.2;
  for (int i = 0; i < leaves; ++i) {
    const double t = (i + 0.5) / leaves;
    const double angle = from + margin + (M_PI / 2 - 2 * margin) * t;
    if (std::abs(t - 0.5) < 0.5 / leaves) {
      continue;
    }
    const double grow = 0.55 + 0.45 * (1 - std::abs(t - 0.5) * 2);
    const auto [x, y] = at(angle, radius);
    // The tangent points away from the middle, so the leaves on both halves lean towards the corner's ends.
    const double tangent = angle + (t < 0.5 ? -M_PI / 2 : M_PI / 2);
    for (const double side_turn : {-0.75, 0.75}) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, tangent + side_turn);
      LeafPath(cr, length * grow, length * grow * 0.36);
      const Color leaf = color.Mix(palette["jade_light"], 0.35 * grow);
      cairo_pattern_t* shade = cairo_pattern_create_linear(0, -length * 0.3, 0, length * 0.3);
      const Color lit = leaf.Lighter(0.25);
      const Color deep = leaf.Darker(0.35);
      cairo_pattern_add_color_stop_rgba(shade, 0, lit.r, lit.g, lit.b, 1);
      cairo_pattern_add_color_stop_rgba(shade, 1, deep.r, deep.g, deep.b, 1);
      cairo_set_source(cr, shade);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(shade);
      canvas->Stroke(palette["gold_dark"].WithAlpha(0.8), 1);
      cairo_new_path(cr);
      const Color vein = palette["gold_light"].WithAlpha(0.75);
      cairo_set_source_rgba(cr, vein.r, vein.g, vein.b, vein.a);
      cairo_set_line_width(cr, 1);
      cairo_move_to(cr, length * grow * 0.08, 0);
      cairo_line_to(cr, length * grow * 0.85, 0);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  }
  // The blossom: five ivory petals round a gold heart.
  const double middle = from + M_PI / 4;
  const auto [bx, by] = at(middle, radius);
  const double petal = side * 0.075;
  for (int i = 0; i < 5; ++i) {
    const double turn = middle + 2 * M_PI * i / 5;
    canvas->Circle(bx + std::cos(turn) * petal * 0.9, by + std::sin(turn) * petal * 0.9, petal * 0.75);
    canvas->FillRadial(palette["ivory"], palette["ivory_dark"], bx, by, petal * 1.8);
    canvas->Stroke(palette["gold_dark"], 1);
    cairo_new_path(cr);
  }
  canvas->Circle(bx, by, petal * 0.55);
  canvas->FillRadial(palette["gold_light"], palette["gold_dark"], bx - petal * 0.15, by - petal * 0.15, petal * 0.6);
  cairo_new_path(cr);
  // The beads inside the sweep.
  const int beads = 5;
  for (int i = 0; i < beads; ++i) {
    const double angle = from + M_PI / 2 * (i + 1) / (beads + 1);
    const auto [x, y] = at(angle, radius * 0.55);
    canvas->Circle(x, y, side * (i == beads / 2 ? 0.03 : 0.02));
    canvas->FillRadial(palette["gold_light"], palette["gold_dark"], x, y, side * 0.035);
    cairo_new_path(cr);
  }
  return {PictureOutput(line.name, canvas)};
}

std::vector<Output> PaintTicket(const SourceLine& line, const Palette& palette) {
  line.Only({"text", "mark", "body", "shine"});
  auto canvas = NewCanvas(line);
  cairo_t* cr = canvas->cr();
  double w = canvas->width();
  double h = canvas->height();
  Color body = palette.Setting(line, "body", "lacquer");
  Color gold = palette["gold"];
  // shine=K/N puts the light K Nths of the way across; none, or no setting, paints the ticket without it.
  double shine = -1;
  std::string shine_text = line.Text("shine", "none");
  if (!IsNone(shine_text)) {
    size_t slash = shine_text.find('/');
    SourceLine parts = line;
    parts.settings = {{"k", shine_text.substr(0, slash)},
                      {"n", slash == std::string::npos ? "" : shine_text.substr(slash + 1)}};
    int k = parts.Integer("k", 0);
    int n = parts.Integer("n", 0);
    if (n < 1 || k < 0 || k > n) {
      line.Fail("shine must be K/N with 0 <= K <= N, or none");
    }
    shine = static_cast<double>(k) / n;
  }
  double m = std::max(4.0, h * 0.06);
  double x = m;
  double y = m * 0.6;
  double tw = w - 2 * m;
  double th = h - 2 * m;
  double radius = h * 0.1;
  auto outline = [&](cairo_t* c) {
    RoundedRectPath(c, x, y, tw, th, radius);
    cairo_fill(c);
  };
  canvas->Shadow(outline, 0, m * 0.4, m * 0.6, palette["shade"]);
  cairo_save(cr);
  RoundedRectPath(cr, x, y, tw, th, radius);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  canvas->FillVertical(body.Lighter(0.25), body.Darker(0.3), y, y + th);
  cairo_new_path(cr);
  // Gold lines inside the edge, a perforation across the stub and a lighter glaze on the top half.
  RoundedRectPath(cr, x + m * 0.7, y + m * 0.7, tw - m * 1.4, th - m * 1.4, radius * 0.6);
  canvas->Stroke(gold, std::max(1.5, h * 0.018));
  cairo_new_path(cr);
  double stub = x + tw * 0.3;
  double dash[] = {h * 0.04, h * 0.035};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, stub, y + m * 0.7);
  cairo_line_to(cr, stub, y + th - m * 0.7);
  canvas->Stroke(palette["gold_light"], std::max(1.5, h * 0.018));
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, tw, th * 0.45);
  canvas->FillVertical(palette["mist"].WithAlpha(0.22), palette["mist"].WithAlpha(0), y, y + th * 0.45);
  cairo_new_path(cr);
  // The mark on the stub sits on a gold disc; the title fills the rest.
  double mark_x = (x + stub) / 2;
  double mark_r = std::min(tw * 0.11, th * 0.3);
  canvas->Circle(mark_x, y + th / 2, mark_r);
  canvas->FillRadial(palette["gold_light"], palette["gold_dark"], mark_x - mark_r * 0.3, y + th / 2 - mark_r * 0.3,
                     mark_r * 1.3);
  canvas->Stroke(palette["ivory"], 1.5);
  cairo_new_path(cr);
  TextLook mark_look = TitleLook(palette, mark_r * 1.15);
  mark_look.fill = body.Darker(0.2);
  mark_look.fill_bottom = body.Darker(0.45);
  mark_look.outline = palette["gold_light"];
  mark_look.outline_width = 1;
  canvas->Text(line.Text("mark", "券"), mark_x, y + th / 2, mark_r * 1.6, mark_look);
  std::string text = line.Text("text");
  if (!text.empty()) {
    canvas->Text(text, (stub + x + tw) / 2, y + th / 2, (x + tw - stub) * 0.85, TitleLook(palette, th * 0.34));
  }
  if (shine >= 0) {
    // A slanted band of light that crosses the ticket as the frames go by.
    double band = tw * 0.16;
    double at = x - band * 2 + (tw + band * 4) * shine;
    cairo_pattern_t* light = cairo_pattern_create_linear(at - band, 0, at + band, 0);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(light, 0.5, 1, 0.98, 0.9, 0.7);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
    cairo_save(cr);
    cairo_translate(cr, 0, y + th / 2);
    cairo_matrix_t slant;
    cairo_matrix_init(&slant, 1, 0, -0.45, 1, 0, 0);
    cairo_transform(cr, &slant);
    cairo_translate(cr, 0, -(y + th / 2));
    cairo_rectangle(cr, at - band, 0, band * 2, h);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(light);
  }
  cairo_restore(cr);
  RoundedRectPath(cr, x, y, tw, th, radius);
  canvas->Stroke(palette["gold_dark"], 1.5);
  cairo_new_path(cr);
  // A half-round notch cut into the middle of each short side, edged like the rest.
  double notch = th * 0.13;
  for (double side : {x, x + tw}) {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    canvas->Circle(side, y + th / 2, notch);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_arc(cr, side, y + th / 2, notch, side == x ? -M_PI / 2 : M_PI / 2, side == x ? M_PI / 2 : M_PI * 1.5);
    canvas->Stroke(palette["gold_dark"], 1.5);
    cairo_new_path(cr);
  }
  return {PictureOutput(line.name, canvas)};
}

std::vector<Output> PaintRays(const SourceLine& line, const Palette& palette) {
  line.Only({"rays", "color"});
  auto canvas = NewCanvas(line);
  cairo_t* cr = canvas->cr();
  int rays = line.Integer("rays", 12);
  if (rays < 3 || rays > 48) {
    line.Fail("rays must be 3 to 48");
  }
  Color color = palette.Setting(line, "color", "gold_light");
  double cx = canvas->width() / 2.0;
  double cy = canvas->height() / 2.0;
  double r = std::min(cx, cy);
  // Wedges of light fading outwards over a warm glow; the client turns the picture by a whole ray's angle.
  auto fade = [&](double inner, double outer) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(pattern, 0, color.r, color.g, color.b, inner);
    cairo_pattern_add_color_stop_rgba(pattern, 0.35, color.r, color.g, color.b, outer);
    cairo_pattern_add_color_stop_rgba(pattern, 1, color.r, color.g, color.b, 0);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
  };
  for (int i = 0; i < rays; ++i) {
    double angle = 2 * M_PI * i / rays;
    double half = M_PI / rays * 0.45;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, angle - half, angle + half);
    cairo_close_path(cr);
    fade(0.9, 0.5);
  }
  cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * M_PI);
  fade(0.7, 0.25);
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint
