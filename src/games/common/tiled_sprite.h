// A picture repeated over a rectangle: the felt and cloth that the tables lay under everything else.
#pragma once

#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "engine/widget/sprite.h"

namespace games {

// The picture repeated across the area's width and, by the vertical wrap, up its height (clamped, its last row
// stretches); filtered smoothly. Null when the picture is missing.
engine::Ref<engine::Sprite> TiledSprite(std::string_view file, engine::Rect area,
                                        engine::Texture::Wrap vertical = engine::Texture::Wrap::kRepeat);

}  // namespace games
