// A big lobby card (a game button, a room item): its picture shrinks while pressed, a sideways drag of more than 20
// gives the touch to the list it scrolls in, and a release while pressed is a click.
#pragma once

#include "engine/input/touch.h"
#include "engine/scene/layer.h"

class CPressCard : public engine::Layer {
 public:
  static constexpr float kPressedScale = 0.95f;
  static constexpr float kDragCancel = 20;

  CPressCard();

  // Claims touches inside the card's content, without swallowing them.
  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;
  void touchCancelled(const engine::Touch& touch) override;
  bool pressed() const { return pressed_; }

 protected:
  // The picture that shrinks.
  void SetPressPicture(engine::Node* picture) { picture_ = picture; }
  virtual void OnCardClick() = 0;

 private:
  void EndPress();
  engine::Node* picture_ = nullptr;
  bool pressed_ = false;
};
