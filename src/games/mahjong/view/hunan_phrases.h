// The quick chat phrases of the Hunan tables, by id; a phrase's voice is "chat<id + 1>".
#pragma once

#include <array>

namespace MJ {

inline constexpr std::array<const char*, 12> kHunanPhrases = {
    "今天真高兴！",         "哎呦喂，你咋比乌龟还慢呢！",
    "哈哈!手气真好！",      "今天好背哦！",
    "哎，气死我啦！",       "快点快点莫打酱油啊！",
    "你不懂我的心呀！",     "神一样的队友呀！",
    "爽爆啦！爽爆啦！",     "我的个娘耶！",
    "想什么那，快点出牌！", "这牌打得好！",
};

}  // namespace MJ
