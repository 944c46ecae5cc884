// The Hold'em table's fixed texts: its title, rules, chat phrases and hand names.
#pragma once

#include <string>

#include "games/common/table_phrases.h"

namespace Holdem {

inline constexpr char kGameTitle[] = "得州扑克";
extern const char* const kRulesText;
inline constexpr const auto& kPhrases = games::kCasinoPhrases;

// The name of a hand type 1-10; empty for any other value.
std::string GetCardType(int type);

}  // namespace Holdem
