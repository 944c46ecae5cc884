// Busts drawn in the pack's hand: the players' default heads and the court cards' figures share one drawing, and
// the crown they may wear.
#pragma once

#include "canvas.h"
#include "color.h"
#include "palette.h"

namespace paint {

struct Bust {
  // The drawing is laid out on a square of this many units, the head in its upper half.
  static constexpr double kUnits = 150;
  enum class Hair {
    kBun,     // long hair gathered in a bun with a hairpin
    kShort,   // a short crop
    kCap,     // under a round cap with a red knot
    kJester,  // under a fool's cap of three points with bells, a ruff at the neck: the jokers
  };
  enum class Mood {
    kCalm,  // a closed smile
    kGlad,  // laughing eyes and an open smile: a winner
    kWeep,  // raised brows, tears and a turned-down mouth: a loser
  };
  Hair hair = Hair::kShort;
  Mood mood = Mood::kCalm;
  Color cloth;
  // The jester's second colour: the middle point of the cap and every other point of the ruff.
  Color trim;
  // A gold crown over the hair, its jewel in the cloth's colour.
  bool crown = false;
  bool beard = false;
};

// A gold crown of three points whose top edge is centred on (cx, top), with a jewel on its band.
void DrawCrown(Canvas& canvas, const Palette& palette, double cx, double top, double width, double height,
               const Color& jewel);

// Draws the bust on the square whose top edge is centred on (cx, top), `unit` pixels a unit; the caller clips.
void DrawBust(Canvas& canvas, const Palette& palette, const Bust& bust, double cx, double top, double unit);

}  // namespace paint
