// The numbers that lay out a frame of the game-server link: header bits, limits and errors.
#pragma once

#include <cstdint>

#include "session/proc_path.h"

namespace netmsg {

// The header is one little-endian 32-bit word ahead of the paths and the body.
inline constexpr int kFrameHeaderBytes = 4;
inline constexpr std::uint32_t kFrameLengthMask = 0x00FFFFFF;  // bytes after the header: paths and body
inline constexpr int kFirstSlotShift = 24;
inline constexpr std::uint32_t kFirstPathFollows = 1u << 27;
inline constexpr int kSecondSlotShift = 28;
inline constexpr std::uint32_t kSecondPathFollows = 1u << 31;

// Header plus paths plus body; a longer frame is refused by both sides.
inline constexpr int kMaxFrameBytes = 10000000;
// The longest body a frame can carry whether or not its path travels with it.
inline constexpr int kMaxSendBody = kMaxFrameBytes - kFrameHeaderBytes - kProcPathBytes;
// Room a prepared outgoing buffer keeps ahead of its body: a header and two paths.
inline constexpr int kFrameReserve = 28;

// A frame too short for the paths its header announces.
inline constexpr int kErrorFrameTooShort = static_cast<int>(0x82340011u);
// A frame over kMaxFrameBytes.
inline constexpr int kErrorFrameTooLong = -1;

}  // namespace netmsg
