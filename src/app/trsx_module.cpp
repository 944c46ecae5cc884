// The TRSX module: its tables for game 5004.
#include "app/game_module.h"
#include "games/trsx/view/tieren_game.h"

IGameModule* IGameModule_get5004() {
  class MyGameModule final : public IGameModule {
   public:
    engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
      if (pid != plovex::kPidTrsx) {
        return nullptr;
      }
      // Reached only for this game's id; a table that fails to initialise comes back as null.
      return TRSX::CTieRenGame::create();
    }
  };
  static MyGameModule module;
  return &module;
}
