/*
 * Keeps the current sink in one mutex-guarded slot; the getter returns a shared_ptr copy, so
 * callers use the sink after the lock is released.
 */
#include "host/jni/host_callback_sink.h"

#include <mutex>

namespace host::jni {
namespace {

struct SharedSink {
  std::mutex lock;
  std::shared_ptr<IHostCallbackSink> sink;
};

SharedSink& Shared() {
  static SharedSink shared;
  return shared;
}

}  // namespace

void SetHostCallbackSink(std::shared_ptr<IHostCallbackSink> sink) {
  SharedSink& shared = Shared();
  const std::lock_guard guard(shared.lock);
  // The replaced sink may be destroyed here, under the lock, so its destructor must not call these
  // functions.
  shared.sink = std::move(sink);
}

std::shared_ptr<IHostCallbackSink> GetHostCallbackSink() {
  SharedSink& shared = Shared();
  const std::lock_guard guard(shared.lock);
  return shared.sink;
}

}  // namespace host::jni
