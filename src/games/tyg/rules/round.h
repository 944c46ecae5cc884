// The numbers of a banker round the board works out itself: chip values, the deal order the dice decide, the chips
// that show a door total, a chair's result at 1:1, the bet-limit share and the seat ring's gold and name texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace TYG {

constexpr int kChairs = 30;
constexpr int kDoors = 3;
constexpr int kSeats = 7;
constexpr int kChipKinds = 6;
constexpr int kNoChair = 0xffff;
constexpr int kHands = 4;  // 0 the banker, 1..3 the doors
constexpr int kDealtCards = 8;

using Stakes = std::array<std::array<int, kChairs>, kDoors>;

// Chip id 1..6 to its value; 0 for any other id.
int ChipValue(int chipId);

// Whether the chair is a table chair 0..29.
constexpr bool IsChair(int chair) {
  return chair >= 0 && chair < kChairs;
}
// A banker chair that names nobody: 0xffff or -1.
constexpr bool IsNoChair(int chair) {
  return chair == kNoChair || chair == -1;
}

// The deal case (d1 + d2) mod 4 of a dice byte: low four bits the first die, high four bits the second.
int DealCase(int dice);
// The hand (0 banker, 1..3 the doors) whose card the k-th dealt sprite (0..7) holds: the deal starts at hand
// (case + 3) mod 4, so a dice total of 1 starts at the banker and 2 at the first door.
int HandOfSprite(int dice, int sprite);
// The sprites of a hand's first and second card.
std::array<int, 2> SpritesOfHand(int dice, int hand);

// The chip ids, largest first, that show a door total; a rest below the smallest chip gets none. A door shows at
// most kMostDoorChips chips: a total of billions (tens of thousands of the largest chip, a sprite each, drawn every
// frame) shows as that many of the largest.
inline constexpr std::size_t kMostDoorChips = 300;
std::vector<int> ChipsForTotal(int total);

// The chair's result: for each door + its stake when the door won (outcome 1), else - its stake. Three stakes near
// the int range's ends add up past it, so the sum is wide.
long long ChairResult(const Stakes& stakes, const std::vector<int>& outcomes, int chair);
// A door total or a chair's stake with a bet added; a restored amount near the int range's end stops at its largest.
int AddBet(int amount, int value);
// Whether the chair staked anything on any door.
bool HasStake(const Stakes& stakes, int chair);

// The bet-limit bar's percentage: total over the banker's gold; 0 when that gold is 0 or less.
double LimitPercent(long long total, long long bankerGold);

// Below 100000 the plain number; from there on whole ten-thousands and 万.
std::string SeatGoldText(long long gold);

// A name of more than 12 bytes is cut at the last character boundary within 12 bytes and "..." is added.
std::string ShortName(const std::string& name);

}  // namespace TYG
