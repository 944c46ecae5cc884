// The fishing table's shared state: the four seats, cannon sizes, stage, the local player's seat and catch
// statistics, kept from the table and game notices and passed on to the table's parts as events on the bus.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "games/fish/messages.h"
#include "protocol/table.h"
#include "util/event_dispatcher.h"

namespace Fish {

// One seat as the seat panels and cannons show it.
struct SeatRecord {
  unsigned userId = 0;  // 0 while the seat is empty
  std::string nickname;
  int cannonSize = 0;
  int gold = 0;  // the value the seat's panel shows
  int vip = 0;
};

class MyData {
 public:
  static MyData& instance();

  // Back to stage 1 with every seat empty and the local seat unknown, then listens to the table and game notices.
  void init();
  // Empties the cannon-size list and drops the notice listeners; kinds, statistics and seats stay.
  void clear();

  // The screen view of a seat: the local player always sits in the lower row (views 0 and 1). -1 for a number that
  // is no seat.
  int viewIdFromSeatId(int seat) const;
  // The next cannon size up or down the list, wrapping round; the size itself when the list is empty.
  int getNextPao(int size, bool up) const;
  void setFishKinds(const MSG_FISH_KIND_LIST_REPLY& reply);
  // The table's gold update: stores the value and tells the seat panels. A number that is no seat is ignored.
  void onPlayerGoldChanged(int seat, int value);

  // The notice handlers, public so that a test can play the server.
  void onTableWelcomeNotify(const plovex::MSG_TABLE_WELCOME_NOTIFY& welcome);
  void onPlayerEnterNotify(const plovex::QVM_TABLE_PLAYER& player);
  void onPlayerLeaveNotify(const plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY& notice);
  void onWelcomNotify(const MSG_FISH_NOTIFY_WELCOME& welcome);
  void onChangeStageNotify(const MSG_FISH_NOTIFY_STAGE_CHANGED& notice);
  void onAdjustPaoNotify(const MSG_FISH_ADJUST_PAO_NOTIFY& notice);
  void onAddFishNotify(const MSG_FISH_NOTIFY_ADD_FISH& notice);
  void onFireNotify(const MSG_FISH_FIRE_NOTIFY& notice);
  void onCaptureNotify(const MSG_FISH_CAPTURE_NOTIFY& notice);
  void onLockNotify(const MSG_FISH_LOCK_NOTIFY& notice);

  // The seat's record, or null for a number that is no seat.
  const SeatRecord* seat(int seat) const;
  // -1 until the local player has been seated.
  int localSeat() const { return localSeat_; }
  bool isSeated() const { return seated_; }
  // The local seat's record, or null while the local seat is unknown.
  const SeatRecord* localRecord() const { return seat(localSeat_); }
  int stage() const { return stage_; }
  int previousStage() const { return previousStage_; }
  int tableId() const { return tableId_; }
  const std::vector<int>& cannonSizes() const { return cannonSizes_; }
  // {kind, number shown} in the order of the kind-list reply.
  const std::vector<std::pair<int, int>>& fishKinds() const { return fishKinds_; }
  bool hasFishKinds() const { return !fishKinds_.empty(); }
  // Fish caught by the local player, by kind, and the gold those catches gained.
  const std::map<int, int>& statistics() const { return statistics_; }
  int capturedGold() const { return capturedGold_; }

 private:
  SeatRecord* mutableSeat(int seat);
  int firstCannonSize() const;

  Tavik::EventDispatcher::WeakHost host_;
  std::array<SeatRecord, kSeatCount> seats_{};
  std::vector<int> cannonSizes_;
  std::vector<std::pair<int, int>> fishKinds_;
  std::map<int, int> statistics_;
  int capturedGold_ = 0;
  int tableId_ = 0;
  bool seated_ = false;
  int localSeat_ = -1;
  int stage_ = 1;
  int previousStage_ = 1;
};

}  // namespace Fish
