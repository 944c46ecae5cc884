#include "games/fish/view/world.h"

#include "games/common/screen.h"
#include "table/table_environment.h"

namespace Fish {

World& world() {
  static World parts;
  return parts;
}

engine::Size PlaySize() {
  return games::Win();
}

engine::Vec2 PlayCentre() {
  const engine::Size size = PlaySize();
  return {size.width / 2, size.height / 2};
}

void PlaySound(const char* file) {
  TableEnvironment().PlaySndEffect(file);
}

}  // namespace Fish
