// The distinct ranks of a set of cards with their counts, and the searches over them that the shedding games' play
// recognition and hints share. A rank here is a game's card rank in playing order; higher beats lower.
#pragma once

#include <limits>
#include <vector>

namespace shedding {

// One distinct rank of a set and how many cards of it the set holds.
struct RankCount {
  int rank = 0;
  int count = 0;
};

// The distinct ranks of a set, highest first.
using RankCounts = std::vector<RankCount>;

// No upper bound on how often a rank may be held.
inline constexpr int kAnyCount = std::numeric_limits<int>::max();

// Reads a game's card structure (distinct ranks highest first, each with a `count`) through the member that holds
// its rank.
template <class Def, class Rank>
RankCounts ReadCounts(const std::vector<Def>& structure, Rank Def::*rank) {
  RankCounts counts;
  counts.reserve(structure.size());
  for (const Def& def : structure) {
    counts.push_back({static_cast<int>(def.*rank), static_cast<int>(def.count)});
  }
  return counts;
}

// The distinct ranks held once, twice, three and four times, each list highest first.
struct CountLists {
  std::vector<int> singles;
  std::vector<int> pairs;
  std::vector<int> threes;
  std::vector<int> fours;
};

CountLists SplitByCount(const RankCounts& counts);

// Ranks listed highest first that step down by one each.
bool Consecutive(const std::vector<int>& ranks);

// The runs of `length` ranks one apart, highest first, whose ranks lie above `low` and at most at `highest` and are
// each held `minCount` to `maxCount` times.
std::vector<std::vector<int>> RunWindows(const RankCounts& counts, int minCount, int maxCount, int length, int low,
                                         int highest);

// Appends the lowest `n` ranks held `minCount` to `maxCount` times, the least held first and, among those, the lowest
// rank first; false, with `out` untouched, when the set has fewer than `n` distinct ranks or fewer such ranks.
bool PickLowest(int n, const RankCounts& counts, int minCount, int maxCount, std::vector<int>& out);

}  // namespace shedding
