/*
 * Keeps one process-wide handler behind a mutex, so that it can be set and fetched from different
 * threads.
 */
#include "host/jni/surface_created_handler.h"

#include <mutex>

namespace host::jni {
namespace {

struct SharedHandler {
  std::mutex lock;
  SurfaceCreatedHandler handler;
};

SharedHandler& Shared() {
  static SharedHandler shared;
  return shared;
}

}  // namespace

void SetSurfaceCreatedHandler(SurfaceCreatedHandler handler) {
  SharedHandler& shared = Shared();
  const std::lock_guard guard(shared.lock);
  shared.handler = std::move(handler);
}

SurfaceCreatedHandler GetSurfaceCreatedHandler() {
  SharedHandler& shared = Shared();
  const std::lock_guard guard(shared.lock);
  // Returns a copy made under the lock; the caller runs it unlocked, so a handler may itself set
  // another.
  return shared.handler;
}

}  // namespace host::jni
