// The program's allocations, counted: linking this in replaces operator new with one that counts, for benchmarks
// that show how often a frame allocates.
#pragma once

namespace bench {

// How many times operator new has been called since the program started.
long Allocations();

}  // namespace bench
