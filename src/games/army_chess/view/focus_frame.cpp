/*
 * Keeps at most one blinking frame at a time: show first clears the old one, then records the new
 * point and type and hangs a fresh sprite on the given node.
 */
#include "games/army_chess/view/focus_frame.h"

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "games/army_chess/view/res.h"

namespace Kardombel {

void FocusFrame::show(engine::Node* node, SMALL_POINT point, int type) {
  clear();
  const char* picture = type == kMoved    ? "chess/frame_move.png"
                        : type == kFought ? "chess/frame_fight.png"
                                          : "chess/frame_layout.png";
  sprite_ = engine::Sprite::Create(KDB_resPath(picture));
  // Point and type are recorded before the sprite is tested, so they answer even when no sprite
  // was made, while isSelection() then stays false.
  point_ = point;
  type_ = type;
  if (!sprite_) {
    return;
  }
  sprite_->SetPosition(KDB_convertToCCP(point));
  engine::Ref<engine::IntervalAction> blink;
  if (type == kMoved || type == kFought) {
    blink = engine::Sequence::Create({engine::FadeOut::Create(0.5f), engine::FadeIn::Create(0.5f)});
  } else {
    // A selection stays lit for 2 s and dips for 0.4 s, a cycle of 2.4 s; the other two types fade
    // without a pause.
    blink = engine::Sequence::Create(
        {engine::Delay::Create(2.0f), engine::FadeOut::Create(0.2f), engine::FadeIn::Create(0.2f)});
  }
  sprite_->RunAction(engine::RepeatForever::Create(blink));
  node->AddChild(sprite_, kZOrder);
}

void FocusFrame::clear() {
  if (sprite_) {
    sprite_->RemoveFromParent();
    sprite_ = nullptr;
  }
  point_ = {};
  type_ = kSelection;
}

}  // namespace Kardombel
