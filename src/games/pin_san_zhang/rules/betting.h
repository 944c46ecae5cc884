// The amounts the local player is offered and the chips a bet is drawn with: the call amount, the four raises, which
// raises the last bet leaves, the chips a restored pot is laid with, and the turn pointer's angles.
#pragma once

#include <array>
#include <vector>

namespace PSANZHANG {

inline constexpr int kRaiseChoices = 4;
inline constexpr int kMaxRounds = 15;
// Comparing is offered from this round on.
inline constexpr int kFirstCompareRound = 3;

// An amount in chip units; 0 when the unit is 0 (a server that gave no ante).
int Ratio(int amount, int unit);

// What calling costs after a bet of `last` by a player who had looked (`lastLooked`): a player who has looked pays
// twice what a blind one pays; never less than the unit.
int CallAmount(int last, bool lastLooked, bool looked, int unit);

// The raise of button 0 to 3: 3, 5, 8, 10 units blind, twice that after looking. Other buttons raise 0.
int RaiseAmount(int index, bool looked, int unit);

// The raise button is barred once the last bet is the largest a player can make: 20 units, or 10 units blind.
bool RaiseBarred(int last, bool lastLooked, int unit);

// How many of the four raise chips, from the first, the last bet leaves below it.
int BarredRaiseChips(int last, bool lastLooked, int unit);

// The call and compare labels' amount after the local player looks: the last bet when its bettor had looked,
// otherwise twice it, but never above 20 units.
int AmountAfterLooking(int last, bool lastLooked, int unit);

// The chips of a bet by its ratio to the unit.
enum class Chip : int {
  kAnte,  // the plain chip
  kFive,
  kTen,
  kFifteen,
  kTwenty,
};
// The chip a bet is drawn with; the ante always takes the plain one, and a ratio the raises never make too.
Chip ChipOfBet(int amount, int unit, bool ante);

// The chips a restored pot of `total` is laid with, each with its worth: first one unit, then five units while 500 or
// more remain, one unit below 300, three units otherwise; at most total / unit chips, and only while more than 99
// remain.
struct RestoredChip {
  Chip chip;
  int worth;
};
std::vector<RestoredChip> RestoredChips(int total, int unit);

// The turn pointer's angle for a view seat (view 0 or any other value 0).
float PointerAngle(int view);
// The pointer's rotation brought within a turn (the remainder by 360, sign kept) once it has gone round.
float PointerWithinTurn(float current);
// How far the pointer turns from `current` to the view's angle: always negative or 0, following the order of play;
// `current` is taken within a turn first.
float PointerTurn(float current, int view);

// The share of the turn ring shown with `seconds` left of 12, in whole percent.
int TimerPercent(int seconds);

}  // namespace PSANZHANG
