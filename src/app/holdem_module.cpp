// The Hold'em module: its tables for game 5008.
#include "app/game_module.h"
#include "games/holdem/view/holdem_game.h"

IGameModule* IGameModule_get5008() {
  class MyGameModule final : public IGameModule {
   public:
    engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
      if (pid != plovex::kPidHoldem) {
        return nullptr;
      }
      return Holdem::CHoldemGame::create();
    }
  };
  // Built on the first call and shared by all later ones; the caller gets a borrowed pointer and
  // must not free it.
  static MyGameModule module;
  return &module;
}
