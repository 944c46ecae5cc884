// The missions a two-player hand carries, and the picture of each kind.
#pragma once

namespace GB2PMJ {

// The picture of a mission type (1 chow, 8 pung, 16 kong, 256 ready hand); null for any other type, which shows no
// mission.
const char* MissionPicture(int type);

}  // namespace GB2PMJ
