// A Hold'em seat's bet of the round: the chips that fly from the seat into the table layer, stacked and collapsed
// into fewer once there are many, and the label of their total.
#include <cstddef>
#include <vector>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "games/common/gold_text.h"
#include "games/holdem/view/chips.h"
#include "games/holdem/view/holdem_player.h"
#include "games/holdem/view/sounds.h"
#include "util/clamp_to_int.h"

namespace Holdem {

namespace {

constexpr float kBetFont = 24;
constexpr float kChipStepSeconds = 0.1f;
constexpr std::size_t kCollapseAt = 7;

}  // namespace

// Adds to the bet of the round, so a call followed by a raise shows one total. The total grows
// even without a table layer, where no chips can be drawn.
void CHoldemPlayer::OnUserDownChip(int amount, bool animate) {
  betTotal_ = Tavik::ClampToInt(static_cast<long long>(betTotal_) + amount);
  if (table_ == nullptr) {
    return;
  }
  std::vector<engine::Ref<engine::Sprite>> fresh;
  CreateChips(table_, fresh, amount);
  // New chips go on top of the stack: with 3 already there, 2 fresh ones take places 3 and 4.
  const int already = static_cast<int>(betChips_.size());
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    const int k = static_cast<int>(i);
    fresh[i]->SetPosition(SeatPosition());
    if (animate) {
      fresh[i]->RunAction(
          engine::Sequence::Create({engine::Delay::Create(kChipStepSeconds * static_cast<float>(k)),
                                    engine::MoveTo::Create(kMoveSeconds, BetChipPosition(already + k))}));
    } else {
      fresh[i]->SetPosition(BetChipPosition(already + k));
    }
    betChips_.push_back(fresh[i]);
  }
  if (!animate) {
    OnUserDownChipFinished();
    return;
  }
  PlaySound(kChipSound);
  // With 4 chips, the last one starts at 0.3 seconds and lands at 0.6, so the wait of 0.7 updates
  // the label after all of them have arrived.
  const float wait = kMoveSeconds + kChipStepSeconds * static_cast<float>(fresh.size());
  RunAction(engine::Sequence::Create(
      {engine::Delay::Create(wait), engine::Call::Create([this] { OnUserDownChipFinished(); })}));
}

void CHoldemPlayer::OnUserDownChipFinished() {
  if (table_ == nullptr) {
    return;
  }
  if (!betLabel_) {
    betLabel_ = engine::Label::Create("", "arial", kBetFont);
    betLabel_->SetColor(engine::kWhite);
    table_->AddChild(betLabel_.get(), 1);
    // The new label has no place yet; UpdateMyPos gives it the anchor and position of the current
    // view.
    UpdateMyPos();
  }
  betLabel_->SetString(games::GetGoldText(betTotal_));
  betLabel_->SetVisible(betTotal_ != 0);
  // Several small bets can leave a tall stack. From 7 chips on, the sprites are replaced by the
  // set CreateChips makes for the whole total, placed from the bottom again.
  if (betChips_.size() >= kCollapseAt) {
    for (auto& chip : betChips_) {
      chip->RemoveFromParent();
    }
    betChips_.clear();
    CreateChips(table_, betChips_, betTotal_);
    for (std::size_t k = 0; k < betChips_.size(); ++k) {
      betChips_[k]->SetPosition(BetChipPosition(static_cast<int>(k)));
    }
  }
}

// With remove false, the sprites stay in the table layer and only this seat's references are given
// up. The label is hidden, not destroyed, and is used again for the next bet.
void CHoldemPlayer::CleanDownChip(bool remove) {
  if (remove) {
    for (auto& chip : betChips_) {
      chip->RemoveFromParent();
    }
  }
  betChips_.clear();
  betTotal_ = 0;
  if (betLabel_) {
    betLabel_->SetVisible(false);
  }
}

}  // namespace Holdem
