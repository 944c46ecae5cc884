/*
 * Loads the picture before making the button, so a failed load and a failed init both end in null.
 */
#include "games/mahjong/view/hunan_kong_button.h"

namespace MJ {

engine::Ref<HunanKongButton> HunanKongButton::create(const char* picture) {
  auto normal = engine::Sprite::Create(picture);
  if (!normal) {
    return nullptr;
  }
  auto button = engine::MakeRef<HunanKongButton>();
  if (!button->init(normal.get(), nullptr, nullptr)) {
    return nullptr;
  }
  return button;
}

}  // namespace MJ
