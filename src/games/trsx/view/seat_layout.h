// Where each of the five views of the TRSX table puts its head, ready sign and cards. View 0 is the local player at
// the bottom; views 1 to 4 go counter-clockwise from the right.
#pragma once

#include <array>

#include "games/banker/banker_table.h"
#include "games/banker/table_place.h"

namespace TRSX {

inline constexpr int kViews = games::kBankerViews;

struct SeatLook {
  games::TablePlace head;  // head plate, badges, coins, chat and coin flights
  games::TablePlace ready;
  float handScale;
  games::TablePlace firstDealt;  // the n-th dealt card is `dealtStep` s further right
  float dealtStep;
  games::TablePlace firstShown;    // the n-th revealed card is 55 s further right
  engine::Vec2 finishedFromDealt;  // times s
  float stageScoreShift;           // views 1 and 2 move their stage scores left: times the stage's shift
};

inline constexpr float kShownStep = 55;

inline constexpr std::array<SeatLook, kViews> kSeatLooks{{
    {{0.5f, 0, -396, 0, 96}, {0, 0, 120, 0, 66}, 0.8f, {0.5f, 0, -220, 0, 84}, 85, {0.5f, 0, 0, 0, 280}, {250, -10}, 0},
    {{1, -66, 0, 0.5f, 40},
     {1, 0, -62, 0.5f, 10},
     0.6f,
     {1, -160, 0, 0.5f, -112},
     25,
     {1, -152, -55, 0.5f, -22},
     {-50, 0},
     1},
    {{1, -169, 0, 1, -120}, {1, -169, 0, 1, -149}, 0.6f, {1, -390, 0, 1, -220}, 25, {1, -303, 0, 1, -166}, {-50, 0}, 1},
    {{0, 169, 0, 1, -120}, {0, 0, 169, 1, -150}, 0.6f, {0, 280, 0, 1, -220}, 25, {0, 303, 0, 1, -166}, {-50, 0}, 0},
    {{0, 66, 0, 0.5f, 40}, {0, 0, 67, 0.5f, 10}, 0.6f, {0, 40, 0, 0.5f, -112}, 25, {0, 200, 0, 0.5f, -22}, {-50, 0}, 0},
}};

}  // namespace TRSX
