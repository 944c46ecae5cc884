// Picks the id of a new listener: one past the last, wrapping to 1, skipping ids still in use.
#pragma once

#include <limits>

namespace Tavik {

// Ids start at 1 and stay positive: after the largest int the count starts again at 1.
template <class InUse>
int next_listener_id(int last, InUse&& in_use) {
  do {
    last = (last < 0 || last == std::numeric_limits<int>::max()) ? 1 : last + 1;
  } while (in_use(last));
  return last;
}

}  // namespace Tavik
