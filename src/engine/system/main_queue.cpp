/*
 * Collects tasks from all threads under a lock and runs them in batches.
 */
#include "engine/system/main_queue.h"

#include <utility>

namespace engine {

MainQueue& MainQueue::instance() {
  static MainQueue queue;
  return queue;
}

void MainQueue::Post(std::function<void()> task) {
  const std::lock_guard guard(lock_);
  pending_.push_back(std::move(task));
}

void MainQueue::RunPending() {
  std::vector<std::function<void()>> tasks;
  {
    const std::lock_guard guard(lock_);
    // Taken out whole, so tasks run unlocked and may call Post.
    tasks.swap(pending_);
  }
  for (auto& task : tasks) {
    task();
  }
}

}  // namespace engine
