// One banner of the activities panel: a logo and a text; a tap asks the host to open the activity's address.
#pragma once

#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/sprite.h"
#include "services/data_storage_interface.h"

class CHuodongItem : public engine::Layer {
 public:
  static constexpr int kLogoCount = 6;
  static constexpr float kPressedScale = 0.95f;

  static engine::Ref<CHuodongItem> create(const ACTIVITY_ITEM& item);
  // The logo picture of a logo number; numbers outside the six known ones take the first.
  static std::string LogoPicture(int logo);

  virtual bool init(const ACTIVITY_ITEM& item);
  // A claim that does not swallow, so the list beneath still scrolls with the drag.
  void registerWithTouchDispatcher();
  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;
  void touchCancelled(const engine::Touch& touch) override;

  bool isPressed() const { return pressed_; }

 private:
  void Unpress();

  engine::Ref<engine::Sprite> background_;
  bool pressed_ = false;
  std::string url_;
};
