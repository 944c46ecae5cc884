// The Pin San Zhang module: its tables for game 5014.
#include "app/game_module.h"
#include "games/pin_san_zhang/view/tieren_game.h"

IGameModule* IGameModule_get5014() {
  class MyGameModule final : public IGameModule {
   public:
    engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
      if (pid != plovex::kPidPinSanZhang) {
        return nullptr;
      }
      return PSANZHANG::CTieRenGame::create();
    }
  };
  static MyGameModule module;
  return &module;
}
