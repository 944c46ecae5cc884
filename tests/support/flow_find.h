// What a flow looks for on the stand-in: the local user's table and game there, and each seat's gold against it (nodes:
// support/find_node.h).
#pragma once

#include <gtest/gtest.h>

#include "services/user_interface.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "ui/head_gold.h"

namespace support {

// The stand-in's table of the local user, and the user's chair there; null when the user sits at none.
inline standin::Table* LocalTable(ClientFlow& flow, int* chair = nullptr) {
  const standin::User* user = flow.server().FindUser(IUser::shareLocalUser()->getId());
  if (user == nullptr) {
    return nullptr;
  }
  standin::Table* table = flow.server().FindTable({user->domainId, user->sceneId, user->tableId});
  if (table != nullptr && chair != nullptr) {
    *chair = table->ChairOf(user->id);
  }
  return table;
}

// The gold the stand-in holds for the player on that chair of the local user's table; -1 for an empty chair.
inline int ServerGold(ClientFlow& flow, int chair) {
  const standin::Table* table = LocalTable(flow);
  const standin::SeatedPlayer* player = table == nullptr || chair < 0 ? nullptr : table->At(chair);
  return player == nullptr ? -1 : player->gold;
}

// Every occupied seat among the table's views 0 to views - 1 shows in its gold badge (the head-gold widget among
// its children) the gold the stand-in holds for the player on its chair; how many seats were compared.
template <class Table>
int ExpectSeatGoldMatchesServer(ClientFlow& flow, Table& table, int views) {
  int compared = 0;
  for (int view = 0; view < views; ++view) {
    auto* seat = table.seat(view);
    if (seat == nullptr || !seat->IsUserExist()) {
      continue;
    }
    ++compared;
    const int chair = seat->GetChairId();
    const ui::CHeadGold* badge = FindNode<ui::CHeadGold>(seat);
    EXPECT_NE(badge, nullptr) << "chair " << chair;
    if (badge != nullptr) {
      EXPECT_EQ(badge->Value(), ServerGold(flow, chair)) << "the gold shown for chair " << chair;
    }
  }
  return compared;
}

// The game the stand-in plays at that table, when it is of the type.
template <class Game>
Game* LocalGame(ClientFlow& flow, int* chair = nullptr) {
  standin::Table* table = LocalTable(flow, chair);
  return table == nullptr ? nullptr : dynamic_cast<Game*>(table->game());
}

}  // namespace support
