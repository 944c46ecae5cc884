// The fixed texts, pictures and sounds of the Pin San Zhang table.
#pragma once

#include <array>

namespace PSANZHANG {

inline constexpr char kGameTitle[] = "拼三张";

inline constexpr std::array<const char*, 10> kPhrases = {
    "什么烂牌，真是红颜多薄命啊！",
    "快点吧，我等的花儿都谢了！",
    "别赢了就想走，我们决战到天亮！",
    "我要走了，下次玩吧！",
    "今天心情好，赢得真不少！",
    "今天的运气太差了，我是认栽了！",
    "太不公平了，你的牌为什么总是那么好？",
    "你敢下我就敢跟！",
    "做人不要太强，胆子小就别跟了！",
    "别想了，果断点，跟我全押了吧！",
};

inline constexpr char kSoundDir[] = "GameSound/zhajinhua/";
inline constexpr char kStartSound[] = "GameSound/zhajinhua/Start.mp3";
inline constexpr char kSendCardSound[] = "GameSound/zhajinhua/SendCard.mp3";
inline constexpr char kBetSound[] = "GameSound/zhajinhua/xiazhu.mp3";
inline constexpr char kWinGoldSound[] = "GameSound/zhajinhua/wingold.mp3";
inline constexpr char kWinSound[] = "GameSound/zhajinhua/win.mp3";
inline constexpr char kLoseSound[] = "GameSound/zhajinhua/lose.mp3";
inline constexpr std::array<const char*, 2> kMusic = {"GameSound/zhajinhua/bgm2.mp3", "GameSound/zhajinhua/bgm1.mp3"};
// The voice of each action by its number, spoken in the player's voice.
inline constexpr std::array<const char*, 4> kActionVoices = {"fangqi", "jiazhu", "bipai", "genzhu"};
inline constexpr char kLookVoice[] = "kanpai";

inline constexpr char kBipaiFile[] = "game/zhajinhua/lordAni/bipai.csb";
inline constexpr char kHandTypeFile[] = "game/zhajinhua/lordAni/pinsanzhang.csb";

}  // namespace PSANZHANG
