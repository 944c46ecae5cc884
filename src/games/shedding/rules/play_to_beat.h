// The play to beat of a shedding game's hint state, and the check of a selection against it: a game names how it
// reads a set of cards and which plays of another type may answer; the rest is the same in every game.
#pragma once

#include <cstdint>

#include "games/shedding/rules/hint_list.h"
#include "games/shedding/rules/play_shape.h"

namespace shedding {

// Type is the game's play type, 0 being the invalid play.
template <class Type>
class PlayToBeat : public HintList {
 public:
  using HintList::HintList;

  // Stores a shown play as the one to beat and returns its type.
  Type SetPushCard(const Cards& cards) {
    pushCard_ = cards;
    pushKey_ = 0;
    pushType_ = Classify(cards, pushKey_);
    return pushType_;
  }
  // Whether `selection` may be played on the play to beat: a valid play of its type that beats it, or a play of
  // another type the game lets answer it.
  bool CheckWithCard(const Cards& selection) const {
    std::uint8_t key = 0;
    const Type type = Classify(selection, key);
    if (type == Type{}) {
      return false;
    }
    if (type != pushType_) {
      return AnswersOtherType(type);
    }
    return BeatsSameType(selection, key, pushCard_, pushKey_);
  }

  Type pushType() const { return pushType_; }

 protected:
  // The game's play type of `cards` with its key rank.
  virtual Type Classify(const Cards& cards, std::uint8_t& key) const = 0;
  // Whether a valid play of `type` answers the play to beat, which is of another type.
  virtual bool AnswersOtherType(Type type) const = 0;

  Type pushType_ = Type{};
};

}  // namespace shedding
