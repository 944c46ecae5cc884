// One player the stand-in knows, by the identity it logged in with: profile, coins, place and tasks, in memory only.
#pragma once

#include <limits>
#include <map>
#include <set>
#include <string>

#include "protocol/data_records.h"

namespace standin {

// Gold after a change, kept between 0 and the largest amount a record can carry however often a client asks.
inline int ChangedGold(int gold, long long delta) {
  const long long changed = static_cast<long long>(gold) + delta;
  return changed < 0                                 ? 0
         : changed > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                     : static_cast<int>(changed);
}

struct User {
  unsigned id = 0;
  std::string serial;  // the login identity

  std::string name;
  int sex = plovex::kUserSexMale;
  std::string headAddress = "0";
  int gold = 0;
  int arenaCards = 0;
  int vipLevel = 0;

  // Where the player is; 0 for none.
  int domainId = 0;
  int sceneId = 0;
  int tableId = 0;
  int gameId = 0;
  int sceneCategory = 0;
  int sceneBase = 0;  // the base gold of the room's tables

  bool signedInToday = false;
  int reliefLeft = 0;
  int rouletteTurnState = 0;  // 0 a free turn, 2 only a paid turn remains
  std::map<int, plovex::QVM_TASK> tasks;
  std::set<int> signedMatches;
  int gamesPlayed = 0;

  int connection = 0;  // the live connection's id, 0 while offline
};

}  // namespace standin
