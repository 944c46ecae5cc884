// The process's 48-bit random sequence: non-negative numbers below 2^31, as the C library's lrand48 gives them;
// replaceable by tests.
#pragma once

#include <functional>

namespace engine {

class Random {
 public:
  // One past the largest number Next() gives.
  static constexpr long kLimit = 1L << 31;

  // The next number of the sequence, in [0, kLimit).
  static long Next();
  // Restarts the system sequence from a seed (srand48).
  static void Seed(long seed);

  // For tests: Next() returns what `next` returns until Restore(). Not to be called while other threads draw numbers.
  static void Replace(std::function<long()> next);
  static void Restore();
};

}  // namespace engine
