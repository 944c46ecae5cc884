// The fixed texts of the NiuNiu table: its title, the quick phrases and the share text.
#pragma once

#include "games/common/table_phrases.h"

namespace NN {

inline constexpr char kGameTitle[] = "牛牛";
inline constexpr char kBaseScorePrefix[] = "底分：";
inline constexpr char kShareText[] = "又赢了，人生真是寂寞如雪啊。还有挑战的没？";

inline constexpr const auto& kPhrases = games::kCardTablePhrases;

}  // namespace NN
