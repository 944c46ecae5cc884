// The two-player table's own texts: its title, the rules of its fan patterns, the chat phrases and the share line.
#pragma once

#include "games/mahjong/view/national_phrases.h"

namespace GB2PMJ {

extern const char* const kGameTitle;
extern const char* const kRulesText;
inline constexpr const char* kShareText = MJ::kNationalShareText;
inline constexpr const auto& kPhrases = MJ::kNationalPhrases;

}  // namespace GB2PMJ
