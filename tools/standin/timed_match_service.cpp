#include "standin/timed_match_service.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "standin/standin_server.h"

namespace standin {

namespace {

constexpr std::array<const char*, TimedMatchService::kRankRows> kRankNames = {
    "棋王", "牌仙", "雀神", "快手", "老茶客", "小财神", "清风徐来", "一品香", "东篱", "南山",
};

}  // namespace

TimedMatchService::TimedMatchService(StandinServer& server) : server_(server) {
  std::vector<int> scores;
  scores.reserve(kRankRows);
  for (int row = 0; row < kRankRows; ++row) {
    scores.push_back(100 + static_cast<int>(server.random()() % 5000));
  }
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
  rules.profile->rankedPlayers = kRankRows;
  rules.profile->matchMinutes = kMatchMinutes;
  plovex::QVM_MATCH_PERIOD period;
  period.startMinute = 10 * 60;
  period.endMinute = 23 * 60;
  rules.profile->periods->periods.items().push_back(period);
  for (const auto& [first, last, gold] : {std::tuple{1, 1, 5000}, std::tuple{2, 3, 1000}}) {
    plovex::QVM_MATCH_COIN coin;
    coin.name = "金币";
    coin.unit = "个";
    coin.amount = gold;
    plovex::QVM_MATCH_AWARD award;
    award.firstRank = first;
    award.lastRank = last;
    award.coins->coins.items().push_back(coin);
    rules.profile->awards->awards.items().push_back(std::move(award));
  }
  rules.state->secondsLeft = kMatchMinutes * 60;
  server_.SendTo(user, table, rules);
}

}  // namespace standin
