// The widgets a layout file is made of: panel, image, text, atlas and bitmap labels, button; each can be touched.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"

namespace engine::ui {

enum class TouchEventType { kBegan = 0, kMoved = 1, kEnded = 2, kCancelled = 3 };

class Widget : public Node {
 public:
  using TouchListener = std::function<void(Widget* sender, TouchEventType type)>;

  static Ref<Widget> Create();
  Widget();

  // A widget with touch enabled claims touches on its rectangle while it and its ancestors are visible.
  void SetTouchEnabled(bool enabled) { Node::SetTouchEnabled(enabled); }
  void AddTouchEventListener(TouchListener listener) { listener_ = std::move(listener); }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsEnabled() const { return enabled_; }
  bool HitTest(Vec2 world) const;

  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;

 protected:
  virtual void OnPressedChanged(bool pressed) {}
  void Notify(TouchEventType type);

 private:
  TouchListener listener_;
  bool enabled_ = true;
};

// A rectangle, optionally filled with a colour, holding other widgets.
class Panel : public Widget {
 public:
  static Ref<Panel> Create();
  void SetBackgroundColor(Color4B color);
  void Draw(Renderer& renderer, const DrawContext& self) override;

 private:
  bool filled_ = false;
  Color4B fill_{};
};

// A picture; stretched to the widget's size when one is given.
class ImageView : public Widget {
 public:
  // Null when the picture is missing.
  static Ref<ImageView> Create(std::string_view picture);
  void SetContentSize(Size size) override;
  Sprite* GetSprite() const { return sprite_.get(); }
  bool LoadTexture(std::string_view picture);

 private:
  Ref<Sprite> sprite_;
};

class TextLabel : public Widget {
 public:
  static Ref<TextLabel> Create(std::string_view text, std::string_view font, float size);
  void SetText(std::string_view text);
  std::string_view Text() const override { return label_->String(); }
  Label* GetLabel() const { return label_.get(); }
  void SetTextColor(Color3B color) { label_->SetColor(color); }

 private:
  void Fit();
  Ref<Label> label_;
};

// Text from a picture of equal character cells (used for both the atlas and the bitmap-font labels).
class AtlasText : public Widget {
 public:
  // Null when the picture is missing.
  static Ref<AtlasText> Create(std::string_view text, std::string_view picture, int itemWidth, int itemHeight,
                               char startChar);
  void SetText(std::string_view text);
  std::string_view Text() const override { return label_->String(); }

 private:
  Ref<DigitLabel> label_;
};

class Button : public Widget {
 public:
  // Null when the normal picture is missing; a missing pressed picture reuses the normal one.
  static Ref<Button> Create(std::string_view normal, std::string_view pressed = {});
  void SetTitle(std::string_view text, std::string_view font, float size, Color3B color);
  Label* Title() const { return title_.get(); }
  void SetContentSize(Size size) override;

 protected:
  void OnPressedChanged(bool pressed) override;

 private:
  void Place();
  Ref<Sprite> normal_;
  Ref<Sprite> pressed_;
  Ref<Label> title_;
};

// The layer a layout is shown on.
class TouchGroup : public Layer {
 public:
  static Ref<TouchGroup> Create();
  void AddWidget(Widget* widget) { AddChild(widget); }
  Widget* WidgetByName(std::string_view name);
};

// The first widget of that name under the root (the root included), or null.
Widget* FindWidget(Node* root, std::string_view name);

}  // namespace engine::ui
