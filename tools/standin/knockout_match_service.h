// The knockout-match service (1009): each game's matches, their details and live state, signing up and off.
#pragma once

#include <string>
#include <vector>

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
};

class KnockoutMatchService {
 public:
  // A match that starts at a time starts on the next whole hour of server time.
  static constexpr unsigned kStartHourSeconds = 3600;

  explicit KnockoutMatchService(StandinServer& server);

  const KnockoutMatch* Find(int matchId) const;
  // The matches the user has signed up for (10090111); sent after every login.
  void SendSigned(const User& user);

 private:
  KnockoutMatch* FindMutable(int matchId);
  unsigned StartTime(const KnockoutMatch& match) const;

  StandinServer& server_;
  std::vector<KnockoutMatch> matches_;
};

}  // namespace standin
