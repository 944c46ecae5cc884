// The address of a server process that a message is meant for or comes from, and its 12-byte wire form.
#pragma once

#include <cstdint>

#include "session/little_endian.h"

namespace netmsg {

struct PROCPATH {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;

  friend bool operator==(const PROCPATH&, const PROCPATH&) = default;
};

// Bytes of a path on the wire: x, y, z, each little-endian.
inline constexpr int kProcPathBytes = 12;

inline void WriteProcPath(void* at, const PROCPATH& path) {
  auto* b = static_cast<std::uint8_t*>(at);
  StoreLE32(b, static_cast<std::uint32_t>(path.x));
  StoreLE32(b + 4, static_cast<std::uint32_t>(path.y));
  StoreLE32(b + 8, static_cast<std::uint32_t>(path.z));
}

inline PROCPATH ReadProcPath(const void* at) {
  const auto* b = static_cast<const std::uint8_t*>(at);
  return PROCPATH{static_cast<std::int32_t>(LoadLE32(b)), static_cast<std::int32_t>(LoadLE32(b + 4)),
                  static_cast<std::int32_t>(LoadLE32(b + 8))};
}

}  // namespace netmsg
