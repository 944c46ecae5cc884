// The phase banner over the table centre and the countdown that every banner of a hand shares.
#pragma once

#include "engine/scene/layer.h"
#include "engine/widget/digit_label.h"

namespace NN {

class CNiuNiuTip : public engine::Layer {
 public:
  enum NN_TIP_TYPE : int {
    kTipGrab = 0,
    kTipGrabWait = 1,
    kTipBet = 2,
    kTipBetWait = 3,
    kTipDeclare = 4,
  };

  // Null for a type outside 0 to 4. `flag` restarts the countdown of a waiting-for-bets banner.
  static engine::Ref<CNiuNiuTip> create(int type, bool flag);
  virtual bool init(int type, bool flag);

  void Update(float dt) override;

  NN_TIP_TYPE type() const { return type_; }
  engine::DigitLabel* label() const { return label_.get(); }

  // Seconds left, shared by every banner so that a banner that does not set it goes on counting.
  static float m_leastTime;

 private:
  NN_TIP_TYPE type_ = kTipGrab;
  engine::Ref<engine::DigitLabel> label_;
};

}  // namespace NN
