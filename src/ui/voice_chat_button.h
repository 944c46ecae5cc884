// The hold-to-talk button of a table: pressing starts a recording, sliding up cancels it, lifting finishes it.
#pragma once

#include <functional>

#include "engine/widget/sprite.h"

namespace ui {

class CVoiceChatButton : public engine::Node {
 public:
  enum Event : int {
    kStart = 0,
    kCancel = 1,
    kFinish = 2,
  };
  // How far up, times the screen scale, a finger slides to cancel.
  static constexpr float kCancelRise = 100;
  static constexpr float kOnePictureScale = 0.95f;

  // Each name is a picture file or, failing that, a sheet frame; null when either is missing.
  static engine::Ref<CVoiceChatButton> create(const char* normal, const char* pressed);

  virtual bool init(const char* normal, const char* pressed);

  void selected();
  void unselected();
  void StartRecord(bool notify);
  void CancelRecord(bool notify);
  void StopRecord(bool notify);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }
  void setPriority(int priority);
  int priority() const { return priority_; }

  void OnEnter() override;
  void OnExit() override;
  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  // Told of each start, cancel and finish.
  std::function<void(int)> callback;

  engine::Sprite* normalSprite() const { return normal_.get(); }
  engine::Sprite* pressedSprite() const { return pressed_.get(); }

 private:
  void Notify(Event event, bool notify);

  bool enabled_ = true;
  engine::Ref<engine::Sprite> normal_;
  engine::Ref<engine::Sprite> pressed_;
  bool selected_ = false;
  int priority_ = 0;
};

}  // namespace ui
