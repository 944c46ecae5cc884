/*
 * Rebuilds a running hand from a single notice: banker and background first, then each chair's
 * tiles, and the turn last. Everything is set at once without the deal timers, and the seat on
 * turn is then offered its choices as in live play.
 */
#include "games/changsha/view/game_table.h"

#include "games/changsha/view/game_table_shared.h"
#include "games/common/chair_list.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/view/table_parts.h"

namespace CSMJ {

namespace {

using games::AtChair;

}  // namespace

void GameTable::OnReconnectMsg(plovex::MSG_CSMJ_RECONNECT& msg) {
  if (MJPlayer* banker = GetPlayerByChairId(msg.bankerChair.value())) {
    banker->SetIsBanker(true);
  }
  // A restored hand replaces whatever the background showed of the last one.
  background_->OnGameEnd();
  background_->OnStartGame(msg.wallCount.value(), static_cast<std::uint8_t>(msg.wildTile.value()),
                           static_cast<std::uint8_t>(msg.shownTile.value()));
  wild_ = static_cast<std::uint8_t>(msg.wildTile.value());
  second_ = static_cast<std::uint8_t>(msg.shownTile.value());
  // Without a banker the previous view is kept, as there is no chair to convert.
  if (msg.bankerChair.value() != plovex::kCsmjNoChair) {
    bankerView_ = CalcViewId(msg.bankerChair.value());
  }
  for (int c = 0; c < kChairs; ++c) {
    MJPlayer* target = seat(CalcViewId(c));
    if (target == nullptr) {
      continue;
    }
    // Chairs beyond the end of the list get no tiles, but their autoplay state is still set.
    if (c < static_cast<int>(msg.cardsByChair.size())) {
      const plovex::MSG_CSMJ_RECONNECT_USERCARD& cards = msg.cardsByChair[c];
      target->SetPushCard(TilesOf(cards.discards.bytes()));
      for (const auto& op : cards.melds) {
        target->SetOperCard(op);
      }
      const Tiles hand = TilesOf(cards.hand.bytes());
      // Only the local hand shows its tiles; another seat's 10 bytes become 10 backs.
      target->SetHandCard(target->GetViewId() == 0 ? hand : Tiles(hand.size(), MJ::kTileBack), wild_, false);
    }
    target->SetIsAuto(AtChair(msg.autoPlayByChair, c));
  }
  background_->SetCurPlayer(CalcViewId(msg.turnChair.value()));
  background_->StartTimer(kTurnClock);
  MJPlayer* turn = GetPlayerByChairId(msg.turnChair.value());
  if (turn == nullptr) {
    return;
  }
  // A seat that need not discard only answers the offers, so no waits are applied for it.
  if (!msg.mustDiscard.value()) {
    turn->OnNextOperate(OffersOf(msg.offers));
    return;
  }
  turn->OnNextPushCard(OffersOf(msg.offers));
  if (turn->IsVIP() && turn->GetViewId() == 0) {
    ApplyTingParamsOnPickCard(msg.tings, AnyBit(msg.offers, MJ::MJ_OP_HU));
  }
}

}  // namespace CSMJ
