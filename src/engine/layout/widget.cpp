/*
 * Turns touches into pressed looks and listener calls, and keeps the pictures and labels inside a
 * widget fitted to its size. A touch goes through touchBegan, then touchMoved, then touchEnded or
 * touchCancelled; these switch the look through the virtual OnPressedChanged before they tell the
 * listener through Notify. Pictures and texts are child nodes, so resizing has to go through the
 * override that also scales or moves them. Factories that need a picture return null when neither
 * a file nor a sprite frame of that name gives one.
 */
#include "engine/layout/widget.h"

#include "engine/input/touch.h"
#include "engine/render/renderer.h"

namespace engine::ui {

Ref<Widget> Widget::Create() {
  return MakeRef<Widget>();
}

Widget::Widget() {
  SetAnchorPoint({0.5f, 0.5f});
}

// The point is brought into the widget's own space, so its position, scale and rotation need no
// handling here. The edges count as inside.
bool Widget::HitTest(Vec2 world) const {
  const Vec2 p = ConvertToNodeSpace(world);
  return p.x >= 0 && p.y >= 0 && p.x <= ContentSize().width && p.y <= ContentSize().height;
}

void Widget::Notify(TouchEventType type) {
  if (listener_) {
    // The listener may remove this widget or set another listener while it runs: the reference
    // keeps the widget alive, and the copy keeps the running function alive. Once Notify returns
    // the widget may be gone, so callers use no member after it.
    Ref<Widget> keep(this);
    auto listener = listener_;
    listener(this, type);
  }
}

bool Widget::touchBegan(const Touch& touch) {
  // The enabled flag and visibility are checked just here; a touch already claimed goes on
  // reporting if they change midway.
  if (!enabled_ || !IsVisibleOnScreen() || !HitTest(touch.Location())) {
    return false;
  }
  OnPressedChanged(true);
  Notify(TouchEventType::kBegan);
  return true;
}

void Widget::touchMoved(const Touch& touch) {
  // The pressed look follows the finger off the widget and back on, while kMoved is sent in both
  // cases.
  OnPressedChanged(HitTest(touch.Location()));
  Notify(TouchEventType::kMoved);
}

void Widget::touchEnded(const Touch& touch) {
  OnPressedChanged(false);
  // Lifting the finger outside the rectangle reports kCancelled, so a listener can take kEnded as
  // a click.
  Notify(HitTest(touch.Location()) ? TouchEventType::kEnded : TouchEventType::kCancelled);
}

void Widget::touchCancelled(const Touch& touch) {
  OnPressedChanged(false);
  Notify(TouchEventType::kCancelled);
}

Ref<Panel> Panel::Create() {
  auto panel = MakeRef<Panel>();
  // Replaces the centre anchor from the Widget constructor, so a panel is placed by its corner.
  panel->SetAnchorPoint({0, 0});
  return panel;
}

void Panel::SetBackgroundColor(Color4B color) {
  filled_ = true;
  fill_ = color;
}

void Panel::Draw(Renderer& renderer, const DrawContext& self) {
  if (filled_) {
    // Fill and inherited values multiply on a 0 to 255 scale and round down: alpha 200 at opacity
    // 128 gives 100.
    const auto alpha = static_cast<std::uint8_t>(fill_.a * self.opacity / 255);
    renderer.DrawRect(self.transform, {0, 0, ContentSize().width, ContentSize().height},
                      {static_cast<std::uint8_t>(fill_.r * self.color.r / 255),
                       static_cast<std::uint8_t>(fill_.g * self.color.g / 255),
                       static_cast<std::uint8_t>(fill_.b * self.color.b / 255), alpha});
  }
}

Ref<ImageView> ImageView::Create(std::string_view picture) {
  auto view = MakeRef<ImageView>();
  return view->LoadTexture(picture) ? view : nullptr;
}

// Tries the name as a picture file first, then as a sprite frame. The old sprite is removed after
// a new one is found, so a failed load leaves the widget as it was.
bool ImageView::LoadTexture(std::string_view picture) {
  auto sprite = Sprite::Create(picture);
  if (!sprite) {
    sprite = Sprite::CreateWithFrameName(picture);
  }
  if (!sprite) {
    return false;
  }
  if (sprite_) {
    sprite_->RemoveFromParent();
  }
  sprite_ = sprite;
  AddChild(sprite_);
  Widget::SetContentSize(sprite_->ContentSize());
  // The widget takes the new picture's natural size; a stretched size has to be set again after
  // loading.
  SetContentSize(sprite_->ContentSize());
  return true;
}

void ImageView::SetContentSize(Size size) {
  Widget::SetContentSize(size);
  if (sprite_) {
    const Size own = sprite_->ContentSize();
    // A picture 100 wide in a widget 250 wide is scaled by 2.5. An empty picture keeps scale 1
    // instead of dividing by zero.
    sprite_->SetScale(own.width > 0 ? size.width / own.width : 1, own.height > 0 ? size.height / own.height : 1);
    sprite_->SetPosition(size.width / 2, size.height / 2);
  }
}

Ref<TextLabel> TextLabel::Create(std::string_view text, std::string_view font, float size) {
  auto widget = MakeRef<TextLabel>();
  widget->label_ = Label::Create(text, font, size);
  widget->AddChild(widget->label_);
  widget->Fit();
  return widget;
}

void TextLabel::SetText(std::string_view text) {
  label_->SetString(text);
  Fit();
}

// The widget's size follows the text, so this has to run after each change of the string.
void TextLabel::Fit() {
  Widget::SetContentSize(label_->ContentSize());
  label_->SetPosition(ContentSize().width / 2, ContentSize().height / 2);
}

Ref<AtlasText> AtlasText::Create(std::string_view text, std::string_view picture, int itemWidth, int itemHeight,
                                 char startChar) {
  auto label = DigitLabel::Create(text, picture, itemWidth, itemHeight, startChar);
  if (!label) {
    return nullptr;
  }
  auto widget = MakeRef<AtlasText>();
  widget->label_ = label;
  widget->AddChild(label);
  // Sets the same text again for the widget's size, which SetText takes from the label.
  widget->SetText(text);
  return widget;
}

void AtlasText::SetText(std::string_view text) {
  label_->SetString(text);
  Widget::SetContentSize(label_->ContentSize());
}

Ref<Button> Button::Create(std::string_view normal, std::string_view pressed) {
  auto up = Sprite::Create(normal);
  if (!up) {
    up = Sprite::CreateWithFrameName(normal);
  }
  if (!up) {
    return nullptr;
  }
  auto button = MakeRef<Button>();
  button->normal_ = up;
  button->AddChild(up);
  if (!pressed.empty()) {
    button->pressed_ = Sprite::Create(pressed);
    if (!button->pressed_) {
      button->pressed_ = Sprite::CreateWithFrameName(pressed);
    }
  }
  if (button->pressed_) {
    button->pressed_->SetVisible(false);
    button->AddChild(button->pressed_);
  }
  // A button takes touches from the start; the other factories here don't switch them on.
  button->Node::SetTouchEnabled(true);
  // Runs Place through the override, so both pictures must be in their members by now.
  button->SetContentSize(up->ContentSize());
  return button;
}

void Button::SetTitle(std::string_view text, std::string_view font, float size, Color3B color) {
  if (!title_) {
    title_ = Label::Create(text, font, size);
    AddChild(title_, 1);
  } else {
    title_->SetString(text);
    title_->SetFontSize(size);
  }
  title_->SetColor(color);
  Place();
}

void Button::SetContentSize(Size size) {
  Widget::SetContentSize(size);
  Place();
}

// Fits both pictures to the whole button and centres the title. The scales are worked out from the
// pictures' own sizes, which also ends any enlargement left by a press.
void Button::Place() {
  const Size size = ContentSize();
  for (Sprite* sprite : {normal_.get(), pressed_.get()}) {
    if (sprite != nullptr) {
      const Size own = sprite->ContentSize();
      sprite->SetScale(own.width > 0 ? size.width / own.width : 1, own.height > 0 ? size.height / own.height : 1);
      sprite->SetPosition(size.width / 2, size.height / 2);
    }
  }
  if (title_) {
    title_->SetPosition(size.width / 2, size.height / 2);
  }
}

void Button::OnPressedChanged(bool pressed) {
  if (pressed_) {
    pressed_->SetVisible(pressed);
    normal_->SetVisible(!pressed);
  } else {
    // Without a pressed picture the normal one grows by a tenth: 100 wide in a 200 wide button, it
    // goes from scale 2 to 2.2. It is computed from the sizes every time, as touchMoved calls this
    // repeatedly and the growth must not add up.
    normal_->SetScale(pressed ? 1.1f * ContentSize().width / std::max(1.0f, normal_->ContentSize().width)
                              : ContentSize().width / std::max(1.0f, normal_->ContentSize().width),
                      pressed ? 1.1f * ContentSize().height / std::max(1.0f, normal_->ContentSize().height)
                              : ContentSize().height / std::max(1.0f, normal_->ContentSize().height));
  }
}

Ref<TouchGroup> TouchGroup::Create() {
  return MakeRef<TouchGroup>();
}

Widget* TouchGroup::WidgetByName(std::string_view name) {
  return FindWidget(this, name);
}

// Searches depth first, a parent before its children and one child's whole subtree before the next
// child. Nodes that aren't widgets can't match, but their children are still searched.
Widget* FindWidget(Node* root, std::string_view name) {
  if (root == nullptr) {
    return nullptr;
  }
  if (auto* widget = dynamic_cast<Widget*>(root); widget != nullptr && widget->Name() == name) {
    return widget;
  }
  for (const auto& child : root->Children()) {
    if (Widget* found = FindWidget(child.get(), name)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace engine::ui
