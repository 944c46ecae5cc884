// The area the fishing table's seats, menus, board and dialogs are placed in: the fitted design size W x H (769 x 768
// stretched in width to the screen) and its centre C.
#pragma once

#include "games/common/screen.h"

namespace Fish {

inline engine::Size TableArea() {
  return games::Win();
}

inline engine::Vec2 TableCentre() {
  const engine::Size area = TableArea();
  return {area.width / 2, area.height / 2};
}

}  // namespace Fish
