// The two-player national mahjong module: its tables for game 6001.
#include "app/game_module.h"
#include "games/national_2p/view/game_table.h"

IGameModule* IGameModule_getModuleGuoBiao2P() {
  class MyGameModule final : public IGameModule {
   public:
    engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
      if (pid != plovex::kPidTwoPlayerMahjong) {
        return nullptr;
      }
      return GB2PMJ::GameTable::create();
    }
  };
  static MyGameModule module;
  return &module;
}
