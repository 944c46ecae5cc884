/*
 * Keeps the seats in step with who sits, stands up and buys chips. The message handlers first
 * change userIds_ and localSeat_ and then call the view methods, which read those members to
 * decide what each seat shows; that order must be kept. The seats are also rotated so that the
 * local player gets view 0.
 */
#include "games/holdem/view/holdem_game.h"

#include <algorithm>
#include <string>

#include "services/user_interface.h"
#include "util/clamp_to_int.h"

namespace Holdem {

void CHoldemGame::InitPlayer(int seat) {
  CHoldemPlayer* view = players_[seat].get();
  view->SetVisible(true);
  // A seat already showing this user is left alone, which keeps its labels, cards and bet chips.
  if (view->GetUserId() == userIds_[seat]) {
    return;
  }
  if (CTablePlayer* player = GetTablePlayerById(userIds_[seat])) {
    view->OnUserEnter(player);
  } else {
    // The seat's new player is not known to the table yet: the one who sat there before must not stay drawn. The
    // face follows when the table learns of the player.
    view->OnUserLeave();
  }
}

void CHoldemGame::OnEventUserEnter(ITablePlayer* player, bool, bool, bool, bool) {
  if (player == nullptr) {
    return;
  }
  const int seat = GetSeatIdByUserId(static_cast<std::uint32_t>(player->GetUserId()));
  if (seat >= 0) {
    InitPlayer(seat);
  }
}

void CHoldemGame::OnUserSitDown(int seat, bool show) {
  if (show) {
    InitPlayer(seat);
  }
  if (!IsLocalPlayer(userIds_[seat])) {
    return;
  }
  // Once the local player sits, the empty seats are hidden, as they can no longer be chosen.
  for (int s = 0; s < kSeats; ++s) {
    if (userIds_[s] == 0) {
      players_[s]->SetVisible(false);
    }
  }
  ReplacePlayerPos();
  ShowButton(true, -1);
}

void CHoldemGame::ReplacePlayerPos() {
  const int local = IsSeat(localSeat_) ? localSeat_ : 0;
  for (int seat = 0; seat < kSeats; ++seat) {
    // With the local player in seat 3, seat 3 gets view 0, seat 4 view 1 and seat 2 the last view.
    // Adding kSeats keeps the left side of the remainder from going negative. Without a local
    // seat, view and seat are equal.
    players_[seat]->SetViewId((seat + kSeats - local) % kSeats);
  }
}

void CHoldemGame::OnUserStandUp(int seat, std::uint32_t userId) {
  players_[seat]->OnUserLeave();
  players_[seat]->SetVisible(false);
  if (IsLocalPlayer(userId)) {
    for (auto& view : players_) {
      view->SetVisible(true);
    }
    ShowButton(true, -1);
  } else if (!IsSeat(localSeat_)) {
    players_[seat]->SetVisible(true);
  }
}

void CHoldemGame::UpdateBlindLabel() {
  blindLabel_->SetString("盲注：" + std::to_string(smallBlind_) + "/" + std::to_string(bigBlind_));
}

void CHoldemGame::onMsgSitOnSeatResponse(const SitResponse& msg) {
  if (msg.result == 0) {
    userIds_[msg.seat] = msg.userId;
    if (IsLocalPlayer(msg.userId)) {
      localSeat_ = msg.seat;
    }
    OnUserSitDown(msg.seat, true);
  } else if (msg.result == 1) {
    requestAutoSit();
  }
}

void CHoldemGame::onMsgChipPurchaseAsk() {
  // Asks for the middle of the allowed range, 600 for limits of 200 and 1000, but not for more
  // than the user's gold. The difference is taken in long long to avoid overflow.
  int amount = Tavik::ClampToInt(minimumTakeIn_ + (static_cast<long long>(maximumTakeIn_) - minimumTakeIn_) / 2);
  amount = std::min(amount, IUser::shareLocalUser()->getGold());
  Send(BuyChipsRequest{amount, kBuyAutomatic}.Write());
}

void CHoldemGame::onMsgChipPurchaseResponse(const PurchaseResponse& msg) {
  if (msg.result != 0) {
    return;
  }
  chips_[msg.seat] = msg.chips;
  players_[msg.seat]->UpdateGold(msg.chips);
}

void CHoldemGame::onMsgStandUpResponse(const StandNotice& msg) {
  if (msg.result == StandNotice::kIgnore) {
    return;
  }
  // The id is taken before the seat is cleared, since OnUserStandUp needs it to tell whether the
  // local player left. The message's own id serves when the seat is already empty.
  const std::uint32_t userId = userIds_[msg.seat] != 0 ? userIds_[msg.seat] : msg.userId;
  userIds_[msg.seat] = 0;
  inHand_[msg.seat] = 0;
  if (IsLocalPlayer(userId)) {
    localSeat_ = kNoSeat;
  }
  OnUserStandUp(msg.seat, userId);
}

}  // namespace Holdem
