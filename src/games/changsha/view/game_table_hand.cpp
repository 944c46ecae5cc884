/*
 * Runs a hand from the deal through its draws, discards and claims. The start notice stores the
 * tiles, a repeating timer deals them out in chunks, and three one-shot timers then close the
 * local hand, open it again and reveal the wild tile. After that each notice finds its seat by
 * chair and drives that seat, the light, the clock and the sounds. The handlers share the wild
 * tile, the wall count and the display of waits, which is fed only for the local seat.
 */
#include "games/changsha/view/game_table.h"

#include <algorithm>

#include "games/changsha/view/bu_effect.h"
#include "games/changsha/view/game_table_shared.h"
#include "games/changsha/view/sounds.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/view/table_parts.h"

namespace CSMJ {

namespace {

constexpr float kOpeningClock = 4;
constexpr float kLastTileClock = 5;
constexpr float kLastTileDrawClock = 1;
// The other seats are always dealt 13 face down; the banker's fourteenth comes as a draw.
constexpr int kOtherHandTiles = 13;

}  // namespace

// Clears the table and seats first and fills in the new hand afterwards, so no reset can land on
// top of the new banker, wild tile or wall count. The tiles are only buffered here; the timer
// started at the end hands them to the seats.
void GameTable::OnGameStartMsg(plovex::MSG_CSMJ_GAMESTART& msg) {
  // A hand with no result panel before it (a knockout match) still starts from a clean table.
  StopDeal();
  OnResetGame();
  for (const auto& seat : seats_) {
    seat->Reset();
    seat->OnGameStart();
  }
  if (MJPlayer* banker = GetPlayerByChairId(msg.bankerChair.value())) {
    banker->SetIsBanker(true);
  }
  bankerView_ = CalcViewId(msg.bankerChair.value());
  startByte_ = msg.reserved2.value();
  wild_ = static_cast<std::uint8_t>(msg.wildTile.value());
  second_ = static_cast<std::uint8_t>(msg.shownTile.value());
  remaining_ = msg.wallCount.value();
  dealBuffer_ = TilesOf(msg.hand.bytes());
  // The local count comes from the notice and the others are fixed, so a local hand of 13 tiles
  // gives 13, 13, 13, 13.
  dealCounts_ = {static_cast<int>(dealBuffer_.size()), kOtherHandTiles, kOtherHandTiles, kOtherHandTiles};
  Schedule(
      kDealTimer, [this](float dt) { OnSendHandCardTimer(dt); }, kDealStep);
}

// Deals one chunk to each view per tick. A single view with nothing left ends the deal, so the
// four counts have to run out together: from 13 each they reach 0 on the same tick, and the next
// tick deals nothing, stops the timer and starts the closing step.
void GameTable::OnSendHandCardTimer(float) {
  bool final = false;
  for (int view = 0; view < kChairs; ++view) {
    const int n = dealCounts_[view];
    if (n < 1) {
      final = true;
      continue;
    }
    const int k = MJ::DealStep(n);
    if (view == 0) {
      // The chunk is capped by what the buffer holds, so the iterators below cannot run past its
      // end.
      const auto take = std::min<std::size_t>(static_cast<std::size_t>(k), dealBuffer_.size());
      Tiles chunk(dealBuffer_.begin(), dealBuffer_.begin() + static_cast<std::ptrdiff_t>(take));
      dealBuffer_.erase(dealBuffer_.begin(), dealBuffer_.begin() + static_cast<std::ptrdiff_t>(take));
      seats_[0]->FirstSetHandCard(chunk);
    } else {
      // Only the number of tiles is known for the other seats, so they get that many backs.
      seats_[view]->FirstSetHandCard(Tiles(static_cast<std::size_t>(k), MJ::kTileBack));
    }
    dealCounts_[view] = n - k;
  }
  if (!final) {
    PlaySound(kDealSound);
    return;
  }
  // The repeating timer has to stop here, or every later tick would schedule the closing step
  // again.
  Unschedule(kDealTimer);
  ScheduleOnce(
      kClosedTimer, [this](float) { OnMyCardClosed(); }, kCloseStep);
}

void GameTable::OnMyCardClosed() {
  seats_[0]->CloseCard();
  ScheduleOnce(
      kOpenedTimer, [this](float) { OnMyCardOpend(); }, kCloseStep);
}

void GameTable::OnMyCardOpend() {
  // The tiles are put in their places while the hand is still closed, and only then opened.
  seats_[0]->ResetHandCardPos(false);
  seats_[0]->OpenCard();
  ScheduleOnce(
      kWildTimer, [this](float) { OnSelLaiziAni(); }, kCloseStep);
}

// Reads the wall count from the member and not from the start notice, so a draw that came in
// during the deal is already counted.
void GameTable::OnSelLaiziAni() {
  background_->OnStartGame(remaining_, wild_, second_);
  seats_[0]->SetLaiZi(wild_);
}

void GameTable::OnPickCardMsg(plovex::MSG_CSMJ_PICKCARD& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  if (target == nullptr) {
    return;
  }
  // The tile joins the hand before the choices open, so the offers are made on a hand that already
  // holds it.
  target->AddHandCard(static_cast<std::uint8_t>(msg.tile.value()), wild_, false);
  target->OnNextPushCard(OffersOf(msg.offers));
  background_->UpdateRemainCard(msg.wallCount.value());
  remaining_ = msg.wallCount.value();
  Light(target);
  background_->StartTimer(kTurnClock);
  // Waits are shown only for the local seat; the last argument tells the display that a win is on
  // offer with this draw.
  if (target->IsVIP() && target->GetViewId() == 0) {
    ApplyTingParamsOnPickCard(msg.tings, AnyBit(msg.offers, MJ::MJ_OP_HU));
  }
}

void GameTable::OnPushCardMsg(plovex::MSG_CSMJ_PUSHCARD& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  if (target == nullptr) {
    return;
  }
  const auto tile = static_cast<std::uint8_t>(msg.tile.value());
  target->OnPushCard(tile);
  // Every seat but the discarder drops its pending choices; no light and a clock of 0 then leave
  // the table waiting for the next notice.
  for (const auto& other : seats_) {
    if (other.get() != target) {
      other->OnOtherOper(0, false);
    }
  }
  Light(nullptr);
  background_->StartTimer(0);
  PlayPushCardSndEffect(tile, target->IsMale());
  if (target->IsVIP() && target->GetViewId() == 0) {
    ting_.AfterDiscard(TingOf(*msg.ting));
  }
}

void GameTable::OnOperateMsg(plovex::MSG_CSMJ_OPERATE& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  background_->StartTimer(kTurnClock);
  Light(target);
  if (target == nullptr) {
    return;
  }
  target->OnNextOperate(OffersOf(msg.offers));
  // Waits matter here only when the offers let the local seat discard, as after a claim; no win is
  // passed on as offered.
  if (target->IsVIP() && target->GetViewId() == 0 && AnyBit(msg.offers, MJ::MJ_OP_FLAG_DISCARD)) {
    ApplyTingParamsOnPickCard(msg.tings, false);
  }
}

void GameTable::OnOperateNotifyMsg(plovex::MSG_CSMJ_OPERATE_NOTIFY& msg) {
  MJPlayer* operating = GetPlayerByChairId(msg.chair.value());
  if (operating == nullptr) {
    return;
  }
  const int code = msg.code.value();
  const auto tile = static_cast<std::uint8_t>(msg.tile.value());
  for (const auto& seat : seats_) {
    if (seat.get() == operating) {
      seat->OnOperate(code, tile);
    } else if (code == MJ::MJ_OP_PASS) {
      return;
    } else {
      // The flag is true for the seat whose tile was claimed. The user check comes first so that
      // an empty seat is not matched by its chair number.
      seat->OnOtherOper(tile, seat->IsUserExist() && seat->GetChairId() == msg.fromChair.value());
    }
  }
  // A win whose source is the winner's own chair is self-drawn: chair 2 from chair 2 is
  // self-drawn, chair 2 from chair 0 is on a discard.
  if (code == MJ::MJ_OP_HU) {
    PlayGameEndSndEffect(
        msg.chair.value() == msg.fromChair.value() ? plovex::kCsmjEndSelfDrawn : plovex::kCsmjEndOnDiscard, operating);
  } else {
    PlayOperSndEffect(code, operating->IsMale());
  }
  PlayOperEffect(code, operating->GetViewId());
}

void GameTable::PlayPushCardSndEffect(int tile, bool male) {
  PlaySound(DiscardVoice(male, tile));
}

void GameTable::PlayOperSndEffect(int code, bool male) {
  PlaySound(OperationVoice(code, male, lrand48()));
}

// A null seat is given the male voice and shows no win animation.
void GameTable::PlayGameEndSndEffect(int kind, MJPlayer* seat) {
  const bool male = seat == nullptr || seat->IsMale();
  MJ::CPGAnimation* animation = seat != nullptr ? seat->operationAnimation() : nullptr;
  if (kind == plovex::kCsmjEndSelfDrawn || kind == plovex::kCsmjEndOnDiscard) {
    const bool selfDrawn = kind == plovex::kCsmjEndSelfDrawn;
    PlaySound(WinVoice(selfDrawn, male, lrand48()));
    if (animation != nullptr) {
      animation->Play(selfDrawn ? MJ::CPGAnimation::kZimo : MJ::CPGAnimation::kHu);
    }
    return;
  }
  if (centre_) {
    centre_->Play(MJ::CPGAnimation::kHuangZhuang);
  }
}

void GameTable::PlayOperEffect(int code, int view) {
  MJPlayer* target = seat(view);
  if (target == nullptr) {
    return;
  }
  MJ::CPGAnimation* animation = target->operationAnimation();
  // A chow code may carry any of the chow bits but no other bit; the remaining kinds are matched
  // as whole codes.
  if ((code & MJ::kChiMask) != 0 && (code & ~MJ::kChiMask) == 0) {
    if (animation != nullptr) {
      animation->Play(MJ::CPGAnimation::kChi);
    }
  } else if (code == MJ::MJ_OP_PENG) {
    if (animation != nullptr) {
      animation->Play(MJ::CPGAnimation::kPeng);
    }
  } else if (code == MJ::MJ_OP_GANG_EXPOSED || code == MJ::MJ_OP_GANG_ADDED || code == MJ::MJ_OP_GANG_CONCEALED) {
    if (animation != nullptr) {
      animation->Play(MJ::CPGAnimation::kGang);
    }
  } else if (code == MJ::MJ_OP_BU_EXPOSED || code == MJ::MJ_OP_BU_ADDED || code == MJ::MJ_OP_BU_CONCEALED) {
    // The flash is a child of the table and not of the seat, so it has to be placed by view.
    if (auto flash = BuEffect::create()) {
      flash->ApplyDefaultPosition(view);
      AddChild(flash);
    }
  }
}

void GameTable::OnOperateQishouhuMsg(plovex::MSG_CSMJ_OPERATE_QISHOU& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  background_->StartTimer(kOpeningClock);
  // A chair without a seat passes null on to the light, as the discard handlers do on purpose to
  // light nobody.
  Light(target);
  if (target != nullptr) {
    target->OnNextOperateQishouhu(OffersOf(msg.offers));
  }
}

void GameTable::OnOperateQishouhuFanpaiMsg(plovex::MSG_CSMJ_OPERATE_QISHOU_FANPAI& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  if (target == nullptr) {
    return;
  }
  // The old tiles go first, then the revealed hand is laid down, and the win types are marked on
  // the seat last.
  target->CleanHandCard();
  target->showHangCard(TilesOf(msg.hand.bytes()));
  target->SetIsQishouhuTag(IntsOf(msg.winTypes));
}

void GameTable::OnOperateHaidiMsg(plovex::MSG_CSMJ_OPERATE_HAIDI& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  background_->StartTimer(kLastTileClock);
  Light(target);
  if (target != nullptr) {
    target->OnNextOperateYaoHaidi(OffersOf(msg.offers));
  }
  // Shown whether or not the chair has a seat, since the question concerns the whole table.
  background_->showAskHaiPai();
}

void GameTable::OnPickHaidiCardMsg(plovex::MSG_CSMJ_PICKHAIDICARD& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  if (target == nullptr) {
    return;
  }
  // Unlike an ordinary draw this one brings no offers, so the seat gets the tile and a short clock
  // but no choices.
  target->AddHandCard(static_cast<std::uint8_t>(msg.tile.value()), wild_, false);
  background_->UpdateRemainCard(msg.wallCount.value());
  remaining_ = msg.wallCount.value();
  Light(target);
  background_->StartTimer(kLastTileDrawClock);
  background_->hideAskHaiPai();
}

void GameTable::OnPushHaidiCardMsg(plovex::MSG_CSMJ_PUSHHAIDICARD& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  if (target == nullptr) {
    return;
  }
  // Here the discarder is cleared as well, whereas an ordinary discard skips it.
  for (const auto& seat : seats_) {
    seat->OnOtherOper(0, false);
  }
  const auto tile = static_cast<std::uint8_t>(msg.tile.value());
  target->OnPushCard(tile);
  Light(nullptr);
  background_->StartTimer(0);
  PlayPushCardSndEffect(tile, target->IsMale());
}

void GameTable::OnAutoMsg(plovex::MSG_CSMJ_AUTO& msg) {
  if (MJPlayer* target = GetPlayerByChairId(msg.chair.value())) {
    target->SetIsAuto(msg.on.value());
  }
}

void GameTable::ClearTingDisplayInfo() {
  ting_.Clear();
}

// Converts the records of the notice into the display's own type and moves the list in; an empty
// notice list is applied as an empty one.
void GameTable::ApplyTingParamsOnPickCard(const trivem::VectorT<plovex::CSMJ_TING_PARAM>& list, bool huOffered) {
  std::vector<MJ::TingDisplay::TingParam> tings;
  tings.reserve(list.size());
  for (const auto& ting : list) {
    tings.push_back(TingOf(ting));
  }
  ting_.Apply(std::move(tings), huOffered);
}

void GameTable::OnPlayerSelectCard(MJCard* card) {
  // A null card leaves the displayed waits unchanged.
  if (card != nullptr) {
    ting_.OnSelect(card->m_cbCard);
  }
}

}  // namespace CSMJ
