// Where each of the five views of the NiuNiu table puts its head, signs and cards. View 0 is the local player at the
// bottom; views 1 to 4 go counter-clockwise. Points are x = wx W + swx sw + sx s, y = hy H + sy s.
#pragma once

#include <array>

#include "engine/scene/geometry.h"
#include "games/banker/banker_table.h"
#include "games/banker/table_place.h"

namespace NN {

using games::TablePlace;

struct SeatLook {
  TablePlace headBk;
  engine::Vec2 qiangFromHead;   // times s
  engine::Vec2 readyFromQiang;  // times s
  float handScale;
  TablePlace firstDealt;  // the n-th dealt card is `dealtStep` s further right
  float dealtStep;
  TablePlace firstShown;  // the n-th revealed card is 35 s further right
};

inline constexpr int kViews = games::kBankerViews;
inline constexpr float kShownStep = 35;

inline constexpr std::array<SeatLook, kViews> kSeatLooks{{
    {{0.5f, 0, -396, 0, 76}, {0, 70}, {0, 0}, 1.0f, {0.5f, 0, -220, 0, 84}, 110, {0.5f, 0, -63, 0, 188}},
    {{1, -116, 0, 0.5f, 90}, {-160, -29}, {0, 49}, 0.8f, {1, -172, -140, 0.5f, -22}, 35, {1, -172, -140, 0.5f, -22}},
    {{1, -278, 0, 1, -70}, {-160, -29}, {0, 49}, 0.8f, {1, -293, -140, 1, -181}, 35, {1, -293, -140, 1, -181}},
    {{0, 278, 0, 1, -70}, {160, -29}, {0, 49}, 0.8f, {0, 293, 0, 1, -181}, 35, {0, 293, 0, 1, -181}},
    {{0, 116, 0, 0.5f, 90}, {160, -29}, {0, 49}, 0.8f, {0, 172, 0, 0.5f, -22}, 35, {0, 172, 0, 0.5f, -22}},
}};

// Where a chat bubble of a view stands from its head, which way it points and where its tail is.
inline constexpr std::array<games::BankerBubbleLook, kViews> kBubbleLooks{{
    {{-10, 74}, {0, 0.5f}, 0, 0},
    {{-103, 0}, {1, 0.5f}, 3, 1},
    {{-103, -13}, {1, 0.5f}, 3, 1},
    {{103, 13}, {0, 0.5f}, 0, 0},
    {{0, 74}, {0, 0.5f}, 0, 0},
}};

}  // namespace NN
