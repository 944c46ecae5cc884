#include "standin/room_catalogue.h"

#include <gtest/gtest.h>

namespace {

// The lobby's kind page of a game follows the platform's id ranges: card games, mahjong, then chess and fishing.
int KindOfId(int gameId) {
  if (gameId >= 5001 && gameId <= 5532) {
    return plovex::kGameKindPoker;
  }
  if (gameId >= 6001 && gameId <= 6682) {
    return plovex::kGameKindMahjong;
  }
  return plovex::kGameKindCasino;
}

TEST(RoomCatalogueTest, EveryGameStandsOnTheKindPageOfItsIdRange) {
  for (const standin::PlayableGame& game : standin::PlayableGames()) {
    EXPECT_EQ(game.kind, KindOfId(game.gameId)) << "game " << game.gameId;
  }
  for (const plovex::QVM_ROOM& room : standin::RoomCatalogue().rooms.items()) {
    EXPECT_EQ(room.gameKind, KindOfId(room.gameId)) << "room of game " << room.gameId;
  }
}

}  // namespace
