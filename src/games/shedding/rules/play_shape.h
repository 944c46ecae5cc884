// The steps of play recognition and comparison that the shedding games take alike: whether a set holds only real
// cards, the plays of one rank, the runs, and the comparison of two plays of one type. Each game keeps its own
// types, the order of its steps and the rest of its rules.
#pragma once

#include <cstdint>

#include "games/shedding/rules/card_byte.h"

namespace shedding {

// The numbers a game gives the plays every shedding game reads alike.
struct BasicTypes {
  int invalid;
  int single;
  int pair;
  int three;
  int bomb;
  int rocket;
};

// The first steps of recognition: a set with a card of no suit 0-3 or no rank 1-14 is invalid, one card a single,
// and one rank held two (the jokers: the rocket), three or four times the pair, three or bomb of that rank. True when
// these decide, with `type` and `key` set; otherwise `structure` holds the set's card structure for the game's own
// steps.
bool ClassifyBasic(const Cards& cards, const BasicTypes& types, CardStruct& structure, int& type, std::uint8_t& key);

// The width of a run of `n` cards: every rank of the structure held that often, the ranks one apart, at least two of
// them and none above the ace; 0 when the set is no run.
int RunWidth(const CardStruct& structure, int n);

// Whether a play of the same type beats the play to beat: a single big joker always does, any other play needs as
// many cards and a higher key.
bool BeatsSameType(const Cards& play, std::uint8_t key, const Cards& toBeat, std::uint8_t keyToBeat);

}  // namespace shedding
