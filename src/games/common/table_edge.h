// The buttons and panels a card table lays along its right edge and top: back, help (where the client shows rules),
// the task chest, voice and chat, the match panels, the marquee and the task icon; then, for a player who only
// watches, the request to be seated. The edge is made in that order; each table gives its pictures, places and
// z-orders as data.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/geometry.h"
#include "games/common/table_button.h"
#include "table/table_base.h"

namespace games {

// A widget on the table's edge: its point in window points, the anchor it hangs from (its own when none), its scale
// and z-order.
struct EdgePiece {
  engine::Vec2 at;
  std::optional<engine::Vec2> anchor = std::nullopt;
  float scale = 1;
  int z = 0;
};

struct TableEdgeLook {
  EdgeButton back;
  EdgeButton help;
  // The help panel's title and text, and its z-order on the table.
  std::string rulesTitle;
  std::string rules;
  int rulesZ = CTableBase::kPopupZOrder;
  EdgeButton chat;
  const char* voice;
  const char* voicePressed;
  engine::Vec2 voiceAt;
  // The task chest; a table without one leaves it out.
  std::optional<EdgePiece> chest = std::nullopt;
  // The timed match's name picture (null for the panel's own), the corner both match panels stand in, and whether
  // the knockout match's panel stands there too.
  const char* matchName = nullptr;
  engine::Vec2 matchCorner;
  bool knockoutPanel = true;
  EdgePiece trumpet;
  EdgePiece taskIcon;
};

void AddTableEdge(CTableBase& table, const TableEdgeLook& look);

}  // namespace games
