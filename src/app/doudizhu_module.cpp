// The Dou Di Zhu module: its tables for game 5001.
#include "app/game_module.h"
#include "games/doudizhu/view/lord_game.h"

IGameModule* IGameModule_get5001() {
  class MyGameModule final : public IGameModule {
   public:
    engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
      if (pid != plovex::kPidDoudizhu) {
        return nullptr;
      }
      return DDZ::CLordGame::create();
    }
  };
  static MyGameModule module;
  return &module;
}
