// The run-fast module: its tables for game 5006.
#include "app/game_module.h"
#include "games/run_fast/view/run_game.h"

IGameModule* IGameModule_get5006() {
  class MyGameModule final : public IGameModule {
   public:
    engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
      if (pid != plovex::kPidRunFast) {
        return nullptr;
      }
      return PaoDeKuai::CHuNanRunGame::create();
    }
  };
  static MyGameModule module;
  return &module;
}

// Forwards to the accessor above instead of declaring another static, so the registry row and
// direct callers of either name share one module.
IGameModule* IGameModule_getPaoDeKuai() {
  return IGameModule_get5006();
}
