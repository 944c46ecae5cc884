// The one process-wide queue of broadcasts (player trumpets and announcements) that every marquee strip shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

#include "protocol/lobby.h"
#include "util/dynamic_object.h"

namespace ui {

// One queued broadcast.
struct TRUMPET_DATA {
  enum Kind : int { kTrumpet = 1, kAnnounce = 2, kRichAnnounce = 3 };

  int kind = 0;
  // The trumpet notice's fields 1 and 4; 0 for announcements.
  int senderId = 0;
  int extra = 0;
  std::string sender;
  // The text, or the markup of a rich announcement.
  std::string content;
  // Seconds since 1970 when the notice arrived.
  std::int64_t timeReceived = 0;
};

class TrumpetQueue {
 public:
  static constexpr std::size_t kMaxItems = 10;

  // Listens to the three broadcast notices for the rest of the process.
  TrumpetQueue();
  TrumpetQueue(const TrumpetQueue&) = delete;
  TrumpetQueue& operator=(const TrumpetQueue&) = delete;

  // Appends; over the limit, the oldest trumpets and rich announcements go first and plain announcements last.
  void pushNew(TRUMPET_DATA item);
  // Moves the oldest item out; false when empty.
  bool popItem(TRUMPET_DATA& item);
  bool empty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }

  void onTrumpetNotify(const plovex::MSG_LOBBY_TRUMPET_NOTIFY& notice);
  void onAnnounceNotify(const plovex::MSG_LOBBY_ANNOUNCE_NOTIFY& notice);
  void onAnnounceNotify2(const plovex::MSG_LOBBY_ANNOUNCE_NOTIFY2& notice);

 private:
  std::list<TRUMPET_DATA> items_;
};

// Made on the first CheckExists(), by the first strip; lives until the process ends.
extern Tavik::DynamicObjectT<TrumpetQueue> __TrumpetQueue;  // NOLINT(bugprone-reserved-identifier)

}  // namespace ui
