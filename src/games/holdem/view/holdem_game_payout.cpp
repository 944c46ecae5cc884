/*
 * Plays out the end of a hand as a chain of timed steps. The result message stores the showdown
 * cards, hand types and payouts in members, StartGameEnd shows the cards unless folds ended the
 * hand, and DoGameEnd pays one pot per pass and reschedules itself until none is left. The stored
 * members must stay unchanged meanwhile, because the later steps read them only when their timers
 * fire.
 */
#include "games/holdem/view/holdem_game.h"

#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "games/common/next_count_down.h"
#include "games/holdem/view/chips.h"
#include "games/holdem/view/holdem_table_layers.h"
#include "games/holdem/view/sounds.h"
#include "games/holdem/view/texts.h"
#include "util/clamp_to_int.h"

namespace Holdem {

namespace {

constexpr float kMaxCountdown = 3;

}  // namespace

void CHoldemGame::onMsgResultStage(const Result& msg) {
  stage_ = kNoHand;
  RemoveDeckPile();
  if (turnSign_) {
    turnSign_->SetVisible(false);
  }
  endedByFolds_ = msg.endedByFolds != 0;
  showdownCards_ = msg.holeCards;
  handTypes_ = msg.handTypes;
  payouts_ = msg.Payouts();
  nextPot_ = 0;
  After(2.0f, [this] { StartGameEnd(); });
}

void CHoldemGame::StartGameEnd() {
  if (!endedByFolds_) {
    for (int seat = 0; seat < kSeats; ++seat) {
      if (userIds_[seat] != 0 && inHand_[seat] != 0) {
        players_[seat]->ShowHandCard(showdownCards_[seat]);
        players_[seat]->SetPlayerCardType(GetCardType(handTypes_[seat]));
      }
    }
  }
  After(1.0f, [this] { DoGameEnd(); });
  RemoveBar();
  ShowButtonNotInGame();
}

// nextPot_ is the index into payouts_ and rises by one per pass. With two pots, the passes run 3
// and 4.5 seconds after the result message, and the one at 6 seconds finds nextPot_ at 2 and sends
// the ready request. An empty payout list sends it on the first pass.
void CHoldemGame::DoGameEnd() {
  if (nextPot_ >= payouts_.size()) {
    Send(ReadyRequest{kNoHand}.Write());
    return;
  }
  const engine::Vec2 middle = Centre() + engine::Vec2(0, 100);
  for (const auto& winner : payouts_[nextPot_].winners) {
    const int seat = GetSeatIdByUserId(winner.userId);
    CHoldemPlayer* view = GetPlayerById(winner.userId);
    if (seat < 0 || view == nullptr) {
      continue;
    }
    std::vector<engine::Ref<engine::Sprite>> chips;
    CreateChips(this, chips, winner.amount);
    for (std::size_t k = 0; k < chips.size(); ++k) {
      chips[k]->SetPosition(middle);
      chips[k]->RunAction(
          engine::Sequence::Create({engine::Delay::Create(0.1f * static_cast<float>(k)),
                                    engine::MoveTo::Create(0.4f, view->SeatPosition()), engine::RemoveNode::Create()}));
    }
    // The sum is made in long long and clamped, so a large win cannot overflow the int stack.
    chips_[seat] = Tavik::ClampToInt(static_cast<long long>(chips_[seat]) + winner.amount);
    view->UpdateGold(chips_[seat]);
    view->SetPlayerCardType(endedByFolds_ ? std::string("赢") : GetCardType(handTypes_[seat]) + "赢");
  }
  PlaySound(kChipSound);
  // One pool goes per pass, so the front of pools_ has to be the pot just paid.
  if (!pools_.empty()) {
    pools_.front()->RemoveFromParent();
    pools_.erase(pools_.begin());
  }
  ++nextPot_;
  After(1.5f, [this] { DoGameEnd(); });
}

void CHoldemGame::onMsgStartNextGameCountdown() {
  if (auto countdown = games::CNextCountDown::create(static_cast<int>(kMaxCountdown))) {
    countdown->SetAnchorPoint({0.5f, 0.5f});
    countdown->SetPosition(Centre() + engine::Vec2(0, 116));
    AddChild(countdown.get(), kCountdownZ);
  }
}

}  // namespace Holdem
