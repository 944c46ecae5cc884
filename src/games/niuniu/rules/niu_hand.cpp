// The hand rules: a niu is three cards whose points sum to a multiple of ten; the other two give the niu's number.
#include "games/niuniu/rules/niu_hand.h"

#include <algorithm>
#include <numeric>

namespace NN {

namespace {

int PointSum(const Cards& cards) {
  return std::accumulate(cards.begin(), cards.end(), 0,
                         [](int sum, std::uint8_t card) { return sum + CardMark(card); });
}

bool IsFiveSmall(const Cards& hand) {
  const bool allSmall =
      std::all_of(hand.begin(), hand.end(), [](std::uint8_t card) { return games::CardRank(card) < 5; });
  return allSmall && PointSum(hand) < 10;
}

bool IsFiveFace(const Cards& hand) {
  return std::all_of(hand.begin(), hand.end(),
                     [](std::uint8_t card) { return games::CardRank(card) >= games::kRankJack; });
}

// The rank that four of the cards share, or 0.
int FourRank(const Cards& hand) {
  for (std::uint8_t card : hand) {
    const int rank = games::CardRank(card);
    const auto same =
        std::count_if(hand.begin(), hand.end(), [rank](std::uint8_t other) { return games::CardRank(other) == rank; });
    if (same >= 4) {
      return rank;
    }
  }
  return 0;
}

}  // namespace

std::optional<Triple> FindTenTriple(const Cards& hand) {
  const int n = std::min(static_cast<int>(hand.size()), kHandSize);
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      for (int k = j + 1; k < n; ++k) {
        if ((CardMark(hand[i]) + CardMark(hand[j]) + CardMark(hand[k])) % 10 == 0) {
          return Triple{i, j, k};
        }
      }
    }
  }
  return std::nullopt;
}

NN_CARD_TYPE HandType(const Cards& hand) {
  if (hand.size() != kHandSize) {
    return kTypeNoNiu;
  }
  if (IsFiveSmall(hand)) {
    return kTypeFiveSmall;
  }
  if (IsFiveFace(hand)) {
    return kTypeFiveFace;
  }
  if (FourRank(hand) != 0) {
    return kTypeBomb;
  }
  if (!FindTenTriple(hand)) {
    return kTypeNoNiu;
  }
  // The three that make ten add nothing modulo ten, so the other two always give the whole hand's remainder.
  const int rest = PointSum(hand) % 10;
  return static_cast<NN_CARD_TYPE>(rest == 0 ? kTypeNiuNiu : rest);
}

bool BeatsHand(const Cards& a, const Cards& b) {
  const NN_CARD_TYPE typeA = HandType(a);
  const NN_CARD_TYPE typeB = HandType(b);
  if (typeA != typeB) {
    return typeA > typeB;
  }
  if (typeA == kTypeBomb) {
    const int rankA = FourRank(a);
    const int rankB = FourRank(b);
    if (rankA != rankB) {
      return rankA > rankB;
    }
  }
  // Suits are numbered from diamonds up to spades, so the larger byte is the higher card.
  const std::uint8_t highA = a.empty() ? 0 : *std::max_element(a.begin(), a.end());
  const std::uint8_t highB = b.empty() ? 0 : *std::max_element(b.begin(), b.end());
  return highA > highB;
}

Cards ShowOrder(const Cards& hand) {
  const NN_CARD_TYPE type = HandType(hand);
  if (type == kTypeNoNiu || IsSpecialType(type)) {
    return hand;
  }
  const Triple triple = *FindTenTriple(hand);
  Cards shown;
  for (int position : triple) {
    shown.push_back(hand[position]);
  }
  for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
    if (std::find(triple.begin(), triple.end(), i) == triple.end()) {
      shown.push_back(hand[i]);
    }
  }
  return shown;
}

}  // namespace NN
