// Reading and writing little-endian integers in byte buffers, whatever the host's byte order.
#pragma once

#include <cstdint>

namespace netmsg {

inline std::uint32_t LoadLE32(const void* at) {
  const auto* b = static_cast<const std::uint8_t*>(at);
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

inline std::uint64_t LoadLE64(const void* at) {
  const auto* b = static_cast<const std::uint8_t*>(at);
  return static_cast<std::uint64_t>(LoadLE32(b)) | static_cast<std::uint64_t>(LoadLE32(b + 4)) << 32;
}

inline void StoreLE32(void* at, std::uint32_t value) {
  auto* b = static_cast<std::uint8_t*>(at);
  for (int k = 0; k < 4; ++k) {
    b[k] = static_cast<std::uint8_t>(value >> (8 * k));
  }
}

inline void StoreLE64(void* at, std::uint64_t value) {
  auto* b = static_cast<std::uint8_t*>(at);
  StoreLE32(b, static_cast<std::uint32_t>(value));
  StoreLE32(b + 4, static_cast<std::uint32_t>(value >> 32));
}

}  // namespace netmsg
