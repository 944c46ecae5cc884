// The link key the tests' client and peer share, and its schedule.
#pragma once

#include <string>

#include "util/rc4.h"

namespace session_test {

inline const std::string kLinkKey = "abcdefghijklmnopqrstuvw";

inline Tavik::EncryptRC4State LinkKeyState() {
  Tavik::EncryptRC4State state;
  state.SetKey(kLinkKey.data(), static_cast<int>(kLinkKey.size()));
  return state;
}

}  // namespace session_test
