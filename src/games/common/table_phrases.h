// The quick phrases that several tables offer alike, by phrase index; a table's voices for them are numbered alike.
#pragma once

#include <array>

namespace games {

// The phrases of the card tables' chat.
inline constexpr std::array<const char*, 10> kCardTablePhrases = {
    "你的牌打得也太好了！",
    "和你合作真是太愉快了！",
    "快点吧！我等到花儿都谢了！",
    "不怕神一样的对手，就怕猪一样的队友！",
    "投降输一半，速度投降吧！",
    "吐了个槽的，真是一个悲剧呀！",
    "一手烂牌臭到底！",
    "怎么炸弹这么多，我都被炸晕了！",
    "不要吵啦，有什么好吵的，专心玩牌吧！",
    "大清早的，鸡都还没叫，慌什么嘛！",
};

// The phrases of the casino tables' chat.
inline constexpr std::array<const char*, 10> kCasinoPhrases = {
    "大家好，很高兴认识大家！",     "快！快！快！快点！",   "不要走！决战到天亮！", "墨迹什么？天都快亮了！",
    "坑啊，坑啊，都是坑！",         "我是出来打酱油的！",   "不好意思又赢了！",     "有胡就胡，大小都是肉！",
    "快放炮啊，我都等得不耐烦了！", "君子报仇，十盘不晚！",
};

}  // namespace games
