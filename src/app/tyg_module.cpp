// The banker game's module: its table for game 5003.
#include "app/game_module.h"
#include "games/tyg/view/tyg_game.h"

IGameModule* IGameModule_get5003() {
  class MyGameModule final : public IGameModule {
   public:
    engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
      if (pid != plovex::kPidTyg) {
        return nullptr;
      }
      return TYG::CTYGMJGame::create();
    }
  };
  // Created at the first lookup and kept until the process ends, so the returned pointer stays
  // valid.
  static MyGameModule module;
  return &module;
}
