// The stream cipher of the game-server link: a key schedule of 255 rounds and a byte-wise keystream.
#pragma once

#include <array>
#include <cstdint>

namespace Tavik {

// The permutation a key schedules. The schedule stops one round short of the usual 256, as the servers do.
class EncryptRC4State {
 public:
  EncryptRC4State() { SetKey(nullptr, 0); }

  // A null key, or a length of 0 or less, leaves the identity permutation.
  // Keys longer than 256 bytes are folded into the schedule with OR.
  void SetKey(const void* key, int length);

  std::array<std::uint8_t, 256> S{};
};

// One direction of an enciphered stream: the permutation and its two running indices.
class EncryptRC4 {
 public:
  EncryptRC4() = default;
  explicit EncryptRC4(const EncryptRC4State& keyed) : state(keyed) {}

  // XORs length bytes of in with the keystream into out. out may equal in or lie before it,
  // so a block can be enciphered while it is moved down.
  void Encode(void* out, const void* in, int length);

  std::uint8_t i = 0;
  std::uint8_t j = 0;
  EncryptRC4State state;
};

}  // namespace Tavik
