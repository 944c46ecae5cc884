// The fishing module: its tables for game 7003.
#include "app/game_module.h"
#include "games/fish/view/game_table.h"

// Hands out one module object, built on the first call, whose CreateTable answers null for any id
// but kPidFish.
IGameModule* IGameModule_getFish() {
  class MyGameModule final : public IGameModule {
   public:
    engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
      if (pid != plovex::kPidFish) {
        return nullptr;
      }
      return Fish::GameTable::create();
    }
  };
  static MyGameModule module;
  return &module;
}
