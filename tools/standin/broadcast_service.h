// Broadcasts to every logged-in player now and then: a player's trumpet, a plain and a coloured announcement.
#pragma once

#include <cstddef>

namespace standin {

class StandinServer;

class BroadcastService {
 public:
  static constexpr long long kIntervalMs = 60'000;

  explicit BroadcastService(StandinServer& server);

 private:
  void Next();

  StandinServer& server_;
  std::size_t turn_ = 0;
};

}  // namespace standin
