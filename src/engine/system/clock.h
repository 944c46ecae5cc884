// The wall clock: milliseconds since 1970, local calendar time and the time-zone offset, replaceable by tests.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>

namespace engine {

class Clock {
 public:
  // Milliseconds since 1970-01-01 00:00 UTC.
  static int64_t NowMilliseconds();
  // Whole seconds since 1970, rounded down.
  static int64_t NowSeconds();
  // The local calendar fields of a time in seconds since 1970, as the C library's local time gives them; nothing when
  // the time cannot be converted.
  static std::optional<std::tm> LocalTime(int64_t seconds);
  // Seconds to add to a UTC time to get the local time now: 28800 at UTC+8, negative west of Greenwich.
  static int32_t UtcOffsetSeconds();

  // For tests: the clock reads `nowMilliseconds`, and local time is UTC shifted by a fixed offset, whatever the
  // machine's zone. Restore() goes back to the system clock. Not to be called while other threads read the clock.
  static void Replace(std::function<int64_t()> nowMilliseconds, int32_t utcOffsetSeconds);
  static void Restore();
};

}  // namespace engine
