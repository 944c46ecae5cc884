// The Changsha table's fixed texts: its title, the rules, the chat phrases and the share line.
#pragma once

#include "games/mahjong/view/hunan_phrases.h"

namespace CSMJ {

inline constexpr const char* kGameTitle = "长沙麻将";
inline constexpr const char* kShareText = "长沙人自己的麻将玩法，你会是麻将之王吗？";

// The rules panel's text, one line a rule under three headings.
extern const char* const kRulesText;

// The quick phrases by id; a phrase's voice is "chat<id + 1>".
inline constexpr const auto& kPhrases = MJ::kHunanPhrases;

}  // namespace CSMJ
