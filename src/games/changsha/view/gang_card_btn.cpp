/*
 * Builds a button from one picture, returning null if the sprite cannot be made or the button's
 * init fails.
 */
#include "games/changsha/view/gang_card_btn.h"

namespace CSMJ {

engine::Ref<CGangCardBtn> CGangCardBtn::create(const char* picture) {
  auto normal = engine::Sprite::Create(picture);
  if (!normal) {
    return nullptr;
  }
  auto button = engine::MakeRef<CGangCardBtn>();
  if (!button->init(normal.get(), nullptr, nullptr)) {
    return nullptr;
  }
  return button;
}

}  // namespace CSMJ
