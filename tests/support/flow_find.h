// What a flow looks for on the stand-in: the local user's table and game there (nodes: support/find_node.h).
#pragma once

#include "services/user_interface.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/find_node.h"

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

// The game the stand-in plays at that table, when it is of the type.
template <class Game>
Game* LocalGame(ClientFlow& flow, int* chair = nullptr) {
  standin::Table* table = LocalTable(flow, chair);
  return table == nullptr ? nullptr : dynamic_cast<Game*>(table->game());
}

}  // namespace support
