/*
 * Changes the target in a single Update and ignores t, so a further call of Update applies the
 * change again. Nodes are shown, hidden, moved, flipped or removed, or a callback runs; without a
 * target nothing happens.
 */
#include "engine/action/instant_actions.h"

#include "engine/widget/sprite.h"

namespace engine {

Ref<Show> Show::Create() {
  return MakeRef<Show>();
}

void Show::Update(float t) {
  if (target_ != nullptr) {
    target_->SetVisible(true);
  }
}

Ref<Hide> Hide::Create() {
  return MakeRef<Hide>();
}

void Hide::Update(float t) {
  if (target_ != nullptr) {
    target_->SetVisible(false);
  }
}

Ref<Place> Place::Create(Vec2 position) {
  return MakeRef<Place>(position);
}

void Place::Update(float t) {
  if (target_ != nullptr) {
    target_->SetPosition(position_);
  }
}

Ref<Flip> Flip::X(bool flipped) {
  return MakeRef<Flip>(true, flipped);
}
Ref<Flip> Flip::Y(bool flipped) {
  return MakeRef<Flip>(false, flipped);
}

void Flip::Update(float t) {
  // A target that is not a sprite is left as it is.
  if (auto* sprite = dynamic_cast<Sprite*>(target_)) {
    if (horizontal_) {
      sprite->SetFlippedX(flipped_);
    } else {
      sprite->SetFlippedY(flipped_);
    }
  }
}

Ref<Call> Call::Create(std::function<void()> callback) {
  return MakeRef<Call>([callback = std::move(callback)](Node*) {
    // The wrapper itself is never empty, so the test in Update cannot see an empty callback and it
    // is tested here.
    if (callback) {
      callback();
    }
  });
}

Ref<Call> Call::Create(std::function<void(Node*)> callback) {
  return MakeRef<Call>(std::move(callback));
}

void Call::Update(float t) {
  if (target_ == nullptr || !callback_) {
    return;
  }
  Ref<Node> keepNode(target_);
  Ref<Call> keepSelf(this);
  // A copy: the callback may drop this action and with it the function being run.
  auto callback = callback_;
  callback(target_);
}

Ref<RemoveNode> RemoveNode::Create(bool cleanup) {
  return MakeRef<RemoveNode>(cleanup);
}

void RemoveNode::Update(float t) {
  if (target_ != nullptr) {
    // Leaving the parent may drop the last other reference, so the node is held until the call
    // returns.
    Ref<Node> keep(target_);
    target_->RemoveFromParent(cleanup_);
  }
}

}  // namespace engine
