/*
 * Turns the seat geometry of the four views into window positions. Places are kept as a share of
 * the window plus offsets in two screen scales, and become coordinates only when SeatPoint::At
 * resolves them. Callers pick a row with LayoutOf, from this table or a game's own copy, and scale
 * the plain offsets themselves.
 */
#include "games/mahjong/view/hunan_seat_layout.h"

#include "games/common/screen.h"

namespace MJ {

namespace {

// Row n - 1 serves n animations, with zeros in the unused columns. The filled columns centre on
// 10: two stand at -200 and 220, three are 300 apart and four 200 apart.
constexpr std::array<std::array<float, 4>, 4> kBottomShift = {{
    {10, 0, 0, 0},
    {-200, 220, 0, 0},
    {-290, 10, 310, 0},
    {-290, -90, 110, 310},
}};
// Also centred on 10 but closer: two animations are 200 apart, three 120 and four 100.
constexpr std::array<std::array<float, 4>, 4> kSideShift = {{
    {10, 0, 0, 0},
    {-90, 110, 0, 0},
    {-110, 10, 130, 0},
    {-140, -40, 60, 160},
}};
// Indexed by the count less one, like the shift rows: three animations show at 0.8.
constexpr std::array<float, 4> kBottomScale = {1.2f, 1.0f, 0.8f, 0.6f};
constexpr std::array<float, 4> kSideScale = {0.9f, 0.6f, 0.4f, 0.3f};

// The index is the view, so the rows cannot be reordered. The side seats' hands and discards use
// sw across the screen and s up it: the right seat's discards start 275 x sw in from the right
// edge and 112 x s below half the height.
const SeatLayouts kLayouts = {{
    {
        .ready = {{0.5f, 0, 0}, {0.5f, -100, 0}},
        .headBk = {{0, 107, 0}, {0, 181, 0}},
        .hand = {{0.5f, -473, 0}, {0, 56, 0}},
        .meldStep = {215, 0},
        .handStep = {70, 0},
        .gapStep = {0, 0},
        .gapStepFixed = {10, 0},
        .discard = {{0.5f, -167, 0}, {0, 177, 0}},
        .discardPerRow = {0, 45},
        .discardPerRowCol = {37, 0},
        .discardSign = {{0.5f, 0, 0}, {0, 200, 0}},
        .banker = {-10, 44},
        .birder = {-20, 26},
        .offline = {-10, 44},
        .operation = {{0.5f, 0, 0}, {0, 230, 0}},
        .head = {-54, 4},
        .gold = {-5, -17},
        .name = {-5, 17},
        .vip = {-80, 35},
        .openingOffset = {0, 200},
        .firstTag = {-53, 70},
        .moreTags = {{{36, 49}, {36, 82}, {36, 115}}},
        .openingShift = kBottomShift,
        .openingScale = kBottomScale,
    },
    {
        .ready = {{1, -250, 0}, {1, -250, 0}},
        .headBk = {{1, -53, 0}, {0.5f, 115, 0}},
        .hand = {{1, 0, -149}, {0.5f, -129, 0}},
        .meldStep = {0, 92},
        .handStep = {0, 28},
        .gapStep = {0, 10},
        .gapStepFixed = {0, 0},
        .discard = {{1, 0, -275}, {0.5f, -112, 0}},
        .discardPerRow = {-48, 0},
        .discardPerRowCol = {0, 31},
        // Measured across the screen as the hand and the discards are, so that on a wide screen the sign keeps
        // off the standing tiles.
        .discardSign = {{1, 0, -250}, {0.5f, 100, 0}},
        .banker = {-35, 70},
        .birder = {30, 60},
        .offline = {40, 80},
        .operation = {{1, 0, -200}, {0.5f, 50, 0}},
        .head = {0, 30},
        .gold = {0, -54},
        .name = {0, -28},
        .vip = {-25, 60},
        .openingOffset = {-230, 60},
        .firstTag = {0, 95},
        .moreTags = {{{36, 49}, {36, 82}, {36, 115}}},
        .openingShift = kSideShift,
        .openingScale = kSideScale,
    },
    {
        .ready = {{0.5f, 0, 0}, {1, -150, 0}},
        .headBk = {{0.5f, 287, 0}, {1, -90, 0}},
        .hand = {{0.5f, 213, 0}, {1, -42, 0}},
        .meldStep = {-113, 0},
        .handStep = {-37, 0},
        .gapStep = {-5, 0},
        .gapStepFixed = {0, 0},
        .discard = {{0.5f, 165, 0}, {1, -126, 0}},
        .discardPerRow = {0, -45},
        .discardPerRowCol = {-37, 0},
        .discardSign = {{0.5f, 0, 0}, {1, -130, 0}},
        .banker = {40, 70},
        .birder = {30, 60},
        .offline = {40, 80},
        .operation = {{0.5f, 0, 0}, {1, -150, 0}},
        .head = {0, 30},
        .gold = {0, -54},
        .name = {0, -28},
        .vip = {-25, 60},
        .openingOffset = {0, -60},
        .firstTag = {86, 70},
        .moreTags = {{{36, -17}, {36, -50}, {36, -83}}},
        .openingShift = kSideShift,
        .openingScale = kSideScale,
    },
    {
        .ready = {{0, 250, 0}, {1, -250, 0}},
        .headBk = {{0, 53, 0}, {0.5f, 115, 0}},
        .hand = {{0, 0, 173}, {0.5f, 283, 0}},
        .meldStep = {0, -92},
        .handStep = {0, -28},
        .gapStep = {0, -10},
        .gapStepFixed = {0, 0},
        .discard = {{0, 0, 274}, {0.5f, 167, 0}},
        .discardPerRow = {48, 0},
        .discardPerRowCol = {0, -31},
        .discardSign = {{0, 0, 250}, {0.5f, 100, 0}},
        .banker = {40, 70},
        .birder = {30, 60},
        .offline = {40, 80},
        .operation = {{0, 0, 200}, {0.5f, 50, 0}},
        .head = {0, 30},
        .gold = {0, -54},
        .name = {0, -28},
        .vip = {-25, 60},
        .openingOffset = {220, 0},
        .firstTag = {-8, 90},
        .moreTags = {{{36, 49}, {109, 16}, {109, 49}}},
        .openingShift = kSideShift,
        .openingScale = kSideScale,
    },
}};

// With a width of 1280 and both scales 1, the local hand's x of {0.5, -473, 0} gives 640 - 473 =
// 167.
float Resolve(const Measure& m, float window) {
  return m.window * window + m.s * games::S() + m.sw * games::SW();
}

}  // namespace

// Window and scales are read on each call, so a position a caller keeps goes stale when they
// change.
engine::Vec2 SeatPoint::At() const {
  const engine::Size w = games::Win();
  return {Resolve(x, w.width), Resolve(y, w.height)};
}

const SeatLayouts& HunanSeatLayouts() {
  return kLayouts;
}

// The range is tested while the view is still signed: -1 cast to size_t would be a huge index. The
// result refers into `layouts`, which must outlive it.
const SeatLayout& LayoutOf(const SeatLayouts& layouts, int view) {
  return layouts[static_cast<std::size_t>(view < 0 || view >= kSeats ? 0 : view)];
}

}  // namespace MJ
