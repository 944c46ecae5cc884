// The drawing depths and card scales that the files of the Hold'em table share.
#pragma once

namespace Holdem {

inline constexpr int kGirlZ = 2;
inline constexpr int kTakeinZ = 2;
inline constexpr int kPopupZ = 1000;
inline constexpr int kBarZ = 20;
inline constexpr int kCardZ = 5;
inline constexpr float kDeckScale = 0.23f;
inline constexpr float kBoardScale = 0.65f;

}  // namespace Holdem
