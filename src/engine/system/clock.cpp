/*
 * Reads the system clock and the machine's time zone unless a replacement is set, in which case
 * the time comes from its function and local time from its fixed offset. Each read takes a copy of
 * the replacement under the lock and works on that.
 */
#include "engine/system/clock.h"

#include <chrono>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct StandIn {
  std::function<int64_t()> now;
  int32_t utcOffset = 0;
};

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

std::optional<StandIn>& Replacement() {
  static std::optional<StandIn> standIn;
  return standIn;
}

// A copy, so that the replacement's function runs with the lock released.
std::optional<StandIn> CurrentReplacement() {
  const std::lock_guard guard(Lock());
  return Replacement();
}

}  // namespace

int64_t Clock::NowMilliseconds() {
  if (const auto standIn = CurrentReplacement()) {
    return standIn->now();
  }
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::NowSeconds() {
  const int64_t milliseconds = NowMilliseconds();
  // Division truncates toward zero, so negative times are rounded down by hand: -1500 ms gives
  // -(2499 / 1000) = -2.
  return milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000);
}

std::optional<std::tm> Clock::LocalTime(int64_t seconds) {
  std::tm fields{};
  if (const auto standIn = CurrentReplacement()) {
    const auto shifted = static_cast<std::time_t>(seconds + standIn->utcOffset);
    if (gmtime_r(&shifted, &fields) == nullptr) {
      return std::nullopt;
    }
    // gmtime_r reports UTC, so the offset is put in for readers of tm_gmtoff.
    fields.tm_gmtoff = standIn->utcOffset;
    return fields;
  }
  const auto time = static_cast<std::time_t>(seconds);
  if (localtime_r(&time, &fields) == nullptr) {
    return std::nullopt;
  }
  return fields;
}

int32_t Clock::UtcOffsetSeconds() {
  if (const auto standIn = CurrentReplacement()) {
    return standIn->utcOffset;
  }
  const auto now = LocalTime(NowSeconds());
  return now ? static_cast<int32_t>(now->tm_gmtoff) : 0;
}

void Clock::Replace(std::function<int64_t()> nowMilliseconds, int32_t utcOffsetSeconds) {
  const std::lock_guard guard(Lock());
  Replacement() = StandIn{std::move(nowMilliseconds), utcOffsetSeconds};
}

void Clock::Restore() {
  const std::lock_guard guard(Lock());
  Replacement().reset();
}

}  // namespace engine
