// A millisecond clock that moves only when the test steps it.
#pragma once

#include <atomic>

namespace support {

class SteppedClock {
 public:
  long long now() const { return now_.load(); }
  void Step(long long ms) { now_ += ms; }

 private:
  std::atomic<long long> now_{1'000'000};
};

}  // namespace support
