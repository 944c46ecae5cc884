// Panels: a framed board, the nine-part frame that the client tiles to any size, and strips that it widens.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "look.h"
#include "styles.h"

namespace paint {
namespace {

// A wood band round a body, with a gold line on its inner edge: the frame of every board in the pack.
// The band and body are flat across their length so that cut pieces tile.
void Board(Canvas& canvas, const SourceLine& line, const Palette& palette, double x, double y, double w, double h,
           double radius, double band, int period) {
  cairo_t* cr = canvas.cr();
  Color body = palette.Setting(line, "body", "felt");
  std::string frame_name = line.Text("frame", "wood");
  std::string rim_name = line.Text("rim", "gold");
  if (!IsNone(frame_name)) {
    Color frame = palette.Get(frame_name, line);
    canvas.RoundedRect(x, y, w, h, radius);
    canvas.Fill(frame);
    cairo_new_path(cr);
    Grain(canvas, x, y, w, h, period, 0.10, 7);
    canvas.RoundedRect(x + 0.75, y + 0.75, w - 1.5, h - 1.5, radius);
    canvas.Stroke(frame.Darker(0.5), 1.5);
    cairo_new_path(cr);
    canvas.RoundedRect(x + 2.5, y + 2.5, w - 5, h - 5, radius - 2);
    canvas.Stroke(frame.Lighter(0.28), 1.2);
    cairo_new_path(cr);
  } else {
    band = 0;
  }
  double inner = std::max(1.0, radius - band);
  canvas.RoundedRect(x + band, y + band, w - band * 2, h - band * 2, inner);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  canvas.Fill(body);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_new_path(cr);
  Grain(canvas, x + band, y + band, w - band * 2, h - band * 2, period, body.a > 0.9 ? 0.06 : 0.02, 3);
  if (band > 0) {
    // The frame's shadow falls on the top of the body: the board sits below the frame.
    double depth = std::min(8.0, band * 0.6);
    cairo_rectangle(cr, x + band, y + band, w - band * 2, depth);
    canvas.FillVertical(Color{0, 0, 0, 0.22}, Color{0, 0, 0, 0}, y + band, y + band + depth);
    cairo_new_path(cr);
  }
  if (!IsNone(rim_name)) {
    Color rim = palette.Get(rim_name, line);
    double rim_w = std::max(1.5, band * 0.12);
    double at = band == 0 ? rim_w * 2 : band - rim_w / 2;
    canvas.RoundedRect(x + at, y + at, w - at * 2, h - at * 2, std::max(1.0, radius - at));
    canvas.Stroke(rim, rim_w);
    cairo_new_path(cr);
  }
}

// Captions written at points of the board: "TEXT@X@Y" items, X and Y from the picture's centre with Y up, each
// centred on its point, for boards whose words stand beside values that the client writes.
void PanelCaptions(Canvas& canvas, const SourceLine& line, const Palette& palette, double board_height) {
  for (const std::string& item : line.List("captions")) {
    size_t first = item.find('@');
    size_t second = first == std::string::npos ? std::string::npos : item.find('@', first + 1);
    if (second == std::string::npos) {
      line.Fail("caption \"" + item + "\" is not TEXT@X@Y");
    }
    char* end = nullptr;
    std::string xs = item.substr(first + 1, second - first - 1);
    std::string ys = item.substr(second + 1);
    double x = std::strtod(xs.c_str(), &end);
    if (xs.empty() || *end != '\0') {
      line.Fail("caption \"" + item + "\" has a bad X");
    }
    double y = std::strtod(ys.c_str(), &end);
    if (ys.empty() || *end != '\0') {
      line.Fail("caption \"" + item + "\" has a bad Y");
    }
    TextLook look = CaptionLook(palette, line.Number("size", board_height * 0.1));
    look.fill = palette.Get(line.Text("color", "wood_dark"), line);
    look.fill_bottom = look.fill.Darker(0.15);
    look.outline = Color{0, 0, 0, 0};
    look.shadow = Color{0, 0, 0, 0};
    canvas.Text(item.substr(0, first), canvas.width() / 2.0 + x, canvas.height() / 2.0 - y, canvas.width(), look);
  }
}

// A pile of `count` gold coins standing in rows on the bottom of a `side` square centred at cx: the fuller rows
// below, each row a coin shorter than the one it stands on. The coins keep their size, so that a larger pile is a
// larger heap; rows close up, one coin half over the next, to keep a large heap in its square.
void CoinPile(Canvas& canvas, const Palette& palette, double cx, double cy, double side, int count) {
  int rows = 1;
  while (rows * (rows + 1) / 2 < count) {
    ++rows;
  }
  const double r = side * 0.3;
  const double room = side - r * 2.2;
  const double dx = rows > 1 ? std::min(r * 1.8, room / (rows - 1)) : 0;
  const double dy = rows > 1 ? std::min(r * 1.45, room / (rows - 1)) : 0;
  const double bottom = cy + side / 2 - r * 1.1;
  int left = count;
  for (int row = 0; row < rows && left > 0; ++row) {
    // The bottom row holds as many coins as there are rows; a row above never holds more than the one below.
    const int in_row = std::min(left, rows - row);
    left -= in_row;
    const double y = bottom - row * dy;
    for (int i = 0; i < in_row; ++i) {
      const double x = cx + (i - (in_row - 1) / 2.0) * dx;
      DrawCoin(canvas, palette, x, y, r, 1, palette["gold"]);
    }
  }
}

// What a shop row sells, drawn in the `side` square centred at (cx, cy): a pile of coins, or `count` vouchers laid
// one over another.
void Goods(Canvas& canvas, const SourceLine& line, const Palette& palette, double cx, double cy, double side) {
  const std::string goods = line.Text("goods");
  const int count = line.Integer("count", 1);
  if (count < 1 || count > 15) {
    line.Fail("count must be 1 to 15");
  }
  if (goods == "coins") {
    CoinPile(canvas, palette, cx, cy, side, count);
  } else if (goods == "tickets") {
    const double e = side * 0.8;
    const double step = side * 0.08;
    for (int i = 0; i < count; ++i) {
      const double off = (i - (count - 1) / 2.0) * step;
      DrawEmblem(canvas, palette, line, "ticket", cx + off, cy - off, e);
    }
  } else {
    line.Fail("goods must be coins or tickets");
  }
}

// The lines of a Chinese-chess board: nine files and ten ranks of crossings, the first at (x, y) from the picture's
// bottom left with y up, `dx` and `dy` apart, in a frame just outside them. The river leaves the inner files open
// between the fifth and sixth ranks, and each palace has its two diagonals.
void ChessGrid(Canvas& canvas, const SourceLine& line, const Palette& palette) {
  const std::vector<std::string> parts = line.List("grid");
  if (parts.size() != 4) {
    line.Fail("grid is X,Y,DX,DY");
  }
  std::array<double, 4> v{};
  for (size_t k = 0; k < 4; ++k) {
    char* end = nullptr;
    v[k] = std::strtod(parts[k].c_str(), &end);
    if (parts[k].empty() || *end != '\0' || (k >= 2 && v[k] <= 0)) {
      line.Fail("grid is X,Y,DX,DY with DX and DY above 0");
    }
  }
  const double h = canvas.height();
  const auto px = [&](int file) { return v[0] + v[2] * file; };
  const auto py = [&](int rank) { return h - (v[1] + v[3] * rank); };
  cairo_t* cr = canvas.cr();
  for (int rank = 0; rank < 10; ++rank) {
    cairo_move_to(cr, px(0), py(rank));
    cairo_line_to(cr, px(8), py(rank));
  }
  for (int file = 0; file < 9; ++file) {
    const bool edge = file == 0 || file == 8;
    cairo_move_to(cr, px(file), py(0));
    cairo_line_to(cr, px(file), py(edge ? 9 : 4));
    if (!edge) {
      cairo_move_to(cr, px(file), py(5));
      cairo_line_to(cr, px(file), py(9));
    }
  }
  for (const int bottom : {0, 7}) {
    cairo_move_to(cr, px(3), py(bottom));
    cairo_line_to(cr, px(5), py(bottom + 2));
    cairo_move_to(cr, px(5), py(bottom));
    cairo_line_to(cr, px(3), py(bottom + 2));
  }
  const Color ink = palette["wood_dark"];
  canvas.Stroke(ink, std::max(1.0, v[2] * 0.05));
  cairo_new_path(cr);
  const double mx = v[2] * 0.14;
  const double my = v[3] * 0.14;
  cairo_rectangle(cr, px(0) - mx, py(9) - my, v[2] * 8 + mx * 2, v[3] * 9 + my * 2);
  canvas.Stroke(ink, std::max(1.5, v[2] * 0.08));
  cairo_new_path(cr);
}

}  // namespace

std::vector<Output> PaintPanel(const SourceLine& line, const Palette& palette) {
  line.Only({"body", "frame", "rim", "border", "radius", "text", "size", "color", "shadow", "captions", "clear", "top",
             "goods", "count", "grid"});
  auto canvas = NewCanvas(line);
  // `clear` pixels at the right stay empty: a board placed by its right edge then ends that far inside it.
  double w = canvas->width() - line.Number("clear", 0);
  if (w < 8) {
    line.Fail("clear= leaves no room for the board");
  }
  // `top` pixels high, the board fills only the top of the picture: a shelf placed by its middle then carries what
  // stands half a picture above that middle.
  double h = line.Number("top", canvas->height());
  if (h < 8 || h > canvas->height()) {
    line.Fail("top= must lie between 8 and the picture's height");
  }
  double shadow = line.Number("shadow", std::min(w, h) > 60 ? 6 : 0);
  double radius = line.Number("radius", std::min(w, h) * 0.12);
  double band = line.Number("border", std::max(3.0, std::min(w, h) * 0.06));
  double x = shadow;
  double y = shadow * 0.6;
  double bw = w - shadow * 2;
  double bh = h - shadow * 2;
  if (shadow > 0) {
    canvas->Shadow(
        [&](cairo_t* cr) {
          RoundedRectPath(cr, x, y, bw, bh, radius);
          cairo_fill(cr);
        },
        0, shadow * 0.5, shadow, palette["shade"]);
  }
  Board(*canvas, line, palette, x, y, bw, bh, radius, band, 32);
  if (line.Has("grid")) {
    ChessGrid(*canvas, line, palette);
  }
  // The goods stand in a square at the board's left; the words then take the rest of its width.
  double text_left = x + band;
  if (line.Has("goods")) {
    const double side = bh - band * 2 - 4;
    Goods(*canvas, line, palette, x + band + 6 + side / 2, y + bh / 2, side);
    text_left += side + 10;
  }
  std::string text = line.Text("text");
  if (!text.empty()) {
    TextLook look = CaptionLook(palette, line.Number("size", bh * 0.3));
    if (line.Has("color")) {
      look.fill = palette.Get(line.Text("color"), line);
      look.fill_bottom = look.fill.Darker(0.15);
      look.outline = Color{0, 0, 0, 0};
      look.shadow = Color{0, 0, 0, 0};
    }
    const double text_right = x + bw - band;
    canvas->Text(text, (text_left + text_right) / 2, y + bh / 2, text_right - text_left - 16, look);
  }
  PanelCaptions(*canvas, line, palette, bh);
  return {PictureOutput(line.name, canvas)};
}

std::vector<Output> PaintFrame9(const SourceLine& line, const Palette& palette) {
  line.Only({"pieces", "corner", "tile", "body", "frame", "rim", "border", "radius"});
  std::vector<std::string> pieces = line.List("pieces");
  if (pieces.empty()) {
    pieces = {"topLeft", "topMid", "topRight", "midLeft", "mid", "midRight", "bottomLeft", "bottomMid", "bottomRight"};
  }
  if (pieces.size() != 9) {
    line.Fail("pieces needs nine names: top left, top middle, top right, ..., bottom right");
  }
  size_t star = line.name.find('*');
  if (star == std::string::npos) {
    line.Fail("a nine-part frame is named with a * for the piece, as in tip/*.png");
  }
  int a = line.Integer("corner", 32);
  int t = line.Integer("tile", 32);
  RequirePowerOfTwo(line, a, t);
  int side = a * 2 + t;
  Canvas whole(side, side);
  double radius = line.Number("radius", a * 0.75);
  double band = line.Number("border", a * 0.55);
  if (radius > a || band > a) {
    line.Fail("radius and border must fit in the corner");
  }
  Board(whole, line, palette, 0, 0, side, side, radius, band, t);
  // Pieces in the client's order; corners a x a, edges one tile long, the centre a tile square.
  const std::array<int, 3> starts = {0, a, a + t};
  const std::array<int, 3> lengths = {a, t, a};
  std::vector<Output> outputs;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      auto piece = std::make_shared<Canvas>(lengths[column], lengths[row]);
      cairo_set_source_surface(piece->cr(), whole.surface(), -starts[column], -starts[row]);
      cairo_paint(piece->cr());
      std::string name = line.name;
      name.replace(star, 1, pieces[row * 3 + column]);
      outputs.push_back(PictureOutput(name, piece));
    }
  }
  return outputs;
}

std::vector<Output> PaintStrip(const SourceLine& line, const Palette& palette) {
  line.Only({"part", "body", "rim", "tiled"});
  auto canvas = NewCanvas(line);
  std::string part = line.Text("part", "middle");
  if (part != "start" && part != "middle" && part != "end") {
    line.Fail("part must be start, middle or end");
  }
  if (line.Text("tiled", "no") == "yes") {
    RequirePowerOfTwo(line, line.width, line.height);
  }
  double w = canvas->width();
  double h = canvas->height();
  double r = h / 2;
  // The pill is drawn long enough that the cut keeps only this part: a round end or a straight run.
  double from = part == "start" ? 0 : -h * 2;
  double to = part == "end" ? w : w + h * 2;
  Color body = palette.Setting(line, "body", "ink_soft");
  Color rim = palette.Setting(line, "rim", "gold");
  canvas->RoundedRect(from + 1, 1, to - from - 2, h - 2, r - 1);
  canvas->FillVertical(body.Lighter(0.12), body.Darker(0.2), 0, h);
  canvas->Stroke(rim, 1.6);
  cairo_new_path(canvas->cr());
  canvas->RoundedRect(from + 3, 3, to - from - 6, h * 0.42, r - 3);
  canvas->FillVertical(Color{1, 1, 1, 0.16}, Color{1, 1, 1, 0.0}, 3, h * 0.45);
  cairo_new_path(canvas->cr());
  return {PictureOutput(line.name, canvas)};
}

}  // namespace paint
