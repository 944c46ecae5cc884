// The table edge of every mahjong table (`games::AddTableEdge`) at the places the mahjong tables share: the buttons
// 50 points from the right edge, the chest above the voice button, the task icon low on the left. A family gives the
// pictures and the places that differ.
#pragma once

#include <string>

#include "table/table_base.h"

namespace MJ {

struct TableChromeLook {
  // The help panel's title and text.
  const char* title;
  const char* rules;
  const char* backButton;
  const char* helpButton;
  const char* chatButton;
  const char* voiceButton;
  const char* voiceButtonPressed;
  // This far below the window's top edge.
  float shortcutBelowTop;
  int shortcutZ;
  float voiceBelowTop;
  float chatBelowTop;
  // The match panel's name picture; null for the panel's own.
  const char* matchNamePicture;
  // The trumpet's shift right of the centre.
  float trumpetShift;
};

void AddTableChrome(CTableBase& table, const TableChromeLook& look);

// How many display units (a wide character two, any other one) a line of the help panel holds.
inline constexpr int kRulesLineUnits = 52;

// The help text with each line too long for the panel broken where it reaches `units` display units, and the rest
// of the line going on indented. A run of letters and digits is not broken, and a closing mark stays with the text
// before it. An empty text for null.
std::string WrapRulesText(const char* text, int units);

}  // namespace MJ
