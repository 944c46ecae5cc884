// The one play checker and hint search of a shedding table's local seat, which every seat's shown play feeds: a
// process-wide instance of the game's rules class, renewed empty at each reset.
#pragma once

#include <memory>

namespace shedding {

template <class Help>
std::unique_ptr<Help>& SharedHelpSlot() {
  static std::unique_ptr<Help> instance = std::make_unique<Help>();
  return instance;
}

// The process-wide instance; empty until the local seat sets it up for a hand.
template <class Help>
Help& SharedHelp() {
  return *SharedHelpSlot<Help>();
}

// A fresh, empty instance: no hand, no play to beat, no hints.
template <class Help>
void ResetSharedHelp() {
  SharedHelpSlot<Help>() = std::make_unique<Help>();
}

}  // namespace shedding
