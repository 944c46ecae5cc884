// The client's millisecond clock, whose source a test can replace to step through time-outs.
#pragma once

#include <functional>

namespace Tavik {

// Wall-clock milliseconds (seconds * 1000 + microseconds / 1000 of the time of day), or the replaced source's value.
long long time_milliseconds();

using TimeSource = std::function<long long()>;

// Makes time_milliseconds read the given source from now on, on every thread; an empty source restores the
// system clock. Returns the source it replaces (empty for the system clock).
TimeSource set_time_source(TimeSource source);

}  // namespace Tavik
