// The mission banner: the hand's mission at the table's right edge, sliding in and out, marked when it is decided.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"

namespace DDZ {

class CLordMission : public engine::Layer {
 public:
  // How far the banner slides, in scaled points, and how long a slide and an open spell last.
  static constexpr float kSlide = 140;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kOpenSeconds = 3.0f;

  static engine::Ref<CLordMission> create();
  virtual bool init();

  // The mission's text; an unknown type gives an empty one.
  void setMission(std::uint8_t type, std::uint16_t multiple, std::uint16_t value);
  void setMissionFinished();
  void setMissionFailed();

  void Open();
  void Close();
  // The close timer's call.
  void MoveTimer(float dt);
  void OnOpenFinished();
  void OnCloseFinished();

  // The mission text for a type, multiple and mission card value; empty for an unknown type.
  static std::string MissionText(int type, int multiple, int value);
  // The name of a mission card value (its own numbering, not a card's): 1 to 14 give 5 ... K, King, A, 2, 3, 4.
  static std::string GetCardValueName(int value);

  bool isOpened() const { return opened_; }
  bool isMoving() const { return moving_; }
  engine::Label* text() const { return text_.get(); }
  engine::Sprite* finishMark() const { return mark_.get(); }

  // Toggles the banner when touched on it while still; never claims the touch.
  bool touchBegan(const engine::Touch& touch) override;

 private:
  void ShowResult();

  engine::Ref<engine::Label> text_;
  engine::Ref<engine::Sprite> mark_;
  bool opened_ = true;
  bool moving_ = false;
};

}  // namespace DDZ
