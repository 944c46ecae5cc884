// Busts drawn in the pack's hand: the players' default heads and the court cards' figures share one drawing.
#pragma once

#include "canvas.h"
#include "color.h"
#include "palette.h"

namespace paint {

struct Bust {
  // The drawing is laid out on a square of this many units, the head in its upper half.
  static constexpr double kUnits = 150;
  enum class Hair {
    kBun,    // long hair gathered in a bun with a hairpin
    kShort,  // a short crop
    kCap,    // under a round cap with a red knot
  };
  Hair hair = Hair::kShort;
  Color cloth;
  // A gold crown over the hair, its jewel in the cloth's colour.
  bool crown = false;
  bool beard = false;
};

// Draws the bust on the square whose top edge is centred on (cx, top), `unit` pixels a unit; the caller clips.
void DrawBust(Canvas& canvas, const Palette& palette, const Bust& bust, double cx, double top, double unit);

}  // namespace paint
