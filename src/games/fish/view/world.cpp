/*
 * Gives every caller one shared World, its pointers null at first, and forwards play-area and
 * sound calls.
 */
#include "games/fish/view/world.h"

#include "games/fish/view/table_area.h"
#include "table/table_environment.h"

namespace Fish {

World& world() {
  static World parts;
  return parts;
}

engine::Size PlaySize() {
  return TableArea();
}

engine::Vec2 PlayCentre() {
  return TableCentre();
}

void PlaySound(const char* file) {
  TableEnvironment().PlaySndEffect(file);
}

}  // namespace Fish
