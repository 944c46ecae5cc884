// Mahjong tiles: the faces (characters, bamboos, dots, honours, flowers) and the tile bodies per view and use.
#include <array>
#include <cmath>

#include "look.h"
#include "styles.h"

namespace paint {
namespace {

// Slot zero is a filler, so a tile's number indexes the table directly once it has been checked to
// be 1 to 9.
const std::array<const char*, 10> kNumerals = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
// Indexed by number - 1, unlike the two tables beside it: the winds 1 to 4 take the first four
// slots and number 5 takes 中.
const std::array<const char*, 8> kHonours = {"东", "南", "西", "北", "中", "发", "白", ""};
const std::array<const char*, 9> kFlowers = {"", "梅", "兰", "竹", "菊", "春", "夏", "秋", "冬"};

// Sets one flat colour in bold; callers pass a size taken from the tile's height, so faces scale
// with the picture.
TextLook FaceLook(const Color& color, double size) {
  TextLook look;
  look.font = "Noto Sans CJK SC";
  look.bold = true;
  look.size = size;
  look.fill = color;
  return look;
}

// Places of n items on a 3-wide grid, as fractions of the face, for the dots and bamboos.
std::vector<std::pair<double, double>> Grid(int n) {
  // The order within each list matters as much as the places: the callers colour items by their
  // index here. An n outside 1 to 9 gives an empty list, so nothing would be drawn.
  switch (n) {
    case 1:
      return {{0.5, 0.5}};
    case 2:
      return {{0.5, 0.22}, {0.5, 0.78}};
    case 3:
      return {{0.2, 0.18}, {0.5, 0.5}, {0.8, 0.82}};
    case 4:
      return {{0.28, 0.25}, {0.72, 0.25}, {0.28, 0.75}, {0.72, 0.75}};
    case 5:
      return {{0.24, 0.2}, {0.76, 0.2}, {0.5, 0.5}, {0.24, 0.8}, {0.76, 0.8}};
    case 6:
      return {{0.28, 0.17}, {0.72, 0.17}, {0.28, 0.5}, {0.72, 0.5}, {0.28, 0.83}, {0.72, 0.83}};
    case 7:
      return {{0.18, 0.14}, {0.5, 0.24}, {0.82, 0.34}, {0.28, 0.62}, {0.72, 0.62}, {0.28, 0.87}, {0.72, 0.87}};
    case 8:
      return {{0.28, 0.13}, {0.72, 0.13}, {0.28, 0.38}, {0.72, 0.38},
              {0.28, 0.62}, {0.72, 0.62}, {0.28, 0.87}, {0.72, 0.87}};
    case 9:
      return {{0.18, 0.17}, {0.5, 0.17},  {0.82, 0.17}, {0.18, 0.5}, {0.5, 0.5},
              {0.82, 0.5},  {0.18, 0.83}, {0.5, 0.83},  {0.82, 0.83}};
    default:
      return {};
  }
}

// Painted from the outside in, each disc covering the middle of the one before. With r = 10 the
// discs are 10, 6.2 and 3.6 wide in radius, which leaves a coloured ring, a pale ring and a
// coloured core.
void Dot(Canvas& canvas, double cx, double cy, double r, const Color& color, const Color& mist) {
  canvas.Circle(cx, cy, r);
  canvas.Fill(color);
  canvas.Circle(cx, cy, r * 0.62);
  canvas.Fill(mist);
  canvas.Circle(cx, cy, r * 0.36);
  canvas.Fill(color);
  cairo_new_path(canvas.cr());
}

// A corner radius of half the width makes the ends fully round. Centre and size are in pixels, not
// fractions of the face.
void Stick(Canvas& canvas, double cx, double cy, double w, double h, const Color& color) {
  canvas.RoundedRect(cx - w / 2, cy - h / 2, w, h, w / 2);
  canvas.Fill(color);
  cairo_t* cr = canvas.cr();
  cairo_new_path(cr);
  // The joints of the cane.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  // The joint stops a pixel short of each side: a stick 10 wide at cx = 50 gets a line from 46 to
  // 54. The path was cleared above so that this stroke does not also trace the cane's outline.
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, cx - w / 2 + 1, cy);
  cairo_line_to(cr, cx + w / 2 - 1, cy);
  cairo_stroke(cr);
}

}  // namespace

// Each suit checks its own range of numbers before it reads a table, and relies on Fail not
// returning: a number let through would index outside the table.
std::vector<Output> PaintTileFace(const SourceLine& line, const Palette& palette) {
  line.Only({"suit", "number"});
  auto canvas = NewCanvas(line);
  // A line without suit or number falls back to 0, which is refused below, so neither can be left
  // out.
  const int suit = line.Integer("suit", 0);
  const int number = line.Integer("number", 0);
  const double w = canvas->width();
  const double h = canvas->height();
  const Color red = palette["suit_red"];
  const Color green = palette["jade_dark"];
  const Color blue = palette["suit_blue"];
  const Color ink = palette["suit_black"];
  switch (suit) {
    case 1:
      if (number < 1 || number > 9) {
        line.Fail("characters run 1 to 9");
      }
      // The numeral sits in the upper half and the larger 万 in the lower, their centres the same
      // distance from the middle of the tile.
      canvas->Text(kNumerals[number], w / 2, h * 0.28, w * 0.9, FaceLook(blue.Darker(0.3), h * 0.4));
      canvas->Text("万", w / 2, h * 0.72, w * 0.95, FaceLook(red, h * 0.46));
      break;
    case 2: {
      if (number < 1 || number > 9) {
        line.Fail("bamboos run 1 to 9");
      }
      if (number == 1) {
        // The one of bamboos is the grove's bird rather than a stick.
        DrawEmblem(*canvas, palette, line, "bird", w / 2, h / 2, std::min(w * 1.05, h * 0.8));
        break;
      }
      const double m = w * 0.12;
      // Eight bamboos stand in four rows, so the sticks must be short. On a 70 by 100 tile the
      // margin is 8.4 and rows lie about 20 pixels apart, just enough for sticks 20 high; 30 would
      // overlap.
      const double stickH = number > 5 ? h * 0.2 : h * 0.3;
      int i = 0;
      for (auto [fx, fy] : Grid(number)) {
        // Picks the red stick by its index in Grid: the centre one of five (index 2) or nine
        // (index 4), and for seven the first, at the top left. Reordering Grid would move the red
        // stick.
        const bool middle = (number == 5 || number == 9) ? i == (number / 2) : (number == 7 && i == 0);
        // The margin comes from the width on both axes. At w = 100 it is 12, so fx = 0.5 lands on
        // 50 and fx = 0.28 on about 33.
        Stick(*canvas, m + (w - 2 * m) * fx, m + (h - 2 * m) * fy, w * 0.16, stickH, middle ? red : green);
        ++i;
      }
      break;
    }
    case 3: {
      if (number < 1 || number > 9) {
        line.Fail("dots run 1 to 9");
      }
      const double m = w * 0.12;
      // More dots, smaller dots: on a face 100 wide the radius is 36 for one, 19 up to four, 16 up
      // to six and 13 beyond.
      const double r = number == 1 ? w * 0.36 : (number <= 4 ? w * 0.19 : (number <= 6 ? w * 0.16 : w * 0.13));
      const std::array<Color, 3> colours = {blue, green, red};
      int i = 0;
      for (auto [fx, fy] : Grid(number)) {
        // Colours cycle with the index, shifted by the number. Nine starts at blue and, with three
        // to a row, gives each column one colour; two starts at index 2, so it is red above blue.
        const Color colour = number == 1 ? red : colours[(i + number) % 3];
        Dot(*canvas, m + (w - 2 * m) * fx, m + (h - 2 * m) * fy, r, colour, palette["mist"]);
        ++i;
      }
      break;
    }
    case 4: {
      if (number < 1 || number > 7) {
        line.Fail("honours are the winds 1 to 4 and the dragons 5 to 7");
      }
      // This honour is two nested blue frames instead of a glyph, and leaves the case before the
      // table is read.
      if (number == 7) {
        canvas->RoundedRect(w * 0.16, h * 0.14, w * 0.68, h * 0.72, 3);
        canvas->Stroke(blue, 3);
        canvas->RoundedRect(w * 0.26, h * 0.23, w * 0.48, h * 0.54, 2);
        canvas->Stroke(blue, 1.5);
        cairo_new_path(canvas->cr());
        break;
      }
      const Color colour = number == 5 ? red : (number == 6 ? green : ink);
      canvas->Text(kHonours[number - 1], w / 2, h / 2, w * 0.92, FaceLook(colour, h * 0.62));
      break;
    }
    case 5: {
      if (number < 1 || number > 8) {
        line.Fail("flowers run 1 to 8");
      }
      // Two sets of four share the suit, told apart by colour. The small figure counts within its
      // set, so 6 is a green 夏 marked 2.
      const Color colour = number <= 4 ? red : green;
      canvas->Text(kFlowers[number], w / 2, h * 0.4, w * 0.9, FaceLook(colour, h * 0.5));
      canvas->Text(std::to_string(number <= 4 ? number : number - 4), w * 0.8, h * 0.84, w * 0.3,
                   FaceLook(blue, h * 0.2));
      break;
    }
    default:
      line.Fail("a tile's suit is 1 to 5");
  }
  return {PictureOutput(line.name, canvas)};
}

// The whole tile is first painted in the back's colour, then a smaller panel goes on top; the
// strip left uncovered is the tile's visible thickness.
std::vector<Output> PaintTileBody(const SourceLine& line, const Palette& palette) {
  line.Only({"side", "back", "edge"});
  auto canvas = NewCanvas(line);
  // Every value but "f" draws the back.
  const bool face = line.Text("side", "f") == "f";
  const Color back = palette.Setting(line, "back", "gold");
  // The edge where the tile's back shows: top (a standing tile seen from the front) or bottom (a lying one).
  const std::string edge = line.Text("edge", "bottom");
  if (edge != "top" && edge != "bottom") {
    line.Fail("edge is top or bottom");
  }
  const double w = canvas->width();
  const double h = canvas->height();
  const double r = std::min(w, h) * 0.14;
  cairo_t* cr = canvas->cr();
  canvas->RoundedRect(0.5, 0.5, w - 1, h - 1, r);
  canvas->FillVertical(back.Lighter(0.15), back.Darker(0.2), 0, h);
  canvas->Stroke(back.Darker(0.45), 1);
  cairo_new_path(cr);
  // At h = 100 the band is 16 and the panel 82.5 high: it runs from 1.5 to 84 with the edge at the
  // bottom, or from 16 to 98.5 with it at the top. The floor of 4 keeps the edge visible on small
  // tiles.
  const double band = std::max(4.0, h * 0.16);
  const double top = edge == "top" ? band : 1.5;
  const double inner = h - band - 1.5;
  if (face) {
    canvas->RoundedRect(1.5, top, w - 3, inner, r * 0.8);
    canvas->FillVertical(palette["mist"], palette["ivory"], top, top + inner);
    canvas->Stroke(palette["ivory_dark"], 1);
  } else {
    // The back of the tile: a lighter field with a fine rim.
    canvas->RoundedRect(2.5, top + 1, w - 5, inner - 2, r * 0.7);
    // The panel here is a pixel further in on all sides than the face's, so more of the shell
    // shows around it as a rim.
    canvas->FillVertical(back.Lighter(0.3), back, top, top + inner);
    canvas->Stroke(back.Darker(0.3).WithAlpha(0.7), 0.8);
  }
  cairo_new_path(cr);
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint
