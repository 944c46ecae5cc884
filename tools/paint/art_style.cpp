// Art pictures: emoji on discs, game icons, the spinner, the glint, tiled grounds and plain fills.
#include <cmath>

#include "figure.h"
#include "look.h"
#include "styles.h"

namespace paint {
namespace {

// Draws the medallion that the emoji, portrait and emblem painters put behind their figure. The
// shadow goes down first, then the body, then the optional ring, so each layer covers the one
// before. Both ring and highlight lie inside `r`, so the caller only has to leave room for the
// shadow.
void Disc(Canvas& canvas, const Palette& palette, double cx, double cy, double r, const Color& body,
          const std::string& ring, const SourceLine& line) {
  canvas.Shadow(
      [&](cairo_t* cr) {
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_fill(cr);
      },
      0, r * 0.06, r * 0.08, palette["shade"]);
  canvas.Circle(cx, cy, r);
  // The gradient's centre sits up and to the left of the disc's own, so the light seems to fall
  // from that side and the lower right edge darkens.
  canvas.FillRadial(body.Lighter(0.35), body.Darker(0.25), cx - r * 0.3, cy - r * 0.35, r * 1.4);
  cairo_new_path(canvas.cr());
  if (!IsNone(ring)) {
    Color gold = palette.Get(ring, line);
    // The ring is 8% of the radius but at least 2 units. Stroking at `r - width / 2` puts its
    // outer edge exactly on the disc's rim: with r = 50 the width is 4 and the ring covers 46 to
    // 50.
    double width = std::max(2.0, r * 0.08);
    canvas.Circle(cx, cy, r - width / 2);
    canvas.Stroke(gold, width);
    // A thin pale line just inside the ring. With r = 50 and width 4 it runs at 45.2, clear of the
    // ring's inner edge at 46.
    canvas.Circle(cx, cy, r - width * 1.2);
    canvas.Stroke(gold.Lighter(0.5).WithAlpha(0.5), 1);
    cairo_new_path(canvas.cr());
  }
}

}  // namespace

// Paints one emoji centred on the canvas, over a disc if one is named, with an optional caption
// near the foot. All sizes derive from the shorter side, so a canvas that isn't square keeps the
// emoji whole.
std::vector<Output> PaintEmoji(const SourceLine& line, const Palette& palette) {
  line.Only({"emoji", "disc", "ring", "scale", "shadow", "text", "size"});
  auto canvas = NewCanvas(line);
  double w = canvas->width();
  double h = canvas->height();
  double side = std::min(w, h);
  std::string emoji = line.Text("emoji");
  if (emoji.empty()) {
    line.Fail("emoji= is missing");
  }
  std::string disc = line.Text("disc", "none");
  // On a disc the emoji shrinks so that the rim stays visible around it; without one it nearly
  // fills the shorter side. An explicit scale replaces either default.
  double scale = line.Number("scale", IsNone(disc) ? 0.92 : 0.66);
  if (!IsNone(disc)) {
    // The disc stops short of the edge by 4% of the side, or 2 units on small pictures, which
    // leaves space for its shadow. A side of 100 gives a radius of 46.
    Disc(*canvas, palette, w / 2, h / 2, side / 2 - std::max(2.0, side * 0.04), palette.Get(disc, line),
         line.Text("ring", "gold"), line);
  }
  double cy = h / 2 + (IsNone(disc) ? 0 : side * 0.02);
  // Only the exact word yes keeps the shadow; any other value selects the plain emoji.
  if (line.Text("shadow", "yes") == "yes") {
    canvas->EmojiWithShadow(emoji, w / 2, cy, side * scale, 0.45);
  } else {
    canvas->Emoji(emoji, w / 2, cy, side * scale);
  }
  std::string text = line.Text("text");
  if (!text.empty()) {
    // The caption is placed by its own size, so a larger one moves up from the bottom edge: a size
    // of 20 puts it at h - 14.
    TextLook look = CaptionLook(palette, line.Number("size", side * 0.2));
    canvas->Text(text, w / 2, h - look.size * 0.7, w - 4, look);
  }
  return {PictureOutput(line.name, canvas)};
}

// Head and shoulders, drawn in the pack's hand: a woman, a man, or a guest in a round cap (every player without a
// picture of their own). On a medallion (`disc`), or standing free at the picture's foot: the mascots and the dealer.
// `mood` is calm, glad (a winner's laugh) or weep (a loser's tears).
std::vector<Output> PaintPortrait(const SourceLine& line, const Palette& palette) {
  line.Only({"figure", "disc", "ring", "cloth", "mood"});
  auto canvas = NewCanvas(line);
  cairo_t* cr = canvas->cr();
  const double w = canvas->width();
  const double h = canvas->height();
  const double side = std::min(w, h);
  const std::string figure = line.Text("figure");
  Bust bust;
  std::string cloth;
  if (figure == "woman") {
    bust.hair = Bust::Hair::kBun;
    cloth = "lacquer";
  } else if (figure == "man") {
    bust.hair = Bust::Hair::kShort;
    cloth = "jade_dark";
  } else if (figure == "guest") {
    bust.hair = Bust::Hair::kCap;
    cloth = "wood";
  } else {
    line.Fail("figure= is woman, man or guest");
  }
  // The figure chosen above supplies only the default cloth, so this must follow that choice; a
  // cloth setting on the line takes its place.
  bust.cloth = palette.Setting(line, "cloth", cloth);
  const std::string mood = line.Text("mood", "calm");
  if (mood == "glad") {
    bust.mood = Bust::Mood::kGlad;
  } else if (mood == "weep") {
    bust.mood = Bust::Mood::kWeep;
  } else if (mood != "calm") {
    line.Fail("mood= is calm, glad or weep");
  }
  // Unlike the emoji and emblem painters, a portrait gets a medallion by default; standing free
  // has to be asked for with none.
  const std::string disc = line.Text("disc", "felt_light");
  if (IsNone(disc)) {
    // On a tall canvas the square that holds the bust is pushed to the bottom: 200 by 300 gives a
    // top of 100. On a medallion the same square is centred instead, with a top of 50.
    DrawBust(*canvas, palette, bust, w / 2, h - side, side / Bust::kUnits);
    return {PictureOutput(line.name, canvas)};
  }
  const double radius = side / 2 - std::max(2.0, side * 0.04);
  Disc(*canvas, palette, w / 2, h / 2, radius, palette.Get(disc, line), line.Text("ring", "gold"), line);
  // This repeats the ring width formula in Disc and must change along with it, or the bust will
  // run over the ring or stop short of it.
  const double ringWidth = std::max(2.0, radius * 0.08);
  cairo_save(cr);
  // The bust is clipped just inside the ring's pale highlight, which Disc draws at 1.2 widths. A
  // radius of 92 gives a ring width of 7.36, the highlight at about 83.2 and the clip at about
  // 82.4. The inset is the same when the ring is none.
  cairo_arc(cr, w / 2, h / 2, radius - ringWidth * 1.3, 0, 2 * M_PI);
  cairo_clip(cr);
  DrawBust(*canvas, palette, bust, w / 2, (h - side) / 2, side / Bust::kUnits);
  // A cairo clip can only be narrowed, so the save and restore pair is what gives the full canvas
  // back.
  cairo_restore(cr);
  return {PictureOutput(line.name, canvas)};
}

// An emblem of the pack's hand (look.h names them), standing free or on a medallion: the prizes, the coins beside
// the figures, the dice, and the pictures on the buttons.
std::vector<Output> PaintEmblem(const SourceLine& line, const Palette& palette) {
  line.Only({"emblem", "disc", "ring", "scale"});
  auto canvas = NewCanvas(line);
  const double w = canvas->width();
  const double h = canvas->height();
  const double side = std::min(w, h);
  const std::string disc = line.Text("disc", "none");
  if (!IsNone(disc)) {
    Disc(*canvas, palette, w / 2, h / 2, side / 2 - std::max(2.0, side * 0.04), palette.Get(disc, line),
         line.Text("ring", "gold"), line);
  }
  const double e = side * line.Number("scale", IsNone(disc) ? 0.92 : 0.62);
  const double cx = w / 2;
  const double cy = h / 2;
  DrawEmblem(*canvas, palette, line, line.Text("emblem"), cx, cy, e);
  return {PictureOutput(line.name, canvas)};
}

// Builds a game's card from the back forward: wooden plaque, felt window, the art in the window,
// then the name plate. Glyph, cards, emblem and emoji are independent settings drawn in that order
// around the same centre, so a later one covers an earlier one where they meet.
std::vector<Output> PaintGameIcon(const SourceLine& line, const Palette& palette) {
  line.Only({"art", "glyph", "piece", "name", "tone", "body", "cards", "emblem"});
  auto canvas = NewCanvas(line);
  cairo_t* cr = canvas->cr();
  double w = canvas->width();
  double h = canvas->height();
  double m = w * 0.04;
  double radius = w * 0.09;
  // The wooden card.
  Plaque(*canvas, m, m, w - m * 2, h - m * 2, radius, palette["wood"], palette, false, 2.5);
  // The felt window with a lamp's light on it.
  double bx = m + w * 0.06;
  double by = m + w * 0.06;
  double bw = w - bx * 2;
  // The window's height is what remains after the margins and a fifth of the height kept for the
  // name plate. At 200 by 250, m is 8, by is 20 and bh is 250 - 16 - 24 - 50 = 160.
  double bh = h - m * 2 - w * 0.06 * 2 - h * 0.2;
  Color body = palette.Setting(line, "body", "felt");
  canvas->RoundedRect(bx, by, bw, bh, radius * 0.7);
  canvas->FillRadial(body.Lighter(0.3), body.Darker(0.35), w / 2, by + bh * 0.38, bh * 0.8);
  cairo_new_path(cr);
  Grain(*canvas, bx, by, bw, bh, 32, 0.05, 11);
  // The outline is built again because the path was dropped before the grain; stroking after the
  // grain keeps the gilt edge on top of it.
  canvas->RoundedRect(bx, by, bw, bh, radius * 0.7);
  canvas->Stroke(palette["gold"], 2);
  cairo_new_path(cr);
  double cx = w / 2;
  double cy = by + bh * 0.5;
  double art = std::min(bw, bh) * 0.72;
  std::string glyph = line.Text("glyph");
  if (!glyph.empty()) {
    double r = art * 0.45;
    TextLook look;
    look.fill = palette["lacquer"];
    look.size = r * 1.05;
    std::string piece = line.Text("piece", "stone");
    if (piece == "stone") {
      // A carved stone: an ivory disc with the character cut in red.
      canvas->Shadow(
          [&](cairo_t* c) {
            cairo_arc(c, cx, cy, r, 0, 2 * M_PI);
            cairo_fill(c);
          },
          0, r * 0.1, r * 0.12, palette["shade"]);
      canvas->Circle(cx, cy, r);
      canvas->FillRadial(palette["ivory"], palette["ivory_dark"], cx - r * 0.3, cy - r * 0.3, r * 1.3);
      canvas->Stroke(palette["wood_light"], r * 0.08);
      canvas->Circle(cx, cy, r * 0.8);
      canvas->Stroke(palette["lacquer"], r * 0.04);
      cairo_new_path(cr);
    } else if (piece == "tile") {
      // A standing mahjong tile: ivory face on a jade back, the character in green or red.
      double tw = r * 1.45;
      double th = r * 1.95;
      // The jade back is taller than the ivory face laid over it, so a strip shows below. With r =
      // 40 the back is 88 high and the face about 72.
      Plaque(*canvas, cx - tw / 2, cy - th / 2, tw, th + r * 0.25, r * 0.2, palette["jade"], palette, false, 0);
      canvas->RoundedRect(cx - tw / 2, cy - th / 2, tw, th * 0.92, r * 0.2);
      canvas->FillVertical(palette["mist"], palette["ivory_dark"], cy - th / 2, cy + th / 2);
      cairo_new_path(cr);
      look.size = r * 1.2;
      look.fill = ToneColor(line.Text("tone", "primary"), palette, line).Darker(0.2);
      // The face covers only the top 92% of `th`, so its middle lies 4% of `th` above `cy`. Moving
      // `cy` centres the character on the face; cards, emblem and emoji drawn later use the moved
      // value too.
      cy -= th * 0.04;
    } else {
      line.Fail("piece must be stone or tile");
    }
    canvas->Text(glyph, cx, cy, r * 1.3, look);
  }
  // A fanned hand of the pack's own cards, each SUIT:FACE as the card style takes them, the first leftmost.
  const std::vector<std::string> cards = line.List("cards");
  if (!cards.empty()) {
    const double ch = art * 0.95;
    const double cw = ch * 110 / 150;
    // The fan spans 34 degrees whatever the number of cards: three stand at -17, 0 and 17, five
    // are 8.5 apart. The test for more than one card avoids a division by zero.
    const double spread = cards.size() > 1 ? 34.0 / static_cast<double>(cards.size() - 1) : 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      // The split is at the first colon, so further colons stay in the face part.
      const std::size_t colon = cards[i].find(':');
      if (colon == std::string::npos) {
        line.Fail("cards= is a list of SUIT:FACE, not " + cards[i]);
      }
      // The card is painted from a copy of this line whose settings are replaced as a whole, so
      // the icon's own settings don't reach PaintCard. The size is rounded to whole pixels, while
      // the placing below keeps the exact `cw` and `ch`.
      SourceLine face = line;
      face.settings = {{"suit", cards[i].substr(0, colon)}, {"face", cards[i].substr(colon + 1)}};
      face.width = static_cast<int>(std::lround(cw));
      face.height = static_cast<int>(std::lround(ch));
      // Holding the shared pointer keeps the canvas alive after the returned vector is gone, until
      // its surface has been painted.
      const std::shared_ptr<Canvas> picture = PaintCard(face, palette).front().picture;
      const double angle = (-17 + spread * static_cast<double>(i)) * M_PI / 180;
      cairo_save(cr);
      // Each card turns about a point below the hand, as a hand held in the fingers.
      cairo_translate(cr, cx, cy + ch * 0.75);
      // A lone card would otherwise lean at -17 degrees, the first angle of the fan, so it is set
      // upright.
      cairo_rotate(cr, cards.size() > 1 ? angle : 0);
      // With ch = 100 the pivot is 75 below `cy` and the card's top 120 above the pivot, so an
      // upright card runs from 45 above `cy` to 55 below it.
      cairo_translate(cr, -cw / 2, -ch * 1.2);
      canvas->Shadow(
          [&](cairo_t* c) {
            RoundedRectPath(c, 0, 0, cw, ch, cw * 0.08);
            cairo_fill(c);
          },
          0, ch * 0.02, ch * 0.03, palette["shade"]);
      // The source is set after the moves and the turn because cairo fixes a source to the
      // transformation in force at that moment.
      cairo_set_source_surface(cr, picture->surface(), 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
  }
  // A game of no cards, tiles or stones shows what it is played with, drawn in the pack's hand.
  const std::string emblem = line.Text("emblem");
  if (!emblem.empty()) {
    DrawEmblem(*canvas, palette, line, emblem, cx, cy, art * 0.9);
  }
  std::string emoji = line.Text("art");
  if (!emoji.empty()) {
    // Beside a glyph or cards the emoji becomes a small badge at the lower right; otherwise it
    // takes the full size at the centre. An emblem doesn't count here, so it has no effect on the
    // emoji's size or place.
    double size = glyph.empty() && cards.empty() ? art : art * 0.42;
    double ex = glyph.empty() && cards.empty() ? cx : cx + art * 0.32;
    double ey = glyph.empty() && cards.empty() ? cy : cy + art * 0.3;
    canvas->EmojiWithShadow(emoji, ex, ey, size, 0.5);
  }
  // The name plate.
  double py = by + bh + h * 0.025;
  // The plate fills what is left down to the same inset the window has at the top. At 200 by 250,
  // py is 186.25 and ph 43.75, so it ends at 230, 20 above the bottom.
  double ph = h - m * 2 - (py - m) - w * 0.06;
  Plaque(*canvas, bx, py, bw, ph, ph * 0.3, ToneColor(line.Text("tone", "primary"), palette, line), palette, false,
         1.5);
  TextLook look = TitleLook(palette, ph * 0.55);
  look.letter_spacing = look.size * 0.08;
  canvas->Text(line.Text("name"), cx, py + ph * 0.45, bw - 16, look);
  return {PictureOutput(line.name, canvas)};
}

// Paints a frame with an open middle: a shadow, a wide wooden stroke, then a thin gilt line along
// each edge of it.
std::vector<Output> PaintRing(const SourceLine& line, const Palette& palette) {
  line.Only({"color", "width"});
  auto canvas = NewCanvas(line);
  double side = std::min(canvas->width(), canvas->height());
  double cx = canvas->width() / 2.0;
  double cy = canvas->height() / 2.0;
  double band = line.Number("width", side * 0.07);
  // `r` is the middle of the band, and its outer edge lands 2 units inside the picture. A side of
  // 100 with a band of 7 gives 44.5, so the wood covers 41 to 48 and the gilt lines, centred at 47
  // and 42, stay within it.
  double r = side / 2 - band / 2 - 2;
  Color gold = palette.Setting(line, "color", "gold");
  // A turned wooden ring with gilt edges; the head shows through the middle.
  canvas->Shadow(
      [&](cairo_t* cr) {
        cairo_set_line_width(cr, band);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_stroke(cr);
      },
      0, 2, 3, palette["shade"]);
  canvas->Circle(cx, cy, r);
  canvas->Stroke(palette["wood"], band);
  canvas->Circle(cx, cy, r + band / 2 - 1);
  canvas->Stroke(gold, 2);
  canvas->Circle(cx, cy, r - band / 2 + 1);
  canvas->Stroke(gold.Lighter(0.4), 2);
  cairo_new_path(canvas->cr());
  return {PictureOutput(line.name, canvas)};
}

// Paints a single still frame: a circle of dots that grow and become more opaque from the first to
// the last.
std::vector<Output> PaintSpinner(const SourceLine& line, const Palette& palette) {
  line.Only({"dots", "color"});
  auto canvas = NewCanvas(line);
  int dots = line.Integer("dots", 12);
  if (dots < 3 || dots > 60) {
    line.Fail("dots must be 3 to 60");
  }
  Color color = palette.Setting(line, "color", "gold");
  double side = std::min(canvas->width(), canvas->height());
  double cx = canvas->width() / 2.0;
  double cy = canvas->height() / 2.0;
  double ring = side * 0.38;
  double dot = side * 0.075;
  // The client turns the picture; the tail fades so that it reads as motion.
  for (int i = 0; i < dots; ++i) {
    // The first dot is at the top and the rest follow clockwise, since y grows downward. The last
    // and strongest sits just before the top, so the picture reads as turning clockwise.
    double angle = 2 * M_PI * i / dots - M_PI / 2;
    // `t` starts above zero, so even the first dot is visible, and ends at exactly 1. With 12 dots
    // the first has an opacity of about 0.22 and 59% of the full size.
    double t = static_cast<double>(i + 1) / dots;
    double x = cx + std::cos(angle) * ring;
    double y = cy + std::sin(angle) * ring;
    canvas->Circle(x, y, dot * (0.55 + 0.45 * t));
    canvas->FillRadial(color.Lighter(0.5).WithAlpha(0.15 + 0.85 * t), color.WithAlpha(0.15 + 0.85 * t), x - dot * 0.3,
                       y - dot * 0.3, dot * 1.2);
    cairo_new_path(canvas->cr());
  }
  return {PictureOutput(line.name, canvas)};
}

// Paints a soft round glow with two four-pointed stars over it, the smaller one turned by 45
// degrees to fill the gaps between the larger one's points.
std::vector<Output> PaintSparkle(const SourceLine& line, const Palette& palette) {
  line.Only({"color", "x", "y", "radius"});
  auto canvas = NewCanvas(line);
  cairo_t* cr = canvas->cr();
  Color color = palette.Setting(line, "color", "gold_light");
  double w = canvas->width();
  double h = canvas->height();
  // A glint may sit anywhere on a larger picture that is laid over another (x and y from the top-left corner).
  double cx = line.Number("x", w / 2);
  double cy = line.Number("y", h / 2);
  double r = line.Number("radius", std::min(w, h) * 0.48);
  canvas->Circle(cx, cy, r);
  // The glow fades to nothing exactly at the circle's edge, so no rim shows on the picture
  // beneath.
  canvas->FillRadial(color.WithAlpha(0.55), color.WithAlpha(0), cx, cy, r);
  cairo_new_path(cr);
  // Only builds the path; the caller fills it. This works because cairo's save and restore don't
  // cover the current path. Both control points of each curve coincide near the centre, which
  // pulls the sides inward: for r = 100 the large star's tips are at 95 and its control points at
  // 10 on each axis.
  auto star = [&](double long_arm, double short_arm, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, -long_arm);
    cairo_curve_to(cr, short_arm * 0.2, -short_arm * 0.2, short_arm * 0.2, -short_arm * 0.2, long_arm, 0);
    cairo_curve_to(cr, short_arm * 0.2, short_arm * 0.2, short_arm * 0.2, short_arm * 0.2, 0, long_arm);
    cairo_curve_to(cr, -short_arm * 0.2, short_arm * 0.2, -short_arm * 0.2, short_arm * 0.2, -long_arm, 0);
    cairo_curve_to(cr, -short_arm * 0.2, -short_arm * 0.2, -short_arm * 0.2, -short_arm * 0.2, 0, -long_arm);
    cairo_close_path(cr);
    cairo_restore(cr);
  };
  star(r * 0.95, r * 0.5, 0);
  canvas->Fill(palette["mist"].WithAlpha(0.95));
  cairo_new_path(cr);
  star(r * 0.5, r * 0.3, M_PI / 4);
  canvas->Fill(color.WithAlpha(0.8));
  cairo_new_path(cr);
  return {PictureOutput(line.name, canvas)};
}

// Paints a ground meant to repeat: a flat body colour, an optional lattice, then grain over both.
std::vector<Output> PaintPattern(const SourceLine& line, const Palette& palette) {
  line.Only({"body", "motif"});
  auto canvas = NewCanvas(line);
  RequirePowerOfTwo(line, line.width, line.height);
  // Checked apart from the power of two rule, since two different powers, such as 256 and 512,
  // would still not make a square.
  if (line.width != line.height) {
    line.Fail("a pattern is square, so that its lattice and grain meet across every edge");
  }
  cairo_t* cr = canvas->cr();
  double w = canvas->width();
  double h = canvas->height();
  Color body = palette.Setting(line, "body", "felt");
  cairo_rectangle(cr, 0, 0, w, h);
  canvas->Fill(body);
  cairo_new_path(cr);
  std::string motif = line.Text("motif", "lattice");
  if (motif == "lattice") {
    // The lattice is given an exact quarter of the side, 64 for a picture of 256, so the measure
    // divides the picture evenly.
    Lattice(*canvas, palette, w, h, w / 4);
  } else if (motif != "none") {
    line.Fail("motif must be lattice or none");
  }
  Grain(*canvas, 0, 0, w, h, line.width, 0.08, 5);
  return {PictureOutput(line.name, canvas)};
}

// Fills the whole canvas with one colour, mist unless the line names another.
std::vector<Output> PaintSolid(const SourceLine& line, const Palette& palette) {
  line.Only({"color"});
  auto canvas = NewCanvas(line);
  cairo_rectangle(canvas->cr(), 0, 0, canvas->width(), canvas->height());
  canvas->Fill(palette.Setting(line, "color", "mist"));
  cairo_new_path(canvas->cr());
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint
