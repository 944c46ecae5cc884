// The rising score of a seat when a hand settles: a plus or minus sign and the digits of the amount, in the win or
// the lose colours.
#pragma once

#include "engine/scene/layer.h"

namespace games {

// The pictures a game paints its score texts with; the digit atlases have 23 x 31 glyphs from '0'.
struct ScoreTextLook {
  const char* plusSign;
  const char* minusSign;
  const char* winDigits;
  const char* loseDigits;
};

inline constexpr int kScoreGlyphWidth = 23;
inline constexpr int kScoreGlyphHeight = 31;

// A node centred on its content (sign then digits, 31 high) with cascading opacity; a value of 1 or more wins. The
// digits start `digitsX` points right of the sign.
engine::Ref<engine::Layer> CreateScoreText(int value, const ScoreTextLook& look, float digitsX = kScoreGlyphWidth);

}  // namespace games
