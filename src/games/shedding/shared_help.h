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

}  // namespace shedding
