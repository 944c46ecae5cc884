// The quick chat phrases of the national tables, by id (their voices are "<id>.mp3"), and the line a result is
// shared with.
#pragma once

#include <array>

namespace MJ {

inline constexpr std::array<const char*, 12> kNationalPhrases = {
    "大家好！很高兴见到各位！",   "不要吵了，有什么好吵的，专心玩游戏吧！",
    "不要走，决战到天亮！",       "你的牌打的太好了！",
    "快点吧！我等到花儿都谢了！", "各位真不好意思，我要离开一会儿！",
    "和你合作真是太愉快了！",     "又断线了，网络怎么这么差！",
    "你是MM，还是GG！",           "我们交个朋友吧，能不能告诉我联系方法！",
    "下次再玩吧，我要走了！",     "再见了，我会想念大家的！",
};

inline constexpr const char* kNationalShareText =
    "强中自有强中手，你会是麻将最强者吗？更有奖券等你来拿，百万商铺等你消费！";

}  // namespace MJ
