// A Chinese chess seat view's clocks: the game and step clocks that run on the player's turn, and the countdown
// clock of a choice or an answer, which shakes and ticks in its last seconds.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "games/xiangqi/view/chess_player.h"
#include "games/xiangqi/view/sounds.h"

namespace CCHESS {

namespace {

constexpr char kRoundTimer[] = "chess.round";
// The countdown's clock shows from this many seconds down, shakes from kShakeSecond and ticks down to the last.
constexpr int kClockShowSeconds = 30;
constexpr int kShakeSecond = 4;
constexpr int kLastTickSecond = 2;

std::string TwoDigits(float seconds) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(seconds));
  return text;
}

// The clock's shake in the last seconds: 12 degrees either way, for as long as it runs.
engine::Ref<engine::Action> Shake() {
  return engine::RepeatForever::Create(engine::Sequence::Create({
      engine::RotateBy::Create(0.04f, 12),
      engine::RotateBy::Create(0.04f, -12),
      engine::RotateBy::Create(0.04f, -12),
      engine::RotateBy::Create(0.04f, 12),
  }));
}

}  // namespace

std::string CChessPlayer::ClockText(const char* caption, float seconds) {
  const int whole = static_cast<int>(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%s %02d:%02d", caption, whole / 60, whole % 60);
  return text;
}

void CChessPlayer::SetRoundAndStepTimer(float gameSeconds, float stepSeconds) {
  gameClock_ = gameSeconds;
  stepClock_ = stepSeconds;
  if (gameLabel_) {
    gameLabel_->SetString(ClockText("局时", gameClock_));
  }
  if (stepLabel_) {
    stepLabel_->SetString(ClockText("步时", stepClock_));
  }
}

void CChessPlayer::OnMoveStone() {
  stepClock_ = gameClock_ > 0 ? kStepSeconds : kLateStepSeconds;
  turn_ = true;
  Schedule(
      kRoundTimer, [this](float dt) { updateRound(dt); }, 0.001f);
}

void CChessPlayer::updateRound(float dt) {
  if (gameClock_ > 0) {
    gameClock_ = std::max(0.0f, gameClock_ - dt);
    if (gameLabel_) {
      gameLabel_->SetString(ClockText("局时", gameClock_));
    }
  }
  if (stepClock_ > 0) {
    stepClock_ = std::max(0.0f, stepClock_ - dt);
    if (stepLabel_) {
      stepLabel_->SetString(ClockText("步时", stepClock_));
    }
  }
  if (!clock_) {
    return;
  }
  if (stepClock_ <= kClockShowSeconds) {
    clock_->SetVisible(true);
  }
  if (stepClock_ <= 0) {
    clock_->SetVisible(false);
  }
  if (clockDigits_) {
    clockDigits_->SetString(TwoDigits(stepClock_));
  }
}

void CChessPlayer::StopRound() {
  Unschedule(kRoundTimer);
  CleanTimer();
}

void CChessPlayer::CleanTimer() {
  countdown_ = 0;
  if (clock_) {
    clock_->StopAllActions();
    clock_->SetRotation(0);
    clock_->SetVisible(false);
  }
}

void CChessPlayer::Update(float dt) {
  if (countdown_ <= 0) {
    return;
  }
  const int before = static_cast<int>(countdown_);
  countdown_ -= dt;
  if (countdown_ < 0) {
    countdown_ = 0;
    if (dialog_) {
      // An answer not given in time: the dialog goes and nothing is sent.
      RemoveOpenDialog();
      if (clock_) {
        clock_->SetVisible(false);
      }
    } else if (clock_) {
      clock_->SetRotation(0);
      clock_->StopAllActions();
    }
  }
  const int now = static_cast<int>(countdown_);
  if (now == before) {
    return;
  }
  if (dialog_) {
    dialog_->SetTimerRefuse(std::to_string(now));
    return;
  }
  if (clock_ && before <= kClockShowSeconds) {
    clock_->SetVisible(true);
  }
  if (clockDigits_) {
    clockDigits_->SetString(TwoDigits(countdown_));
  }
  if (before == kShakeSecond) {
    if (clock_) {
      clock_->RunAction(Shake());
    }
    PlaySound(kLastSecondsSound);
  } else if (before <= kShakeSecond - 1 && before >= kLastTickSecond) {
    PlaySound(kLastSecondsSound);
  }
}

}  // namespace CCHESS
