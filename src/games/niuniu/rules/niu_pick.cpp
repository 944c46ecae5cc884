// Picking keeps the hand order: the points shown, the cards sent and the hint all read the hand from its first card.
#include "games/niuniu/rules/niu_pick.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace NN {

// The flags take their length from hand_, not from the moved-from parameter, which works because
// hand_ is declared before picked_. Both keep this length, so one position indexes either.
NiuPick::NiuPick(Cards hand) : hand_(std::move(hand)), picked_(hand_.size(), false) {}

bool NiuPick::IsPicked(std::size_t position) const {
  return position < picked_.size() && picked_[position];
}

int NiuPick::PickedCount() const {
  return static_cast<int>(std::count(picked_.begin(), picked_.end(), true));
}

bool NiuPick::Toggle(std::size_t position) {
  if (position >= picked_.size()) {
    return false;
  }
  // Only a rise meets the limit: with three picked, a fourth is refused while any of the three can
  // still drop.
  if (!picked_[position] && PickedCount() >= kMaxPicked) {
    return false;
  }
  picked_[position] = !picked_[position];
  return true;
}

void NiuPick::PickOnly(const Triple& positions) {
  // Clearing first means a position outside the hand, skipped below, leaves fewer than three
  // picked instead of keeping an old pick.
  std::fill(picked_.begin(), picked_.end(), false);
  for (int position : positions) {
    if (position >= 0 && position < static_cast<int>(picked_.size())) {
      picked_[position] = true;
    }
  }
}

bool NiuPick::Hint() {
  const std::optional<Triple> triple = FindTenTriple(hand_);
  if (!triple) {
    return false;
  }
  PickOnly(*triple);
  return true;
}

std::vector<int> NiuPick::PickedPoints() const {
  std::vector<int> points;
  for (std::size_t i = 0; i < hand_.size(); ++i) {
    if (picked_[i]) {
      points.push_back(CardMark(hand_[i]));
    }
  }
  return points;
}

// No picks sum to 0, which also counts as a multiple of ten, so Declare checks the number of picks
// as well.
bool NiuPick::PickedMakeTen() const {
  const std::vector<int> points = PickedPoints();
  return std::accumulate(points.begin(), points.end(), 0) % 10 == 0;
}

Cards NiuPick::Picked() const {
  Cards cards;
  for (std::size_t i = 0; i < hand_.size() && cards.size() < kMaxPicked; ++i) {
    if (picked_[i]) {
      cards.push_back(hand_[i]);
    }
  }
  return cards;
}

Cards NiuPick::Unpicked() const {
  Cards cards;
  for (std::size_t i = 0; i < hand_.size() && cards.size() < kHandSize - kMaxPicked; ++i) {
    if (!picked_[i]) {
      cards.push_back(hand_[i]);
    }
  }
  return cards;
}

Declaration NoNiu() {
  return Declaration{kTypeNoNiu, Cards(kHandSize, games::kFaceDown)};
}

std::optional<Declaration> Declare(int button, const NiuPick& pick) {
  switch (button) {
    case kButtonNoNiu:
      return NoNiu();
    case kButtonHaveNiu: {
      if (pick.PickedCount() != kMaxPicked || !pick.PickedMakeTen()) {
        return std::nullopt;
      }
      // A hand with points 2, 10, 3, 5, 9 and the 2, 3 and 5 picked goes out as 2, 3, 5, 10, 9.
      // The type sent is 1 whatever the niu's number, here 9.
      Cards cards = pick.Picked();
      const Cards rest = pick.Unpicked();
      cards.insert(cards.end(), rest.begin(), rest.end());
      return Declaration{1, cards};
    }
    case kButtonBomb:
      // Special hands go out whole in hand order, whatever is picked.
      return Declaration{kTypeBomb, pick.hand()};
    case kButtonFiveFace:
      return Declaration{kTypeFiveFace, pick.hand()};
    case kButtonFiveSmall:
      return Declaration{kTypeFiveSmall, pick.hand()};
    default:
      return std::nullopt;
  }
}

}  // namespace NN
