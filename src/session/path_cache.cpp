#include "session/path_cache.h"

#include <algorithm>

namespace netmsg {

PathCache::PathCache() {
  for (int k = 0; k < kSlots; ++k) {
    order_[k] = static_cast<std::uint8_t>(k);
  }
}

int PathCache::Cache(const PROCPATH& path) {
  for (int position = 0; position < kSlots; ++position) {
    if (paths_[order_[position]] == path) {
      const int slot = order_[position];
      MoveToFront(position);
      return slot;
    }
  }
  const int slot = order_[kSlots - 1];
  paths_[slot] = path;
  MoveToFront(kSlots - 1);
  return slot | kStored;
}

void PathCache::MoveToFront(int position) {
  std::rotate(order_.begin(), order_.begin() + position, order_.begin() + position + 1);
}

}  // namespace netmsg
