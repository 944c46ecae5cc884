/*
 * Finds the picture of a mission type by a linear search through a fixed table; the null for an
 * unlisted type is what lets MissionPanel::init refuse to build a panel.
 */
#include "games/national_2p/rules/mission.h"

#include <array>
#include <utility>

#include "games/mahjong/rules/mj_operate.h"

namespace GB2PMJ {

const char* MissionPicture(int type) {
  static constexpr std::array<std::pair<int, const char*>, 4> kPictures = {{
      {MJ::MJ_OP_CHI_LOW, "game/gb2pmj/mission/Chi.png"},
      {MJ::MJ_OP_PENG, "game/gb2pmj/mission/Peng.png"},
      {MJ::MJ_OP_GANG_EXPOSED, "game/gb2pmj/mission/Gang.png"},
      {MJ::MJ_OP_TING, "game/gb2pmj/mission/Ting.png"},
  }};
  for (const auto& [kind, picture] : kPictures) {
    if (kind == type) {
      return picture;
    }
  }
  return nullptr;
}

}  // namespace GB2PMJ
