/*
 * Ends a hand on the table. BeginGameEnd puts out the turn light, stops the clock and clears the
 * ready-hand data; RevealChair can then lay a seat's tiles open, and ShowEndPanel puts the result
 * on top.
 */
#include "games/mahjong/view/hunan_table.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

namespace {

constexpr int kEndZ = 10;

}  // namespace

void HunanTable::BeginGameEnd() {
  OnGameEnd();
  Light(nullptr);
  background_->StartTimer(0);
  ClearTingDisplayInfo();
}

void HunanTable::RevealChair(int chair, const Offers& melds, std::string_view hand, int winningTile) {
  HunanSeat* target = GetPlayerByChairId(chair);
  if (target == nullptr) {
    return;
  }
  // Cleared first, because the loop below adds melds one by one.
  target->CleanOperCard();
  target->CleanHandCard();
  for (const auto& op : melds) {
    target->SetOperCard(op);
  }
  target->SetHandCard(TilesOf(hand), wild_, true);
  target->ResetHandCardPos(false);
  if (winningTile > 0) {
    target->AddHandCard(static_cast<std::uint8_t>(winningTile), wild_, true);
  }
}

void HunanTable::ShowEndPanel(engine::Ref<engine::Node> panel) {
  // The old panel goes even when the new one is null, so null just closes it.
  Drop(end_);
  end_ = std::move(panel);
  if (!end_) {
    return;
  }
  end_->SetVisible(true);
  AddChild(end_, kEndZ);
  CoverReadyMarks(true);
}

}  // namespace MJ
