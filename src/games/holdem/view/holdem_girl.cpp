/*
 * Runs the dealer's skeletal animation as a small state machine. Callers choose a movement through
 * setGirlState, and the armature's completion event brings her back to idle. While idle, Update
 * counts the time and replays the idle movement after a random pause, so it depends on
 * ScheduleUpdate having been called in init.
 */
#include "games/holdem/view/holdem_girl.h"

#include "engine/layout/armature_data.h"
#include "engine/system/random.h"

namespace Holdem {

namespace {

constexpr char kArmature[] = "girl";
constexpr char kIdleMovement[] = "girl";
constexpr char kInitMovement[] = "InitCard";
constexpr char kSendMovement[] = "SendCard";
constexpr char kWinMovement[] = "GirlWin";
constexpr int kIdleBase = 5;
constexpr int kIdleSpread = 10;

}  // namespace

engine::Ref<CHoldemGirl> CHoldemGirl::create() {
  auto girl = engine::MakeRef<CHoldemGirl>();
  if (!girl->init()) {
    return nullptr;
  }
  return girl;
}

CHoldemGirl::CHoldemGirl() {
  engine::ArmatureLibrary::instance().AddFile(kFile);
}

CHoldemGirl::~CHoldemGirl() {
  engine::ArmatureLibrary::instance().RemoveFile(kFile);
}

bool CHoldemGirl::init() {
  setGirlState(kIdle);
  ScheduleUpdate();
  return true;
}

// The armature is created on the first kIdle, which init requests, and is reused afterwards. If
// creation fails, the state still changes but nothing plays. A state without a case of its own,
// such as kIdleMoving, is stored and leaves the current movement running.
void CHoldemGirl::setGirlState(int state) {
  state_ = state;
  const char* movement = nullptr;
  switch (state) {
    case kIdle:
      if (!armature_) {
        armature_ = engine::Armature::Create(kArmature);
        if (armature_) {
          armature_->SetMovementListener([this](engine::Armature*, engine::MovementEvent event,
                                                const std::string& name) { OnMovement(event, name); });
          AddChild(armature_.get());
        }
      }
      movement = kIdleMovement;
      idleWait_ = 0;
      waited_ = 0;
      break;
    case kInitCard:
      movement = kInitMovement;
      break;
    case kSendCard:
      movement = kSendMovement;
      break;
    case kWin:
    case kLose:
      movement = kWinMovement;
      break;
    default:
      return;
  }
  if (armature_ && movement) {
    armature_->Play(movement);
  }
}

void CHoldemGirl::OnMovement(engine::MovementEvent event, const std::string& movement) {
  if (event != engine::MovementEvent::kComplete) {
    return;
  }
  if (movement == kIdleMovement) {
    state_ = kIdle;
    waited_ = 0;
    // The remainder runs up to 9, so the pause lies between 5 and 14: a random 23 leaves 3 and
    // gives 8. state_ is set directly here, because setGirlState(kIdle) would start the movement
    // again at once.
    idleWait_ = static_cast<float>(kIdleBase + static_cast<int>(engine::Random::Next() % kIdleSpread));
  } else if (movement == kInitMovement || movement == kSendMovement || movement == kWinMovement) {
    setGirlState(kIdle);
  }
}

void CHoldemGirl::Update(float dt) {
  if (state_ != kIdle) {
    return;
  }
  waited_ += dt;
  if (waited_ > idleWait_) {
    state_ = kIdleMoving;
    if (armature_) {
      armature_->Play(kIdleMovement);
    }
  }
}

}  // namespace Holdem
