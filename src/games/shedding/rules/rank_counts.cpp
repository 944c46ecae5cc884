/*
 * Groups ranks by how often they are held and searches them for runs and low picks, keeping no
 * state between calls. Consecutive and RunWindows rely on ranks listed highest first, while
 * PickLowest sorts its own copy of the candidates.
 */
#include "games/shedding/rules/rank_counts.h"

#include <algorithm>
#include <cstddef>

namespace shedding {

CountLists SplitByCount(const RankCounts& counts) {
  CountLists lists;
  for (const RankCount& held : counts) {
    switch (held.count) {
      case 1:
        lists.singles.push_back(held.rank);
        break;
      case 2:
        lists.pairs.push_back(held.rank);
        break;
      case 3:
        lists.threes.push_back(held.rank);
        break;
      case 4:
        lists.fours.push_back(held.rank);
        break;
      // A rank held five times or more goes in no list.
      default:
        break;
    }
  }
  return lists;
}

// An empty list or a single rank passes.
bool Consecutive(const std::vector<int>& ranks) {
  for (std::size_t i = 1; i < ranks.size(); ++i) {
    if (ranks.front() - ranks[i] != static_cast<int>(i)) {
      return false;
    }
  }
  return true;
}

std::vector<std::vector<int>> RunWindows(const RankCounts& counts, int minCount, int maxCount, int length, int low,
                                         int highest) {
  std::vector<int> candidates;
  for (const RankCount& held : counts) {
    if (held.rank > low && held.rank <= highest && held.count >= minCount && held.count <= maxCount) {
      candidates.push_back(held.rank);
    }
  }
  std::vector<std::vector<int>> windows;
  // A zero length would make `i + span - 1` wrap around at the first index.
  if (length <= 0) {
    return windows;
  }
  const auto span = static_cast<std::size_t>(length);
  for (std::size_t i = 0; i + span <= candidates.size(); ++i) {
    // Candidates are distinct and descending, so the two ends alone show there is no gap: for
    // length 3 in 10, 9, 8, 6, 10 - 8 = 2 fits and 9 - 6 = 3 does not.
    if (candidates[i] - candidates[i + span - 1] == length - 1) {
      windows.emplace_back(candidates.begin() + static_cast<std::ptrdiff_t>(i),
                           candidates.begin() + static_cast<std::ptrdiff_t>(i + span));
    }
  }
  return windows;
}

bool PickLowest(int n, const RankCounts& counts, int minCount, int maxCount, std::vector<int>& out) {
  RankCounts candidates;
  for (const RankCount& held : counts) {
    if (held.count >= minCount && held.count <= maxCount) {
      candidates.push_back(held);
    }
  }
  if (static_cast<int>(counts.size()) < n || static_cast<int>(candidates.size()) < n) {
    return false;
  }
  // With 9 and 4 held twice and 5 three times, n = 2 gives 4, then 9.
  std::stable_sort(candidates.begin(), candidates.end(), [](const RankCount& a, const RankCount& b) {
    return a.count != b.count ? a.count < b.count : a.rank < b.rank;
  });
  for (int i = 0; i < n; ++i) {
    out.push_back(candidates[static_cast<std::size_t>(i)].rank);
  }
  return true;
}

}  // namespace shedding
