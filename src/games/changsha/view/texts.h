// The Changsha table's fixed texts: its title, the rules, the chat phrases and the share line.
#pragma once

#include <array>

namespace CSMJ {

inline constexpr const char* kGameTitle = "长沙麻将";
inline constexpr const char* kShareText = "长沙人自己的麻将玩法，你会是麻将之王吗？";

// The rules panel's text, one line a rule under three headings.
extern const char* const kRulesText;

// The quick phrases by id; a phrase's voice is "chat<id + 1>".
inline constexpr std::array<const char*, 12> kPhrases = {
    "今天真高兴！",         "哎呦喂，你咋比乌龟还慢呢！",
    "哈哈!手气真好！",      "今天好背哦！",
    "哎，气死我啦！",       "快点快点莫打酱油啊！",
    "你不懂我的心呀！",     "神一样的队友呀！",
    "爽爆啦！爽爆啦！",     "我的个娘耶！",
    "想什么那，快点出牌！", "这牌打得好！",
};

}  // namespace CSMJ
