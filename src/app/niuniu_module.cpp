// The NiuNiu module: its tables for game 5002.
#include "app/game_module.h"
#include "games/niuniu/view/niuniu_game.h"

IGameModule* IGameModule_get5002() {
  class MyGameModule final : public IGameModule {
   public:
    engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
      if (pid != plovex::kPidNiuniu) {
        return nullptr;
      }
      return NN::CNiuNiuGame::create();
    }
  };
  // One object serves every table request; it holds no state, so repeated calls can share it.
  static MyGameModule module;
  return &module;
}
