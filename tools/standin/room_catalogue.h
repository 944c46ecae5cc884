// The fourteen playable games, their chairs and lobby groups, and the room catalogue the login reply carries.
#pragma once

#include <vector>

#include "protocol/data_records.h"

namespace standin {

struct PlayableGame {
  int gameId;
  int chairs;
  int kind;  // plovex::GameKind: the lobby shows groups 1, 2 and 9
  bool privateRooms;
};

const std::vector<PlayableGame>& PlayableGames();
const PlayableGame* FindPlayableGame(int gameId);

// Three rooms a game, graded 1 to 3, in game order.
const plovex::QVM_ROOM_LIST& RoomCatalogue();
const plovex::QVM_ROOM* FindRoom(int gameId, int grade);

}  // namespace standin
