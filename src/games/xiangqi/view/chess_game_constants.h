// The animation files, timer names, depths and seat counts that the files of the chess table share.
#pragma once

#include "table/table_base.h"

namespace CCHESS {

inline constexpr char kBeginWarFile[] = "game/chinesechess/Ani/BeginWar.csb";
inline constexpr char kChiJangFile[] = "game/chinesechess/Ani/ChiJang.csb";
inline constexpr char kShowEndTimer[] = "chess.showend";
inline constexpr int kTipsZ = 10;
inline constexpr int kPopupZ = CTableBase::kPopupZOrder;
inline constexpr int kChairs = 2;
inline constexpr int kViews = 2;

}  // namespace CCHESS
