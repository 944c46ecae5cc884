// The knockout-match service (1009): each game's matches, their details and live state, signing up and off.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "protocol/knockout_match.h"
#include "session/proc_path.h"

namespace standin {

class StandinServer;
struct User;

struct KnockoutMatch {
  int matchId;  // also the domain of the match's scene
  int gameId;
  std::string name;
  int startRule;  // plovex::KMatchStartRule
  int playersNeeded;
  int signedUp;
  bool hot;
  int goldFee;  // 0 for a free match
};

// How the service answers sign-up and sign-off requests; tests switch it to see a client's failure paths.
enum class SignReplies {
  kAnswer,  // as the match's state says
  kSilent,  // no reply at all
  kRefuse,  // the refusal code given, whatever the state
};

class KnockoutMatchService {
 public:
  // A match that starts at a time starts on the next whole hour of server time.
  static constexpr unsigned kStartHourSeconds = 3600;

  explicit KnockoutMatchService(StandinServer& server);

  const KnockoutMatch* Find(int matchId) const;
  // The matches the user has signed up for (10090111); sent after every login.
  void SendSigned(const User& user);

  void SetSignReplies(SignReplies mode, unsigned refusal = plovex::kKMatchAlreadyStarted);
  // How many round-states requests (10090105) have arrived, from any client.
  int StatesRequests() const { return statesRequests_; }
  // The match starts: every signed-up player who is online gets the invitation (10090112) and the sign-ups are
  // spent. A match that starts when full starts by itself with the sign-up that fills it.
  void StartMatch(int matchId);
  // Told of every player a starting match invites.
  void SetStartObserver(std::function<void(unsigned userId, int matchId)> observer) {
    startObserver_ = std::move(observer);
  }

  // The notices of a match table, for a test to script to a player in the order the table sees them.
  static plovex::MSG_KMATCH_NOTIFY_RULES RulesNotice(const KnockoutMatch& match);
  static plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN StageBeginNotice(const std::vector<int>& stages, int stage, int rank);
  static plovex::MSG_KMATCH_NOTIFY_SCORE ScoreNotice(unsigned userId, int score, int rank, int game);
  static plovex::MSG_KMATCH_NOTIFY_SCORE_CHANGE ScoreChangeNotice(unsigned userId, int change, int score);
  static plovex::MSG_KMATCH_NOTIFY_BE_OUT BeOutNotice(int rank, const std::vector<plovex::QVM_MATCH_COIN>& prizes);
  // Where the service's notices travel.
  static constexpr netmsg::PROCPATH kNoticePath{0, 0, 1009};

 private:
  KnockoutMatch* FindMutable(int matchId);
  unsigned StartTime(const KnockoutMatch& match) const;

  StandinServer& server_;
  std::vector<KnockoutMatch> matches_;
  SignReplies replies_ = SignReplies::kAnswer;
  unsigned refusal_ = plovex::kKMatchAlreadyStarted;
  int statesRequests_ = 0;
  std::function<void(unsigned userId, int matchId)> startObserver_;
};

}  // namespace standin
