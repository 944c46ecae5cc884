/*
 * Keeps the latest match notices as plain state and raises one general event after each change, so
 * that listeners read the new values from the getters. The rules open a match with its stage
 * stopped, the stage notice starts the clock, and score notices refresh the standing.
 */
#include "games/fish/view/my_kmatch.h"

#include "games/fish/view/my_event.h"
#include "services/listen.h"
#include "services/user_interface.h"
#include "util/clamp_to_int.h"
#include "util/singleton_object.h"

namespace Fish {

MyKmatch& MyKmatch::instance() {
  return Tavik::SingletonObjectT<MyKmatch>::instance();
}

void MyKmatch::init() {
  // Unlinking first keeps a repeated init() from registering the handlers twice.
  host_.Unlink();
  name_.clear();
  inMatch_ = false;
  stageRunning_ = false;
  minutes_ = 0;
  players_ = 0;
  rank_ = 0;
  kept_ = 0;
  score_ = 0;
  secondsLeft_ = 0;
  using services::Listen;
  Listen<plovex::MSG_KMATCH_NOTIFY_RULES>(&host_, [this](auto& m) { onNotifyRules(m); });
  Listen<plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN>(&host_, [this](auto& m) { onNotifyStageBegin(m); });
  Listen<plovex::MSG_KMATCH_NOTIFY_SCORE>(&host_, [this](auto& m) { onNotifyStageScore(m); });
  Listen<plovex::MSG_KMATCH_NOTIFY_BE_OUT>(&host_, [this](auto& m) { onNotifyBeOut(m); });
}

void MyKmatch::clear() {
  host_.Unlink();
}

void MyKmatch::onNotifyRules(const plovex::MSG_KMATCH_NOTIFY_RULES& rules) {
  inMatch_ = true;
  stageRunning_ = false;
  name_ = rules.name.str();
  minutes_ = rules.timeLimit;
  // Until a stage begins, the full limit stands as the time left: 10 minutes give 600. The product
  // is computed in long long and clamped to int.
  secondsLeft_ = Tavik::ClampToInt(minutes_ * 60LL);
  RaiseEvent(kEventMatchState);
}

void MyKmatch::onNotifyStageBegin(const plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN& notice) {
  stageRunning_ = true;
  players_ = notice.rankedPlayers;
  rank_ = notice.rank;
  kept_ = notice.score;
  secondsLeft_ = notice.secondsLeft;
  RaiseEvent(kEventMatchState);
}

void MyKmatch::onNotifyStageScore(const plovex::MSG_KMATCH_NOTIFY_SCORE& notice) {
  // Scores of other players are ignored, as the state here is the local player's.
  if (notice.userId.value() != IUser::shareLocalUser()->getId()) {
    return;
  }
  rank_ = notice.rank;
  kept_ = notice.score;
  score_ = notice.secondScore;
  secondsLeft_ = notice.secondsLeft;
  RaiseEvent(kEventMatchState);
}

void MyKmatch::onNotifyBeOut(const plovex::MSG_KMATCH_NOTIFY_BE_OUT& notice) {
  // Changes no state, so inMatch() stays true until the next init().
  RaiseRecord(kEventMatchBeOut, notice);
}

}  // namespace Fish
