// The two-player table's own texts: its title, the rules of its fan patterns, the chat phrases and the share line.
#pragma once

#include <array>

namespace GB2PMJ {

extern const char* const kGameTitle;
extern const char* const kRulesText;
extern const char* const kShareText;
extern const std::array<const char*, 12> kPhrases;

}  // namespace GB2PMJ
