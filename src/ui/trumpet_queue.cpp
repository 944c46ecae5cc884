/*
 * Collects three kinds of lobby notices in one list of at most kMaxItems, oldest in front. Each
 * handler fills a TRUMPET_DATA, stamps the time and hands it to pushNew, which trims the list.
 * Records leave from the front through popItem.
 */
#include "ui/trumpet_queue.h"

#include "engine/system/clock.h"
#include "services/listen.h"

namespace ui {

Tavik::DynamicObjectT<TrumpetQueue> __TrumpetQueue;  // NOLINT(bugprone-reserved-identifier)

// The handlers capture this, so the queue must stay alive at the same address for as long as they
// are registered.
TrumpetQueue::TrumpetQueue() {
  // No weak host: the queue outlives every scene.
  services::Listen<plovex::MSG_LOBBY_TRUMPET_NOTIFY>(
      nullptr, [this](plovex::MSG_LOBBY_TRUMPET_NOTIFY& notice) { onTrumpetNotify(notice); });
  services::Listen<plovex::MSG_LOBBY_ANNOUNCE_NOTIFY>(
      nullptr, [this](plovex::MSG_LOBBY_ANNOUNCE_NOTIFY& notice) { onAnnounceNotify(notice); });
  services::Listen<plovex::MSG_LOBBY_ANNOUNCE_NOTIFY2>(
      nullptr, [this](plovex::MSG_LOBBY_ANNOUNCE_NOTIFY2& notice) { onAnnounceNotify2(notice); });
}

void TrumpetQueue::pushNew(TRUMPET_DATA item) {
  // The new item is added before the trimming and can itself be dropped: a trumpet that meets ten
  // plain announcements is erased at once, while an eleventh plain one pushes out the oldest.
  items_.push_back(std::move(item));
  // Plain announcements are kept longest: the first pass drops only the other kinds, oldest first.
  for (auto it = items_.begin(); items_.size() > kMaxItems && it != items_.end();) {
    if (it->kind != TRUMPET_DATA::kAnnounce) {
      it = items_.erase(it);
    } else {
      ++it;
    }
  }
  while (items_.size() > kMaxItems) {
    items_.pop_front();
  }
}

bool TrumpetQueue::popItem(TRUMPET_DATA& item) {
  if (items_.empty()) {
    // The caller's item is left untouched.
    return false;
  }
  item = std::move(items_.front());
  items_.pop_front();
  return true;
}

void TrumpetQueue::onTrumpetNotify(const plovex::MSG_LOBBY_TRUMPET_NOTIFY& notice) {
  TRUMPET_DATA item;
  item.kind = TRUMPET_DATA::kTrumpet;
  // An id above 2147483647 comes out negative: 4294967295 becomes -1.
  item.senderId = static_cast<int>(static_cast<unsigned int>(notice.senderId));
  item.extra = notice.extra;
  item.sender = notice.senderName.str();
  item.content = notice.text.str();
  item.timeReceived = engine::Clock::NowSeconds();
  pushNew(std::move(item));
}

void TrumpetQueue::onAnnounceNotify(const plovex::MSG_LOBBY_ANNOUNCE_NOTIFY& notice) {
  TRUMPET_DATA item;
  item.kind = TRUMPET_DATA::kAnnounce;
  item.content = notice.text.str();
  item.timeReceived = engine::Clock::NowSeconds();
  pushNew(std::move(item));
}

void TrumpetQueue::onAnnounceNotify2(const plovex::MSG_LOBBY_ANNOUNCE_NOTIFY2& notice) {
  TRUMPET_DATA item;
  item.kind = TRUMPET_DATA::kRichAnnounce;
  item.content = notice.markup.str();
  item.timeReceived = engine::Clock::NowSeconds();
  pushNew(std::move(item));
}

}  // namespace ui
