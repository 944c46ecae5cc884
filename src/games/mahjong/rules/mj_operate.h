// The operation codes of the mahjong games and the one offered or chosen operation that the widgets see.
#pragma once

#include <cstdint>
#include <vector>

namespace MJ {

// Each code is one bit; a reply to the server carries one code. 256 and up mean other things in Changsha.
enum : int {
  MJ_OP_PASS = 0,
  MJ_OP_CHI_LOW = 1,
  MJ_OP_CHI_MID = 2,
  MJ_OP_CHI_HIGH = 4,
  MJ_OP_PENG = 8,
  MJ_OP_GANG_EXPOSED = 16,
  MJ_OP_GANG_ADDED = 32,
  MJ_OP_GANG_CONCEALED = 64,
  MJ_OP_HU = 128,
  MJ_OP_TING = 256,
  MJ_OP_XIAO = 512,
  MJ_OP_FLAG_DISCARD = 0x8000,
};

// Changsha's meanings of the upper codes.
enum : int {
  MJ_OP_HAIDI = 256,
  MJ_OP_BU_EXPOSED = 512,
  MJ_OP_BU_ADDED = 1024,
  MJ_OP_BU_CONCEALED = 2048,
};

// Masks of the kinds that share one button.
inline constexpr int kChiMask = MJ_OP_CHI_LOW | MJ_OP_CHI_MID | MJ_OP_CHI_HIGH;
inline constexpr int kGangMask = MJ_OP_GANG_EXPOSED | MJ_OP_GANG_ADDED | MJ_OP_GANG_CONCEALED;
inline constexpr int kBuMask = MJ_OP_BU_EXPOSED | MJ_OP_BU_ADDED | MJ_OP_BU_CONCEALED;

struct MJ_OPERATE {
  std::int32_t code = 0;
  // A tile byte: the tile the operation is about.
  std::int32_t tile = 0;

  friend bool operator==(const MJ_OPERATE&, const MJ_OPERATE&) = default;
};

using Offers = std::vector<MJ_OPERATE>;

}  // namespace MJ
