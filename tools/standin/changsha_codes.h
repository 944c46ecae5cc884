// The worth of Changsha's hand types, which the files of the Changsha stand-in game share.
#pragma once

#include <vector>

#include "standin/changsha_game.h"

namespace standin::changsha {

// Big hand types are worth six, the small ones one.
inline int FanValue(int type) {
  switch (type) {
    case ChangshaGame::kFanSevenPairs:
    case ChangshaGame::kFanAllPungs:
    case ChangshaGame::kFanAll258:
    case ChangshaGame::kFanOneSuit:
    case ChangshaGame::kFanKongDraw:
    case ChangshaGame::kFanLastTile:
      return 6;
    default:
      return 1;
  }
}

inline int ValueOf(const std::vector<int>& types) {
  int value = 0;
  for (const int type : types) {
    value += FanValue(type);
  }
  return value;
}

}  // namespace standin::changsha
