#include "util/clock.h"

#include <sys/time.h>

#include <mutex>
#include <utility>

namespace Tavik {

namespace {

std::mutex& source_mutex() {
  static std::mutex mutex;
  return mutex;
}

TimeSource& current_source() {
  static TimeSource source;
  return source;
}

long long system_milliseconds() {
  timeval now{};
  gettimeofday(&now, nullptr);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

}  // namespace

long long time_milliseconds() {
  std::lock_guard lock(source_mutex());
  const TimeSource& source = current_source();
  return source ? source() : system_milliseconds();
}

TimeSource set_time_source(TimeSource source) {
  std::lock_guard lock(source_mutex());
  return std::exchange(current_source(), std::move(source));
}

}  // namespace Tavik
