#include "util/rc4.h"

#include <algorithm>
#include <utility>

namespace Tavik {

void EncryptRC4State::SetKey(const void* key, int length) {
  for (int k = 0; k < 256; ++k) {
    S[k] = static_cast<std::uint8_t>(k);
  }
  if (key == nullptr || length <= 0) {
    return;
  }
  const auto* bytes = static_cast<const std::uint8_t*>(key);
  std::array<std::uint8_t, 256> expanded{};
  const int rounds = std::max(length, 256);
  for (int n = 0; n < rounds; ++n) {
    expanded[n % 256] |= bytes[n % length];
  }
  std::uint8_t j = 0;
  for (int i = 0; i < 255; ++i) {
    j = static_cast<std::uint8_t>(j + S[i] + expanded[i]);
    std::swap(S[i], S[j]);
  }
}

void EncryptRC4::Encode(void* out, const void* in, int length) {
  auto* to = static_cast<std::uint8_t*>(out);
  const auto* from = static_cast<const std::uint8_t*>(in);
  auto& s = state.S;
  for (int n = 0; n < length; ++n) {
    i = static_cast<std::uint8_t>(i + 1);
    j = static_cast<std::uint8_t>(j + s[i]);
    std::swap(s[i], s[j]);
    // Read before writing: the output may overlap the input from below.
    const std::uint8_t byte = from[n];
    to[n] = byte ^ s[static_cast<std::uint8_t>(s[i] + s[j])];
  }
}

}  // namespace Tavik
