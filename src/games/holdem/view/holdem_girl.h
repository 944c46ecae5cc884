// The dealer girl behind the table: idle, laying out the deck, dealing and cheering, as a skeletal animation.
#pragma once

#include "engine/layout/armature.h"
#include "engine/scene/layer.h"

namespace Holdem {

class CHoldemGirl : public engine::Layer {
 public:
  enum GIRL_STATE : int {
    kIdle = 0,
    kIdleMoving = 1,
    kInitCard = 2,
    kSendCard = 3,
    kWin = 4,
    kLose = 5,
  };
  static constexpr char kFile[] = "game/holdem/girl/girl.csb";

  static engine::Ref<CHoldemGirl> create();
  CHoldemGirl();
  ~CHoldemGirl() override;

  bool init();
  void setGirlState(int state);
  void Update(float dt) override;

  int state() const { return state_; }
  float idleWait() const { return idleWait_; }
  engine::Armature* armature() const { return armature_.get(); }

 private:
  void OnMovement(engine::MovementEvent event, const std::string& movement);

  int state_ = kIdle;
  float idleWait_ = 0;
  float waited_ = 0;
  engine::Ref<engine::Armature> armature_;
};

}  // namespace Holdem
