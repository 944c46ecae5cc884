// The Hold'em table's fixed texts: its title, rules, chat phrases and hand names.
#pragma once

#include <array>
#include <string>

namespace Holdem {

inline constexpr char kGameTitle[] = "得州扑克";
extern const char* const kRulesText;
extern const std::array<const char*, 10> kPhrases;

// The name of a hand type 1-10; empty for any other value.
std::string GetCardType(int type);

}  // namespace Holdem
