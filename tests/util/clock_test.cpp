#include "util/clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

TEST(Clock, SystemSourceIsWallClockMilliseconds) {
  const auto wall =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  EXPECT_NEAR(static_cast<double>(Tavik::time_milliseconds()), static_cast<double>(wall), 1000.0);
}

TEST(Clock, ReplacedSourceServesEveryThreadUntilRestored) {
  std::atomic<long long> now{5000};
  Tavik::TimeSource previous = Tavik::set_time_source([&now] { return now.load(); });
  EXPECT_FALSE(previous);
  EXPECT_EQ(Tavik::time_milliseconds(), 5000);

  std::atomic<bool> done{false};
  std::thread reader([&done] {
    while (!done.load()) {
      const long long value = Tavik::time_milliseconds();
      EXPECT_GE(value, 5000);
    }
  });
  for (int step = 0; step < 1000; ++step) {
    now += 20000;
    Tavik::set_time_source([&now] { return now.load(); });
  }
  done = true;
  reader.join();
  EXPECT_EQ(Tavik::time_milliseconds(), 5000 + 1000 * 20000LL);

  EXPECT_TRUE(Tavik::set_time_source(nullptr));
  EXPECT_GT(Tavik::time_milliseconds(), 1000000000000LL);  // a real date again
}

}  // namespace
