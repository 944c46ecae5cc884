/*
 * Keeps a tree of counted nodes and connects it to drawing, input and timed callbacks. Parents own
 * their children through Ref, while the link back is a raw pointer that is cleared on detaching or
 * when the parent is destroyed. Adding to a running node enters the child at once; detaching exits
 * it, optionally cleans it up, and only then unlinks it. Placement setters just store values, and
 * transforms are computed on request. Drawing hands a DrawContext down the tree, while the
 * displayed colour and opacity queries climb it with the same arithmetic.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/action_manager.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

// One counter serves all nodes, so a later add or reorder gets a higher number than every earlier
// one.
std::uint64_t g_arrival = 0;

float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

// Treats 255 as one: 255 leaves the other value unchanged and 0 gives 0. The product is computed
// as int and the division truncates, so 128 with 128 gives 64.
std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint8_t>(a * b / 255);
}

Color3B Multiply(Color3B a, Color3B b) {
  return {Multiply(a.r, b.r), Multiply(a.g, b.g), Multiply(a.b, b.b)};
}

}  // namespace

Ref<Node> Node::Create() {
  return MakeRef<Node>();
}

Node::Node() = default;

// Children held by another Ref outlive this node, so their raw parent pointers are cleared first.
// Live() is tested because a node may be destroyed when there is no director to unregister from.
Node::~Node() {
  for (auto& child : children_) {
    child->parent_ = nullptr;
  }
  if (Director* director = Director::Live()) {
    director->GetScheduler().UnscheduleAll(this);
    if (touchRegistered_) {
      director->Touches().Remove(this);
    }
    if (keypadRegistered_) {
      director->Keypad().Remove(this);
    }
  }
}

void Node::AddChild(Node* child) {
  if (child != nullptr) {
    AddChild(child, child->z_, child->tag_);
  }
}

void Node::AddChild(Node* child, int z) {
  if (child != nullptr) {
    AddChild(child, z, child->tag_);
  }
}

void Node::AddChild(Node* child, int z, int tag) {
  if (child == nullptr || child == this) {
    return;
  }
  // Holds a count across the move, so that the old parent giving up its Ref cannot be the last
  // release.
  Ref<Node> keep(child);
  if (child->parent_ != nullptr) {
    // Re-parenting keeps the node, its actions and its timers.
    child->parent_->RemoveChild(child, false);
  }
  child->tag_ = tag;
  InsertChild(child, z);
  // Under a parent that is not running the child just waits; the parent's OnEnter will reach it.
  if (running_) {
    child->OnEnter();
  }
}

void Node::InsertChild(Node* child, int z) {
  children_.emplace_back(child);
  child->parent_ = this;
  child->z_ = z;
  child->arrival_ = ++g_arrival;
  childrenSorted_ = false;
}

void Node::RemoveChild(Node* child, bool cleanup) {
  if (child == nullptr) {
    return;
  }
  const auto found =
      std::find_if(children_.begin(), children_.end(), [child](const Ref<Node>& c) { return c.get() == child; });
  if (found != children_.end()) {
    DetachChild(static_cast<std::size_t>(found - children_.begin()), cleanup);
  }
}

void Node::DetachChild(std::size_t index, bool cleanup) {
  Ref<Node> child = children_[index];
  // Whatever runs right now (a touch, a timer, an action) may be the child's or below it: it lives to the frame's end.
  child->Retain();
  // Draining the pool releases each entry once, which pays back the Retain above.
  FramePool::instance().Add(child.get());
  // Exit and clean-up run while parent_ is still set, so the child's hooks can still reach its
  // parent.
  if (child->running_) {
    child->OnExit();
  }
  if (cleanup) {
    child->Cleanup();
  }
  // Exit hooks may have changed the children: find the child again, first where it was (so that emptying a node
  // of many children, last first, stays linear).
  const auto found = index < children_.size() && children_[index].get() == child.get()
                         ? children_.begin() + static_cast<std::ptrdiff_t>(index)
                         : std::find_if(children_.begin(), children_.end(),
                                        [&](const Ref<Node>& c) { return c.get() == child.get(); });
  // If a hook has already removed the child, it may have a new parent by now, so parent_ is left
  // alone.
  if (found != children_.end()) {
    child->parent_ = nullptr;
    children_.erase(found);
  }
}

void Node::RemoveChildByTag(int tag, bool cleanup) {
  RemoveChild(ChildByTag(tag), cleanup);
}

void Node::RemoveAllChildren(bool cleanup) {
  // Tests the live list on each turn, since exit hooks may add or remove children.
  while (!children_.empty()) {
    DetachChild(children_.size() - 1, cleanup);
  }
}

void Node::RemoveFromParent(bool cleanup) {
  if (parent_ != nullptr) {
    parent_->RemoveChild(this, cleanup);
  }
}

void Node::ReorderChild(Node* child, int z) {
  if (child == nullptr || child->parent_ != this) {
    return;
  }
  child->z_ = z;
  // A fresh arrival number puts the child after its siblings of equal z, even when z itself has
  // not changed.
  child->arrival_ = ++g_arrival;
  childrenSorted_ = false;
}

void Node::SetLocalZOrder(int z) {
  if (parent_ != nullptr) {
    parent_->ReorderChild(this, z);
  } else {
    // Without a parent the value is just kept; AddChild(child) uses it later.
    z_ = z;
  }
}

// Returns the first match in stored order, which may not be drawing order yet. Tags need not be
// unique: -1, the default, matches the first untagged child.
Node* Node::ChildByTag(int tag) const {
  for (const auto& child : children_) {
    if (child->tag_ == tag) {
      return child.get();
    }
  }
  return nullptr;
}

Node* Node::ChildByName(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) {
      return child.get();
    }
  }
  return nullptr;
}

// Tests this node before its descendants and goes through children in drawing order, sorting them
// as needed.
Node* Node::FindByName(std::string_view name) {
  if (name_ == name) {
    return this;
  }
  for (const auto& child : Children()) {
    if (Node* found = child->FindByName(name)) {
      return found;
    }
  }
  return nullptr;
}

// The reference is to the live list, so adding or removing children while iterating over it
// invalidates the iteration.
const std::vector<Ref<Node>>& Node::Children() {
  SortChildren();
  return children_;
}

void Node::SortChildren() {
  if (childrenSorted_) {
    return;
  }
  // Lower z comes first, then earlier arrival. Pairs of z and arrival (0, 5), (-1, 9), (0, 2) end
  // up as (-1, 9), (0, 2), (0, 5).
  std::stable_sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
    return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
  });
  childrenSorted_ = true;
}

int Node::IndexInParent() const {
  if (parent_ == nullptr) {
    return -1;
  }
  const auto& siblings = parent_->Children();
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void Node::SetPosition(Vec2 position) {
  position_ = position;
}

void Node::SetAnchorPoint(Vec2 anchor) {
  anchor_ = anchor;
}

void Node::SetIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchor_ = ignore;
}

void Node::SetScale(float x, float y) {
  scaleX_ = x;
  scaleY_ = y;
}

void Node::SetRotation(float degrees) {
  rotation_ = degrees;
}

void Node::SetOrbitAngle(float degrees) {
  orbit_ = degrees;
}

void Node::SetContentSize(Size size) {
  size_ = size;
}

bool Node::IsVisibleOnScreen() const {
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (!node->visible_) {
      return false;
    }
  }
  return true;
}

// Climbs only while each parent cascades opacity; the first one that does not ends the chain. With
// 128 here and 128 on a cascading parent at the top, the result is 64.
std::uint8_t Node::DisplayedOpacity() const {
  std::uint8_t opacity = opacity_;
  if (parent_ != nullptr && parent_->cascadeOpacity_) {
    opacity = Multiply(opacity, parent_->DisplayedOpacity());
  }
  return opacity;
}

Color3B Node::DisplayedColor() const {
  Color3B color = color_;
  if (parent_ != nullptr && parent_->cascadeColor_) {
    color = Multiply(color, parent_->DisplayedColor());
  }
  return color;
}

AffineTransform Node::NodeToParentTransform() const {
  // Rotation is clockwise in degrees; the orbit angle narrows the x axis as a turn about the vertical axis would.
  const float angle = -Radians(rotation_);
  const float cosine = std::cos(angle);
  const float sine = std::sin(angle);
  // At 90 degrees the width shrinks to about nothing, and beyond that the cosine is negative and
  // mirrors the node.
  const float sx = orbit_ == 0 ? scaleX_ : scaleX_ * std::cos(Radians(orbit_));
  AffineTransform t;
  t.a = cosine * sx;
  t.b = sine * sx;
  t.c = -sine * scaleY_;
  t.d = cosine * scaleY_;
  const Vec2 anchor = AnchorPointInPoints();
  Vec2 origin = position_;
  if (ignoreAnchor_) {
    origin += anchor;
  }
  // Chooses the shift that lands the anchor on origin. For size 100 by 50, anchor (0.5, 0.5),
  // position (200, 100) and scale 2, the shift is (100, 50), so the centre (50, 25) maps to (200,
  // 100). With ignoreAnchor_ set, origin becomes (250, 125) and the shift (150, 75).
  t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
  return t;
}

AffineTransform Node::NodeToWorldTransform() const {
  AffineTransform t = NodeToParentTransform();
  for (const Node* p = parent_; p != nullptr; p = p->parent_) {
    // Each ancestor multiplies from the left, so the node's own transform applies first and the
    // root's last.
    t = p->NodeToParentTransform() * t;
  }
  return t;
}

Vec2 Node::ConvertTouchToNodeSpace(const Touch& touch) const {
  return ConvertToNodeSpace(touch.Location());
}

// Covers this node's content size only, not its children; a rotated node gets the upright box
// around it.
Rect Node::BoundingBox() const {
  return NodeToParentTransform().ApplyRect({0, 0, size_.width, size_.height});
}

Action* Node::RunAction(Action* action) {
  if (action != nullptr) {
    Director::instance().GetActionManager().Add(action, this);
  }
  return action;
}

void Node::StopAction(Action* action) {
  Director::instance().GetActionManager().Remove(action);
}

void Node::StopActionByTag(int tag) {
  Director::instance().GetActionManager().RemoveByTag(tag, this);
}

void Node::StopAllActions() {
  // Does nothing without a live director, rather than asking for an instance as the other action
  // calls do.
  if (Director* director = Director::Live()) {
    director->GetActionManager().RemoveAll(this);
  }
}

Action* Node::ActionByTag(int tag) const {
  return Director::instance().GetActionManager().ByTag(tag, this);
}

std::size_t Node::NumberOfRunningActions() const {
  return Director::instance().GetActionManager().Count(this);
}

// Uses the ordinary timer key "update", so UnscheduleUpdate also drops a timer that a caller
// scheduled under that name. The callback holds a raw this; the destructor unschedules it.
void Node::ScheduleUpdate() {
  Schedule(
      "update", [this](float dt) { Update(dt); }, 0, kRepeatForever, 0);
}

void Node::UnscheduleUpdate() {
  Unschedule("update");
}

void Node::Schedule(std::string key, TimerCallback callback, float interval, unsigned repeat, float delay) {
  Director::instance().GetScheduler().Schedule(this, std::move(key), std::move(callback), interval, repeat, delay);
}

void Node::ScheduleOnce(std::string key, TimerCallback callback, float delay) {
  Schedule(std::move(key), std::move(callback), 0, 0, delay);
}

void Node::Unschedule(std::string_view key) {
  Director::instance().GetScheduler().Unschedule(this, key);
}

bool Node::IsScheduled(std::string_view key) const {
  return Director::instance().GetScheduler().IsScheduled(this, key);
}

void Node::UnscheduleAllCallbacks() {
  if (Director* director = Director::Live()) {
    director->GetScheduler().UnscheduleAll(this);
  }
}

void Node::OnEnter() {
  running_ = true;
  // The node registers before its children, so that at equal priority the children are asked first.
  RegisterHandlers();
  // Iterates over a copy because OnEnter hooks may change children_; its Refs also keep the
  // children alive meanwhile.
  const std::vector<Ref<Node>> children = children_;
  for (const auto& child : children) {
    // Skips children that a hook has moved away, and those AddChild has already entered because
    // running_ is set by now.
    if (child->parent_ == this && !child->running_) {
      child->OnEnter();
    }
  }
}

void Node::OnExit() {
  // Cleared before the children exit, so a child added by one of their hooks is not entered.
  running_ = false;
  UnregisterHandlers();
  const std::vector<Ref<Node>> children = children_;
  for (const auto& child : children) {
    if (child->running_) {
      child->OnExit();
    }
  }
}

// Leaves the running state and input registrations alone; those belong to OnExit.
void Node::Cleanup() {
  StopAllActions();
  UnscheduleAllCallbacks();
  const std::vector<Ref<Node>> children = children_;
  for (const auto& child : children) {
    child->Cleanup();
  }
}

// The registered flags make repeated calls harmless, so OnEnter and both enabling setters can
// share this.
void Node::RegisterHandlers() {
  Director& director = Director::instance();
  if (touchEnabled_ && !touchRegistered_) {
    touchRegistered_ = true;
    director.Touches().Add(this, touchPriority_, swallows_);
  }
  if (keypadEnabled_ && !keypadRegistered_) {
    keypadRegistered_ = true;
    director.Keypad().Add(this);
  }
}

void Node::UnregisterHandlers() {
  Director& director = Director::instance();
  if (touchRegistered_) {
    touchRegistered_ = false;
    director.Touches().Remove(this);
  }
  if (keypadRegistered_) {
    keypadRegistered_ = false;
    director.Keypad().Remove(this);
  }
}

// Off stage, enabling only records the wish, and OnEnter registers later. Disabling takes effect
// at once if registered.
void Node::SetTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  if (enabled && running_) {
    RegisterHandlers();
  } else if (!enabled && touchRegistered_) {
    touchRegistered_ = false;
    Director::instance().Touches().Remove(this);
  }
}

void Node::SetTouchPriority(int priority) {
  touchPriority_ = priority;
  // An unregistered node keeps the value until RegisterHandlers passes it on.
  if (touchRegistered_) {
    Director::instance().Touches().SetPriority(this, priority);
  }
}

void Node::SetSwallowsTouches(bool swallows) {
  swallows_ = swallows;
  if (touchRegistered_) {
    Director::instance().Touches().SetSwallows(this, swallows);
  }
}

void Node::SetKeypadEnabled(bool enabled) {
  keypadEnabled_ = enabled;
  if (enabled && running_) {
    RegisterHandlers();
  } else if (!enabled && keypadRegistered_) {
    keypadRegistered_ = false;
    Director::instance().Keypad().Remove(this);
  }
}

DrawContext Node::ChildContext(const DrawContext& self) const {
  // Without cascading, children get 255 and white, which leave their own values unchanged in
  // Multiply. The transform is passed on regardless.
  return {self.transform, cascadeOpacity_ ? self.opacity : std::uint8_t{255}, cascadeColor_ ? self.color : kWhite};
}

DrawContext Node::SelfContext(const DrawContext& parent) const {
  return {parent.transform * NodeToParentTransform(), Multiply(opacity_, parent.opacity),
          Multiply(color_, parent.color)};
}

void Node::Visit(Renderer& renderer, const DrawContext& parent) {
  // An invisible node skips its whole subtree, whatever the children's own flags say.
  if (visible_) {
    DrawTree(renderer, SelfContext(parent));
  }
}

void Node::DrawTree(Renderer& renderer, const DrawContext& self) {
  SortChildren();
  const DrawContext forChildren = ChildContext(self);
  std::size_t i = 0;
  // Relies on the sort above: the loop stops at the first child with z of 0 or more, and the
  // second loop carries on from the same index. Children at -1, 0 and 3 give one drawn behind this
  // node and two in front.
  for (; i < children_.size() && children_[i]->z_ < 0; ++i) {
    children_[i]->Visit(renderer, forChildren);
  }
  Draw(renderer, self);
  for (; i < children_.size(); ++i) {
    children_[i]->Visit(renderer, forChildren);
  }
}

}  // namespace engine
