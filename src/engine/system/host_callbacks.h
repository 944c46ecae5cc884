// The host's callbacks, which may arrive on any thread, brought onto the main thread before they reach the client.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

enum class HostEvent {
  kLoginSucceeded,
  kShareSucceeded,
  kExit,
  kHeadFetched,
  kQrCodeFetched,
  kEnterBackground,
  kEnterForeground,
};

// What a callback carries: a fetched head gives its id and picture path, a QR code its picture path.
struct HostEventData {
  int headId = 0;
  std::string path;
};

class HostCallbacks {
 public:
  using Handler = std::function<void(const HostEventData&)>;

  static HostCallbacks& instance();

  HostCallbacks();
  ~HostCallbacks();
  HostCallbacks(const HostCallbacks&) = delete;
  HostCallbacks& operator=(const HostCallbacks&) = delete;

  // Main thread: the one handler of an event, replacing any earlier one; an empty handler removes it.
  void SetHandler(HostEvent event, Handler handler);

  // Any thread: the event's handler runs on the main thread at the next MainQueue::RunPending(), with this data.
  // The handler is the one set when it runs; with none, or once this object is gone, the event is dropped.
  void Raise(HostEvent event, HostEventData data = {});

 private:
  using Handlers = std::map<HostEvent, Handler>;
  std::shared_ptr<Handlers> handlers_;
};

}  // namespace engine
