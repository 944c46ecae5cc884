// The texts the Dou Di Zhu table shows and shares, and the few formatted from numbers.
#pragma once

#include <array>
#include <string>

namespace DDZ {

inline constexpr char kGameTitle[] = "斗地主";
inline constexpr char kShareText[] = "一群刁民还想赢过本地主老爷？让你们见识见识本老爷的牌技！";
inline constexpr char kMissionCaption[] = "任务提示";

// The table's quick phrases, by phrase index; their voices are numbered alike.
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

// The multiple as the top bar shows it: "%d倍".
inline std::string MultipleText(int multiple) {
  return std::to_string(multiple) + "倍";
}

// The rules the help button opens.
extern const char kRulesText[];

}  // namespace DDZ
