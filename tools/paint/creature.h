// The sea's creatures drawn seen from above, head down, filling a frame of a given size: one body plan a kind, each
// posed at a point of its swimming stroke.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "palette.h"

namespace paint {

// The colours a creature is drawn in: its body, its marks (stripes, spots, belly) and its fins; then the pack's ink,
// the light of the eyes, and the skin and hair of a figure.
struct CreatureColors {
  Color body;
  Color mark;
  Color fin;
  Color ink;
  Color light;
  Color skin;
  Color hair;
};

// The body plans the painter knows.
const std::vector<std::string>& CreaturePlans();

// Whether the plan swells rather than swims.
bool CreatureSwells(const std::string& plan);

// Draws the creature of `plan` head down into the rectangle (0, 0, width, length) of `cr`. `phase` runs once round
// the stroke (0 to 2 pi); for a plan that swells rather than swims it runs from 0 (at rest) to 1 (full).
void DrawCreature(cairo_t* cr, const std::string& plan, const CreatureColors& colors, double width, double length,
                  double phase);

}  // namespace paint
