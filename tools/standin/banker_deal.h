// What the stand-in's five-seat banker games do alike: the shuffled pack they deal from, whether a chair is played by
// a robot, and how long a robot thinks before it acts.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace standin {

class Table;

// The 52 cards, (rank << 4) | suit, in the random order of the table's source.
std::vector<std::uint8_t> ShuffledPack(std::mt19937& random);

// A chair nobody sits on counts as a robot's: it acts by itself.
bool IsRobotChair(const Table& table, int chair);

// At least `leastMs`, and up to `spreadMs` more.
long long RobotThinkMs(std::mt19937& random, long long leastMs, long long spreadMs);

}  // namespace standin
