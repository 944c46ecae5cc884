// The national table's hand: the deal, draws, flowers, discards, offers and operations, the restore after a
// reconnect, and the voices and effects they play.
#include <algorithm>
#include <cstdio>

#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/rules/tile_set.h"
#include "games/mahjong/view/national_table.h"
#include "games/mahjong/view/record_readers.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

namespace {

// The other seats are always dealt 13 face down; the banker's fourteenth comes as a draw.
constexpr int kOtherHandTiles = 13;

const char* SexWord(bool male) {
  return male ? "male" : "female";
}

}  // namespace

// The wall count is kept in startValue_ because the background gets it in OnDealDone, not here.
// The banker's mark is set after the reset and after each seat's OnGameStart, so neither can undo
// it.
void NationalTable::OnHandStart(const NationalStart& start) {
  // A hand with no result panel before it (a knockout match) still starts from a clean table.
  StopDeal();
  OnResetGame();
  for (const auto& seat : seats_) {
    seat->OnGameStart();
  }
  if (NationalSeat* banker = GetPlayerByChairId(start.bankerChair)) {
    banker->SetIsBanker(true);
  }
  bankerView_ = CalcViewId(start.bankerChair);
  startValue_ = start.wallCount;
  StartDeal(start.hand, kOtherHandTiles);
}

void NationalTable::OnDealDone() {
  background_->OnStartGame(startValue_, 0);
}

// Each replaced flower is added to the seat that had it, but only the local seat, view 0, has its
// hand rebuilt from the tiles sent. While the deal is still laying tiles, the hand waits in
// handAfterFlowers_ for OnDealLaid; a second one arriving before then overwrites the first.
void NationalTable::OnFlowersReplaced(int chair, const NationalTiles& hand, int count) {
  NationalSeat* target = GetPlayerByChairId(chair);
  if (target == nullptr) {
    return;
  }
  // The count comes with the event, so kMostTiles caps how many are added; zero or a negative
  // count adds none.
  for (int i = 0; i < std::min(count, static_cast<int>(kMostTiles)); ++i) {
    target->AddHuaCard();
  }
  if (target->GetViewId() != 0) {
    return;
  }
  // The deal's remaining tiles would pile on a hand rebuilt now: it is rebuilt once they are laid.
  if (dealLaying()) {
    handAfterFlowers_ = hand;
    return;
  }
  target->ClearHandCard();
  target->SetHandCard(hand, false);
}

// Lays the hand that OnFlowersReplaced held back during the deal, and does nothing when none was
// held. The reset at the end makes it apply once; otherwise a later call would put this old hand
// back over newer tiles.
void NationalTable::OnDealLaid() {
  NationalSeat* local = seat(0);
  if (!handAfterFlowers_ || local == nullptr) {
    return;
  }
  local->ClearHandCard();
  local->SetHandCard(*handAfterFlowers_, false);
  handAfterFlowers_.reset();
}

void NationalTable::OnFlowersDrawn(int chair, const NationalTiles& flowers) {
  if (NationalSeat* target = GetPlayerByChairId(chair)) {
    target->AddHuaCard(flowers);
  }
}

void NationalTable::OnDraw(const NationalDraw& draw) {
  NationalSeat* target = GetPlayerByChairId(draw.chair);
  if (target == nullptr) {
    return;
  }
  for (int i = 0; i < std::min(draw.flowers, static_cast<int>(kMostTiles)); ++i) {
    target->AddHuaCard();
  }
  target->AddHandCard(static_cast<std::uint8_t>(draw.tile), false);
  ClearGuoHuPanel();
  // With passWinFan 0 OfferPassWin is not called and the seat gets the plain offers through
  // OnNextPushCard. From 1 up OfferPassWin goes first, and the plain offers follow only when it
  // returns false.
  if (draw.passWinFan < 1 || !OfferPassWin(target, draw.offers, draw.passWinFan, draw.noDouble, true)) {
    target->OnNextPushCard(draw.offers);
  }
  background_->UpdateRemainCard(draw.wallCount);
  Light(target);
  background_->StartTimer(kTurnClock);
  if (target->GetViewId() == 0) {
    ApplyTingParamsOnPickCard(draw.tings, AnyBit(draw.offers, MJ_OP_HU));
  }
}

void NationalTable::OnDiscard(const NationalDiscard& discard) {
  NationalSeat* target = GetPlayerByChairId(discard.chair);
  if (target == nullptr) {
    return;
  }
  const auto tile = static_cast<std::uint8_t>(discard.tile);
  target->OnPushCard(tile);
  if (target->GetViewId() == 0) {
    localSeat()->ClearTingOpacity();
  }
  for (const auto& other : seats_) {
    if (other.get() != target) {
      other->OnOtherOper(0, false);
    }
  }
  ClearGuoHuPanel();
  Light(nullptr);
  background_->StartTimer(0);
  PlayPushCardSndEffect(tile, target->IsMale());
  if (target->GetViewId() == 0) {
    // The old list must go before Keep: ClearTingDisplayInfo calls ting_.Clear, which run
    // afterwards would wipe what Keep had just taken for this discard. The button comes back only
    // if Keep returns true.
    ClearTingDisplayInfo(false);
    if (ting_.Keep(discard.ting)) {
      SetTingButtonAvailable(true);
    }
  }
}

void NationalTable::OnOffer(const NationalOffer& offer) {
  NationalSeat* target = GetPlayerByChairId(offer.chair);
  // An offer to a chair without a seat still starts the turn clock but lights nobody; a pass-win
  // offer goes on without a target.
  if (target == nullptr) {
    if (offer.passWinFan >= 1) {
      OfferPassWin(nullptr, offer.offers, offer.passWinFan, offer.noDouble, false);
    }
    Light(nullptr);
    background_->StartTimer(kTurnClock);
    return;
  }
  if (offer.passWinFan < 1 || !OfferPassWin(target, offer.offers, offer.passWinFan, offer.noDouble, false)) {
    target->OnNextOperate(offer.offers);
  }
  background_->StartTimer(kTurnClock);
  Light(target);
  if (target->GetViewId() == 0 && AnyBit(offer.offers, MJ_OP_FLAG_DISCARD)) {
    ApplyTingParamsOnPickCard(offer.tings, false);
  }
}

void NationalTable::OnOperationDone(const NationalNotice& notice) {
  NationalSeat* acting = GetPlayerByChairId(notice.chair);
  if (acting == nullptr) {
    return;
  }
  const auto tile = static_cast<std::uint8_t>(notice.tile);
  for (const auto& seat : seats_) {
    if (seat.get() == acting) {
      seat->OnOperate(notice.code, tile);
    } else if (notice.code == MJ_OP_PASS) {
      return;
    } else {
      // The flag is true for the seat whose chair is fromChair. An empty seat answers chair -1, so
      // without the IsUserExist test a fromChair of -1 would match it.
      seat->OnOtherOper(tile, seat->IsUserExist() && seat->GetChairId() == notice.fromChair);
    }
  }
  ClearGuoHuPanel();
  // The win's voice is left to PlayGameEndSndEffect, which plays hu.mp3.
  if (notice.code != MJ_OP_HU) {
    PlayOperSndEffect(notice.code, acting->IsMale());
  }
  PlayOperEffect(notice.code, acting->GetViewId());
}

void NationalTable::OnAuto(int chair, bool on) {
  if (NationalSeat* target = GetPlayerByChairId(chair)) {
    target->SetIsAuto(on);
  }
}

void NationalTable::OnRestore(const NationalRestore& restore) {
  // The restored tiles, flowers and marks of the hand replace any shown before, and a hand under way shows no
  // ready marks.
  for (const auto& seat : seats_) {
    seat->Reset();
    seat->SetIsReady(false);
  }
  if (NationalSeat* banker = GetPlayerByChairId(restore.bankerChair)) {
    banker->SetIsBanker(true);
  }
  // The restore starts no deal, so the background gets the wall count at once instead of through
  // startValue_ and OnDealDone.
  background_->OnStartGame(restore.wallCount, 0);
  bankerView_ = CalcViewId(restore.bankerChair);
  for (int chair = 0; chair < look_.chairs; ++chair) {
    // A chair the record leaves out is not restored.
    if (chair >= static_cast<int>(restore.cardsByChair.size())) {
      break;
    }
    NationalSeat* target = seat(CalcViewId(chair));
    if (target == nullptr) {
      continue;
    }
    const NationalRestore::Chair& cards = restore.cardsByChair[chair];
    target->SetPushCard(cards.discards);
    for (const MJ_OPERATE& meld : cards.melds) {
      target->AddOperCard(meld);
    }
    target->SetHandCard(cards.hand, false);
    for (int i = 0; i < std::min(cards.flowers, static_cast<int>(kMostTiles)); ++i) {
      target->AddHuaCard();
    }
    if (cards.ready) {
      // A declared ready hand shows in one of two places: the local seat's on the table's ting
      // button, which ChangeTingButtonIcon rebuilds with the icon picture, another seat's through
      // ShowTingIcon.
      target->SetTing(true);
      if (target->GetViewId() == 0) {
        ChangeTingButtonIcon();
      } else {
        target->ShowTingIcon();
      }
    }
    // A chair beyond the end of the list counts as off; the size test also keeps the index in
    // range.
    const bool autoPlay = chair < static_cast<int>(restore.autoPlayByChair.size()) && restore.autoPlayByChair[chair];
    target->SetIsAuto(autoPlay);
  }
  // Outside anyone's turn (a pause in the deal) no seat is lit and no clock runs.
  NationalSeat* turn = seat(ViewOfChair(restore.turnChair));
  background_->SetCurPlayer(turn != nullptr ? turn->GetViewId() : -1);
  background_->StartTimer(turn != nullptr ? kTurnClock : 0);
  // The light and clock above follow the seat found by view; the offers below need the seat
  // GetPlayerByChairId gives, and without one the restore ends here.
  turn = GetPlayerByChairId(restore.turnChair);
  if (turn == nullptr) {
    return;
  }
  const bool offered = restore.passWinFan >= 1 &&
                       OfferPassWin(turn, restore.offers, restore.passWinFan, restore.noDouble, restore.mustDiscard);
  // With mustDiscard set and passWinFan 0, offered is false, so OnNextPushCard gets the offers, as
  // after a draw. With mustDiscard clear and OfferPassWin returning true, no further call is made.
  if (restore.mustDiscard) {
    if (!offered) {
      turn->OnNextPushCard(restore.offers);
    }
    if (turn->GetViewId() == 0) {
      ApplyTingParamsOnPickCard(restore.tings, AnyBit(restore.offers, MJ_OP_HU));
    }
  } else if (!offered) {
    turn->OnNextOperate(restore.offers);
  }
}

// The tile's high and low four bits are printed as two decimal numbers: 0x25 gives 2 and 5, so
// card_25.mp3. A path longer than the buffer is cut by snprintf, not overrun.
void NationalTable::PlayPushCardSndEffect(int tile, bool male) {
  char file[96];
  std::snprintf(file, sizeof file, "%s/%s/card_%d%d.mp3", look_.voiceFolder, SexWord(male), (tile >> 4) & 0x0F,
                tile & 0x0F);
  PlaySound(file);
}

void NationalTable::PlayOperSndEffect(int code, bool male) {
  const char* word = nullptr;
  switch (code) {
    case MJ_OP_CHI_LOW:
    case MJ_OP_CHI_MID:
    case MJ_OP_CHI_HIGH:
      word = "chi";
      break;
    case MJ_OP_PENG:
      word = "peng";
      break;
    case MJ_OP_GANG_EXPOSED:
    case MJ_OP_GANG_ADDED:
    case MJ_OP_GANG_CONCEALED:
      word = "gang";
      break;
    case MJ_OP_TING:
      // Without tingMode a declared ready hand stays silent; codes outside the cases, such as
      // MJ_OP_PASS, do too.
      if (!look_.tingMode) {
        return;
      }
      word = "ting";
      break;
    default:
      return;
  }
  char file[96];
  std::snprintf(file, sizeof file, "%s/%s/%s.mp3", look_.voiceFolder, SexWord(male), word);
  PlaySound(file);
}

void NationalTable::PlayGameEndSndEffect(int kind, NationalSeat* target) {
  if (target == nullptr || (kind != 1 && kind != 2)) {
    return;
  }
  char file[96];
  std::snprintf(file, sizeof file, "%s/%s/hu.mp3", look_.voiceFolder, SexWord(target->IsMale()));
  PlaySound(file);
  // Both kinds share the voice and differ in the animation: 2 plays kZimo, 1 plays kHu. The
  // animation is null once the seat's player has left.
  if (CPGAnimation* animation = target->operationAnimation()) {
    animation->Play(kind == 2 ? CPGAnimation::kZimo : CPGAnimation::kHu);
  }
}

void NationalTable::PlayOperEffect(int code, int view) {
  NationalSeat* target = seat(view);
  CPGAnimation* animation = target != nullptr ? target->operationAnimation() : nullptr;
  if (animation != nullptr) {
    animation->PlayOperation(code, look_.tingMode);
  }
}

}  // namespace MJ
