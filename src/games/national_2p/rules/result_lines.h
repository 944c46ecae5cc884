// What the result panel of a two-player hand lists, worked out from the end record's numbers: the pattern rows (with
// the ready-hand bonus as one more row) and the fan summary lines.
#pragma once

#include <string>
#include <vector>

namespace GB2PMJ {

struct PatternRow {
  std::string name;
  std::string value;
};

struct Pattern {
  std::string name;
  int fan = 0;
};

// One row a pattern ("%d番"), then "听" with "×2" when the bonus applies.
std::vector<PatternRow> PatternRows(const std::vector<Pattern>& patterns, bool readyBonus);

// The win fan, the doubling line when there were doublings (2 to that power, and the count), the mission line when a
// mission multiple counts, and the total last.
std::vector<std::string> SummaryLines(int winFan, int doublings, int missionMultiple, int totalFan);

// The multiple that a number of doublings makes; counts beyond the range of an int stop at its largest power.
int DoublingMultiple(int doublings);

}  // namespace GB2PMJ
