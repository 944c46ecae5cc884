// Message bodies that decode but carry what no honest server sends: chairs of -1 and 255, empty and over-long
// lists, the extreme numbers, format directives, broken UTF-8 and over-long texts.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "abuse/record_shape.h"

namespace abuse {

class HostileFiller {
 public:
  explicit HostileFiller(std::uint32_t seed) : random_(seed) {}

  // A body of the opcode whose every field, at every depth, may be absent, repeated or hostile.
  std::string Body(unsigned opcode, const RecordShape& shape);
  // A packed structure of the given size after its opcode, filled four bytes at a time, with up to `tailWords`
  // further words for structures that end in a list.
  std::string Packed(unsigned opcode, int size, int tailWords);

  unsigned long long Number();
  unsigned Fixed();
  std::string Text();
  std::mt19937& random() { return random_; }

 private:
  std::string Fields(const RecordShape& shape, int depth);
  int Below(int bound) { return static_cast<int>(random_() % static_cast<unsigned>(bound)); }

  std::mt19937 random_;
  // What is left of a body's bytes, so that nesting lists of lists cannot grow without end.
  std::size_t budget_ = 0;
};

}  // namespace abuse
