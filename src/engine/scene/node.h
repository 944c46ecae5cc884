// The scene-graph node: placement, children in z order, colour and opacity, actions, timers, touch and back-key hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Action;
class Renderer;
class Touch;

// What a parent hands its children while drawing.
struct DrawContext {
  AffineTransform transform;
  std::uint8_t opacity = 255;
  Color3B color = kWhite;
};

class Node : public Object {
 public:
  Node();
  ~Node() override;
  static Ref<Node> Create();

  // Children. Adding null is harmless; equal z keeps the order of adding; negative z draws behind the parent.
  virtual void AddChild(Node* child);
  virtual void AddChild(Node* child, int z);
  virtual void AddChild(Node* child, int z, int tag);
  // Removal with clean-up stops the child's actions and timers (and those of its descendants).
  virtual void RemoveChild(Node* child, bool cleanup = true);
  void RemoveChildByTag(int tag, bool cleanup = true);
  void RemoveAllChildren(bool cleanup = true);
  void RemoveFromParent(bool cleanup = true);
  void ReorderChild(Node* child, int z);
  Node* ChildByTag(int tag) const;
  Node* ChildByName(std::string_view name) const;
  // Depth-first search of the whole subtree by name.
  Node* FindByName(std::string_view name);
  // Children in drawing order.
  const std::vector<Ref<Node>>& Children();
  std::size_t ChildCount() const { return children_.size(); }
  Node* Parent() const { return parent_; }
  // Place among the parent's children in drawing order, or -1 without a parent.
  int IndexInParent() const;

  // Placement. Y is up; rotation is in degrees, clockwise, and read back as set.
  void SetPosition(Vec2 position);
  void SetPosition(float x, float y) { SetPosition({x, y}); }
  Vec2 Position() const { return position_; }
  float PositionX() const { return position_.x; }
  float PositionY() const { return position_.y; }
  void SetPositionX(float x) { SetPosition({x, position_.y}); }
  void SetPositionY(float y) { SetPosition({position_.x, y}); }
  virtual void SetAnchorPoint(Vec2 anchor);
  Vec2 AnchorPoint() const { return anchor_; }
  Vec2 AnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
  // When set, the position is where the lower-left corner goes; scaling and rotation still turn about the anchor.
  void SetIgnoreAnchorPointForPosition(bool ignore);
  bool IsIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
  void SetScale(float scale) { SetScale(scale, scale); }
  void SetScale(float x, float y);
  void SetScaleX(float x) { SetScale(x, scaleY_); }
  void SetScaleY(float y) { SetScale(scaleX_, y); }
  float ScaleX() const { return scaleX_; }
  float ScaleY() const { return scaleY_; }
  // The common scale; meaningful when both axes agree.
  float Scale() const { return scaleX_; }
  void SetRotation(float degrees);
  float Rotation() const { return rotation_; }
  // A turn about the vertical axis in degrees, as seen by a camera orbiting the node (card flips).
  void SetOrbitAngle(float degrees);
  float OrbitAngle() const { return orbit_; }
  virtual void SetContentSize(Size size);
  Size ContentSize() const { return size_; }
  virtual void SetVisible(bool visible) { visible_ = visible; }
  bool IsVisible() const { return visible_; }
  // True when this node and every ancestor are visible.
  bool IsVisibleOnScreen() const;
  void SetLocalZOrder(int z);
  int LocalZOrder() const { return z_; }
  // Raised each time the node is added or reordered; breaks ties of equal z.
  std::uint64_t OrderOfArrival() const { return arrival_; }
  void SetTag(int tag) { tag_ = tag; }
  int Tag() const { return tag_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Name() const { return name_; }
  void SetUserData(void* data) { userData_ = data; }
  void* UserData() const { return userData_; }
  void SetUserObject(Object* object) { userObject_ = object; }
  Object* UserObject() const { return userObject_.get(); }

  // Colour and opacity. A node passes its displayed values to its children only when cascading is on.
  virtual void SetColor(Color3B color) { color_ = color; }
  Color3B Color() const { return color_; }
  virtual void SetOpacity(std::uint8_t opacity) { opacity_ = opacity; }
  std::uint8_t Opacity() const { return opacity_; }
  void SetCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
  bool IsCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void SetCascadeColorEnabled(bool on) { cascadeColor_ = on; }
  bool IsCascadeColorEnabled() const { return cascadeColor_; }
  std::uint8_t DisplayedOpacity() const;
  Color3B DisplayedColor() const;

  // Transforms and conversion between this node's space (origin at its lower-left corner) and the world.
  AffineTransform NodeToParentTransform() const;
  AffineTransform NodeToWorldTransform() const;
  AffineTransform WorldToNodeTransform() const { return NodeToWorldTransform().Inverse(); }
  Vec2 ConvertToNodeSpace(Vec2 world) const { return WorldToNodeTransform().Apply(world); }
  Vec2 ConvertToWorldSpace(Vec2 local) const { return NodeToWorldTransform().Apply(local); }
  // The same, measured from the anchor point.
  Vec2 ConvertToNodeSpaceAR(Vec2 world) const { return ConvertToNodeSpace(world) - AnchorPointInPoints(); }
  Vec2 ConvertToWorldSpaceAR(Vec2 local) const { return ConvertToWorldSpace(local + AnchorPointInPoints()); }
  Vec2 ConvertTouchToNodeSpace(const Touch& touch) const;
  // The content rectangle in the parent's space.
  Rect BoundingBox() const;

  // Actions. Started before the node is on stage, they wait for it.
  Action* RunAction(Action* action);
  void StopAction(Action* action);
  void StopActionByTag(int tag);
  void StopAllActions();
  Action* ActionByTag(int tag) const;
  std::size_t NumberOfRunningActions() const;

  // Timers. They run while the node is on stage, visible or not, and are dropped by clean-up.
  using TimerCallback = std::function<void(float)>;
  // Calls Update(dt) every frame.
  void ScheduleUpdate();
  void UnscheduleUpdate();
  virtual void Update(float dt) {}
  // interval 0 means every frame; repeat counts the calls after the first (kRepeatForever for no end); the first
  // call comes delay seconds on, or one interval on when delay is 0.
  void Schedule(std::string key, TimerCallback callback, float interval = 0, unsigned repeat = kRepeatForever,
                float delay = 0);
  void ScheduleOnce(std::string key, TimerCallback callback, float delay);
  void Unschedule(std::string_view key);
  bool IsScheduled(std::string_view key) const;
  void UnscheduleAllCallbacks();
  static constexpr unsigned kRepeatForever = 0xffffffffu;

  // Stage.
  virtual void OnEnter();
  virtual void OnExit();
  bool IsRunning() const { return running_; }
  // Stops actions and timers here and below.
  virtual void Cleanup();

  // Touch. A node receives touches only while on stage with touch enabled. A claim ("began" returning true) swallows
  // unless told otherwise. Lower priority numbers go first; at equal priority the latest registered goes first.
  virtual bool touchBegan(const Touch& touch) { return false; }
  virtual void touchMoved(const Touch& touch) {}
  virtual void touchEnded(const Touch& touch) {}
  virtual void touchCancelled(const Touch& touch) {}
  void SetTouchEnabled(bool enabled);
  bool IsTouchEnabled() const { return touchEnabled_; }
  void SetTouchPriority(int priority);
  int TouchPriority() const { return touchPriority_; }
  void SetSwallowsTouches(bool swallows);
  bool SwallowsTouches() const { return swallows_; }
  // False when this node hides the point from touches of its descendants (a scroll view's window).
  virtual bool PassesTouchToChildren(Vec2 world) const { return true; }

  // The back key, offered to every keypad-enabled node on stage.
  virtual void keyBackClicked() {}
  void SetKeypadEnabled(bool enabled);
  bool IsKeypadEnabled() const { return keypadEnabled_; }

  // Drawing.
  virtual void Visit(Renderer& renderer, const DrawContext& parent);
  virtual void Draw(Renderer& renderer, const DrawContext& self) {}
  DrawContext ChildContext(const DrawContext& self) const;
  // This node's own context under its parent's.
  DrawContext SelfContext(const DrawContext& parent) const;
  // Draws the children behind, then this node, then the rest, in z order.
  void DrawTree(Renderer& renderer, const DrawContext& self);

  // What a test searches for: the picture or text a node shows, empty when it shows none.
  virtual std::string_view PictureName() const { return {}; }
  virtual std::string_view Text() const { return {}; }

 protected:
  void SortChildren();
  void SetSizeQuietly(Size size) { size_ = size; }

 private:
  void InsertChild(Node* child, int z);
  void DetachChild(std::size_t index, bool cleanup);
  void RegisterHandlers();
  void UnregisterHandlers();

  std::vector<Ref<Node>> children_;
  Node* parent_ = nullptr;
  bool childrenSorted_ = true;

  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  float orbit_ = 0;
  bool ignoreAnchor_ = false;
  bool visible_ = true;
  int z_ = 0;
  std::uint64_t arrival_ = 0;
  int tag_ = -1;
  std::string name_;
  void* userData_ = nullptr;
  Ref<Object> userObject_;

  Color3B color_ = kWhite;
  std::uint8_t opacity_ = 255;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;

  bool running_ = false;
  bool touchEnabled_ = false;
  bool touchRegistered_ = false;
  int touchPriority_ = 0;
  bool swallows_ = true;
  bool keypadEnabled_ = false;
  bool keypadRegistered_ = false;
};

}  // namespace engine
