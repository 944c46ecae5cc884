/*
 * Makes a frame only when there is a texture; null gives null.
 */
#include "engine/render/sprite_frame.h"

namespace engine {

Ref<SpriteFrame> SpriteFrame::Create(Texture* texture, Rect rect, std::string name) {
  return texture == nullptr ? nullptr : MakeRef<SpriteFrame>(texture, rect, std::move(name));
}

}  // namespace engine
