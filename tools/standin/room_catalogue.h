// The fourteen playable games, their chairs and lobby groups, and the room catalogue the login reply carries.
#pragma once

#include <vector>

#include "protocol/data_records.h"
#include "standin/game_registry.h"

namespace standin {

struct PlayableGame {
  int gameId;
  int chairs;
  int kind;  // plovex::GameKind: the lobby shows groups 1, 2 and 9
  bool privateRooms;
};

const std::vector<PlayableGame>& PlayableGames();
const PlayableGame* FindPlayableGame(int gameId);

// Four rooms a game in game order: grades 1 to 3 ordinary rooms, grade 4 a timed match.
const plovex::QVM_ROOM_LIST& RoomCatalogue();
// The rooms of the games that play here, as the login reply offers them.
plovex::QVM_ROOM_LIST RoomCatalogue(const GameRegistry& games);
const plovex::QVM_ROOM* FindRoom(int gameId, int grade);
// Quick start names no grade (0): the highest ordinary room of the game that the gold admits, else its lowest.
const plovex::QVM_ROOM* QuickStartRoom(int gameId, long long gold);
// The scene category a room of the grade opens (plovex::SceneCategory, 0 for an ordinary room).
int RoomCategory(int grade);

}  // namespace standin
