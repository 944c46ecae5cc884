// The Chinese chess module: its table for game 7002, with the screen turns of its portrait table plugged in.
#include <utility>

#include "app/game_engine.h"
#include "app/game_module.h"
#include "app/layout_traits.h"
#include "games/xiangqi/view/chess_game.h"
#include "games/xiangqi/view/screen.h"
#include "util/singleton_object.h"

// Returns one module object, a local static built on the first call. Its CreateTable answers null
// for a pid other than kPidChineseChess; for that one it installs the screen callbacks first and
// creates the table after, so the table finds them in place. The callbacks capture nothing and
// look up the engine and the layout traits when they are called.
IGameModule* IGameModule_get7002() {
  class MyGameModule final : public IGameModule {
   public:
    engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
      if (pid != plovex::kPidChineseChess) {
        return nullptr;
      }
      CCHESS::ScreenFrame frame;
      frame.setDesignSize = [](float width, float height) {
        IGameEngine::shareGameEngine()->setDesignSizeAndSceenOrientation(width, height);
      };
      frame.turnScreen = [](bool landscape) { IGameEngine::shareGameEngine()->ChangeSceenOrientation(landscape); };
      frame.stretch = [] { return Tavik::SingletonObjectT<LayoutTraits>::instance().scale(); };
      CCHESS::SetScreenFrame(std::move(frame));
      return CCHESS::CChessGame::create();
    }
  };
  static MyGameModule module;
  return &module;
}
