/*
 * Turns card bytes into pictures, points and combination types, and types into names, effects and
 * voices. CombinationType is the centre: it tests fixed rank pairs first, then asks PairType about
 * equal ranks, and falls back on the point sum. Its result indexes kTypeLooks through LookOf,
 * which the name, effect and voice getters share. SetWinnerData never looks at cards: it compares
 * type numbers already stored for each round. Nothing here keeps state between calls.
 */
#include "games/tyg/rules/card_logic.h"

#include <algorithm>
#include <cstdio>

namespace TYG {

const std::array<Card, kDeckSize> kDeck = {
    0x22, 0x42, 0x14, 0x24, 0x34, 0x44, 0x15, 0x35, 0x16, 0x26, 0x36, 0x46, 0x17, 0x27, 0x37, 0x47,
    0x18, 0x28, 0x38, 0x48, 0x19, 0x39, 0x1A, 0x2A, 0x3A, 0x4A, 0x1B, 0x3B, 0x2C, 0x4C, 0x1D, 0x3D,
};

namespace {

// The effect spelling, capitals included, matches the sheet names in the board's kEffectSheets.
// The voice is stored because 29 - type would be wrong for some rows: type 7 has voice 20, not 22,
// and type 10 has 16, not 19.
struct TypeLook {
  std::string_view name;
  std::string_view effect;
  int voice;
};

// Types 1..29, strongest first.
constexpr std::array<TypeLook, kTypes> kTypeLooks = {{
    {"皇上", "huangshang", 28}, {"天九王", "tianjiuwang", 27}, {"对天", "duitian", 26},  {"对地", "duidi", 25},
    {"对人", "duiren", 24},     {"对鹅", "duie", 23},          {"麻窝", "mawo", 20},     {"板凳", "bandeng", 21},
    {"铜锤", "tongchui", 22},   {"平十", "pingshi", 16},       {"长三", "changsan", 17}, {"斧头", "futou", 18},
    {"高七", "gaoqi", 19},      {"杂九", "ZAJIU", 15},         {"杂五", "ZAWU", 14},     {"杂八", "ZABA", 13},
    {"杂七", "ZAQI", 12},       {"天杠", "tiangang", 11},      {"地杠", "digang", 10},   {"九点", "jiudian", 9},
    {"八点", "badian", 8},      {"七点", "qidian", 7},         {"六点", "liudian", 6},   {"五点", "wudian", 5},
    {"四点", "sidian", 4},      {"三点", "sandian", 3},        {"二点", "liangdian", 2}, {"一点", "yidian", 1},
    {"毙十", "bishi", 0},
}};

// One-based positions in kTypeLooks, like the numbers in PairType; moving a table row means
// changing these too.
constexpr int kTypeSkyNineKing = 2;
constexpr int kTypeSkyBar = 18;
constexpr int kTypeEarthBar = 19;
constexpr int kTypeKing = 1;
// Points p name type 29 - p.
constexpr int kTypeNoPoint = 29;

// The pair type of two cards of one rank, 0 when the pair is scored by points.
int PairType(int rank, bool bothBlack, bool bothRed) {
  struct ColourPair {
    int rank;
    int black;
    int red;
  };
  // Ranks 4, 6, 7, 8 and 10 have a pair of each colour; 5, 9 and 11 only a black one.
  constexpr std::array<ColourPair, 8> kPairs = {{
      {4, 8, 6},
      {6, 9, 11},
      {7, 17, 13},
      {8, 16, 5},
      {10, 7, 10},
      {5, 15, 0},
      {9, 14, 0},
      {11, 12, 0},
  }};
  // Ranks 2 and 12 need no colour test: kDeck holds them in the red suit groups 2 and 4 only.
  if (rank == 2) {
    return 4;
  }
  if (rank == 12) {
    return 3;
  }
  for (const ColourPair& pair : kPairs) {
    if (pair.rank == rank) {
      // A pair of mixed colours gets 0. Black 0x14 and 0x34 give 8, red 0x24 and 0x44 give 6, but
      // 0x14 with 0x24 gives 0.
      return bothBlack ? pair.black : bothRed ? pair.red : 0;
    }
  }
  return 0;
}

const TypeLook* LookOf(int type) {
  // Types count from 1, so type 1 reads index 0. The null result becomes the getters' empty text
  // or -1.
  if (type < 1 || type > kTypes) {
    return nullptr;
  }
  return &kTypeLooks[static_cast<std::size_t>(type - 1)];
}

}  // namespace

bool IsInDeck(Card card) {
  return std::find(kDeck.begin(), kDeck.end(), card) != kDeck.end();
}

int GetCardNum(Card card) {
  // Both jokers have rank 13, so the modulo alone would give the big one 3 as well; it must be
  // caught first.
  if (card == kBigJoker) {
    return 6;
  }
  if (card == kSmallJoker) {
    return 3;
  }
  return Rank(card) % 10;
}

std::string CardPicture(Card card) {
  if (!IsInDeck(card)) {
    return " ";
  }
  // The jokers are drawn as faces 114 (big) and 014 (small); the others as 4 minus the suit group and the rank.
  int suitDigit = 4 - SuitGroup(card);
  // 0x2C gets digit 2 and face 12, hence PokerCard_212.png. By this rule alone the jokers would
  // come out as 313 and 113.
  int face = Rank(card);
  if (card == kBigJoker) {
    suitDigit = 1;
    face = 14;
  } else if (card == kSmallJoker) {
    suitDigit = 0;
    face = 14;
  }
  char name[48];
  std::snprintf(name, sizeof name, "poker/PokerCard_%d%02d.png", suitDigit, face);
  return name;
}

int CombinationType(Card a, Card b) {
  // Ordered by rank; with equal ranks the first card is the low one.
  const bool swapped = Rank(b) < Rank(a);
  // Sorting lets each rank pair below be tested once: 12 with 9 and 9 with 12 both arrive as low
  // 9, high 12.
  const Card low = swapped ? b : a;
  const Card high = swapped ? a : b;
  const int r = Rank(low);
  const int h = Rank(high);
  if (r == 13 && h == 13) {
    return kTypeKing;
  }
  if (r == 9 && h == 12) {
    return kTypeSkyNineKing;
  }
  if (r == 8 && h == 12) {
    return kTypeSkyBar;
  }
  if (r == 2 && h == 8) {
    return kTypeEarthBar;
  }
  if (r == h) {
    const bool bothBlack = IsBlack(low) && IsBlack(high);
    const bool bothRed = !IsBlack(low) && !IsBlack(high);
    // A pair without a type of its own falls through to the point sum.
    if (const int pair = PairType(r, bothBlack, bothRed); pair != 0) {
      return pair;
    }
  }
  // Gives 20..29. 0x14 and 0x35 make 4 + 5 = 9 points, type 20; two tens make 0 points, type 29.
  return kTypeNoPoint - (GetCardNum(low) + GetCardNum(high)) % 10;
}

std::string_view TypeName(int type) {
  const TypeLook* look = LookOf(type);
  return look == nullptr ? std::string_view{} : look->name;
}

std::string_view TypeEffect(int type) {
  const TypeLook* look = LookOf(type);
  return look == nullptr ? std::string_view{} : look->effect;
}

int TypeVoice(int type) {
  const TypeLook* look = LookOf(type);
  return look == nullptr ? -1 : look->voice;
}

std::string TypeVoiceFile(int type) {
  char path[64];
  std::snprintf(path, sizeof path, "GameSound/tuiyiguo/CrdModle/%d.mp3", TypeVoice(type));
  return path;
}

std::string CardPoint(Card a, Card b, int voice) {
  const int type = CombinationType(a, b);
  return voice == 0 ? std::string(TypeEffect(type)) : TypeVoiceFile(type);
}

void SetWinnerData(TrendFlags& flags, const TrendTable& types) {
  for (int i = 0; i < kTrendColumns; ++i) {
    const int banker = types[0][static_cast<std::size_t>(i)];
    std::array<bool, kTrendRows> won{};
    bool anyWon = false;
    for (int k = 1; k < kTrendRows; ++k) {
      // Strictly smaller, so a tie is no win. Banker 21 against doors 20, 21 and 25: only door 1
      // wins.
      won[static_cast<std::size_t>(k)] = types[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] < banker;
      anyWon = anyWon || won[static_cast<std::size_t>(k)];
    }
    // With banker type 0 no unsigned door type can be smaller, so the whole column is cleared.
    if (anyWon || banker == 0) {
      flags[0][static_cast<std::size_t>(i)] = false;
      for (int k = 1; k < kTrendRows; ++k) {
        flags[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] = won[static_cast<std::size_t>(k)];
      }
    } else {
      // The door cells of this column are not written here; they read as lost only if the table
      // came in cleared.
      flags[0][static_cast<std::size_t>(i)] = true;
    }
  }
}

}  // namespace TYG
