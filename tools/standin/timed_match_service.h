// The timed-match service (1008): the rank list a timed-match table asks for.
#pragma once

#include "protocol/timed_match.h"

namespace standin {

class StandinServer;

class TimedMatchService {
 public:
  static constexpr int kRankRows = 10;

  explicit TimedMatchService(StandinServer& server);

 private:
  plovex::MSG_MATCH_RANK_REPLY ranks_;
};

}  // namespace standin
