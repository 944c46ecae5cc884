// Where each of the nine views of the Hold'em ring puts its seat, its bet chips and its bet label, from the window
// centre in design points. View 0 is the local player at the bottom; views go clockwise.
#pragma once

#include <array>

#include "engine/scene/geometry.h"

namespace Holdem {

struct SeatPlaces {
  engine::Vec2 seat;
  engine::Vec2 chips;  // chip k sits 3k higher
  engine::Vec2 label;
  engine::Vec2 labelAnchor;
};

inline constexpr int kViews = 9;

inline constexpr std::array<SeatPlaces, kViews> kSeatPlaces{{
    {{0, -203}, {-40, -103}, {-20, -107}, {0, 0.5f}},
    {{-267, -203}, {-307, -103}, {-287, -107}, {0, 0.5f}},
    {{-494, -57}, {-394, 3}, {-394, -27}, {0.5f, 0.5f}},
    {{-494, 164}, {-394, 124}, {-394, 94}, {0.5f, 0.5f}},
    {{-267, 255}, {-307, 155}, {-287, 151}, {0, 0.5f}},
    {{267, 255}, {227, 155}, {247, 151}, {0, 0.5f}},
    {{494, 164}, {394, 124}, {394, 94}, {0.5f, 0.5f}},
    {{494, -57}, {394, 3}, {394, -27}, {0.5f, 0.5f}},
    {{267, -203}, {227, -103}, {247, -107}, {0, 0.5f}},
}};

inline constexpr float kChipRise = 3;

}  // namespace Holdem
