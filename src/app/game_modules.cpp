// The modules of the fourteen games: each one the same shell over its game id and its table class.
#include <utility>

#include "app/game_engine.h"
#include "app/game_module.h"
#include "app/layout_traits.h"
#include "games/army_chess/view/game_table.h"
#include "games/changsha/view/game_table.h"
#include "games/doudizhu/view/lord_game.h"
#include "games/fish/view/game_table.h"
#include "games/holdem/view/holdem_game.h"
#include "games/national/view/game_table.h"
#include "games/national_2p/view/game_table.h"
#include "games/niuniu/view/niuniu_game.h"
#include "games/pin_san_zhang/view/tieren_game.h"
#include "games/run_fast/view/run_game.h"
#include "games/trsx/view/tieren_game.h"
#include "games/tyg/view/tyg_game.h"
#include "games/xiangqi/view/chess_game.h"
#include "games/xiangqi/view/screen.h"
#include "games/yueyang/view/game_table.h"
#include "util/singleton_object.h"

namespace {

// Gives each table class's static create the one signature that ModuleOf takes as its Make
// argument, converting the concrete table reference to a layer reference.
template <class Table>
engine::Ref<engine::Layer> NewTable() {
  return Table::create();
}

// The Chinese chess table is a portrait one: the screen turns it needs are plugged in before it is made.
engine::Ref<engine::Layer> NewChessTable() {
  // The frame is installed anew for every chess table, and it has to be in place before create
  // runs, because the table turns the screen through it.
  CCHESS::ScreenFrame frame;
  frame.setDesignSize = [](float width, float height) {
    IGameEngine::shareGameEngine()->setDesignSizeAndSceenOrientation(width, height);
  };
  frame.turnScreen = [](bool landscape) { IGameEngine::shareGameEngine()->ChangeSceenOrientation(landscape); };
  // The scale is read when the callback runs, not when it is plugged in, so it reflects the latest
  // fitting by LayoutTraits.
  frame.stretch = [] { return Tavik::SingletonObjectT<LayoutTraits>::instance().scale(); };
  CCHESS::SetScreenFrame(std::move(frame));
  return CCHESS::CChessGame::create();
}

// A game's module: new tables of its own game, null for any other id. One object a game, living until the process
// ends.
template <plovex::PID Game, engine::Ref<engine::Layer> (*Make)()>
IGameModule* ModuleOf() {
  // A class local to a function template is a distinct type for each Game and Make pair, which is
  // how one body serves all the games without storing the id in the object.
  class MyGameModule final : public IGameModule {
   public:
    engine::Ref<engine::Layer> CreateTable(plovex::PID pid) override {
      // Guards against a module being asked for a game that is not its own; Make is not called
      // then, so no table is built and thrown away.
      if (pid != Game) {
        return nullptr;
      }
      return Make();
    }
  };
  // Each instantiation has its own static, built on the first call; later calls return the same
  // pointer. Callers don't own it, and the interface's protected destructor keeps them from
  // deleting it.
  static MyGameModule module;
  return &module;
}

}  // namespace

IGameModule* IGameModule_get5001() {
  return ModuleOf<plovex::kPidDoudizhu, NewTable<DDZ::CLordGame>>();
}

IGameModule* IGameModule_get5002() {
  return ModuleOf<plovex::kPidNiuniu, NewTable<NN::CNiuNiuGame>>();
}

IGameModule* IGameModule_get5003() {
  return ModuleOf<plovex::kPidTyg, NewTable<TYG::CTYGMJGame>>();
}

// TRSX and PSANZHANG both name their table class CTieRenGame; the namespace alone tells the two
// games apart.
IGameModule* IGameModule_get5004() {
  return ModuleOf<plovex::kPidTrsx, NewTable<TRSX::CTieRenGame>>();
}

IGameModule* IGameModule_get5006() {
  return ModuleOf<plovex::kPidRunFast, NewTable<PaoDeKuai::CHuNanRunGame>>();
}

// A second name for the same module: both accessors return the same object, so pointers from
// either compare equal.
IGameModule* IGameModule_getPaoDeKuai() {
  return IGameModule_get5006();
}

IGameModule* IGameModule_get5008() {
  return ModuleOf<plovex::kPidHoldem, NewTable<Holdem::CHoldemGame>>();
}

IGameModule* IGameModule_get5014() {
  return ModuleOf<plovex::kPidPinSanZhang, NewTable<PSANZHANG::CTieRenGame>>();
}

// The two-player game has its own id and its own table class, separate from those of
// IGameModule_getModuleGuoBiao.
IGameModule* IGameModule_getModuleGuoBiao2P() {
  return ModuleOf<plovex::kPidTwoPlayerMahjong, NewTable<GB2PMJ::GameTable>>();
}

IGameModule* IGameModule_get6004() {
  return ModuleOf<plovex::kPidChangshaMahjong, NewTable<CSMJ::GameTable>>();
}

IGameModule* IGameModule_get6005() {
  return ModuleOf<plovex::kPidYueyangMahjong, NewTable<YYMJ::GameTable>>();
}

IGameModule* IGameModule_getModuleGuoBiao() {
  return ModuleOf<plovex::kPidNationalMahjong, NewTable<GBMJ::GameTable>>();
}

IGameModule* IGameModule_get7001() {
  return ModuleOf<plovex::kPidArmyChess, NewTable<Kardombel::GameTable>>();
}

// Passes NewChessTable instead of NewTable, since this table needs its screen callbacks installed
// before it is created.
IGameModule* IGameModule_get7002() {
  return ModuleOf<plovex::kPidChineseChess, NewChessTable>();
}

IGameModule* IGameModule_getFish() {
  return ModuleOf<plovex::kPidFish, NewTable<Fish::GameTable>>();
}
