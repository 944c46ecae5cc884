/*
 * Turns numbered pictures into short effects that play once and remove themselves. One function
 * gathers the frames and a first sprite, the next runs them on that sprite, and the smog and
 * explosion helpers pick the pictures and set the position. The returned sprite has no parent yet:
 * the caller must add it to a node, and gets null if the first picture is missing.
 */
#include "games/army_chess/view/effects.h"

#include "engine/action/animate.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/render/texture_cache.h"
#include "engine/system/log.h"
#include "games/army_chess/view/res.h"
#include "util/string_format.h"

namespace Kardombel {

namespace {
std::string FramePicture(const char* name, int index) {
  // The number is padded to two digits, so smog with index 1 gives effect/smog01.png below the
  // resource path.
  return Tavik::string_format2_t("%seffect/%s%02d.png", KDB_resPath("").c_str(), name, index);
}
}  // namespace

engine::Ref<engine::Animation> effect_createAnimation(engine::Ref<engine::Sprite>& sprite, const char* name, int first,
                                                      int count) {
  std::vector<engine::Ref<engine::SpriteFrame>> frames;
  // A negative count must not reach the cast, which would turn it into a huge size.
  frames.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (int i = first; i < first + count; ++i) {
    const std::string picture = FramePicture(name, i);
    // A frame whose texture does not load is skipped, so the animation may have fewer frames than
    // asked for and run shorter.
    if (engine::Texture* texture = engine::TextureCache::instance().Add(picture)) {
      const engine::Size size = texture->ContentSize();
      frames.push_back(engine::SpriteFrame::Create(texture, {0, 0, size.width, size.height}, picture));
    }
  }
  // The sprite goes back through the parameter and may be null although an animation is still
  // returned, so callers have to test it.
  sprite = engine::Sprite::Create(FramePicture(name, first));
  if (!sprite) {
    engine::LogWrite(engine::LogPriority::kError, "teahouse", "%s function:%s line:%d", "effect_util",
                     "effect_createAnimation", 20);
  }
  return engine::Animation::Create(std::move(frames), 0.1f);
}

engine::Ref<engine::Sprite> effect_runSequenceFrameAnimation(const char* name, int first, int count, float delay) {
  engine::Ref<engine::Sprite> sprite;
  auto animation = effect_createAnimation(sprite, name, first, count);
  if (!sprite) {
    return nullptr;
  }
  // The animation arrives with a fixed 0.1 seconds per frame, so it is built again from the same
  // frames with the delay asked for.
  animation = engine::Animation::Create(animation->Frames(), delay);
  // The last frame stays until the sprite is removed, instead of a jump back to the first picture.
  animation->SetRestoreOriginalFrame(false);
  if (auto animate = engine::Animate::Create(animation)) {
    sprite->RunAction(engine::Sequence::Create({animate, engine::RemoveNode::Create()}));
  } else {
    // With nothing to animate the sprite would stay for good, so it gets the removal alone.
    sprite->RunAction(engine::RemoveNode::Create());
  }
  return sprite;
}

engine::Ref<engine::Sprite> effect_playSmog(engine::Vec2 point) {
  // Six frames of 0.1 seconds, smog01 to smog06, last 0.6 seconds in all; the explosion's ten take
  // a full second.
  auto sprite = effect_runSequenceFrameAnimation("smog", 1, 6, 0.1f);
  if (sprite) {
    sprite->SetPosition(point);
    sprite->SetScale(1.5f);
  }
  return sprite;
}

engine::Ref<engine::Sprite> effect_playExplosion(engine::Vec2 point) {
  auto sprite = effect_runSequenceFrameAnimation("explosion", 1, 10, 0.1f);
  if (sprite) {
    sprite->SetPosition(point.x + 10, point.y);
  }
  return sprite;
}

}  // namespace Kardombel
