// The push button of every screen: up to three pictures, a press effect, three touch events and a click sound.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/node.h"
#include "engine/widget/sprite.h"

namespace ui {

class CButton : public engine::Node {
 public:
  enum BtEvent : int {
    kTouchDown = 0,        // a touch went down on the button
    kReleasedOutside = 1,  // the touch was released outside it
    kClicked = 2,          // released inside
  };
  // How a button without a pressed picture looks while pressed (m_nPressStyle).
  enum PressStyle : int {
    kPressMoveDown = 1,
    kPressShrink = 2,
  };
  using Handler = std::function<void(BtEvent)>;
  // A member function of an engine object, called with the button.
  using Selector = void (engine::Object::*)(engine::Object*);

  static constexpr const char* kClickSound = "GameSound/btnSound.mp3";

  // Picture files, each may be null; without a disabled picture the button greys its normal one.
  static engine::Ref<CButton> create(const char* normal, const char* selected = nullptr,
                                     const char* disabled = nullptr);
  // The same from sprite-frame names.
  static engine::Ref<CButton> createWithSpriteFrameName(const char* normal, const char* selected = nullptr,
                                                        const char* disabled = nullptr);
  // The sprites as they are.
  static engine::Ref<CButton> createWithSprite(engine::Sprite* normal, engine::Sprite* selected = nullptr,
                                               engine::Sprite* disabled = nullptr);

  CButton();

  // Event numbers above 2 are ignored. A target and a function may both be bound to one event.
  void setButtonEvent(int event, engine::Object* target, Selector selector);
  void setButtonEvent(int event, const Handler& handler);
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }
  // Re-registers at once when the button is on stage.
  virtual void setPriority(int priority);
  int priority() const { return priority_; }

  // The click sound of every button; the engine facade switches it with the sound-effect mute.
  static void SetBtnClickSndEnabled(bool enabled);
  static bool IsBtnClickSndEnabled();

  engine::Sprite* normalSprite() const { return normal_.get(); }
  engine::Sprite* selectedSprite() const { return selectedSprite_.get(); }
  engine::Sprite* disabledSprite() const { return disabled_.get(); }

  virtual bool init(engine::Sprite* normal, engine::Sprite* selected, engine::Sprite* disabled);
  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  // The press effect used when there is no pressed picture.
  int m_nPressStyle = kPressMoveDown;

 protected:
  virtual void _callFunc(BtEvent event);
  virtual void selected();
  virtual void unselected();
  virtual void playClickSnd();
  bool Contains(const engine::Touch& touch) const;

 private:
  std::array<Handler, 3> handlers_;
  std::array<engine::WeakRef<engine::Object>, 3> targets_;
  std::array<Selector, 3> selectors_{};
  engine::Ref<engine::Sprite> normal_;
  engine::Ref<engine::Sprite> selectedSprite_;
  engine::Ref<engine::Sprite> disabled_;
  bool enabled_ = true;
  bool selected_ = false;
  int priority_ = 0;
  float savedScale_ = 1.0f;
  float savedY_ = 0;
};

}  // namespace ui
