// The drawing depths and card scales that the files of the Hold'em table share. The buy-in dialog goes in at 2,
// over everything on the felt that its rectangle may cover (seats, cards, pots, the countdown) and over the girl.
#pragma once

namespace Holdem {

inline constexpr int kSeatZ = -1;
inline constexpr int kTurnSignZ = 0;
inline constexpr int kPotZ = 0;
inline constexpr int kCardZ = 1;
inline constexpr int kCountdownZ = 1;
inline constexpr int kGirlZ = 2;
inline constexpr int kTakeinZ = 2;
inline constexpr int kTrumpetZ = 3;
inline constexpr int kCornerZ = 4;
inline constexpr int kBarZ = 20;
inline constexpr int kBubbleZ = 999;
inline constexpr int kPopupZ = 1000;
inline constexpr float kDeckScale = 0.23f;
inline constexpr float kBoardScale = 0.65f;
// The board's cards hang from a point below their middle, so that they stand clear of the blind line under them.
inline constexpr float kBoardAnchorY = 0.36f;

}  // namespace Holdem
