/*
 * Records what the table and game notices change and raises bus events from them, so that
 * listeners can read the state back through the getters. Notices that carry no lasting state are
 * only passed on. Nothing arrives before init() has registered the handlers. The table welcome
 * settles the local seat, on which the screen views and the catch totals depend, and the game
 * welcome brings the cannon sizes. Handlers that write to a seat go through mutableSeat(), which
 * drops chair numbers out of range.
 */
#include "games/fish/view/my_data.h"

#include <algorithm>

#include "games/fish/view/my_event.h"
#include "services/listen.h"
#include "services/user_interface.h"
#include "util/clamp_to_int.h"
#include "util/singleton_object.h"

namespace Fish {

MyData& MyData::instance() {
  return Tavik::SingletonObjectT<MyData>::instance();
}

// The table id, fish kinds, catch totals and cannon sizes outlive this call. The id is needed by
// the next table welcome to recognise the same table, and that welcome resets the kinds and totals
// once it finds the local player.
void MyData::init() {
  stage_ = 1;
  previousStage_ = 1;
  seats_.fill(SeatRecord{});
  // A new visit knows no seat until its welcome: the seat of the last table would index records just cleared.
  localSeat_ = -1;
  seated_ = false;
  // Dropping the old listeners first keeps a second init() from handling each notice twice.
  host_.Unlink();
  services::Listen<plovex::MSG_TABLE_WELCOME_NOTIFY>(
      &host_, [this](plovex::MSG_TABLE_WELCOME_NOTIFY& m) { onTableWelcomeNotify(m); });
  services::Listen<plovex::MSG_TABLE_PLAYER_ENTER_NOTIFY>(
      &host_, [this](plovex::MSG_TABLE_PLAYER_ENTER_NOTIFY& m) { onPlayerEnterNotify(m.player.get()); });
  services::Listen<plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY>(
      &host_, [this](plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY& m) { onPlayerLeaveNotify(m); });
  services::Listen<MSG_FISH_NOTIFY_WELCOME>(&host_, [this](MSG_FISH_NOTIFY_WELCOME& m) { onWelcomNotify(m); });
  services::Listen<MSG_FISH_NOTIFY_STAGE_CHANGED>(&host_,
                                                  [this](MSG_FISH_NOTIFY_STAGE_CHANGED& m) { onChangeStageNotify(m); });
  services::Listen<MSG_FISH_ADJUST_PAO_NOTIFY>(&host_, [this](MSG_FISH_ADJUST_PAO_NOTIFY& m) { onAdjustPaoNotify(m); });
  services::Listen<MSG_FISH_NOTIFY_ADD_FISH>(&host_, [this](MSG_FISH_NOTIFY_ADD_FISH& m) { onAddFishNotify(m); });
  services::Listen<MSG_FISH_FIRE_NOTIFY>(&host_, [this](MSG_FISH_FIRE_NOTIFY& m) { onFireNotify(m); });
  services::Listen<MSG_FISH_CAPTURE_NOTIFY>(&host_, [this](MSG_FISH_CAPTURE_NOTIFY& m) { onCaptureNotify(m); });
  services::Listen<MSG_FISH_LOCK_NOTIFY>(&host_, [this](MSG_FISH_LOCK_NOTIFY& m) { onLockNotify(m); });
}

void MyData::clear() {
  cannonSizes_.clear();
  host_.Unlink();
}

int MyData::viewIdFromSeatId(int seat) const {
  if (!IsSeat(seat)) {
    return -1;
  }
  // With the local player in seat 2, seats 2, 3, 0 and 1 become views 0, 1, 2 and 3. For local
  // seats 0 and 1, or while the seat is unknown, the view equals the seat.
  return localSeat_ == 2 || localSeat_ == 3 ? (seat + 2) % kSeatCount : seat;
}

// Relies on the list being in ascending order, as it is stored in the order received. With sizes
// 1, 5 and 10, up from 5 gives 10, up from 10 wraps to 1, and down from 1 wraps to 10. A size not
// in the list works too: 7 goes up to 10 or down to 5.
int MyData::getNextPao(int size, bool up) const {
  if (cannonSizes_.empty()) {
    return size;
  }
  if (up) {
    const auto next = std::find_if(cannonSizes_.begin(), cannonSizes_.end(), [size](int s) { return s > size; });
    return next != cannonSizes_.end() ? *next : cannonSizes_.front();
  }
  const auto previous = std::find_if(cannonSizes_.rbegin(), cannonSizes_.rend(), [size](int s) { return s < size; });
  return previous != cannonSizes_.rend() ? *previous : cannonSizes_.back();
}

void MyData::setFishKinds(const MSG_FISH_KIND_LIST_REPLY& reply) {
  fishKinds_.clear();
  fishKinds_.reserve(reply.kinds.size());
  for (const auto& item : reply.kinds) {
    fishKinds_.emplace_back(item.kind, item.value);
  }
}

void MyData::onPlayerGoldChanged(int seat, int value) {
  SeatRecord* record = mutableSeat(seat);
  if (record == nullptr) {
    return;
  }
  record->gold = value;
  RaiseEvent(kEventPlayerGold, seat, value);
}

void MyData::onTableWelcomeNotify(const plovex::MSG_TABLE_WELCOME_NOTIFY& welcome) {
  const unsigned localUser = IUser::shareLocalUser()->getId();
  // The local seat is looked for before any event is raised, since listeners that ask for a seat's
  // view during those events need it.
  for (const auto& [userId, player] : welcome.players) {
    if (player.userId == localUser && IsSeat(player.chair)) {
      seated_ = true;
      localSeat_ = player.chair;
      capturedGold_ = 0;
      fishKinds_.clear();
      statistics_.clear();
    }
  }
  // Compared before tableId_ is overwritten; afterwards the two would always be equal.
  const bool sameTable = welcome.tableId == tableId_;
  tableId_ = welcome.tableId;
  RaiseEvent(kEventEnterTable, sameTable ? 1 : 0);
  for (const auto& [userId, player] : welcome.players) {
    onPlayerEnterNotify(player);
  }
}

void MyData::onPlayerEnterNotify(const plovex::QVM_TABLE_PLAYER& player) {
  SeatRecord* record = mutableSeat(player.chair);
  if (record == nullptr) {
    return;
  }
  record->userId = player.userId;
  record->nickname = player.nickname.str();
  record->gold = player.gold;
  record->vip = player.vipLevel;
  // The first size is a starting value, or 1 while the list is empty; the game welcome or an
  // adjust notice replaces it.
  record->cannonSize = firstCannonSize();
  RaiseEvent(kEventPlayerEnter, player.chair);
}

void MyData::onPlayerLeaveNotify(const plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY& notice) {
  SeatRecord* record = mutableSeat(notice.chair);
  if (record == nullptr) {
    return;
  }
  // Only the user id marks the seat as empty. Nickname, gold and cannon size keep their old values
  // until the next player enters.
  record->userId = 0;
  RaiseEvent(kEventPlayerLeave, notice.chair);
  if (notice.userId == IUser::shareLocalUser()->getId()) {
    // Raised while isSeated() is still true. localSeat_ keeps its number after the player has
    // left.
    RaiseEvent(kEventLocalLeft);
    seated_ = false;
  }
}

void MyData::onWelcomNotify(const MSG_FISH_NOTIFY_WELCOME& welcome) {
  previousStage_ = stage_;
  stage_ = welcome.stage;
  cannonSizes_.clear();
  cannonSizes_.reserve(welcome.sizes.size());
  for (const auto& size : welcome.sizes) {
    cannonSizes_.push_back(size);
  }
  // The new size list must be in place before this loop, which gives every seat its first size;
  // seats named in the welcome then get their own.
  for (SeatRecord& record : seats_) {
    record.cannonSize = firstCannonSize();
  }
  for (const auto& [seatNumber, item] : welcome.seats) {
    const int seatId = seatNumber;
    SeatRecord* record = mutableSeat(seatId);
    if (record == nullptr) {
      continue;
    }
    record->cannonSize = item.size;
    RaiseEvent(kEventAdjustPaoNotify, seatId, 0);
    // A seat without a locked fish raises no lock event here, so this welcome does not release a
    // lock already shown.
    if (item.fishId != 0) {
      RaiseEvent(kEventLockNotify, seatId, item.fishId);
    }
  }
  // Raised even when the stage is the same. After init() a welcome for stage 3 carries 3 and 1,
  // and a repeat of it carries 3 and 3.
  RaiseEvent(kEventStageChanged, stage_, previousStage_);
}

void MyData::onChangeStageNotify(const MSG_FISH_NOTIFY_STAGE_CHANGED& notice) {
  previousStage_ = stage_;
  stage_ = notice.stage;
  RaiseEvent(kEventStageChanged, stage_, previousStage_);
}

void MyData::onAdjustPaoNotify(const MSG_FISH_ADJUST_PAO_NOTIFY& notice) {
  SeatRecord* record = mutableSeat(notice.seat);
  if (record == nullptr) {
    return;
  }
  record->cannonSize = notice.size;
  RaiseEvent(kEventAdjustPaoNotify, notice.seat, 1);
}

void MyData::onAddFishNotify(const MSG_FISH_NOTIFY_ADD_FISH& notice) {
  RaiseRecord(kEventAddFish, notice);
}

void MyData::onFireNotify(const MSG_FISH_FIRE_NOTIFY& notice) {
  if (IsSeat(notice.seat)) {
    RaiseRecord(kEventFireNotify, notice);
  }
}

void MyData::onCaptureNotify(const MSG_FISH_CAPTURE_NOTIFY& notice) {
  // Goes out for every seat and before the totals are updated, so a listener reading them during
  // this event does not yet see this catch.
  RaiseRecord(kEventCaptureNotify, notice);
  // The test for a negative seat keeps a notice with seat -1 from matching a local seat that is
  // still unknown.
  if (localSeat_ < 0 || notice.seat != localSeat_) {
    return;
  }
  // The sum is made in long long and held to the int range, so a large total stops at the limit
  // instead of overflowing.
  capturedGold_ = Tavik::ClampToInt(static_cast<long long>(capturedGold_) + notice.gold);
  for (const auto& item : notice.fish) {
    ++statistics_[item.kind];
  }
}

void MyData::onLockNotify(const MSG_FISH_LOCK_NOTIFY& notice) {
  if (IsSeat(notice.seat)) {
    RaiseEvent(kEventLockNotify, notice.seat, notice.fishId);
  }
}

const SeatRecord* MyData::seat(int seat) const {
  return IsSeat(seat) ? &seats_[static_cast<std::size_t>(seat)] : nullptr;
}

SeatRecord* MyData::mutableSeat(int seat) {
  return IsSeat(seat) ? &seats_[static_cast<std::size_t>(seat)] : nullptr;
}

int MyData::firstCannonSize() const {
  return cannonSizes_.empty() ? 1 : cannonSizes_.front();
}

}  // namespace Fish
