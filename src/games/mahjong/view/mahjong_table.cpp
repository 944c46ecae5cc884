/*
 * Drives the seat events, chat bubbles and the deal that mahjong tables share. Events for a view
 * without a seat are ignored. The deal is a chain of named timers: StartDeal fills the queue and
 * the per-seat counts, the repeating step hands out tiles until a seat has run out, and three
 * single steps then close the local hand, open it again and call OnDealDone. StopDeal can cut the
 * chain at any link.
 */
#include "games/mahjong/view/mahjong_table.h"

#include <algorithm>

#include "games/common/screen.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/rules/tile.h"
#include "table/table_environment.h"
#include "ui/phrase.h"
#include "ui/phrase_chat_dlg.h"
#include "ui/text_chat_bubble.h"
#include "ui/voice_chat_bubble.h"

namespace MJ {

namespace {

constexpr int kChatZ = 1000;
// Each link of the deal has its own key, so dealing and StopDeal must both name all four; a link
// left out would go unreported or run on after a stop.
constexpr char kDealTimer[] = "mahjong.deal";
constexpr char kClosedTimer[] = "mahjong.closed";
constexpr char kOpenedTimer[] = "mahjong.opened";
constexpr char kDoneTimer[] = "mahjong.dealt";

// A chat bubble at the screen scale, its anchor at its place.
void PlaceBubble(engine::Node* table, engine::Node* bubble, engine::Vec2 anchor, engine::Vec2 at) {
  bubble->SetScale(games::S());
  bubble->SetAnchorPoint(anchor);
  bubble->SetPosition(at);
  table->AddChild(bubble);
}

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

// The family's clearing runs first, while the seats still have their players; then the players go
// and the deal's timers and queues are dropped.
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

void MahjongTable::ShowPhraseBubble(int arrowKind, const char* text, engine::Vec2 anchor, engine::Vec2 at) {
  auto bubble = ui::CTextChatBubble::create(ui::TablePhraseBubble(arrowKind), text != nullptr ? text : "");
  if (bubble) {
    PlaceBubble(this, bubble.get(), anchor, at);
  }
}

void MahjongTable::ShowVoiceBubble(int side, unsigned durationMs, engine::Vec2 anchor, engine::Vec2 at) {
  ui::VoiceChatBubbleData data;
  data.side = side;
  // Milliseconds become seconds with the fraction kept: 2500 gives 2.5.
  data.duration = static_cast<float>(durationMs) / 1000;
  // A message under a second makes no bubble, and then nothing shows.
  auto bubble = ui::CVoiceChatBubble::create(data);
  if (bubble) {
    PlaceBubble(this, bubble.get(), anchor, at);
  }
}

void MahjongTable::ShowPhraseDialog(std::span<const char* const> phrases) {
  if (auto dialog = ui::CPhraseChatDlg::create(ui::NumberedPhrases(phrases))) {
    AddChild(dialog, kChatZ);
  }
}

bool MahjongTable::dealing() const {
  return IsScheduled(kDealTimer) || IsScheduled(kClosedTimer) || IsScheduled(kOpenedTimer) || IsScheduled(kDoneTimer);
}

bool MahjongTable::dealLaying() const {
  return IsScheduled(kDealTimer);
}

void MahjongTable::StartDeal(const std::vector<std::uint8_t>& hand, int otherTiles) {
  dealQueue_ = hand;
  dealLeft_.clear();
  // Counting stops at the first view without a seat, so views must be filled from 0 without gaps.
  // With three seats, a hand of 14 and 13 for the others, the counts are 14, 13, 13.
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

// One step of the deal. The deal ends on the step that finds a seat with nothing left, not on the
// one that gave it its last tile. Other seats still get their tiles in that final step but none
// after it, so the counts have to run out within one step of each other.
void MahjongTable::OnSendHandCardTimer(float) {
  bool done = false;
  for (std::size_t view = 0; view < dealLeft_.size(); ++view) {
    const int left = dealLeft_[view];
    if (left < 1) {
      done = true;
      continue;
    }
    const int k = DealStep(left);
    // Not checked for null: dealLeft_ has entries only for views where StartDeal found a seat.
    SeatView* seat = seatView(static_cast<int>(view));
    if (view == 0) {
      // The queue and the count for view 0 start equal and shrink together; the limit keeps the
      // iterators inside the queue should the step ask for more.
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
    // The step's sound belongs to the steps before the last; the final one is silent.
    PlaySound(DealSound());
    return;
  }
  Unschedule(kDealTimer);
  OnDealLaid();
  // The three closing steps take 0.3 s each, so OnDealDone comes about 0.9 s after this point.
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
    // The tiles are put in place while still face down, so the player sees the hand only in its
    // final order.
    local->ResetHandCardPos(false);
    local->OpenCard();
  }
  ScheduleOnce(
      kDoneTimer, [this](float) { OnDealDone(); }, kCloseStep);
}

}  // namespace MJ
