#include "games/mahjong/view/mahjong_table.h"

#include <algorithm>

#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/rules/tile.h"
#include "table/table_environment.h"

namespace MJ {

namespace {

constexpr char kDealTimer[] = "mahjong.deal";
constexpr char kClosedTimer[] = "mahjong.closed";
constexpr char kOpenedTimer[] = "mahjong.opened";
constexpr char kDoneTimer[] = "mahjong.dealt";

}  // namespace

void MahjongTable::OnEventUserLeave(int viewSeat, int) {
  if (SeatView* target = seatView(viewSeat)) {
    target->OnUserLeave();
  }
}

void MahjongTable::OnEventUserDisconnect(ITablePlayer* player) {
  if (SeatView* target = seatView(player->GetViewId())) {
    target->SetIsOffline(true);
  }
}

void MahjongTable::OnEventUserReconnect(ITablePlayer* player) {
  if (SeatView* target = seatView(player->GetViewId())) {
    target->SetIsOffline(false);
  }
}

void MahjongTable::OnEventUserGoldUpdate(ITablePlayer* player) {
  if (SeatView* target = seatView(player->GetViewId())) {
    target->UpdateGold();
  }
}

void MahjongTable::OnEventUserReady(ITablePlayer* player) {
  if (SeatView* target = seatView(player->GetViewId())) {
    target->SetIsReady(true);
  }
}

void MahjongTable::OnEventResetGame() {
  OnResetGame();
  LeaveSeats();
  StopDeal();
}

void MahjongTable::LeaveSeats() {
  for (int view = 0; view < kMostSeats; ++view) {
    if (SeatView* seat = seatView(view)) {
      seat->OnUserLeave();
    }
  }
}

void MahjongTable::PlaySound(const std::string& file) {
  if (!file.empty()) {
    TableEnvironment().PlaySndEffect(file.c_str());
  }
}

bool MahjongTable::dealing() const {
  return IsScheduled(kDealTimer) || IsScheduled(kClosedTimer) || IsScheduled(kOpenedTimer) || IsScheduled(kDoneTimer);
}

void MahjongTable::StartDeal(const std::vector<std::uint8_t>& hand, int otherTiles) {
  dealQueue_ = hand;
  dealLeft_.clear();
  for (int view = 0; view < kMostSeats && seatView(view) != nullptr; ++view) {
    dealLeft_.push_back(view == 0 ? static_cast<int>(dealQueue_.size()) : otherTiles);
  }
  Schedule(
      kDealTimer, [this](float dt) { OnSendHandCardTimer(dt); }, kDealStep);
}

void MahjongTable::StopDeal() {
  Unschedule(kDealTimer);
  // The closing steps would put the old hand's wall count on the reset table.
  Unschedule(kClosedTimer);
  Unschedule(kOpenedTimer);
  Unschedule(kDoneTimer);
  dealQueue_.clear();
  dealLeft_.clear();
}

void MahjongTable::OnSendHandCardTimer(float) {
  bool done = false;
  for (std::size_t view = 0; view < dealLeft_.size(); ++view) {
    const int left = dealLeft_[view];
    if (left < 1) {
      done = true;
      continue;
    }
    const int k = DealStep(left);
    SeatView* seat = seatView(static_cast<int>(view));
    if (view == 0) {
      const auto take = std::min<std::size_t>(static_cast<std::size_t>(k), dealQueue_.size());
      std::vector<std::uint8_t> chunk(dealQueue_.begin(), dealQueue_.begin() + static_cast<std::ptrdiff_t>(take));
      dealQueue_.erase(dealQueue_.begin(), dealQueue_.begin() + static_cast<std::ptrdiff_t>(take));
      seat->FirstSetHandCard(chunk);
    } else {
      seat->FirstSetHandCard(std::vector<std::uint8_t>(static_cast<std::size_t>(k), kTileBack));
    }
    dealLeft_[view] = left - k;
  }
  if (!done) {
    PlaySound(DealSound());
    return;
  }
  Unschedule(kDealTimer);
  ScheduleOnce(
      kClosedTimer, [this](float) { OnMyCardClosed(); }, kCloseStep);
}

void MahjongTable::OnMyCardClosed() {
  if (SeatView* local = seatView(0)) {
    local->CloseCard();
  }
  ScheduleOnce(
      kOpenedTimer, [this](float) { OnMyCardOpend(); }, kCloseStep);
}

void MahjongTable::OnMyCardOpend() {
  if (SeatView* local = seatView(0)) {
    local->ResetHandCardPos(false);
    local->OpenCard();
  }
  ScheduleOnce(
      kDoneTimer, [this](float) { OnDealDone(); }, kCloseStep);
}

}  // namespace MJ
