// The local player's picking of three cards and the declaration that the declaration bar's buttons make of it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "games/niuniu/rules/niu_hand.h"

namespace NN {

// The declaration bar's buttons by the index their events carry.
enum DeclareButton : int {
  kButtonNoNiu = 0,
  kButtonHaveNiu = 1,
  kButtonHint = 2,
  kButtonBomb = 3,
  kButtonFiveFace = 4,
  kButtonFiveSmall = 5,
};

inline constexpr int kMaxPicked = 3;

// What the declaration request carries.
struct Declaration {
  int type = kTypeNoNiu;  // 0 no niu, 1 a niu, or a special hand type
  Cards cards;            // five bytes

  bool operator==(const Declaration&) const = default;
};

// The hand in hand order and which of its cards are picked; at most three are.
class NiuPick {
 public:
  explicit NiuPick(Cards hand = {});

  const Cards& hand() const { return hand_; }
  bool IsPicked(std::size_t position) const;
  int PickedCount() const;

  // Toggles the card at `position`: a picked card drops, an unpicked one rises while fewer than three are picked.
  // False when nothing changed.
  bool Toggle(std::size_t position);
  // Picks exactly `positions`, dropping every other card.
  void PickOnly(const Triple& positions);
  // Picks the first three cards that make ten; false, changing nothing, when none do.
  bool Hint();

  // The points of the picked cards in hand order.
  std::vector<int> PickedPoints() const;
  // The picked points sum to a multiple of ten.
  bool PickedMakeTen() const;
  // The first three picked cards, and the first two unpicked ones, in hand order.
  Cards Picked() const;
  Cards Unpicked() const;

 private:
  Cards hand_;
  std::vector<bool> picked_;
};

// The declaration that a button makes, or none when the button sends nothing (have niu without three cards that make
// ten, the hint, an unknown index).
std::optional<Declaration> Declare(int button, const NiuPick& pick);

// The declaration of no niu: type 0 and five zero bytes.
Declaration NoNiu();

}  // namespace NN
