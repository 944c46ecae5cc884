// The table's one source of chance: a share in [0, 1) drawn from lrand48, which the pot's points, the chips' waits
// and turns and the choice of music are taken from.
#pragma once

#include <cstdlib>

namespace PSANZHANG {

inline double RandomShare() {
  return static_cast<double>(lrand48()) / 2147483648.0;
}

}  // namespace PSANZHANG
