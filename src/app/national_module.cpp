// The national mahjong module: its tables for game 6030.
#include "app/game_module.h"
#include "games/national/view/game_table.h"

IGameModule* IGameModule_getModuleGuoBiao() {
  class MyGameModule final : public IGameModule {
   public:
    engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
      // The two-player national game has an id and a module of its own, so its id is refused here
      // like any other.
      if (pid != plovex::kPidNationalMahjong) {
        return nullptr;
      }
      return GBMJ::GameTable::create();
    }
  };
  static MyGameModule module;
  return &module;
}
