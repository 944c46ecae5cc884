// An on/off switch: a background with an "on" and an "off" picture, toggled by a tap.
#pragma once

#include "engine/scene/node.h"
#include "engine/widget/sprite.h"
#include "ui/button.h"

namespace ui {

class CSwitchButton : public engine::Node {
 public:
  using Selector = CButton::Selector;

  // Null unless all three pictures exist.
  static engine::Ref<CSwitchButton> create(const char* background, const char* on, const char* off);
  static engine::Ref<CSwitchButton> create(engine::Sprite* background, engine::Sprite* on, engine::Sprite* off);
  static engine::Ref<CSwitchButton> createWithSpriteFrameName(const char* background, const char* on, const char* off);

  CSwitchButton();
  virtual bool init(engine::Sprite* background, engine::Sprite* on, engine::Sprite* off);
  // Stored only: it takes effect the next time the switch enters the stage.
  virtual void setPriority(int priority);
  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;
  // Called with the switch after a tap toggled it, or after setOnOff with notify.
  virtual void setOnChangedEvent(engine::Object* target, Selector selector);
  virtual void setOnPos(engine::Vec2 anchor, engine::Vec2 position);
  virtual void setOffPos(engine::Vec2 anchor, engine::Vec2 position);
  // Only whether touches are taken; the look stays.
  virtual void setEnabled(bool enabled);
  virtual bool isEnabled() const { return enabled_; }
  virtual void setOnOff(bool on, bool notify);
  virtual bool isSwitchOn() const { return on_; }
  void OnEnter() override;

  engine::Sprite* onSprite() const { return onSprite_.get(); }
  engine::Sprite* offSprite() const { return offSprite_.get(); }

 private:
  void updateState();
  void notifyChanged();

  bool enabled_ = true;
  engine::WeakRef<engine::Object> target_;
  Selector selector_ = nullptr;
  engine::Ref<engine::Sprite> onSprite_;
  engine::Ref<engine::Sprite> offSprite_;
  bool on_ = true;
  int priority_ = 0;
};

}  // namespace ui
