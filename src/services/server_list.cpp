/*
 * Picks a server from a fixed override or from a shuffled copy of the stored list, dropping the
 * current candidate when picks follow closely and reloading once none remain.
 */
#include "services/server_list.h"

#include <utility>

#include "engine/system/clock.h"
#include "engine/system/random.h"

namespace {

SERVER_ITEM& FixedServer() {
  static SERVER_ITEM server;
  return server;
}

}  // namespace

void ServerList::SetFixedServer(std::string host, unsigned short port) {
  FixedServer() = {std::move(host), port};
}

ServerList::ServerList() {
  engine::Random::Seed(static_cast<long>(engine::Clock::NowSeconds()));
}

bool ServerList::SelectOne(std::string& host, unsigned short& port) {
  if (FixedServer().port != 0) {
    host = FixedServer().ip;
    port = FixedServer().port;
    return true;
  }
  const auto now = static_cast<int>(engine::Clock::NowSeconds());
  // After a pick at 1000, another at 1059 drops that server, while one at 1060 returns it again.
  if (!candidates_.empty() && lastPick_ + (kRepickSeconds - 1) >= now) {
    candidates_.pop_back();
  }
  if (candidates_.empty()) {
    candidates_ = IDataStorage::shareDataStorage()->getServerList();
    for (std::size_t i = 1; i < candidates_.size(); ++i) {
      // Position i swaps with one from 0 to i, itself included.
      const auto j = static_cast<std::size_t>(engine::Random::Next()) % (i + 1);
      std::swap(candidates_[i], candidates_[j]);
    }
    lastPick_ = 0;
  }
  if (candidates_.empty()) {
    return false;
  }
  host = candidates_.back().ip;
  port = candidates_.back().port;
  lastPick_ = now;
  return true;
}
