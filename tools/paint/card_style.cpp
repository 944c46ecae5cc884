// Playing cards: the faces of the 54 cards and the backs.
#include <array>
#include <cmath>

#include "figure.h"
#include "look.h"
#include "styles.h"

namespace paint {
namespace {

// Suit digits of the card pictures: 0 diamonds, 1 clubs, 2 hearts, 3 spades.
const std::array<const char*, 4> kSuitSymbols = {"♦", "♣", "♥", "♠"};
// Indexed by the face number itself, so 1 gives A and 13 gives K, with slot 0 as filler. Face 14
// would run past the end, so PaintCard returns for a joker before it reads this.
const std::array<const char*, 14> kRanks = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Holds for the plain suits only: a joker's suit digit tells its size, and the big joker, suit 1,
// is red although this returns false for 1.
bool IsRed(int suit) {
  return suit == 0 || suit == 2;
}

TextLook SuitLook(const Color& color, double size) {
  TextLook look;
  look.font = "Noto Sans Symbols2";
  look.bold = false;
  look.size = size;
  look.fill = color;
  return look;
}

// Pip centres as fractions of the pip area, for 1 to 10; those below the middle are drawn upside down.
std::vector<std::pair<double, double>> PipLayout(int face) {
  // Fractions across the area: PaintCard maps 0 to its left edge and 1 to its right, and the
  // second number of each pair runs from top to bottom in the same way.
  const double l = 0.0;
  const double m = 0.5;
  const double r = 1.0;
  switch (face) {
    case 2:
      return {{m, 0}, {m, 1}};
    case 3:
      return {{m, 0}, {m, 0.5}, {m, 1}};
    case 4:
      return {{l, 0}, {r, 0}, {l, 1}, {r, 1}};
    case 5:
      return {{l, 0}, {r, 0}, {m, 0.5}, {l, 1}, {r, 1}};
    case 6:
      return {{l, 0}, {r, 0}, {l, 0.5}, {r, 0.5}, {l, 1}, {r, 1}};
    case 7:
      // The single pip at 0.25 lies halfway between the upper two rows, so a seven is not the same
      // upside down; the eight adds its mirror at 0.75.
      return {{l, 0}, {r, 0}, {m, 0.25}, {l, 0.5}, {r, 0.5}, {l, 1}, {r, 1}};
    case 8:
      return {{l, 0}, {r, 0}, {m, 0.25}, {l, 0.5}, {r, 0.5}, {m, 0.75}, {l, 1}, {r, 1}};
    case 9:
      return {{l, 0}, {r, 0}, {l, 1.0 / 3}, {r, 1.0 / 3}, {m, 0.5}, {l, 2.0 / 3}, {r, 2.0 / 3}, {l, 1}, {r, 1}};
    case 10:
      // The outer columns have rows a third apart, and the middle pips fall halfway between two
      // rows: (0 + 1/3) / 2 = 1/6, and 5/6 at the other end.
      return {{l, 0},       {r, 0},       {m, 1.0 / 6}, {l, 1.0 / 3}, {r, 1.0 / 3},
              {l, 2.0 / 3}, {r, 2.0 / 3}, {m, 5.0 / 6}, {l, 1},       {r, 1}};
    default:
      return {};
  }
}

// Moving the origin to (x, y) before the turn makes the symbol turn about that point, not about
// the card's corner. The save and restore keep the turn from reaching later drawing.
void Glyph(Canvas& canvas, const std::string& text, double x, double y, double max_w, const TextLook& look,
           bool upside_down) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (upside_down) {
    cairo_rotate(cr, M_PI);
  }
  canvas.Text(text, 0, 0, max_w, look);
  cairo_restore(cr);
}

// The corner index: rank over suit, at the top left and, turned, at the bottom right.
void Index(Canvas& canvas, const std::string& rank, const std::string& suit, const Color& color, bool vertical) {
  double w = canvas.width();
  double h = canvas.height();
  // Sizes are written for a card 110 wide and scaled by width alone: at 220 wide s is 2, and the
  // rank's 30 becomes 60.
  double s = w / 110.0;
  TextLook rank_look;
  rank_look.font = vertical ? "LXGW WenKai" : "Noto Sans CJK SC";
  rank_look.size = (vertical ? 22 : 30) * s;
  rank_look.fill = color;
  rank_look.vertical = vertical;
  // The size counts bytes. Among the plain ranks only "10" has more than one, so it alone is drawn
  // tighter; the vertical test keeps the jokers' multi-byte words out.
  rank_look.letter_spacing = rank.size() > 1 && !vertical ? -2.5 * s : 0;
  TextLook suit_look = SuitLook(color, 22 * s);
  for (bool turned : {false, true}) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    if (turned) {
      // The half turn about the far corner sends (x, y) to (w - x, h - y), so one set of positions
      // serves both corners: at width 110, an x of 17 lands at 93.
      cairo_translate(cr, w, h);
      cairo_rotate(cr, M_PI);
    }
    double cx = 17 * s;
    // The vertical form is the joker's and draws no suit.
    if (vertical) {
      canvas.Text(rank, cx, 36 * s, 24 * s, rank_look);
    } else {
      canvas.Text(rank, cx, 22 * s, 28 * s, rank_look);
      canvas.Text(suit, cx, 48 * s, 24 * s, suit_look);
    }
    cairo_restore(cr);
  }
}

void Blank(Canvas& canvas, const Palette& palette) {
  double w = canvas.width();
  double h = canvas.height();
  double r = w * 0.075;
  // The inset of 1 leaves room for the outline, which reaches 0.75 outside the path.
  canvas.RoundedRect(1, 1, w - 2, h - 2, r);
  canvas.FillVertical(palette["mist"], palette["ivory"], 0, h);
  canvas.Stroke(palette["ivory_dark"].Darker(0.25), 1.5);
  cairo_new_path(canvas.cr());
}

// The court and joker panel: a framed field in the middle of the card with the figure on it.
void CourtField(Canvas& canvas, const Palette& palette, const Color& color, double x, double y, double w, double h) {
  canvas.RoundedRect(x, y, w, h, 4);
  canvas.FillVertical(palette["gold_light"].WithAlpha(0.55), palette["gold"].WithAlpha(0.35), y, y + h);
  canvas.Stroke(color, 1.6);
  cairo_new_path(canvas.cr());
  // The inner line sits a fixed 3 pixels in, whatever the scale. PaintCard's clips for the figures
  // start from the same 3 pixels, so change them together.
  canvas.RoundedRect(x + 3, y + 3, w - 6, h - 6, 2);
  canvas.Stroke(palette["gold_dark"].WithAlpha(0.8), 0.8);
  cairo_new_path(canvas.cr());
}

}  // namespace

std::vector<Output> PaintCard(const SourceLine& line, const Palette& palette) {
  line.Only({"suit", "face"});
  auto canvas = NewCanvas(line);
  // Both defaults lie outside the allowed ranges, so a line that leaves out suit or face fails the
  // check below. The array lookups further down are unchecked and rely on Fail not returning.
  int suit = line.Integer("suit", -1);
  int face = line.Integer("face", 0);
  if (suit < 0 || suit > 3 || face < 1 || face > 14 || (face == 14 && suit > 1)) {
    line.Fail("a card is suit 0 to 3 with face 1 to 13, or suit 0 (small) or 1 (big) with face 14 (joker)");
  }
  double w = canvas->width();
  double h = canvas->height();
  double s = w / 110.0;
  Blank(*canvas, palette);
  if (face == 14) {
    bool big = suit == 1;
    Color color = big ? palette["suit_red"] : palette["suit_black"];
    Index(*canvas, big ? "大王" : "小王", "", color, true);
    CourtField(*canvas, palette, color, 32 * s, 14 * s, w - 64 * s, h - 28 * s);
    // The jester, in red and gold for the big joker and in black and silver for the small one.
    Bust jester;
    jester.hair = Bust::Hair::kJester;
    jester.mood = Bust::Mood::kGlad;
    jester.cloth = big ? palette["suit_red"] : palette["suit_black"].Lighter(0.15);
    jester.trim = big ? palette["gold"] : palette["slate_light"];
    cairo_t* cr = canvas->cr();
    cairo_save(cr);
    // This window cuts the bust off at 92 * s + 3 from the top of the card, however far down
    // DrawBust paints.
    canvas->RoundedRect(32 * s + 3, 14 * s + 3, w - 64 * s - 6, 78 * s, 2);
    cairo_clip(cr);
    cairo_new_path(cr);
    DrawBust(*canvas, palette, jester, w / 2, 20 * s, 0.4 * s);
    // The clip has to go before the word is drawn, or the word would be cut to the bust's window.
    cairo_restore(cr);
    TextLook look = TitleLook(palette, 15 * s);
    look.fill = color.Lighter(0.15);
    look.fill_bottom = color;
    look.outline = palette["gold_light"];
    look.outline_width = 1.2 * s;
    look.shadow = Color{0, 0, 0, 0};
    canvas->Text("JOKER", w / 2, h / 2 + 34 * s, w - 70 * s, look);
    return {PictureOutput(line.name, canvas)};
  }
  Color color = IsRed(suit) ? palette["suit_red"] : palette["suit_black"];
  std::string symbol = kSuitSymbols[suit];
  Index(*canvas, kRanks[face], symbol, color, false);
  if (face == 1) {
    // The ace is drawn here because PipLayout returns nothing for 1.
    Glyph(*canvas, symbol, w / 2, h / 2, w * 0.6, SuitLook(color, 64 * s), false);
  } else if (face <= 10) {
    // Pips keep clear of the corner index, which is what a fanned hand shows.
    double left = 44 * s;
    // At width 110 the outer columns stand at 44 and 66, with the middle one at 55.
    double right = w - 44 * s;
    double top = 24 * s;
    double bottom = h - 24 * s;
    for (auto [fx, fy] : PipLayout(face)) {
      double x = left + (right - left) * fx;
      // On a card 110 by 154, top is 24 and bottom 130, so the seven's pip at 0.25 lands at 24 +
      // 106 * 0.25 = 50.5.
      double y = top + (bottom - top) * fy;
      // The comparison is strict, so a pip exactly on the middle row stays upright.
      Glyph(*canvas, symbol, x, y, 24 * s, SuitLook(color, 23 * s), fy > 0.5);
    }
  } else {
    // Court cards: the figure over the large letter, on a gilt field. The jack is a page in a round cap, the queen
    // and the king are crowned; they wear red for the red suits and blue for the black ones.
    const double fieldX = 32 * s;
    const double fieldY = 14 * s;
    const double fieldW = w - 64 * s;
    CourtField(*canvas, palette, color, fieldX, fieldY, fieldW, h - 28 * s);
    Bust figure;
    figure.hair = face == 11 ? Bust::Hair::kCap : face == 12 ? Bust::Hair::kBun : Bust::Hair::kShort;
    // Only 11 to 13 get this far, so anything but 11 is a queen or a king.
    figure.crown = face != 11;
    figure.beard = face == 13;
    figure.cloth = IsRed(suit) ? palette["suit_red"] : palette["suit_blue"];
    cairo_t* cr = canvas->cr();
    cairo_save(cr);
    canvas->RoundedRect(fieldX + 3, fieldY + 3, fieldW - 6, 70 * s, 2);
    cairo_clip(cr);
    cairo_new_path(cr);
    DrawBust(*canvas, palette, figure, w / 2, 17 * s, 0.4 * s);
    cairo_restore(cr);
    TextLook letter;
    letter.font = "LXGW WenKai";
    letter.size = 30 * s;
    letter.fill = color;
    // Letter and suit share one line either side of the centre: at width 110 the letter is placed
    // at 46 and the symbol at 67.
    canvas->Text(kRanks[face], w / 2 - 9 * s, h / 2 + 28 * s, 30 * s, letter);
    Glyph(*canvas, symbol, w / 2 + 12 * s, h / 2 + 29 * s, 20 * s, SuitLook(color, 20 * s), false);
  }
  return {PictureOutput(line.name, canvas)};
}

std::vector<Output> PaintCardBack(const SourceLine& line, const Palette& palette) {
  line.Only({"tone", "emblem"});
  auto canvas = NewCanvas(line);
  cairo_t* cr = canvas->cr();
  double w = canvas->width();
  double h = canvas->height();
  double r = w * 0.075;
  Color base = ToneColor(line.Text("tone", "primary"), palette, line);
  canvas->RoundedRect(1, 1, w - 2, h - 2, r);
  canvas->FillVertical(palette["mist"], palette["ivory"], 0, h);
  canvas->Stroke(palette["ivory_dark"].Darker(0.25), 1.5);
  cairo_new_path(cr);
  double m = w * 0.07;
  canvas->RoundedRect(m, m, w - m * 2, h - m * 2, r * 0.6);
  canvas->FillVertical(base.Lighter(0.1), base.Darker(0.25), m, h - m);
  cairo_new_path(cr);
  // A gold lattice clipped to the field.
  cairo_save(cr);
  // The field's path was cleared after its fill, so it is laid again with the same measures to
  // serve as the clip.
  canvas->RoundedRect(m, m, w - m * 2, h - m * 2, r * 0.6);
  cairo_clip(cr);
  cairo_new_path(cr);
  double step = w / 7;
  // Each start on the top edge sends one line down to the right and one down to the left, both
  // moving h sideways. Starting at -h lets the first kind reach the lower left corner, and running
  // on to w + h lets the second reach the lower right.
  for (double d = -h; d < w + h; d += step) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + h, h);
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d - h, h);
  }
  Color gold = palette["gold"];
  cairo_set_source_rgba(cr, gold.r, gold.g, gold.b, 0.35);
  cairo_set_line_width(cr, 1.2);
  // Stroking all the lines at once keeps the crossings as faint as the lines; separate translucent
  // strokes would build up there.
  cairo_stroke(cr);
  cairo_restore(cr);
  canvas->RoundedRect(m + 3, m + 3, w - m * 2 - 6, h - m * 2 - 6, r * 0.4);
  canvas->Stroke(palette["gold_light"], 1.4);
  cairo_new_path(cr);
  double cr_r = w * 0.24;
  canvas->Circle(w / 2, h / 2, cr_r);
  // The light centre is 0.3 of the radius above the middle, so the medallion looks lit from above.
  canvas->FillRadial(base.Lighter(0.25), base.Darker(0.2), w / 2, h / 2 - cr_r * 0.3, cr_r * 1.2);
  canvas->Stroke(palette["gold"], 2);
  cairo_new_path(cr);
  canvas->Circle(w / 2, h / 2, cr_r - 4);
  canvas->Stroke(palette["gold_light"].WithAlpha(0.7), 0.8);
  cairo_new_path(cr);
  TextLook look = TitleLook(palette, cr_r * 1.15);
  look.shadow = Color{0, 0, 0, 0};
  // The width limit of 1.5 radii is narrower than the medallion's 2.
  canvas->Text(line.Text("emblem", "茶"), w / 2, h / 2, cr_r * 1.5, look);
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint
