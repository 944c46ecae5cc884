// The timed-match service (1008): the rank list a timed-match table asks for.
#pragma once

#include "protocol/timed_match.h"
#include "session/proc_path.h"

namespace standin {

class StandinServer;
struct User;

class TimedMatchService {
 public:
  static constexpr int kRankRows = 10;

  static constexpr int kMatchMinutes = 30;

  explicit TimedMatchService(StandinServer& server);

  // Tells a user just seated at a timed-match table the match and its standing (10080001).
  void SendRules(const User& user, const netmsg::PROCPATH& table) const;

 private:
  StandinServer& server_;
  plovex::MSG_MATCH_RANK_REPLY ranks_;
};

}  // namespace standin
