// What the client knows of the banker game's 32 cards: the picture of a card, its points, the combination two cards
// make (1 the strongest to 29 the weakest) with its name, effect and voice, and the trend panel's win flags.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace TYG {

using Card = std::uint8_t;
// A hand's two cards: the first and the second dealt.
using Hand = std::array<Card, 2>;

constexpr int kDeckSize = 32;
constexpr int kTypes = 29;
constexpr int kBigJoker = 0x1D;
constexpr int kSmallJoker = 0x3D;

// The deck in the order of its picture table.
extern const std::array<Card, kDeckSize> kDeck;

// The trend table: row 0 the banker, rows 1 to 3 the doors; a column a round, the last ten.
constexpr int kTrendRows = 4;
constexpr int kTrendColumns = 10;
using TrendTable = std::array<std::array<std::uint16_t, kTrendColumns>, kTrendRows>;
using TrendFlags = std::array<std::array<bool, kTrendColumns>, kTrendRows>;

constexpr int Rank(Card card) {
  return card & 0x0F;
}
constexpr int SuitGroup(Card card) {
  return card >> 4;
}
// Suit groups 1 and 3 are black, 2 and 4 red.
constexpr bool IsBlack(Card card) {
  return SuitGroup(card) % 2 == 1;
}

bool IsInDeck(Card card);

// The point value: the big joker 6, the small joker 3, else the rank mod 10 (10 counts 0, J 1, Q 2).
int GetCardNum(Card card);

// "poker/PokerCard_<suit digit><two-digit rank>.png"; a byte outside the deck gives one space.
std::string CardPicture(Card card);

// The combination type 1..29 of two cards, in either order.
int CombinationType(Card a, Card b);

// The name of type 1..29 as the trend panel shows it; empty for any other number.
std::string_view TypeName(int type);

// The effect animation's name of type 1..29; empty for any other number.
std::string_view TypeEffect(int type);

// The voice number of type 1..29 (the points for types 20..29); -1 for any other number.
int TypeVoice(int type);

// "GameSound/tuiyiguo/CrdModle/<n>.mp3" for the voice of type 1..29.
std::string TypeVoiceFile(int type);

// The effect name of the two cards when voice is 0, their voice file otherwise.
std::string CardPoint(Card a, Card b, int voice);

// The trend win flags: a door won a round when its type is smaller (stronger) than the banker's, a tie going to the
// banker; the banker is marked only when it beat all three doors of a round it has a type for. Flags of other cells
// are left as they were.
void SetWinnerData(TrendFlags& flags, const TrendTable& types);

}  // namespace TYG
