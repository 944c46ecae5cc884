// Work handed to the main thread from any other thread: host callbacks, finished HTTP requests.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainQueue {
 public:
  static MainQueue& instance();

  // Any thread: runs the task on the main thread at the start of the next frame.
  void Post(std::function<void()> task);
  // Main thread, once a frame (the director calls it): runs every task posted before the call, oldest first.
  // Tasks posted while these run wait for the next call.
  void RunPending();

 private:
  std::mutex lock_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
