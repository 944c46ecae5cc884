// Actions that happen at once: show, hide, place, flip, call back, remove the node.
#pragma once

#include <functional>

#include "engine/action/action.h"

namespace engine {

class Show : public InstantAction {
 public:
  static Ref<Show> Create();
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override { return Create(); }
};

class Hide : public InstantAction {
 public:
  static Ref<Hide> Create();
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override { return Create(); }
};

class Place : public InstantAction {
 public:
  static Ref<Place> Create(Vec2 position);
  explicit Place(Vec2 position) : position_(position) {}
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override { return Create(position_); }

 private:
  Vec2 position_;
};

// Flips a sprite's picture horizontally or vertically.
class Flip : public InstantAction {
 public:
  static Ref<Flip> X(bool flipped);
  static Ref<Flip> Y(bool flipped);
  Flip(bool horizontal, bool flipped) : horizontal_(horizontal), flipped_(flipped) {}
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override { return MakeRef<Flip>(horizontal_, flipped_); }
  Ref<TimedAction> Reverse() const override { return MakeRef<Flip>(horizontal_, !flipped_); }

 private:
  bool horizontal_;
  bool flipped_;
};

// Calls a function, with or without the node. The node lives until the call returns, even if the call removes it.
class Call : public InstantAction {
 public:
  static Ref<Call> Create(std::function<void()> callback);
  static Ref<Call> Create(std::function<void(Node*)> callback);
  explicit Call(std::function<void(Node*)> callback) : callback_(std::move(callback)) {}
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override { return MakeRef<Call>(callback_); }

 private:
  std::function<void(Node*)> callback_;
};

// Removes the node from its parent, with clean-up unless told otherwise.
class RemoveNode : public InstantAction {
 public:
  static Ref<RemoveNode> Create(bool cleanup = true);
  explicit RemoveNode(bool cleanup) : cleanup_(cleanup) {}
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override { return Create(cleanup_); }

 private:
  bool cleanup_;
};

}  // namespace engine
