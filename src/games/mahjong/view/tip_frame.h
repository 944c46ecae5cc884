// The nine-part frame of the mahjong choice layers and ready-hand panel ("common/tip/" or "common/tipInner/").
#pragma once

#include <string>

#include "ui/sprite9.h"

namespace MJ {

inline constexpr const char* kTipFrame = "common/tip";
inline constexpr const char* kTipInnerFrame = "common/tipInner";

// The nine names of a folder, top left first.
ui::SPRITE9_INFO TipFrameInfo(const std::string& folder, float width, float height);
// A frame of that size, anchor (0, 0).
engine::Ref<ui::CSprite9> MakeTipFrame(const std::string& folder, float width, float height);

}  // namespace MJ
