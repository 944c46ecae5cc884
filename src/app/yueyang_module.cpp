// The Yueyang mahjong module: its tables for game 6005.
#include "app/game_module.h"
#include "games/yueyang/view/game_table.h"

// Hands out one static module, built on the first call, which creates a table for
// kPidYueyangMahjong and answers null for another pid.
IGameModule* IGameModule_get6005() {
  class MyGameModule final : public IGameModule {
   public:
    engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
      if (pid != plovex::kPidYueyangMahjong) {
        return nullptr;
      }
      return YYMJ::GameTable::create();
    }
  };
  static MyGameModule module;
  return &module;
}
