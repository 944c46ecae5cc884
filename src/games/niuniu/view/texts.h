// The fixed texts of the NiuNiu table: its title, the quick phrases and the share text.
#pragma once

#include <array>

namespace NN {

inline constexpr char kGameTitle[] = "牛牛";
inline constexpr char kBaseScorePrefix[] = "底分：";
inline constexpr char kShareText[] = "又赢了，人生真是寂寞如雪啊。还有挑战的没？";

inline constexpr std::array<const char*, 10> kPhrases = {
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

}  // namespace NN
