/*
 * Turns the notices of a running hand into changes on the seats, background, clock, sounds and
 * ready-hand display. OnHandStart clears the table and starts the deal; draws, discards, offers
 * and finished operations then each move the light and marks as needed. Notices name chairs, which
 * are resolved to seats first, and most handlers drop out when no seat matches. The wall count,
 * wild tile and banker's view are kept on the table between notices.
 */
#include <algorithm>

#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/view/hunan_table.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

namespace {

// The other seats are always dealt 13 face down; the banker's fourteenth comes as a draw.
constexpr int kOtherHandTiles = 13;

}  // namespace

std::string HunanTable::DealSound() const {
  return kHunanDealSound;
}

void HunanTable::OnHandStart(const HunanStart& msg) {
  // A hand with no result panel before it (a knockout match) still starts from a clean table.
  StopDeal();
  OnResetGame();
  for (const auto& seat : seats_) {
    seat->Reset();
    seat->OnGameStart();
  }
  // Marked after the loop above, so that a seat's Reset cannot wipe the mark.
  if (HunanSeat* banker = GetPlayerByChairId(msg.bankerChair)) {
    banker->SetIsBanker(true);
  }
  bankerView_ = CalcViewId(msg.bankerChair);
  // Kept for OnSelLaiziAni, which hands it to the background later.
  remaining_ = msg.wallCount;
  StartDeal(msg.hand, kOtherHandTiles);
}

// Reads the stored wall count and tiles, so wild_, second_ and remaining_ must be set before this
// runs.
void HunanTable::OnSelLaiziAni() {
  background_->OnStartGame(remaining_, wild_, second_);
  seats_[0]->SetLaiZi(wild_);
}

void HunanTable::OnDraw(const HunanDraw& msg) {
  HunanSeat* target = GetPlayerByChairId(msg.chair);
  if (target == nullptr) {
    return;
  }
  target->AddHandCard(static_cast<std::uint8_t>(msg.tile), wild_, false);
  target->OnNextPushCard(msg.offers);
  background_->UpdateRemainCard(msg.wallCount);
  // The background shows the new count either way; the flag decides only whether the stored count
  // follows it or keeps its earlier value.
  if (look_.drawKeepsWallCount) {
    remaining_ = msg.wallCount;
  }
  Light(target);
  background_->StartTimer(kTurnClock);
  // Ready-hand data is applied only for the seat at view 0, and only when that seat reports IsVIP.
  if (target->IsVIP() && target->GetViewId() == 0) {
    ApplyTingParamsOnPickCard(msg.tings, AnyBit(msg.offers, MJ_OP_HU));
  }
}

void HunanTable::OnDiscard(const HunanDiscard& msg) {
  HunanSeat* target = GetPlayerByChairId(msg.chair);
  if (target == nullptr) {
    return;
  }
  const auto tile = static_cast<std::uint8_t>(msg.tile);
  target->OnPushCard(tile);
  for (const auto& other : seats_) {
    if (other.get() != target) {
      other->OnOtherOper(0, false);
    }
  }
  // A discard ends the turn, so nobody is lit and the clock stands at 0 until a later draw or
  // offer starts it again.
  Light(nullptr);
  background_->StartTimer(0);
  PlayPushCardSndEffect(tile, target->IsMale());
  if (target->IsVIP() && target->GetViewId() == 0) {
    ting_.AfterDiscard(msg.ting);
  }
}

void HunanTable::OnOffer(const HunanOffer& msg) {
  HunanSeat* target = GetPlayerByChairId(msg.chair);
  // Clock and light come before the null check: an offer to a chair without a seat still restarts
  // the clock and puts out the previous light.
  background_->StartTimer(kTurnClock);
  Light(target);
  if (target == nullptr) {
    return;
  }
  target->OnNextOperate(msg.offers);
  if (target->IsVIP() && target->GetViewId() == 0 && AnyBit(msg.offers, MJ_OP_FLAG_DISCARD)) {
    ApplyTingParamsOnPickCard(msg.tings, false);
  }
}

void HunanTable::OnOperationDone(const HunanNotice& msg) {
  HunanSeat* operating = GetPlayerByChairId(msg.chair);
  if (operating == nullptr) {
    return;
  }
  const int code = msg.code;
  const auto tile = static_cast<std::uint8_t>(msg.tile);
  for (const auto& seat : seats_) {
    if (seat.get() == operating) {
      seat->OnOperate(code, tile);
    } else if (code != MJ_OP_PASS) {
      // IsUserExist is asked first, so an empty seat is never taken for the one the tile came
      // from, whatever chair id it holds.
      seat->OnOtherOper(tile, seat->IsUserExist() && seat->GetChairId() == msg.fromChair);
    } else if (look_.passClearsMarks) {
      // Nobody took the tile: it stays where it lies, only the last-discard marks go.
      seat->OnOtherOper(tile, false);
    } else {
      return;
    }
  }
  if (code == MJ_OP_HU) {
    if (look_.winNoticeCries) {
      // A win whose tile came from the winner's own chair is self-drawn: chair 2 with fromChair 2
      // plays the self-drawn cry, chair 2 with fromChair 0 the cry for a win on a discard.
      PlayGameEndSndEffect(msg.chair == msg.fromChair ? kHunanEndSelfDrawn : kHunanEndOnDiscard, operating);
    }
  } else {
    PlayOperSndEffect(code, operating->IsMale());
  }
  PlayOperEffect(code, operating->GetViewId());
}

void HunanTable::PlayPushCardSndEffect(int tile, bool male) {
  PlaySound(DiscardVoice(male, tile));
}

void HunanTable::PlayOperSndEffect(int code, bool male) {
  PlaySound(OperationVoice(look_.voices, code, male, lrand48()));
}

// Without a seat the win cries fall back to the male voice and no animation plays. A kind other
// than the two wins ignores the seat and plays the centre animation, if there is one.
void HunanTable::PlayGameEndSndEffect(int kind, HunanSeat* seat) {
  const bool male = seat == nullptr || seat->IsMale();
  CPGAnimation* animation = seat != nullptr ? seat->operationAnimation() : nullptr;
  if (kind == kHunanEndSelfDrawn || kind == kHunanEndOnDiscard) {
    const bool selfDrawn = kind == kHunanEndSelfDrawn;
    PlaySound(WinVoice(selfDrawn, male, lrand48()));
    if (animation != nullptr) {
      animation->Play(selfDrawn ? CPGAnimation::kZimo : CPGAnimation::kHu);
    }
    return;
  }
  if (centre_) {
    centre_->Play(CPGAnimation::kHuangZhuang);
  }
}

void HunanTable::PlayOperEffect(int code, int view) {
  HunanSeat* target = seat(view);
  if (target == nullptr) {
    return;
  }
  if (CPGAnimation* animation = target->operationAnimation()) {
    // The Hunan tables announce no ready hand.
    animation->PlayOperation(code, false);
  }
  OnOperationEffect(code, view);
}

void HunanTable::OnAuto(int chair, bool on) {
  if (HunanSeat* target = GetPlayerByChairId(chair)) {
    target->SetIsAuto(on);
  }
}

void HunanTable::ClearTingDisplayInfo() {
  ting_.Clear();
}

// The flag is inverted on the way: OnOffer passes false, so Apply receives true; a draw that
// offers a win makes it false.
void HunanTable::ApplyTingParamsOnPickCard(Tings tings, bool huOffered) {
  ting_.Apply(std::move(tings), !huOffered);
}

void HunanTable::OnPlayerSelectCard(HunanTile* card) {
  if (card != nullptr) {
    ting_.OnSelect(card->m_cbCard);
  }
}

}  // namespace MJ
