// Frames laid out by hand, as a server lays them out, before enciphering.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/frame_layout.h"
#include "session/proc_path.h"

namespace session_test {

// Header flags and slots as given; the length is filled in from the paths and the body.
inline std::string PlainFrame(std::uint32_t slotsAndFlags, const std::vector<netmsg::PROCPATH>& paths,
                              const std::string& body) {
  std::string frame(4, '\0');
  for (const netmsg::PROCPATH& path : paths) {
    char bytes[netmsg::kProcPathBytes];
    netmsg::WriteProcPath(bytes, path);
    frame.append(bytes, sizeof(bytes));
  }
  frame += body;
  netmsg::StoreLE32(frame.data(), slotsAndFlags | static_cast<std::uint32_t>(frame.size() - 4));
  return frame;
}

// Header bits for a frame whose first path travels and is stored in slot.
inline std::uint32_t FirstPath(int slot) {
  return static_cast<std::uint32_t>(slot) << netmsg::kFirstSlotShift | netmsg::kFirstPathFollows;
}

// Header bits for a frame that names slot without a path.
inline std::uint32_t CachedPath(int slot) {
  return static_cast<std::uint32_t>(slot) << netmsg::kFirstSlotShift;
}

inline std::string Opcode(std::uint32_t opcode) {
  std::string bytes(4, '\0');
  netmsg::StoreLE32(bytes.data(), opcode);
  return bytes;
}

}  // namespace session_test
