/*
 * Ties each game id to a function that builds the game's object, and builds one on request.
 * BuiltIn fills a registry and returns it by value; Create later looks the id up in that map and
 * runs the stored factory. No game object exists until Create is called.
 */
#include "standin/game_registry.h"

#include "protocol/data_records.h"
#include "standin/army_chess_game.h"
#include "standin/changsha_game.h"
#include "standin/doudizhu_game.h"
#include "standin/fish_game.h"
#include "standin/holdem_game.h"
#include "standin/national_2p_game.h"
#include "standin/national_game.h"
#include "standin/niuniu_game.h"
#include "standin/pin_san_zhang_game.h"
#include "standin/run_fast_game.h"
#include "standin/trsx_game.h"
#include "standin/tyg_game.h"
#include "standin/xiangqi_game.h"
#include "standin/yueyang_game.h"

namespace standin {

GameRegistry GameRegistry::BuiltIn() {
  GameRegistry games;
  // Add assigns by id, so registering the same id twice would silently keep only the later
  // factory.
  games.Add(plovex::kPidDoudizhu, [] { return std::make_unique<DoudizhuGame>(); });
  games.Add(plovex::kPidHoldem, [] { return std::make_unique<HoldemGame>(); });
  games.Add(plovex::kPidNiuniu, [] { return std::make_unique<NiuniuGame>(); });
  games.Add(plovex::kPidTyg, [] { return std::make_unique<TygGame>(); });
  games.Add(plovex::kPidTrsx, [] { return std::make_unique<TrsxGame>(); });
  games.Add(plovex::kPidRunFast, [] { return std::make_unique<RunFastGame>(); });
  games.Add(plovex::kPidPinSanZhang, [] { return std::make_unique<PinSanZhangGame>(); });
  games.Add(plovex::kPidChineseChess, [] { return std::make_unique<XiangqiGame>(); });
  games.Add(plovex::kPidTwoPlayerMahjong, [] { return std::make_unique<National2pGame>(); });
  games.Add(plovex::kPidChangshaMahjong, [] { return std::make_unique<ChangshaGame>(); });
  games.Add(plovex::kPidYueyangMahjong, [] { return std::make_unique<YueyangGame>(); });
  games.Add(plovex::kPidNationalMahjong, [] { return std::make_unique<NationalGame>(); });
  games.Add(plovex::kPidFish, [] { return std::make_unique<FishGame>(); });
  games.Add(plovex::kPidArmyChess, [] { return std::make_unique<ArmyChessGame>(); });
  return games;
}

std::unique_ptr<TableGame> GameRegistry::Create(int gameId) const {
  // Looked up with find because the method is const, and indexing the map would insert an empty
  // factory for an unknown id.
  const auto found = factories_.find(gameId);
  if (found == factories_.end()) {
    return nullptr;
  }
  // The factory runs on each call, so every table gets its own game and shares no state through
  // the registry.
  return found->second();
}

}  // namespace standin
