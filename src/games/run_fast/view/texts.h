// The texts the run-fast table shows and shares.
#pragma once

#include <array>

namespace PaoDeKuai {

inline constexpr char kGameTitle[] = "跑的快";
inline constexpr char kShareText[] = "身怀绝技，牌场逞雄，比比谁第一个出完牌";

// The table's quick phrases, by phrase index; their voices are numbered from 1.
inline constexpr std::array<const char*, 12> kPhrases = {
    "今天真高兴！",         "哎呦喂，你咋比乌龟还慢呢！",
    "哈哈!手气真好！",      "今天好背哦！",
    "哎，气死我啦！",       "快点快点莫打酱油啊！",
    "你不懂我的心呀！",     "神一样的队友呀！",
    "爽爆啦！爽爆啦！",     "我的个娘耶！",
    "想什么那，快点出牌！", "这牌打得好！",
};

// The rules the help button opens.
extern const char kRulesText[];

}  // namespace PaoDeKuai
