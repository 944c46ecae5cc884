#include "engine/system/host_callbacks.h"

#include <utility>

#include "engine/system/main_queue.h"

namespace engine {

HostCallbacks& HostCallbacks::instance() {
  static HostCallbacks callbacks;
  return callbacks;
}

HostCallbacks::HostCallbacks() : handlers_(std::make_shared<Handlers>()) {}

HostCallbacks::~HostCallbacks() = default;

void HostCallbacks::SetHandler(HostEvent event, Handler handler) {
  if (handler) {
    (*handlers_)[event] = std::move(handler);
  } else {
    handlers_->erase(event);
  }
}

void HostCallbacks::Raise(HostEvent event, HostEventData data) {
  // Only the main thread touches the handlers; this side just hands over a weak reference and the data.
  MainQueue::instance().Post([weak = std::weak_ptr<Handlers>(handlers_), event, data = std::move(data)] {
    const auto handlers = weak.lock();
    if (!handlers) {
      return;
    }
    const auto found = handlers->find(event);
    if (found == handlers->end()) {
      return;
    }
    // A copy, so that the handler may replace or remove itself while it runs.
    const Handler handler = found->second;
    handler(data);
  });
}

}  // namespace engine
