// What a flow looks for: the first node of a type on the running scene, and the local user's table and game on the
// stand-in.
#pragma once

#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "services/user_interface.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"

namespace support {

// The first node of the type at or below the node, depth first; null when there is none.
template <class T>
T* Find(engine::Node* node) {
  if (node == nullptr) {
    return nullptr;
  }
  if (auto* found = dynamic_cast<T*>(node)) {
    return found;
  }
  for (const auto& child : node->Children()) {
    if (T* found = Find<T>(child.get())) {
      return found;
    }
  }
  return nullptr;
}

template <class T>
T* FindOnStage() {
  return Find<T>(engine::Director::instance().RunningScene());
}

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
