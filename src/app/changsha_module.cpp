// The Changsha mahjong module: its tables for game 6004.
#include "app/game_module.h"
#include "games/changsha/view/game_table.h"

// Hands out one module object, built on the first call, whose CreateTable answers null for any id
// but kPidChangshaMahjong.
IGameModule* IGameModule_get6004() {
  class MyGameModule final : public IGameModule {
   public:
    engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
      if (pid != plovex::kPidChangshaMahjong) {
        return nullptr;
      }
      return CSMJ::GameTable::create();
    }
  };
  static MyGameModule module;
  return &module;
}
