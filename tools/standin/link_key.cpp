/*
 * Checks the length, then each byte; bytes above 0x7F fail whether char is signed or not.
 */
#include "standin/link_key.h"

namespace standin {

std::optional<std::string> CheckLinkKey(std::string_view text) {
  if (text.size() != kLinkKeyLength) {
    return std::nullopt;
  }
  for (const char c : text) {
    if (c <= ' ' || c > '~') {
      return std::nullopt;
    }
  }
  return std::string(text);
}

}  // namespace standin
