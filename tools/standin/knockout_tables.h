// The tables of a knockout match: the rules before the welcome, a stage-begin notice as each stage opens, the score
// changes and scores of every hand, and at the end of the last stage the player's rank with its prizes.
#pragma once

#include <map>
#include <vector>

namespace standin {

class KnockoutMatchService;
class StandinServer;
class Table;
class TableService;
struct User;

class KnockoutTables {
 public:
  // Four stages of one hand each, so that a whole match plays in a few hands.
  static constexpr int kGamesPerStage = 1;

  KnockoutTables(StandinServer& server, TableService& tables, KnockoutMatchService& matches);

  // A player who is out of the match has no table in it until the match starts again for the player.
  bool MaySeat(const User& user) const;
  // A user of a knockout scene asks for a table: the match's rules go first.
  void BeforeSeat(const User& user);
  // The user is welcomed: the first stage begins, or the current one is told again.
  void AfterSeat(const User& user);
  // The final rank, whatever the scores; 0 ranks by score (1 with more than 0 points, else 3).
  void SetFinalRank(int rank) { finalRank_ = rank; }
  static std::vector<int> Stages() { return {48, 24, 12, 3}; }

 private:
  // One user's way through a match.
  struct Run {
    int matchId = 0;
    int stage = 1;
    int gamesPlayed = 0;  // in the stage
    int score = 0;
    int rank = 0;
    bool out = false;
  };

  void OnHand(Table& table, const std::map<int, int>& goldByChair);
  void OnHandEnded(Table& table);
  int RankOf(const Run& run) const;

  StandinServer& server_;
  TableService& tables_;
  const KnockoutMatchService& matches_;
  std::map<unsigned, Run> runs_;
  int finalRank_ = 0;
};

}  // namespace standin
