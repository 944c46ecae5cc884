// The army chess module: its table for game 7001.
#include "app/game_module.h"
#include "games/army_chess/view/game_table.h"

// Hands out one module object, built on the first call, whose CreateTable answers null for any id
// but kPidArmyChess.
IGameModule* IGameModule_get7001() {
  class MyGameModule final : public IGameModule {
   public:
    engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
      if (pid != plovex::kPidArmyChess) {
        return nullptr;
      }
      return Kardombel::GameTable::create();
    }
  };
  static MyGameModule module;
  return &module;
}
