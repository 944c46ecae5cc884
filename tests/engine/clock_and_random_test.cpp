/*
 * Checks the process-wide clock and random source, both of which can be given a replacement
 * function and then restored. Some checks compare with the C library or the system clock, the
 * others with fixed numbers. The replacements capture a test's locals by reference, so they have
 * to be restored before that test returns.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/system/clock.h"
#include "engine/system/random.h"

namespace {

TEST(Clock, AReplacedClockGivesItsTimeAndZoneUntilRestored) {
  int64_t now = 1700000000123;  // 2023-11-14 22:13:20.123 UTC
  engine::Clock::Replace([&now] { return now; }, 8 * 3600);
  EXPECT_EQ(engine::Clock::NowMilliseconds(), 1700000000123);
  EXPECT_EQ(engine::Clock::NowSeconds(), 1700000000);
  EXPECT_EQ(engine::Clock::UtcOffsetSeconds(), 28800);
  const auto local = engine::Clock::LocalTime(engine::Clock::NowSeconds());
  ASSERT_TRUE(local);
  EXPECT_EQ(local->tm_year + 1900, 2023);
  EXPECT_EQ(local->tm_mon + 1, 11);
  EXPECT_EQ(local->tm_mday, 15) << "06:13 the next day at UTC+8";
  EXPECT_EQ(local->tm_hour, 6);
  EXPECT_EQ(local->tm_min, 13);
  now += 1500;
  EXPECT_EQ(engine::Clock::NowSeconds(), 1700000001);
  // C++ division truncates, so -1 / 1000 would give second 0. The clock has to give -1, the second
  // that runs from -1000 ms to -1 ms.
  now = -1;
  EXPECT_EQ(engine::Clock::NowSeconds(), -1) << "seconds round down";

  engine::Clock::Restore();
  using namespace std::chrono;
  const auto system = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(static_cast<double>(engine::Clock::NowMilliseconds()), static_cast<double>(system), 1000.0);
}

// A POSIX TZ string counts hours west of UTC, so CST-8 lies eight hours ahead: 8 * 3600 = 28800,
// and time 0 reads 08:00.
TEST(Clock, TheSystemZoneComesFromTheCLibrary) {
  ::setenv("TZ", "CST-8", 1);
  ::tzset();
  EXPECT_EQ(engine::Clock::UtcOffsetSeconds(), 28800);
  const auto local = engine::Clock::LocalTime(0);
  ASSERT_TRUE(local);
  EXPECT_EQ(local->tm_hour, 8);
  ::setenv("TZ", "UTC0", 1);
  ::tzset();
  EXPECT_EQ(engine::Clock::UtcOffsetSeconds(), 0);
}

TEST(Random, FollowsTheCLibrarySequenceAndCanBeReplaced) {
  engine::Random::Seed(1234);
  std::vector<long> drawn;
  drawn.reserve(5);
  for (int i = 0; i < 5; ++i) {
    drawn.push_back(engine::Random::Next());
  }
  // The five numbers are drawn before this line because srand48 and lrand48 work on one state
  // shared by the whole process.
  srand48(1234);
  for (const long number : drawn) {
    EXPECT_EQ(number, lrand48());
    EXPECT_GE(number, 0);
    EXPECT_LT(number, engine::Random::kLimit);
  }

  long next = 0;
  engine::Random::Replace([&next] { return next++; });
  EXPECT_EQ(engine::Random::Next(), 0);
  EXPECT_EQ(engine::Random::Next(), 1);
  engine::Random::Restore();
  engine::Random::Seed(1234);
  EXPECT_EQ(engine::Random::Next(), drawn.front());
}

}  // namespace
