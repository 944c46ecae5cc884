/*
 * Formats the result sheet's figures and fan lines and turns a wind into a place, all without
 * state.
 */
#include "games/national/rules/result_text.h"

namespace GBMJ {

namespace {

constexpr int kFansALine = 4;
constexpr int kPlaces = 4;

}  // namespace

std::string SignedFigure(int value) {
  if (value > 0) {
    return "+" + std::to_string(value);
  }
  return std::to_string(value);
}

std::string FanText(const std::vector<std::pair<std::string, int>>& fans) {
  std::string text;
  for (std::size_t i = 0; i < fans.size(); ++i) {
    // The break goes before a fan, so four fans give none and five give one.
    if (i > 0 && i % kFansALine == 0) {
      text += "\n";
    }
    // The name is the server's text, appended as it stands.
    text += fans[i].first;
    text += std::to_string(fans[i].second);
    text += "番   ";
  }
  return text;
}

int WindPlace(int bankerView, int wind) {
  // The second remainder brings negative sums into range: -1 gives (-1 + 4) % 4 = 3.
  return ((bankerView + wind) % kPlaces + kPlaces) % kPlaces;
}

}  // namespace GBMJ
