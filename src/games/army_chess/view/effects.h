// The army chess frame effects: frame animations of the "effect/<name>NN.png" pictures, and the smoke and the
// explosion of a fight.
#pragma once

#include "engine/render/animation.h"
#include "engine/widget/sprite.h"

namespace Kardombel {

// The count frames of the named effect from `first` on; `sprite` is made from the first frame (null when that
// picture is missing, which is logged as a failed assertion). Frames whose picture is missing are left out.
engine::Ref<engine::Animation> effect_createAnimation(engine::Ref<engine::Sprite>& sprite, const char* name, int first,
                                                      int count);
// The effect run once, the delay a frame, on a sprite that removes itself at the end; the caller places and adds it.
engine::Ref<engine::Sprite> effect_runSequenceFrameAnimation(const char* name, int first, int count, float delay);
// The smoke (a fight one side lost) and the explosion (both fell) at a point, for the caller to add.
engine::Ref<engine::Sprite> effect_playSmog(engine::Vec2 point);
engine::Ref<engine::Sprite> effect_playExplosion(engine::Vec2 point);

}  // namespace Kardombel
