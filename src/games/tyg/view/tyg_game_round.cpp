// The round as the banker game's server tells it: the free time, the bets, the dice, the deal and the reveal, the
// settlement, the banker queue, the trends and the seats, and a running round restored after a reconnect.
#include <algorithm>
#include <string_view>

#include "engine/scene/scene.h"
#include "games/common/centre_toast.h"
#include "games/tyg/view/tyg_game.h"
#include "games/tyg/view/tyg_logic.h"
#include "services/agent_interface.h"

namespace TYG {

namespace {

// Played once for an own bet and once for a whole batch of other players' bets, not once per chip.
constexpr char kBetSound[] = "GameSound/tuiyiguo/xiazhu.mp3";
constexpr int kPopupZ = CTableBase::kPopupZOrder;

// The two card bytes of a hand; false when the field holds fewer.
bool HandOf(const trivem::StringField& field, Hand& hand) {
  const std::string_view bytes = field.bytes();
  if (bytes.size() < 2) {
    return false;
  }
  hand = {static_cast<Card>(bytes[0]), static_cast<Card>(bytes[1])};
  return true;
}

// Reads a byte as signed, so 0xFF gives -1, which marks an empty seat in a reconnect record;
// chairs 0 to 29 come through unchanged.
int SignedByte(std::string_view bytes, std::size_t i) {
  return static_cast<std::int8_t>(bytes[i]);
}

}  // namespace

void CTYGMJGame::ShowOwnStakes() {
  // Without an own chair the stakes are zeros, since indexing bets_ with the none value would
  // leave the array. The last argument depends on IsLocalBanker, so banker_ must be current before
  // this runs.
  const auto own = [this](int door) {
    return IsChair(ownChair_) ? bets_[static_cast<std::size_t>(door)][static_cast<std::size_t>(ownChair_)] : 0;
  };
  board_->adduserBetxinxi(own(0), own(1), own(2), !IsLocalBanker());
}

void CTYGMJGame::OnGameFreeMsg(plovex::MSG_TYG_GAME_FREE& msg) {
  phase_ = kPhaseFree;
  const int banker = msg.bankerChair;
  if (IsNoChair(banker)) {
    board_->moveIdx(false, false);
    return;
  }
  // Stored before the IsLocalBanker call below reads it. The zeros go to the board only; totals_
  // and bets_ are not touched here.
  banker_ = banker;
  board_->addAllBetxinxi(0, 0, 0);
  board_->adduserBetxinxi(0, 0, 0, !IsLocalBanker());
  board_->ResetView();
  board_->ResetDate();
  board_->clearPickCard();
  board_->setGameStaDate(CTYGBK::kStatusFree, msg.freeSeconds, true);
  board_->setXiaZhuang(board_->isOnzhuangList(ownChair_));
}

void CTYGMJGame::OnGameStartMsg(plovex::MSG_TYG_GAME_STAR& msg) {
  phase_ = kPhaseStart;
  ReseteDate();
  board_->ResetDate();
  board_->ResetView();
  board_->clearPickCard();
  board_->setGameStaDate(CTYGBK::kStatusKeep, 0, false);
  // Set before the IsLocalBanker calls below, which would otherwise still answer for the earlier
  // banker.
  banker_ = msg.bankerChair;
  if (IsLocalBanker()) {
    board_->moveMenToZhuang();
  } else {
    board_->moveMenToNoZhuang(banker_);
  }
  board_->moveIdx(IsLocalBanker(), true);
  if (IsLocalBanker()) {
    plovex::MSG_TYG_UpDownChair stand;
    stand.sit = false;
    stand.seatOrChair = 0;
    SendRequest(stand);
  }
}

void CTYGMJGame::OnGameBetMsg(plovex::MSG_TYG_GAME_BET& msg) {
  phase_ = kPhaseBetting;
  board_->ResetView();
  board_->clearPickCard();
  board_->ResetDate();
  // The role comes from the record's chair, and banker_ is not changed here. The banker gets no
  // chips and no opening effect, only its own status with the same 15 seconds.
  if (msg.bankerChair != ownChair_) {
    board_->showAnimationEffects(CTYGBK::kEffectStartBetting);
    board_->setZhuMaVis(true);
    board_->setGameStaDate(CTYGBK::kStatusBetting, kBettingSeconds, true);
  } else {
    board_->setGameStaDate(CTYGBK::kStatusBanking, kBettingSeconds, true);
  }
  board_->upDateprogress(0, true, ownChair_);
}

// The three refusals return before anything is counted. Other results go on below the switch,
// where the bet is added to the sums and then drawn at once or queued.
void CTYGMJGame::OnBetDownMsg(plovex::MSG_TYG_GAME_BETDOWN& msg) {
  switch (msg.result.value()) {
    case kBetNoGold: {
      if (recharge_.get() != nullptr) {
        return;
      }
      engine::Scene* scene = engine::Director::instance().RunningScene();
      if (scene == nullptr) {
        return;
      }
      // The dialog is opened on the scene, not on the table, so it can outlive the table. The
      // handler therefore holds a weak reference and tests it; a captured this could point at
      // freed memory.
      engine::WeakRef<CTYGMJGame> self(this);
      recharge_ = ui::CTipDialog::popup(
          scene, "金币不足，是否立刻充值？", 0x33,
          [self](ui::CTipDialog::EventType event) {
            if (event == ui::CTipDialog::kEventOk) {
              IAgent::sharedAgent()->GoPay();
            }
            if (CTYGMJGame* table = self.get()) {
              table->recharge_ = nullptr;
            }
          },
          kPopupZ, kPopupTouchPriority, 400);
      return;
    }
    case kBetOverLimit:
    case kBetBankerLeft:
      // A toast needs a cool down of 0 and sets it to 3, so a run of refused bets does not stack
      // toasts.
      if (toastCoolDown_ == 0) {
        toastCoolDown_ = kToastCoolDown;
        games::ShowCentreToast(msg.result.value() == kBetOverLimit ? "下注失败,超过下注上限." : "庄离开,禁止下注.");
      }
      return;
    default:
      break;
  }
  const int door = msg.door;
  const int chip = msg.chipId;
  const int chair = msg.chair;
  // A bet on no door, of no chip or by no chair cannot be counted anywhere.
  if (door < 1 || door > kDoors || ChipValue(chip) == 0 || !IsChair(chair)) {
    return;
  }
  const int value = ChipValue(chip);
  // Doors count from 1 in the record and from 0 in the arrays: a bet by chair 7 on door 2 adds to
  // totals_[1] and bets_[1][7].
  int& total = totals_[static_cast<std::size_t>(door - 1)];
  total = AddBet(total, value);
  int& stake = bets_[static_cast<std::size_t>(door - 1)][static_cast<std::size_t>(chair)];
  stake = AddBet(stake, value);
  ShowOwnStakes();
  board_->updateAllUserGameGold(bets_, seats_, ownChair_);
  // Widened because three int totals can pass the int range: three of 1,000,000,000 make
  // 3,000,000,000, above 2,147,483,647.
  const long long sum = static_cast<long long>(totals_[0]) + totals_[1] + totals_[2];
  // An own bet is drawn at once, whatever betHold_ says, and leaves the queue alone. Bets of other
  // chairs pass through pending_, so several can be thrown as one batch.
  if (chair != ownChair_) {
    pending_.push_back({door, chip, chair});
  } else {
    board_->addMyNoteYards(door, chip, chair, chair);
    board_->addAllBetxinxi(totals_[0], totals_[1], totals_[2]);
    board_->upDateprogress(sum, true, ownChair_);
    PlayEffect(kBetSound);
    return;
  }
  // The held bet stays queued, but its gold is already in totals_ and bets_. The next bet that
  // gets past this test, or an own bet, brings the board's sums up to date.
  if (betHold_ != 0) {
    return;
  }
  // The last argument grows by a tenth per bet: 0 for the first, 3.9 for the fortieth. Later ones
  // are not drawn, yet the clear below drops them too; their gold still counts in the totals.
  for (std::size_t k = 0; k < pending_.size() && k < kMaxAnimatedBets; ++k) {
    const PendingBet& bet = pending_[k];
    board_->addMyNoteYardsOther(bet.door, bet.chip, bet.chair, ownChair_, static_cast<float>(k) / 10);
  }
  board_->upDateprogress(sum, true, ownChair_);
  board_->addAllBetxinxi(totals_[0], totals_[1], totals_[2]);
  pending_.clear();
  PlayEffect(kBetSound);
}

void CTYGMJGame::OnGameTouZiMsg(plovex::MSG_TYG_GAME_TOUZI& msg) {
  phase_ = kPhaseDice;
  board_->showAnimationEffects(CTYGBK::kEffectStartDealing);
  board_->addAllBetxinxi(totals_[0], totals_[1], totals_[2]);
  board_->ResetView();
  board_->clearPickCard();
  board_->setGameStaDate(CTYGBK::kStatusKeep, 0, false);
  board_->addAllBetxinxi(totals_[0], totals_[1], totals_[2]);
  // Bets still queued when the dice come have not been thrown, so their chips are laid here. The
  // board call counts doors from 0, hence the minus one.
  for (const PendingBet& bet : pending_) {
    if (bet.door >= 1 && bet.door <= kDoors) {
      board_->createTimeOutZhuMa(bet.door - 1, bet.chip);
    }
  }
  // Packs both dice into one byte, the second in the high four bits: first 3 and second 5 give
  // 0x53. OnGameReconnectMsg splits its dice in the same layout.
  board_->runTouZi(((msg.secondDie.value() << 4) & 0xF0) | (msg.firstDie.value() & 0x0F));
}

void CTYGMJGame::OnGameSendCardMsg(plovex::MSG_TYG_GAME_FAPAI& msg) {
  // All four hands are read before anything changes, so one short field leaves the phase and the
  // board as they were.
  Hand banker{};
  Hand door1{};
  Hand door2{};
  Hand door3{};
  if (!HandOf(msg.bankerCards, banker) || !HandOf(msg.door1Cards, door1) || !HandOf(msg.door2Cards, door2) ||
      !HandOf(msg.door3Cards, door3)) {
    return;
  }
  phase_ = kPhaseDealing;
  board_->ResetView();
  board_->setGameStaDate(CTYGBK::kStatusKeep, 0, false);
  board_->pickCard(msg.reserved1, banker, door1, door2, door3, ownChair_);
}

void CTYGMJGame::OnGameCuoCardMsg(plovex::MSG_TYG_GAME_CUOCARD& msg) {
  phase_ = kPhaseReveal;
  board_->ResetView();
  board_->setGameStaDate(CTYGBK::kStatusKeep, 0, false);
  if (msg.bankerChair == ownChair_) {
    board_->opCardToZhuang();
  } else {
    board_->opCardToNoZhuang(0);
  }
}

void CTYGMJGame::OnGameBiJiaoMsg(plovex::MSG_TYG_GAME_BIJIAOCARD& msg) {
  const std::string_view won = msg.doorWon.bytes();
  if (won.size() < kDoors) {
    return;
  }
  phase_ = kPhaseCompare;
  board_->ResetView();
  for (std::size_t d = 0; d < kDoors; ++d) {
    doorResults_[d] = won[d] != 0;
  }
  // The effect needs all three doors to agree: 1, 1, 1 shows kEffectPaysAll, 0, 0, 0 shows
  // kEffectTakesAll, and 1, 0, 1 shows neither.
  if (doorResults_[0] == doorResults_[1] && doorResults_[1] == doorResults_[2]) {
    board_->showAnimationEffects(doorResults_[0] ? CTYGBK::kEffectPaysAll : CTYGBK::kEffectTakesAll);
  }
  board_->setGameStaDate(CTYGBK::kStatusKeep, 0, false);
}

void CTYGMJGame::OnGameEndMsg(plovex::MSG_TYG_GAME_END& msg) {
  const std::string_view outcomes = msg.doorOutcomes.bytes();
  if (outcomes.size() < kDoors) {
    return;
  }
  phase_ = kPhaseSettlement;
  const std::string_view moves = msg.goldMoveByChair.bytes();
  goldMoves_.assign(moves.begin(), moves.end());
  std::vector<int> doors;
  for (std::size_t d = 0; d < kDoors; ++d) {
    // Outcomes are signed, so a byte of 0xFF reaches the board as -1, not 255.
    doors.push_back(SignedByte(outcomes, d));
  }
  board_->setGoldChang(doors);
  board_->setAllBet(bets_);
  board_->setGameStaDate(CTYGBK::kStatusKeep, 0, false);
  board_->showMoveGold(goldMoves_, ownChair_);
  board_->ResetView();
  board_->upDateprogress(0, false, ownChair_);
}

void CTYGMJGame::OnGameEnd(plovex::MSG_TYG_StopGame&) {
  board_->setGameStaDate(CTYGBK::kStatusStopped, 0, true);
  board_->hideZhuangDate();
  ReseteDate();
  board_->ResetView();
  board_->clearPickCard();
  board_->setXiaZhuang(false);
}

void CTYGMJGame::OnUpdateMoveGold(plovex::MSG_TYG_UpDateGold& msg) {
  const std::string_view moves = msg.goldMoveByChair.bytes();
  goldMoves_.assign(moves.begin(), moves.end());
  board_->ResetDate();
}

void CTYGMJGame::OnGameVillageMsg(plovex::MSG_TYG_ZhuangList& msg) {
  const std::string_view bytes = msg.queue.bytes();
  // Each chair waits once, so no table's queue is longer than its chairs; the panel lays a row for every entry, and
  // a queue of thousands would hold the frame that opens it.
  const std::size_t entries = std::min(bytes.size(), static_cast<std::size_t>(kChairs));
  std::vector<std::uint16_t> queue;
  for (std::size_t i = 0; i < entries; ++i) {
    // Passing through a signed value turns 0xFF into 65535, which matches no chair when the panel
    // searches its queue; chair 5 stays 5.
    queue.push_back(static_cast<std::uint16_t>(SignedByte(bytes, i)));
  }
  board_->SetShangZhuangDate(queue);
  if (!msg.open) {
    return;
  }
  // The head of the queue is the banker, the entry the panel draws with the crown. An empty queue
  // keeps the banker known so far.
  if (!bytes.empty()) {
    banker_ = SignedByte(bytes, 0);
    board_->setBanker(banker_);
  }
  if (msg.forChair == ownChair_) {
    // Must come before setZhuanglistMychair, which does nothing while no panel is open.
    board_->CreateZhuangList(msg.forChair, phase_);
    board_->setZhuanglistMychair(ownChair_);
    board_->isOnzhuangList(ownChair_);
  }
}

void CTYGMJGame::OnUpDateTjListMsg(plovex::MSG_TYG_TongJiList& msg) {
  const std::string_view bytes = msg.types.bytes();
  if (bytes.size() < static_cast<std::size_t>(kTrendRows) * kTrendColumns) {
    return;
  }
  TrendTable types{};
  for (std::size_t r = 0; r < kTrendRows; ++r) {
    for (std::size_t c = 0; c < kTrendColumns; ++c) {
      // The field holds row after row: row 1, column 2 is byte kTrendColumns + 2.
      types[r][c] = static_cast<std::uint16_t>(SignedByte(bytes, r * kTrendColumns + c));
    }
  }
  board_->SetTongJiListDate(types);
  if (msg.open) {
    // Takes no table and builds the panel from the trend the board holds, so the new types are
    // handed over first.
    board_->CreateTjList();
  }
}

void CTYGMJGame::OnUpDateChairMsg(plovex::MSG_TYG_ChairDate& msg) {
  const int seat = msg.seat;
  const int chair = msg.chair;
  if (seat < 0 || seat >= kSeats || (msg.sits && !IsChair(chair))) {
    return;
  }
  if (msg.sits) {
    seats_[static_cast<std::size_t>(seat)] = chair;
    // Seats count from 0 in the record, in seats_ and in setChairUser, but from 1 in addChairDate
    // and moverChairDate: seat 0 is passed as 1.
    board_->addChairDate(TYGLogic::getIPlayer(chair), seat + 1);
    board_->setChairUser(seat, chair);
  } else {
    seats_[static_cast<std::size_t>(seat)] = kNoChair;
    board_->moverChairDate(seat + 1);
    board_->setChairUser(seat, -1);
  }
  board_->setChangWai();
}

void CTYGMJGame::OnUpdateViewChair(plovex::MSG_TYG_updateViewChair&) {
  board_->setChangWai();
}

void CTYGMJGame::OnUpZhuangIsWin(plovex::MSG_TYG_isBankerWin& msg) {
  const int kind = msg.kind;
  const int chair = msg.chair;
  const int banker = msg.bankerChair;
  if (kind == 1) {
    banker_ = banker;
    if (chair == ownChair_) {
      board_->upBankernotice(1);
      board_->setBanker(banker);
      board_->setZhuangButton(true, chair);
      banker_ = banker;
      board_->setChangWai();
    }
  } else if (kind == 0) {
    board_->upBankernotice(2);
  } else {
    // Gets the chair that banked until now; banker_ takes the record's chair only at the end of
    // this branch.
    board_->moveMenToNoZhuang(banker_);
    board_->setZhuangButton(false, chair);
    board_->setXiaZhuang(false);
    board_->setBanker(banker);
    banker_ = banker;
  }
}

void CTYGMJGame::OnBestDown(plovex::MSG_TYG_BESTDOWN& msg) {
  // Only the banker itself withdraws, with the same request the queue panel's step-down button
  // sends. The two board calls after the block run for everyone.
  if (msg.bankerChair == ownChair_) {
    plovex::MSG_TYG_VILLAGE request;
    request.apply = false;
    SendRequest(request);
    board_->setZhuMaVis(false);
    games::ShowCentreToast("金币不足，无法继续做庄。");
    board_->ResetDate();
    board_->ResetView();
  }
  board_->hideZhuangDate();
  board_->moveIdx(false, true);
}

void CTYGMJGame::OnUserleave(plovex::MSG_TYG_userleave& msg) {
  if (msg.mayLeave) {
    SendLeaveSceneRequest();
    return;
  }
  ui::CTipDialog::popupWithOK(
      this, "坐庄中,无法离开游戏.", [](ui::CTipDialog::EventType) {}, kPopupZ, kPopupTouchPriority, 400);
}

void CTYGMJGame::OnGameReconnectMsg(plovex::MSG_TYG_RECONNECT& msg) {
  // Runs ahead of the checks, so a record refused below still resets the table.
  ReseteDate();
  const int banker = msg.bankerChair;
  if (IsNoChair(banker)) {
    return;
  }
  const std::string_view seatBytes = msg.seatChairs.bytes();
  Hand hands[kHands] = {};
  const int phase = msg.phase;
  const bool cardsNeeded = phase == kPhaseDealing;
  // The condition also does the parsing: HandOf fills hands[0] to hands[3] as it is evaluated.
  // Outside the dealing phase the short circuit skips it and the hands stay zero, which is fine as
  // only that phase lays them out.
  if (seatBytes.size() < static_cast<std::size_t>(kSeats) || phase < kPhaseFree || phase > kPhaseSettlement ||
      (cardsNeeded && (!HandOf(msg.bankerCards, hands[0]) || !HandOf(msg.door1Cards, hands[1]) ||
                       !HandOf(msg.door2Cards, hands[2]) || !HandOf(msg.door3Cards, hands[3])))) {
    return;
  }
  board_->ResetView();
  banker_ = banker;
  board_->setBanker(banker);
  board_->StartTimer(static_cast<float>(msg.secondsLeft.value()));
  for (int i = 0; i < kSeats; ++i) {
    const int chair = SignedByte(seatBytes, static_cast<std::size_t>(i));
    board_->setChairUser(i, chair);
    seats_[static_cast<std::size_t>(i)] = chair;
    if (chair == -1) {
      board_->moverChairDate(i + 1);
    } else {
      board_->addChairDate(TYGLogic::getIPlayer(chair), i + 1);
    }
  }
  const int own = msg.ownChair;
  // The record brings stakes for the own chair alone, while the totals cover the whole table, so
  // totals_ can exceed the sum of bets_. ShowOwnStakes reads the column of ownChair_, so the
  // stakes show only if both chairs agree.
  if (IsChair(own)) {
    bets_[0][static_cast<std::size_t>(own)] = msg.ownDoor1Stake;
    bets_[1][static_cast<std::size_t>(own)] = msg.ownDoor2Stake;
    bets_[2][static_cast<std::size_t>(own)] = msg.ownDoor3Stake;
  }
  totals_ = {msg.door1Total.value(), msg.door2Total.value(), msg.door3Total.value()};
  ITablePlayer* ownPlayer = TYGLogic::getIPlayer(own);
  // An own chair without a registered player gives null and counts as not banking.
  const bool localBanker = ownPlayer != nullptr && banker == ownPlayer->GetChairId();
  if (phase != kPhaseStart) {
    board_->setViewIsBanker(own);
  }
  if (localBanker) {
    board_->hideZhuangDate();
  } else {
    board_->setViewIsBanker(own);
  }
  if (phase != kPhaseFree) {
    board_->moveIdx(localBanker, true);
    board_->setGameStaDate(CTYGBK::kStatusKeep, 0, false);
  }
  if (phase <= kPhaseDealing) {
    board_->addAllBetxinxi(totals_[0], totals_[1], totals_[2]);
    ShowOwnStakes();
    board_->upDateprogress(static_cast<long long>(totals_[0]) + totals_[1] + totals_[2], true, ownChair_);
  }
  phase_ = phase;
  // The dice of the record fix the deal order of the cards laid out below.
  board_->setDice(msg.dice);
  switch (phase) {
    case kPhaseFree:
      board_->setXiaZhuang(localBanker);
      break;
    case kPhaseBetting:
      // As when betting opens: the banker has no chips to bet with.
      if (localBanker) {
        // Replaces the kept status set above with the seconds left in the record instead of the
        // full 15, so it has to come after that call.
        board_->setGameStaDate(CTYGBK::kStatusBanking, msg.secondsLeft, true);
      } else {
        board_->setZhuMaVis(true);
        board_->setGameStaDate(CTYGBK::kStatusBetting, msg.secondsLeft, true);
      }
      board_->addZhuMaSpr(totals_[0], totals_[1], totals_[2]);
      break;
    case kPhaseDice:
      board_->addZhuMaSpr(totals_[0], totals_[1], totals_[2]);
      board_->showTouZi(msg.dice & 0x0F, msg.dice >> 4);
      break;
    case kPhaseDealing:
      board_->addZhuMaSpr(totals_[0], totals_[1], totals_[2]);
      board_->setCardDate(hands[0], hands[1], hands[2], hands[3], localBanker);
      break;
    default:
      break;
  }
  board_->setChangWai();
}

}  // namespace TYG
