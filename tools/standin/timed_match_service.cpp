/*
 * Runs one timed match for each user seated at a timed-match table and ranks its score against a
 * list built once in the constructor. SendRules opens a standing and arms its end timer, OnGameEnd
 * adds wins to it, and EndRound reports the final rank with its prize and erases it. The standings
 * are kept by user id, and the round number in each ties a timer to the match it was armed for.
 */
#include "standin/timed_match_service.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "standin/standin_server.h"
#include "standin/table_service.h"

namespace standin {

namespace {

constexpr std::array<const char*, TimedMatchService::kRankRows> kRankNames = {
    "棋王", "牌仙", "雀神", "快手", "老茶客", "小财神", "清风徐来", "一品香", "东篱", "南山",
};

// The prizes by rank: (first rank, last rank, gold).
constexpr std::array<std::tuple<int, int, int>, 2> kPrizes = {{{1, 1, 5000}, {2, 3, 1000}}};

plovex::QVM_MATCH_COIN Gold(int amount) {
  plovex::QVM_MATCH_COIN coin;
  coin.name = "金币";
  coin.unit = "个";
  coin.amount = amount;
  return coin;
}

}  // namespace

// The callbacks registered here hold this pointer, so the service must outlive their use by the
// tables and the router.
TimedMatchService::TimedMatchService(StandinServer& server, TableService& tables) : server_(server) {
  tables.AddGameEndObserver(
      [this](Table& table, const std::map<int, int>& goldByChair) { OnGameEnd(table, goldByChair); });
  std::vector<int> scores;
  scores.reserve(kRankRows);
  for (int row = 0; row < kRankRows; ++row) {
    scores.push_back(100 + static_cast<int>(server.random()() % 5000));
  }
  // Sorting the reversed range puts the highest score first, so that row 0 rightly gets rank 1
  // below.
  std::sort(scores.rbegin(), scores.rend());
  for (int row = 0; row < kRankRows; ++row) {
    plovex::MSG_MATCH_RANK_REPLY_ITEM item;
    item.name = kRankNames[static_cast<std::size_t>(row)];
    item.rank = row + 1;
    item.score = scores[static_cast<std::size_t>(row)];
    ranks_.rows.items().push_back(std::move(item));
  }

  server.router().On<plovex::MSG_MATCH_RANK_REQUEST>(
      [this](Request& request, User&, auto&) { request.link.Send(request.path, ranks_); });
}

void TimedMatchService::SendRules(const User& user, const netmsg::PROCPATH& table) const {
  if (user.sceneCategory != plovex::kSceneTimedMatch) {
    return;
  }
  plovex::MSG_MATCH_NOTIFY_RULES rules;
  rules.profile->rankedPlayers = kRankRows + 1;  // the rank list and the player
  rules.profile->matchMinutes = kMatchMinutes;
  plovex::QVM_MATCH_PERIOD period;
  period.startMinute = 10 * 60;
  period.endMinute = 23 * 60;
  rules.profile->periods->periods.items().push_back(period);
  for (const auto& [first, last, gold] : kPrizes) {
    plovex::QVM_MATCH_AWARD award;
    award.firstRank = first;
    award.lastRank = last;
    award.coins->coins.items().push_back(Gold(gold));
    rules.profile->awards->awards.items().push_back(std::move(award));
  }
  constexpr long long kMatchMs = kMatchMinutes * 60 * 1000LL;
  Standing& standing = standings_[user.id];
  // A second call for the same user replaces the running match: score 0, a new end time and a new
  // round number. The states below are read from this standing, so it must be filled first.
  standing = Standing{0, server_.nowMs() + kMatchMs, ++rounds_, table};
  rules.state = StateOf(standing);
  server_.SendTo(user, table, rules);
  plovex::MSG_MATCH_NOTIFY_ROUND_BEGIN begin;
  begin.state = StateOf(standing);
  server_.SendTo(user, table, begin);
  // The timer carries the id, not the User, and the round, so that the timer of a replaced match
  // ends nothing.
  server_.After(kMatchMs, [this, id = user.id, round = standing.round] { EndRound(id, round); });
}

// Only strictly higher rows count, so a tie takes the better place: against rows 900, 700 and 500
// a score of 700 is rank 2. A score below all ten rows is rank 11.
int TimedMatchService::RankOf(int score) const {
  const auto& rows = ranks_.rows.items();
  return 1 + static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                            [score](const auto& row) { return row.score.value() > score; }));
}

plovex::QVM_MATCH_PERSONAL_STATE TimedMatchService::StateOf(const Standing& standing) const {
  plovex::QVM_MATCH_PERSONAL_STATE state;
  state.score = standing.score;
  state.rank = RankOf(standing.score);
  // Rounds up, so that 1 ms left still shows as 1 second; a time already past is held at 0.
  const long long left = (standing.endsAtMs - server_.nowMs() + 999) / 1000;
  state.secondsLeft = static_cast<int>(std::max(0LL, left));
  return state;
}

// A win adds its multiple of the table's base; a draw or a loss adds nothing.
void TimedMatchService::OnGameEnd(Table& table, const std::map<int, int>& goldByChair) {
  for (const auto& [chair, gold] : goldByChair) {
    const SeatedPlayer* player = table.At(chair);
    if (player == nullptr || player->robot) {
      continue;
    }
    const auto standing = standings_.find(player->userId);
    const User* user = server_.FindUser(player->userId);
    if (standing == standings_.end() || user == nullptr || user->sceneCategory != plovex::kSceneTimedMatch) {
      continue;
    }
    // Whole multiples only: a win of 700 at base 200 adds 3. The lower bound of 1 keeps a base of
    // 0 from dividing by zero.
    standing->second.score += std::max(0, gold) / std::max(1, table.baseGold());
    plovex::MSG_MATCH_NOTIFY_SCORE score;
    score.state = StateOf(standing->second);
    server_.SendTo(*user, standing->second.table, score);
  }
}

void TimedMatchService::EndRoundNow(unsigned userId, int score) {
  const auto standing = standings_.find(userId);
  if (standing == standings_.end()) {
    return;
  }
  if (score >= 0) {
    standing->second.score = score;
  }
  // The timer armed in SendRules still fires later, but finds the standing gone or a newer round
  // in its place.
  EndRound(userId, standing->second.round);
}

void TimedMatchService::EndRound(unsigned userId, long long round) const {
  const auto standing = standings_.find(userId);
  const User* user = server_.FindUser(userId);
  if (standing == standings_.end() || standing->second.round != round) {
    return;
  }
  if (user != nullptr && user->sceneCategory == plovex::kSceneTimedMatch) {
    plovex::MSG_MATCH_NOTIFY_ROUND_END end;
    end.state = StateOf(standing->second);
    const int rank = end.state->rank.value();
    for (const auto& [first, last, gold] : kPrizes) {
      if (rank >= first && rank <= last) {
        end.prizes->coins.items().push_back(Gold(gold));
      }
    }
    server_.SendTo(*user, standing->second.table, end);
  }
  // Erased even when the user is gone or has changed scene and no end notice was sent.
  standings_.erase(standing);
}

}  // namespace standin
