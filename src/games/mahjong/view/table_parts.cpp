/*
 * Makes the pictures and digit labels that mahjong views are put together from, adding each to its
 * parent before returning it, and sets a node fading without end.
 */
#include "games/mahjong/view/table_parts.h"

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"

namespace MJ {

engine::Ref<engine::Sprite> AddPicture(engine::Node* parent, std::string_view file, engine::Vec2 position, float scale,
                                       engine::Vec2 anchor, int z) {
  auto sprite = engine::Sprite::Create(file);
  // A picture that cannot be made leaves the parent untouched, so a caller tests the result before
  // using it.
  if (!sprite) {
    return nullptr;
  }
  sprite->SetAnchorPoint(anchor);
  sprite->SetPosition(position);
  sprite->SetScale(scale);
  parent->AddChild(sprite.get(), z);
  return sprite;
}

engine::Ref<engine::DigitLabel> AddDigits(engine::Node* parent, std::string_view atlas, int cellWidth, int cellHeight,
                                          std::string_view text, engine::Vec2 position, float scale,
                                          engine::Vec2 anchor) {
  auto label = engine::DigitLabel::Create(text, atlas, cellWidth, cellHeight, '0');
  if (!label) {
    return nullptr;
  }
  label->SetAnchorPoint(anchor);
  label->SetPosition(position);
  label->SetScale(scale);
  parent->AddChild(label.get());
  return label;
}

void Pulse(engine::Node* node) {
  // Both fades name absolute opacities, so each round ends at 127 and the next one rises from
  // there; nothing adds up over the repeats.
  auto pulse = engine::Sequence::Create({engine::FadeTo::Create(1.0f, 255), engine::FadeTo::Create(1.0f, 127)});
  node->RunAction(engine::RepeatForever::Create(pulse.get()).get());
}

}  // namespace MJ
