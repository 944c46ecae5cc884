#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/view/hunan_table.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

void HunanTable::OnRestore(const HunanRestore& msg) {
  // The restored tiles and banker replace any shown before, and a hand under way shows no ready marks; the offline
  // and auto-play marks are the players' own and stay.
  for (const auto& seat : seats_) {
    seat->CleanHandCard();
    seat->CleanPushCard();
    seat->CleanOperCard();
    seat->CleanPushCardSign();
    seat->SetIsBanker(false);
    seat->SetIsReady(false);
  }
  if (HunanSeat* banker = GetPlayerByChairId(msg.bankerChair)) {
    banker->SetIsBanker(true);
  }
  // A restored hand replaces whatever the background showed of the last one.
  background_->OnGameEnd();
  background_->OnStartGame(msg.wallCount, static_cast<std::uint8_t>(msg.wildTile),
                           static_cast<std::uint8_t>(msg.shownTile));
  wild_ = static_cast<std::uint8_t>(msg.wildTile);
  second_ = static_cast<std::uint8_t>(msg.shownTile);
  if (msg.bankerChair != kHunanNoChair) {
    bankerView_ = CalcViewId(msg.bankerChair);
  }
  for (int c = 0; c < kChairs; ++c) {
    HunanSeat* target = seat(CalcViewId(c));
    if (target == nullptr) {
      continue;
    }
    if (c < static_cast<int>(msg.cardsByChair.size())) {
      const HunanRestore::Chair& cards = msg.cardsByChair[c];
      target->SetPushCard(cards.discards);
      for (const auto& op : cards.melds) {
        target->SetOperCard(op);
      }
      const Tiles& hand = cards.hand;
      target->SetHandCard(target->GetViewId() == 0 ? hand : Tiles(hand.size(), kTileBack), wild_, false);
    }
    target->SetIsAuto(c < static_cast<int>(msg.autoPlayByChair.size()) && msg.autoPlayByChair[c]);
  }
  // Outside anyone's turn (a pause in the deal) no seat is lit and no clock runs.
  const int turnView = ViewOfChair(msg.turnChair);
  background_->SetCurPlayer(turnView);
  background_->StartTimer(turnView >= 0 ? kTurnClock : 0);
  HunanSeat* turn = GetPlayerByChairId(msg.turnChair);
  if (turn == nullptr) {
    return;
  }
  if (!msg.mustDiscard) {
    turn->OnNextOperate(msg.offers);
    return;
  }
  turn->OnNextPushCard(msg.offers);
  if (turn->IsVIP() && turn->GetViewId() == 0) {
    ApplyTingParamsOnPickCard(msg.tings, AnyBit(msg.offers, MJ_OP_HU));
  }
}

}  // namespace MJ
