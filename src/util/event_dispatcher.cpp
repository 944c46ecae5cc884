#include "util/event_dispatcher.h"

#include <algorithm>
#include <utility>

#include "util/listener_id.h"

namespace Tavik {

// Takes a dispatch's frame off the stack however the dispatch ends, unless the dispatcher is gone.
class EventDispatcher::FrameGuard {
 public:
  FrameGuard(EventDispatcher& dispatcher, Frame& frame) : dispatcher_(dispatcher), frame_(frame) {
    dispatcher_.frames_.push_back(&frame_);
  }
  ~FrameGuard() {
    if (!frame_.destroyed) {
      dispatcher_.frames_.pop_back();
    }
  }
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;

 private:
  EventDispatcher& dispatcher_;
  Frame& frame_;
};

void EventDispatcher::WeakHost::Unlink() {
  if (block_) {
    block_->alive = false;
    block_.reset();
  }
}

EventDispatcher::~EventDispatcher() {
  for (Frame* frame : frames_) {
    frame->destroyed = true;
  }
}

void EventDispatcher::DropUnlinked() {
  std::vector<int> unlinked;
  for (const auto& [id, entry] : listeners_) {
    if (entry.item->host && !entry.item->host->alive) {
      unlinked.push_back(id);
    }
  }
  for (const int id : unlinked) {
    RemoveListener(id);
  }
}

std::size_t EventDispatcher::LiveListenerCount() const {
  std::size_t live = 0;
  for (const auto& [id, entry] : listeners_) {
    if (!entry.item->host || entry.item->host->alive) {
      ++live;
    }
  }
  return live;
}

int EventDispatcher::AddListener(int event, Listener fn, WeakHost* host, int priority) {
  if (listeners_.size() >= dropAt_) {
    DropUnlinked();
    dropAt_ = std::max(kFirstDropAt, 2 * listeners_.size());
  }
  last_listener_id_ = next_listener_id(last_listener_id_, [this](int id) { return listeners_.contains(id); });
  Item item{last_listener_id_, priority, std::make_shared<const Listener>(std::move(fn)), nullptr};
  if (host != nullptr) {
    if (!host->block_) {
      host->block_ = std::make_shared<WeakHost::Block>();
    }
    item.host = host->block_;
  }

  // After every listener of greater or equal priority. Most listeners have priority 0 or below and go at or near
  // the back, so those are placed walking from the back.
  List& list = events_[event];
  List::iterator place;
  if (priority > 0) {
    place = std::find_if(list.begin(), list.end(), [priority](const Item& other) { return other.priority < priority; });
  } else {
    auto behind =
        std::find_if(list.rbegin(), list.rend(), [priority](const Item& other) { return other.priority >= priority; });
    place = behind.base();
  }
  const auto inserted = list.insert(place, std::move(item));
  listeners_.emplace(inserted->id, Entry{&list, inserted});
  return inserted->id;
}

int EventDispatcher::AddListener(int event, Listener fn, int priority) {
  return AddListener(event, std::move(fn), nullptr, priority);
}

bool EventDispatcher::RemoveListener(int listener_id) {
  const auto found = listeners_.find(listener_id);
  if (found == listeners_.end()) {
    return false;
  }
  const Entry entry = found->second;
  for (Frame* frame : frames_) {
    if (!frame->ended && frame->list == entry.list && frame->next == entry.item) {
      ++frame->next;
    }
  }
  listeners_.erase(found);
  entry.list->erase(entry.item);
  return true;
}

void EventDispatcher::DispatchEvent(int event, long long a, long long b) {
  const auto found = events_.find(event);
  if (found == events_.end()) {
    return;
  }
  Frame frame{&found->second, found->second.begin()};
  const FrameGuard guard(*this, frame);
  while (!frame.ended && frame.next != frame.list->end()) {
    // Step past the listener first, so that whatever its call removes or adds, the walk goes on correctly.
    const auto current = frame.next++;
    if (current->host && !current->host->alive) {
      RemoveListener(current->id);
      continue;
    }
    const std::shared_ptr<const Listener> fn = current->fn;
    (*fn)(event, current->id, a, b);
    if (frame.destroyed) {
      return;
    }
  }
}

void EventDispatcher::reset() {
  for (Frame* frame : frames_) {
    frame->ended = true;
  }
  listeners_.clear();
  events_.clear();
}

}  // namespace Tavik
