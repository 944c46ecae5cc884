// The pieces that the match panels lay out alike: the dimmed window, the framed dialog with its close button and
// the row of return, share and play-again buttons.
#pragma once

#include <functional>

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "ui/sprite9.h"

namespace match {

// What the row of result buttons reports, in the order the panels number their events.
enum ResultChoice : int {
  kChoiceReturn = 0,
  kChoiceShare = 1,
  kChoicePlayAgain = 2,
};

inline constexpr engine::Size kDialogFrameSize{835, 465};

engine::Vec2 WindowCentre();
// A full-window layer in black at half opacity.
void DimWindow(engine::Node& layer);
// The tip dialog's nine pieces at the size, placed by its lower-left corner; null when a piece is missing.
engine::Ref<ui::CSprite9> CreateTipFrame(float width, float height);
// The framed board of a match dialog at the window centre, with the close button that removes the dialog.
void AddDialogFrame(engine::Node& dialog);
// Return, share and play again across the window at the height; a click reports its choice.
void AddResultButtons(engine::Node& parent, float y, int z, const std::function<void(ResultChoice)>& onClick);

}  // namespace match
