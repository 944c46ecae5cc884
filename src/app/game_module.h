// The game-module registry: the one place where a game id is tied to the game that makes its tables.
#pragma once

#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/ref.h"
#include "protocol/data_records.h"

// One object a game, living until the process ends; stateless.
class IGameModule {
 public:
  // A new table of the module's own game, or null for any other id or when the table fails to initialise.
  virtual engine::Ref<engine::Layer> CreateTable(plovex::PID pid) = 0;

 protected:
  ~IGameModule() = default;
};

// The modules of the games of this client, one accessor a game.
IGameModule* IGameModule_get5001();
IGameModule* IGameModule_get5002();
IGameModule* IGameModule_get5003();
IGameModule* IGameModule_get5004();
IGameModule* IGameModule_get5006();
IGameModule* IGameModule_get5008();
IGameModule* IGameModule_get5014();
IGameModule* IGameModule_getModuleGuoBiao2P();
IGameModule* IGameModule_getModuleGuoBiao();
IGameModule* IGameModule_get6004();
IGameModule* IGameModule_get6005();
IGameModule* IGameModule_get7001();
IGameModule* IGameModule_get7002();
IGameModule* IGameModule_getFish();
IGameModule* IGameModule_getPaoDeKuai();

// Ties a module to a game id ahead of the built-in rows, replacing one tied before; null unties it. For a game that
// the client is built without (a test's own game).
void game_set_module(plovex::PID pid, IGameModule* module);

// The ids of the games this client has tables for, in the registry's order.
std::vector<plovex::PID> game_module_ids();

// The game's module, or null for an id without a game in this client.
IGameModule* game_get_module(plovex::PID pid);
// A new table for the id through its module; null when there is no module or it made no table.
engine::Ref<engine::Layer> game_create_table(plovex::PID pid);
