// Reads the value of one hexadecimal digit.
#pragma once

namespace Tavik {

// '0'-'9' give 0-9, 'A'-'F' and 'a'-'f' give 10-15, anything else gives 0.
template <class C>
constexpr unsigned char hex2byte_t(C c) {
  if (c >= C('0') && c <= C('9')) {
    return static_cast<unsigned char>(c - C('0'));
  }
  if (c >= C('A') && c <= C('F')) {
    return static_cast<unsigned char>(c - C('A') + 10);
  }
  if (c >= C('a') && c <= C('f')) {
    return static_cast<unsigned char>(c - C('a') + 10);
  }
  return 0;
}

}  // namespace Tavik
