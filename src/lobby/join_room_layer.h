// The join tab of the private-room hub: a keypad for a friend's six-digit room number, the way into that room and
// to the list of the player's own rooms.
#pragma once

#include <array>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"

class CJoinRoomLayer : public engine::Layer {
 public:
  static constexpr int kMinNumber = 100000;
  static constexpr int kMaxNumber = 999999;
  static constexpr int kDigits = 6;
  static constexpr char kWrongNumber[] = "请正确输入房号";

  // Placed relative to its parent's origin, which the hub puts at the window centre.
  static engine::Ref<CJoinRoomLayer> create();

  virtual bool init();

  void OnNumClicked(int digit);
  void OnDelClicked();
  void OnCleanClicked();
  void OnEnterRoomClicked();
  void OnRoomListClicked();

  int number() const { return number_; }
  engine::Label* digitLabel(int index) const { return digits_[index]; }

 private:
  void RefreshNum();

  int number_ = 0;
  std::array<engine::Label*, kDigits> digits_{};
};
