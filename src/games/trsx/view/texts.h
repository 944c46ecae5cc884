// The fixed texts and sounds of the TRSX table.
#pragma once

#include <array>

namespace TRSX {

inline constexpr char kGameTitle[] = "铁人三项";
inline constexpr char kShareText[] = "勇气与智慧的较量，算法与竞技的争锋，不仅仅是游戏，更是谋略的战场。";

// The size is written out: removing a phrase without lowering it leaves a null pointer at the end,
// and adding one without raising it does not compile.
inline constexpr std::array<const char*, 9> kPhrases = {
    "大家好！",
    "别吵架，好好打牌！",
    "快出牌！",
    "打牌可要厚道啊！",
    "牌品好人品就好！",
    "我都想拜你为师了！",
    "这两天手气咋就这背呢！",
    "再来一把！",
    "别催了，都不知道打哪张牌了！",
};

inline constexpr char kMusic[] = "GameSound/trsx/bkMusic.mp3";
inline constexpr char kStartSound[] = "GameSound/trsx/effect/Start.mp3";
inline constexpr char kSendCardSound[] = "GameSound/trsx/effect/SendCard.mp3";
inline constexpr char kCoinsSound[] = "GameSound/trsx/effect/coins.mp3";
inline constexpr char kFinishSound[] = "GameSound/trsx/effect/finish.mp3";
// Played by OnShowCardMsg for the first group revealed after a deal; firstShown_ keeps it silent
// for the rest.
inline constexpr char kFirstShowSound[] = "GameSound/trsx/effect/finishShow.mp3";
inline constexpr char kPutOnSound[] = "GameSound/trsx/effect/putOn.mp3";

}  // namespace TRSX
