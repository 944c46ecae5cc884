// Delivers integer-keyed events to listeners in priority order; re-entrant, single-threaded.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace Tavik {

class EventDispatcher {
 public:
  // Called with the event id, the listener's id and the dispatch's two arguments.
  using Listener = std::function<void(int event, int listener_id, long long a, long long b)>;

  // An owner's token: listeners registered with it are never called once it is unlinked. The owner embeds one and
  // unlinks it when it goes away; destroying the host unlinks it too. It can be used again after Unlink.
  class WeakHost {
   public:
    WeakHost() = default;
    ~WeakHost() { Unlink(); }
    WeakHost(const WeakHost&) = delete;
    WeakHost& operator=(const WeakHost&) = delete;

    void Unlink();

   private:
    friend class EventDispatcher;
    struct Block {
      bool alive = true;
    };
    std::shared_ptr<Block> block_;
  };

  EventDispatcher() = default;
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Registers fn for the event and returns its id (positive). Listeners run in descending priority, equal priorities
  // in the order they were added. With a host, the listener lives only while the host is linked.
  int AddListener(int event, Listener fn, WeakHost* host, int priority);
  int AddListener(int event, Listener fn, int priority);

  // False when no listener has that id.
  bool RemoveListener(int listener_id);

  // Calls every live listener of the event in order. Listeners may add and remove listeners, unlink hosts, dispatch
  // again or destroy the dispatcher; a running listener is kept alive until its call returns.
  void DispatchEvent(int event, long long a, long long b);

  // Removes every listener and event; dispatches in progress call nobody further.
  void reset();

  // Listeners held, those of unlinked hosts that have not been dropped yet included.
  std::size_t ListenerCount() const { return listeners_.size(); }
  // Listeners that can still be called: those of linked hosts and those without a host.
  std::size_t LiveListenerCount() const;

 private:
  struct Item {
    int id;
    int priority;
    // Shared so that a listener removed while it runs outlives its own call.
    std::shared_ptr<const Listener> fn;
    std::shared_ptr<const WeakHost::Block> host;
  };
  using List = std::list<Item>;

  struct Entry {
    List* list;
    List::iterator item;
  };

  // One dispatch in progress, living on its caller's stack.
  struct Frame {
    List* list;
    List::iterator next;
    bool ended = false;
    bool destroyed = false;
  };
  class FrameGuard;

  // Drops the listeners of unlinked hosts; a dispatch drops only those of its own event, and an event that never
  // comes again would keep its dead listeners for ever.
  void DropUnlinked();

  int last_listener_id_ = 0;
  // The listener count at which AddListener next drops the unlinked ones: twice the count left by the last drop, so
  // that the drops cost a constant share of the additions.
  std::size_t dropAt_ = kFirstDropAt;
  static constexpr std::size_t kFirstDropAt = 64;
  std::map<int, Entry> listeners_;
  std::map<int, List> events_;
  // Innermost last; kept at its largest size so that dispatching does not allocate.
  std::vector<Frame*> frames_;
};

}  // namespace Tavik
