// The knockout match as the fishing table follows it: the match name, whether a match and its stage run, and the
// local player's rank, score and time left, kept from the match notices and passed on as bus events.
#pragma once

#include <string>

#include "protocol/knockout_match.h"
#include "util/event_dispatcher.h"

namespace Fish {

class MyKmatch {
 public:
  static MyKmatch& instance();

  // Starts from no match, so that an ordinary table after a match neither refuses a table change nor shows the
  // match board; then listens to the match notices.
  void init();
  // Drops the notice listeners; the state stays.
  void clear();

  // The notice handlers, public so that a test can play the server.
  void onNotifyRules(const plovex::MSG_KMATCH_NOTIFY_RULES& rules);
  void onNotifyStageBegin(const plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN& notice);
  void onNotifyStageScore(const plovex::MSG_KMATCH_NOTIFY_SCORE& notice);
  void onNotifyBeOut(const plovex::MSG_KMATCH_NOTIFY_BE_OUT& notice);

  const std::string& name() const { return name_; }
  bool inMatch() const { return inMatch_; }
  bool stageRunning() const { return stageRunning_; }
  int minutes() const { return minutes_; }
  int players() const { return players_; }
  int rank() const { return rank_; }
  int kept() const { return kept_; }
  int score() const { return score_; }
  int secondsLeft() const { return secondsLeft_; }

 private:
  Tavik::EventDispatcher::WeakHost host_;
  std::string name_;
  bool inMatch_ = false;
  bool stageRunning_ = false;
  int minutes_ = 0;
  int players_ = 0;
  int rank_ = 0;
  int kept_ = 0;
  int score_ = 0;
  int secondsLeft_ = 0;
};

}  // namespace Fish
