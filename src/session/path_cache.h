// Eight numbered path slots, so that a frame can name a slot instead of repeating a path the peer already knows.
#pragma once

#include <array>
#include <cstdint>

#include "session/proc_path.h"

namespace netmsg {

class PathCache {
 public:
  static constexpr int kSlots = 8;
  // Added to the slot returned by Cache when the path has just been stored and must travel with the frame.
  static constexpr int kStored = 8;

  // Every slot holds the zero path; slot 0 counts as the most recently used and slot 7 as the least.
  PathCache();

  // The sender's lookup: a cached path becomes the most recently used and its slot is returned; otherwise the least
  // recently used slot takes the path and kStored is added to its number.
  int Cache(const PROCPATH& path);

  // The receiver's table: the path last stored in a slot (the zero path before any).
  const PROCPATH& At(int slot) const { return paths_[slot & 7]; }
  void Store(int slot, const PROCPATH& path) { paths_[slot & 7] = path; }

 private:
  void MoveToFront(int position);

  std::array<PROCPATH, kSlots> paths_{};
  // Slot numbers from the most to the least recently used.
  std::array<std::uint8_t, kSlots> order_{};
};

}  // namespace netmsg
