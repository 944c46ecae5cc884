// What the four-seat result sheet and the seat winds work out for themselves: a signed figure, the fan line, and which
// place around the centre a seat wind takes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace GBMJ {

// "0", "+5" or "-5".
std::string SignedFigure(int value);

// Each fan as its name and count with "番" and three spaces, a line break after every fourth.
std::string FanText(const std::vector<std::pair<std::string, int>>& fans);

// The place (0 below, 1 right, 2 above, 3 left of the centre) of seat-wind picture `wind`: the first wind sits on the
// banker's side and the others follow the view order.
int WindPlace(int bankerView, int wind);

}  // namespace GBMJ
