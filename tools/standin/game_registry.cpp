#include "standin/game_registry.h"

namespace standin {

GameRegistry GameRegistry::BuiltIn() {
  return GameRegistry();
}

std::unique_ptr<TableGame> GameRegistry::Create(int gameId) const {
  const auto found = factories_.find(gameId);
  if (found == factories_.end()) {
    return nullptr;
  }
  return found->second();
}

}  // namespace standin
