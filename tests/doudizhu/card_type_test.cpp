/*
 * Checks how a set of cards is classified as a play and whether one play beats another. Hands are
 * written as short strings and parsed to card bytes; GetCardType returns the type and fills in a
 * key for the rank, while SetPushCard stores the play that CheckWithCard must then beat. The last
 * test counts the types over all multisets of up to eight cards, so a rule that grows too wide or
 * too narrow changes a total.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "doudizhu/cards_text.h"
#include "games/doudizhu/rules/tip_help.h"

namespace DDZ {
namespace {

struct TypeCase {
  const char* cards;
  LORD_CARD_TYPE type;
  int key;  // read only for valid plays
};

TEST(CardType, ClassifiesPlaysAndTheirKeys) {
  // Ranks count from 3 as 1 up to 2 as 13, with the jokers at 14. A run's key is its highest rank:
  // 34567 gives 5, and 333444555667 gives 3 for its fives, whatever the wings are.
  const TypeCase cases[] = {
      {"sb", kTypeRocket, 14},
      {"s", kTypeSingle, 14},
      {"88", kTypePair, 6},
      {"555", kTypeThree, 3},
      {"5555", kTypeBomb, 3},
      {"555s", kTypeThreeOne, 3},
      {"55566", kTypeThreePair, 3},
      {"555sb", kTypeInvalid, 0},
      {"334455", kTypePairStraight, 3},
      {"3344", kTypeInvalid, 0},
      {"34567", kTypeStraight, 5},
      {"TJQKA", kTypeStraight, 12},
      {"JQKA2", kTypeInvalid, 0},
      {"3456", kTypeInvalid, 0},
      {"333444", kTypePlane, 2},
      {"33344456", kTypePlaneWing, 2},
      {"33344455", kTypePlaneWing, 2},
      {"333444sb", kTypeInvalid, 0},
      {"222AAA34", kTypeInvalid, 0},
      {"333444555666", kTypePlane, 4},
      {"333444555667", kTypePlaneWing, 3},
      {"3334445556677", kTypeInvalid, 0},
      {"333444555666778", kTypeInvalid, 0},
      {"3334445556667789", kTypeInvalid, 0},
      {"3334446677", kTypePlaneWing, 2},
      {"33344466sb", kTypeInvalid, 0},
      {"333345", kTypeFourTwo, 1},
      {"333344", kTypeInvalid, 0},
      {"33334455", kTypeFourTwo, 1},
      {"333344sb", kTypeFourTwo, 1},
      {"33334444", kTypeInvalid, 0},
      {"", kTypeInvalid, 0},
  };
  for (const TypeCase& c : cases) {
    std::uint8_t key = 0;
    EXPECT_EQ(CTipHelp::GetCardType(Parse(c.cards), key), c.type) << c.cards;
    if (c.type != kTypeInvalid) {
      EXPECT_EQ(key, c.key) << c.cards;
    }
  }
}

TEST(CardType, AnUnknownCardByteSpoilsTheWholeSet) {
  std::uint8_t key = 0;
  EXPECT_EQ(CTipHelp::GetCardType({0xF0}, key), kTypeInvalid);
  EXPECT_EQ(CTipHelp::GetCardType({0x34}, key), kTypeInvalid);
  // 0x34 is not skipped to leave a smaller play of 0x30 and 0x31; it makes the whole set invalid.
  EXPECT_EQ(CTipHelp::GetCardType({0x30, 0x31, 0x34}, key), kTypeInvalid);
  EXPECT_EQ(CTipHelp::GetCardType({kFaceDown}, key), kTypeInvalid);
}

struct BeatCase {
  const char* toBeat;
  const char* play;
  bool wins;
};

TEST(CardType, ComparesWithThePlayToBeat) {
  const BeatCase cases[] = {
      {"s", "b", true},         {"b", "s", false},          {"88", "99", true},         {"99", "88", false},
      {"34567", "45678", true}, {"34567", "456789", false}, {"sb", "2222", false},      {"3333", "sb", true},
      {"4444", "3333", false},  {"3333", "4444", true},     {"AAAKK", "3333", true},    {"5", "66", false},
      {"5", "4", false},        {"5", "5", false},          {"333444", "444555", true}, {"33344456", "44455537", true},
      {"8", "9T", false},
  };
  for (const BeatCase& c : cases) {
    // SetPushCard leaves state in the object, so each case takes a new one.
    CTipHelp help;
    help.SetPushCard(Parse(c.toBeat));
    EXPECT_EQ(help.CheckWithCard(Parse(c.play)), c.wins) << c.play << " against " << c.toBeat;
  }
}

// Every multiset of values, a value held at most four times and the joker at most twice, as cards with suits.
template <class Visit>
void ForEachValueMultiset(int maxCards, Visit&& visit) {
  std::array<int, 15> counts{};
  Cards cards;
  // The lambda gets itself as an argument so that it can recurse. It picks a count for each value
  // in turn and visits once it is past the joker.
  auto walk = [&](auto&& self, int value, int total) -> void {
    if (value > kValueJoker) {
      if (total > 0) {
        // The buffer is refilled for every set, so a visitor must not keep the reference.
        cards.clear();
        for (int v = 1; v <= kValueJoker; ++v) {
          for (int s = 0; s < counts[v]; ++s) {
            cards.push_back(MakeCard(v, s));
          }
        }
        visit(cards);
      }
      return;
    }
    const int cap = value == kValueJoker ? 2 : 4;
    for (int n = 0; n <= cap && total + n <= maxCards; ++n) {
      counts[value] = n;
      self(self, value + 1, total + n);
    }
    counts[value] = 0;
  };
  walk(walk, 1, 0);
}

TEST(CardType, CountsOverEverySetOfUpToEightCards) {
  std::array<int, 13> byType{};
  int sets = 0;
  ForEachValueMultiset(8, [&](const Cards& cards) {
    std::uint8_t key = 0;
    ++byType[CTipHelp::GetCardType(cards, key)];
    ++sets;
  });
  EXPECT_EQ(sets, 299314);
  EXPECT_EQ(sets - byType[kTypeInvalid], 3310);
  // The totals can be worked out by hand. Straights of 5 to 8 cards from 3 to A number 8 + 7 + 6 +
  // 5 = 26. Two trios in a row have 11 places, each with 66 pairs of different wings or 11 of
  // equal ones, so 11 * 77 = 847.
  const std::array<int, 13> expected{0, 14, 13, 13, 169, 156, 26, 19, 11, 847, 2028, 13, 1};
  for (int type = 1; type <= kTypeRocket; ++type) {
    EXPECT_EQ(byType[type], expected[type]) << "type " << type;
  }
}

}  // namespace
}  // namespace DDZ
