/*
 * Draws numbers from lrand48, or from a replacement function while one is set.
 */
#include "engine/system/random.h"

#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

std::function<long()>& Replacement() {
  static std::function<long()> next;
  return next;
}

}  // namespace

long Random::Next() {
  std::function<long()> next;
  {
    const std::lock_guard guard(Lock());
    if (!Replacement()) {
      // Under the lock, because lrand48 and srand48 share one hidden state.
      return lrand48();
    }
    // A copy, called after the lock is released, so that it may call Replace or Restore itself.
    next = Replacement();
  }
  return next();
}

void Random::Seed(long seed) {
  const std::lock_guard guard(Lock());
  srand48(seed);
}

void Random::Replace(std::function<long()> next) {
  const std::lock_guard guard(Lock());
  Replacement() = std::move(next);
}

void Random::Restore() {
  const std::lock_guard guard(Lock());
  Replacement() = nullptr;
}

}  // namespace engine
