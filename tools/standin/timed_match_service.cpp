#include "standin/timed_match_service.h"

#include <algorithm>
#include <array>
#include <vector>

#include "standin/standin_server.h"

namespace standin {

namespace {

constexpr std::array<const char*, TimedMatchService::kRankRows> kRankNames = {
    "棋王", "牌仙", "雀神", "快手", "老茶客", "小财神", "清风徐来", "一品香", "东篱", "南山",
};

}  // namespace

TimedMatchService::TimedMatchService(StandinServer& server) {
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

}  // namespace standin
