// What Changsha mahjong flows share: the Hunan flow steps on the Changsha table and server game, and what a round
// of this game shows besides.
#pragma once

#include "games/changsha/view/game_table.h"
#include "games/changsha/view/mj_player0.h"
#include "mahjong/flows/hunan_flow_steps.h"
#include "standin/changsha_game.h"

namespace changsha_flow {

using CSMJ::CMJPlayer0;
using CSMJ::GameTable;
using standin::ChangshaGame;
using Steps = hunan_flow::Steps<GameTable, CMJPlayer0, ChangshaGame>;

using hunan_flow::TapEndButton;

// What one or more hands showed, with the phases only this game has.
struct Seen : hunan_flow::Seen {
  int openingOffers = 0;
  int lastTileOffers = 0;
  int birds = 0;
  int wins = 0;
  int drawnGames = 0;
};

inline GameTable* Game() {
  return Steps::Game();
}
inline CMJPlayer0& Local() {
  return Steps::LocalSeat();
}
inline ChangshaGame* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
  return Steps::ServerGame(flow, chair);
}
inline void SitDown(support::ClientFlow& flow) {
  Steps::SitDown(flow);
}
inline void ExpectGoldMatchesServer(support::ClientFlow& flow) {
  Steps::ExpectGoldMatchesServer(flow);
}
inline void ExpectScreenMatchesServer(support::ClientFlow& flow) {
  Steps::ExpectScreenMatchesServer(flow);
}
// An opening win is always shown.
inline void AnswerBar(support::ClientFlow& flow, Seen& seen, int& answers, bool opening) {
  Steps::AnswerBar(flow, seen, answers, opening);
}
inline void DiscardByTouch(support::ClientFlow& flow, Seen& seen, ChangshaGame& game, int chair) {
  Steps::DiscardByTouch(flow, seen, game, chair);
}

}  // namespace changsha_flow
