// The timed-match service (1008): a match of fixed length that begins as the player sits down, a score notice after
// each of the player's games, the rank list on request and the end with the prizes of the player's rank.
#pragma once

#include <map>

#include "protocol/timed_match.h"
#include "session/proc_path.h"

namespace standin {

class StandinServer;
class Table;
class TableService;
struct User;

class TimedMatchService {
 public:
  static constexpr int kRankRows = 10;
  static constexpr int kMatchMinutes = 30;

  TimedMatchService(StandinServer& server, TableService& tables);

  // Tells a user just seated at a timed-match table the match and its standing (10080001), and begins the user's
  // match (10080003), which ends kMatchMinutes later (10080004).
  void SendRules(const User& user, const netmsg::PROCPATH& table) const;

  // The user's rank against the rank list: one more than the rows that scored more.
  int RankOf(int score) const;
  // Ends the user's running match now, as its time running out would, for tests that do not wait half an hour; a
  // score of 0 or more replaces the user's first.
  void EndRoundNow(unsigned userId, int score = -1);

 private:
  // One user's running match.
  struct Standing {
    int score = 0;
    long long endsAtMs = 0;
    long long round = 0;
    netmsg::PROCPATH table;
  };

  plovex::QVM_MATCH_PERSONAL_STATE StateOf(const Standing& standing) const;
  void OnGameEnd(Table& table, const std::map<int, int>& goldByChair);
  void EndRound(unsigned userId, long long round) const;

  StandinServer& server_;
  plovex::MSG_MATCH_RANK_REPLY ranks_;
  // Kept across a const SendRules: the service's own book of running matches.
  mutable std::map<unsigned, Standing> standings_;
  mutable long long rounds_ = 0;
};

}  // namespace standin
