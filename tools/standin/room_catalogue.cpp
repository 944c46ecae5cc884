/*
 * Crosses a fixed table of games with a fixed table of grades into one list of rooms, and answers
 * lookups from it. The games and the full list are each built on first use and then never change,
 * so the pointers and references handed out stay valid while the program runs. The grade number
 * ties the parts together: it is the row's position in kGrades plus one.
 */
#include "standin/room_catalogue.h"

#include <array>
#include <string>

namespace standin {

namespace {

struct Grade {
  const char* name;
  int baseScore;
  int minGold;
  // 0 means no upper limit.
  int maxGold;
  int category;  // of the scene the room opens: 0 an ordinary room
};

// Moving or inserting a row renumbers the grades after it, and with them the rooms that clients
// ask for.
constexpr std::array<Grade, 4> kGrades = {{
    {"新手场", 100, 1000, 100000, 0},
    {"初级场", 500, 10000, 500000, 0},
    {"高级场", 2000, 50000, 0, 0},
    {"积分赛", 200, 2000, 0, plovex::kSceneTimedMatch},
}};

}  // namespace

// Each row gives the game's id, its number of chairs, its lobby kind and whether it has private
// rooms.
const std::vector<PlayableGame>& PlayableGames() {
  // Grouped as the lobby's kind pages show them, by the platform's id ranges: card games (the banker game among them),
  // mahjong, then the chess games and the fishing hall.
  static const std::vector<PlayableGame> games = {
      {plovex::kPidDoudizhu, 3, plovex::kGameKindPoker, true},
      {plovex::kPidRunFast, 3, plovex::kGameKindPoker, true},
      {plovex::kPidPinSanZhang, 5, plovex::kGameKindPoker, true},
      {plovex::kPidNiuniu, 5, plovex::kGameKindPoker, true},
      {plovex::kPidTrsx, 5, plovex::kGameKindPoker, true},
      {plovex::kPidHoldem, 9, plovex::kGameKindPoker, true},
      {plovex::kPidTyg, 30, plovex::kGameKindPoker, false},
      {plovex::kPidTwoPlayerMahjong, 2, plovex::kGameKindMahjong, true},
      {plovex::kPidChangshaMahjong, 4, plovex::kGameKindMahjong, true},
      {plovex::kPidYueyangMahjong, 4, plovex::kGameKindMahjong, true},
      {plovex::kPidNationalMahjong, 4, plovex::kGameKindMahjong, true},
      {plovex::kPidArmyChess, 2, plovex::kGameKindCasino, true},
      {plovex::kPidChineseChess, 2, plovex::kGameKindCasino, true},
      {plovex::kPidFish, 4, plovex::kGameKindCasino, false},
  };
  return games;
}

const PlayableGame* FindPlayableGame(int gameId) {
  for (const PlayableGame& game : PlayableGames()) {
    if (game.gameId == gameId) {
      return &game;
    }
  }
  return nullptr;
}

const plovex::QVM_ROOM_LIST& RoomCatalogue() {
  static const plovex::QVM_ROOM_LIST catalogue = [] {
    plovex::QVM_ROOM_LIST list;
    for (const PlayableGame& game : PlayableGames()) {
      // 14 games with 4 grades each make 56 rooms, grouped by game with the grades rising.
      for (std::size_t grade = 0; grade < kGrades.size(); ++grade) {
        plovex::QVM_ROOM room;
        room.gameId = game.gameId;
        room.name = kGrades[grade].name;
        room.grade = static_cast<int>(grade) + 1;
        room.baseScore = kGrades[grade].baseScore;
        room.minGold = kGrades[grade].minGold;
        room.maxGold = kGrades[grade].maxGold;
        room.gameKind = game.kind;
        list.rooms.items().push_back(std::move(room));
      }
    }
    return list;
  }();
  return catalogue;
}

// Returns a new list in the same order, holding only rooms whose game is in the registry; the
// shared list is left as it is.
plovex::QVM_ROOM_LIST RoomCatalogue(const GameRegistry& games) {
  plovex::QVM_ROOM_LIST offered;
  for (const plovex::QVM_ROOM& room : RoomCatalogue().rooms.items()) {
    if (games.Has(room.gameId)) {
      offered.rooms.items().push_back(room);
    }
  }
  return offered;
}

// Grade 4 reads row 3, the timed match. A grade outside the table counts as an ordinary room.
int RoomCategory(int grade) {
  return grade >= 1 && grade <= static_cast<int>(kGrades.size()) ? kGrades[static_cast<std::size_t>(grade) - 1].category
                                                                 : 0;
}

const plovex::QVM_ROOM* FindRoom(int gameId, int grade) {
  for (const plovex::QVM_ROOM& room : RoomCatalogue().rooms.items()) {
    if (room.gameId == gameId && room.grade == grade) {
      return &room;
    }
  }
  return nullptr;
}

// Picks the highest ordinary grade that admits the gold: 20000 gives grade 2 and 60000 gives grade
// 3, while the timed match is passed over.
const plovex::QVM_ROOM* QuickStartRoom(int gameId, long long gold) {
  const plovex::QVM_ROOM* best = nullptr;
  const plovex::QVM_ROOM* lowest = nullptr;
  for (const plovex::QVM_ROOM& room : RoomCatalogue().rooms.items()) {
    if (room.gameId != gameId || RoomCategory(room.grade) != 0) {
      continue;
    }
    if (lowest == nullptr || room.grade < lowest->grade) {
      lowest = &room;
    }
    const bool admits = gold >= room.minGold && (room.maxGold == 0 || gold <= room.maxGold);
    if (admits && (best == nullptr || room.grade > best->grade)) {
      best = &room;
    }
  }
  // With 500 gold no grade admits the player and the lowest is returned, so a result does not
  // prove that the gold is enough. A game without rooms gives null.
  return best != nullptr ? best : lowest;
}

}  // namespace standin
