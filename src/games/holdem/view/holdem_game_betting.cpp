/*
 * Runs a betting round on screen. onMsgNeedAction marks whose turn it is, onMsgActionExecuted
 * books and shows what a seat did, and onMsgSetPotValue moves the bets to the pots. That last part
 * is a timed chain: the turn sign is hidden at once, the chips move after 1.5 seconds, and the pot
 * widgets are updated half a second later.
 */
#include "games/holdem/view/holdem_game.h"

#include <cmath>
#include <utility>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/system/random.h"
#include "games/holdem/view/holdem_table_layers.h"
#include "games/holdem/view/seat_layout.h"
#include "games/holdem/view/sounds.h"
#include "util/clamp_to_int.h"

namespace Holdem {

namespace {

// The turn sign's angle for views 0-8, clockwise from the local player.
constexpr std::array<float, kViews> kTurnAngles{0, 43, 75, 100, 125, 235, 260, 285, 318};

}  // namespace

// The bet figures are stored before ShowButton is called, because the local player's bar is built
// from them.
void CHoldemGame::onMsgNeedAction(const NeedAction& msg) {
  chips_ = msg.chips;
  actingRoundBet_ = msg.ownRoundBet;
  highestBet_ = msg.highestRoundBet;
  minimumRaise_ = msg.minimumRaise;
  actingSeat_ = msg.actingSeat;
  actingUserId_ = msg.actingUserId;
  for (int seat = 0; seat < kSeats; ++seat) {
    players_[seat]->UpdateGold(chips_[seat]);
  }
  players_[actingSeat_]->StartTimer();
  TurnToNextPlayer(actingSeat_, true);
  if (actingSeat_ == localSeat_) {
    ShowButton(false, actingSeat_);
  }
}

void CHoldemGame::PlaySndEffect(bool male, int code) {
  PlaySound(ActionVoice(male, code, static_cast<unsigned>(engine::Random::Next())));
}

void CHoldemGame::onMsgActionExecuted(const ActionExecuted& msg) {
  // With a nonzero result the seat keeps its state and its running timer.
  if (msg.result != 0) {
    return;
  }
  const int seat = msg.seat;
  CHoldemPlayer* view = players_[seat].get();
  view->StopTimer();
  const bool male = view->IsMale();
  // Stack and round bet are booked before DownUserChip, which displays chips_. The sums are made
  // in long long and then clamped, so a large amount can't wrap round an int.
  const auto bet = [&](int state, int voice) {
    roundBets_[seat] = Tavik::ClampToInt(static_cast<long long>(roundBets_[seat]) + msg.amount);
    chips_[seat] = Tavik::ClampToInt(static_cast<long long>(chips_[seat]) - msg.amount);
    view->SetPlayerState(state);
    DownUserChip(seat, msg.amount, true);
    PlaySndEffect(male, voice);
  };
  switch (msg.code) {
    case kCheck:
      view->SetPlayerState(kStateCheck);
      PlaySndEffect(male, kCheck);
      break;
    case kRaise:
      bet(kStateRaise, kRaise);
      break;
    case kCall:
      bet(kStateCall, kCall);
      break;
    case kFold:
      inHand_[seat] = 0;
      roundBets_[seat] = highestBet_;
      view->Fold();
      view->SetPlayerState(kStateFold);
      PlaySndEffect(male, kFold);
      break;
    case kAllIn:
      // An all-in that leaves more chips than it moved reads as a raise.
      if (chips_[seat] - msg.amount > msg.amount) {
        bet(kStateRaise, kRaise);
      } else {
        bet(kStateAllIn, kAllIn);
      }
      break;
    default:
      break;
  }
  // Takes down the betting bar. After the local player's own fold it puts up the out-of-hand bar,
  // because inHand_ is zero by then.
  ShowButton(true, seat);
}

void CHoldemGame::TurnToNextPlayer(int seat, bool) {
  if (!turnSign_ || !IsSeat(seat)) {
    return;
  }
  const float target = kTurnAngles[players_[seat]->GetViewId()];
  if (!turnSign_->IsVisible()) {
    turnSign_->StopAllActions();
    turnSign_->SetVisible(true);
    turnSign_->SetRotation(target);
    turnAngle_ = target;
    return;
  }
  float delta = target - turnAngle_;
  // The sign turns clockwise only: from 318 to 43 the difference is -275, which becomes 85.
  while (delta < 0) {
    delta += 360;
  }
  turnAngle_ = target;
  turnSign_->StopAllActions();
  turnSign_->SetRotation(std::fmod(turnSign_->Rotation(), 360.0f));
  // A turn cut short leaves the sprite behind turnAngle_, so delta alone would miss the target.
  // The closing call sets the exact angle, and it also brings a sum such as 318 + 85 = 403 back to
  // 43.
  turnSign_->RunAction(
      engine::Sequence::Create({engine::RotateBy::Create(0.3f, delta),
                                engine::Call::Create([this, target] { turnSign_->SetRotation(target); })}));
}

void CHoldemGame::onMsgSetPotValue(const PotValues& msg) {
  if (turnSign_) {
    turnSign_->SetVisible(false);
  }
  pots_.clear();
  for (auto& pot : msg.Pots()) {
    pots_.push_back({pot.amount, std::move(pot.seats)});
  }
  After(1.5f, [this] { OnShowChipPool(); });
}

void CHoldemGame::OnShowChipPool() {
  bool moved = false;
  const engine::Vec2 middle = Centre() + engine::Vec2(0, 100);
  for (auto& view : players_) {
    for (const auto& chip : view->betChips()) {
      // The chips take themselves off the scene at the end of their move, so no later step has to
      // remove them.
      chip->RunAction(engine::Sequence::Create({engine::MoveTo::Create(0.5f, middle), engine::RemoveNode::Create()}));
      moved = true;
    }
    view->CleanDownChip(false);
  }
  if (moved) {
    PlaySound(kChipSound);
  }
  After(0.5f, [this] { ShowTableChipAni(); });
}

void CHoldemGame::ShowTableChipAni() {
  for (std::size_t i = 0; i < pots_.size(); ++i) {
    // Widgets are matched to pots by index. A failed creation ends the loop, so pools_ gets no gap
    // and pools_[i] below is valid.
    if (i < pools_.size()) {
      pools_[i]->setGold(pots_[i].amount);
    } else {
      auto pool = CHoldemGoldPool::create(pots_[i].amount, i != 0);
      if (!pool) {
        return;
      }
      pool->SetAnchorPoint({0.5f, 0.5f});
      AddChild(pool.get(), kPotZ);
      pools_.push_back(pool);
    }
    pools_[i]->SetPosition(Centre() + PotOffset(static_cast<int>(i)));
  }
}

}  // namespace Holdem
