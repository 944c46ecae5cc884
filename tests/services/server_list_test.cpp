/*
 * Checks how ServerList picks a server as time passes and as its order is shuffled. The fixture
 * puts a fake clock under the list, so a test moves time by adding to now_, while UseServers sets
 * what a new list chooses from. Pick returns only the port, because the servers share one host and
 * differ by port alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/system/clock.h"
#include "engine/system/random.h"
#include "net_test_support.h"
#include "services/server_list.h"

namespace services_test {
namespace {

class ServerListTest : public testing::Test {
 protected:
  // The clock returns now_ times 1000, so adding 61 to now_ moves it by 61000.
  void SetUp() override {
    engine::Clock::Replace([this] { return now_ * 1000; }, 0);
  }
  void TearDown() override {
    engine::Clock::Restore();
    engine::Random::Restore();
  }

  unsigned short Pick(ServerList& list) {
    std::string host;
    unsigned short port = 0;
    EXPECT_TRUE(list.SelectOne(host, port));
    EXPECT_EQ(host, "127.0.0.1");
    return port;
  }

  long long now_ = 1700000000;
};

TEST_F(ServerListTest, QuickPicksWalkTheListAndReshuffleWhileALaterPickKeepsTheServer) {
  UseServers({1001, 1002, 1003});
  ServerList list;
  std::set<unsigned short> walked;
  for (int i = 0; i < 3; ++i) {
    walked.insert(Pick(list));
    now_ += 10;
  }
  EXPECT_EQ(walked, (std::set<unsigned short>{1001, 1002, 1003}));
  // The three picks used up the order, so this one comes from a new shuffle and may be any of the
  // three.
  const unsigned short afterReshuffle = Pick(list);
  EXPECT_TRUE(walked.contains(afterReshuffle));
  // A gap of 61 since the last pick keeps the server, while the gap of 59 that follows moves on to
  // the next.
  now_ += 61;
  EXPECT_EQ(Pick(list), afterReshuffle);
  now_ += 59;
  EXPECT_NE(Pick(list), afterReshuffle);
}

TEST_F(ServerListTest, OneServerIsAlwaysPickedAndNoneGivesNothing) {
  UseServers({1001});
  ServerList list;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Pick(list), 1001);
    now_ += 10;
  }
  UseServers({});
  ServerList empty;
  std::string host;
  unsigned short port = 0;
  EXPECT_FALSE(empty.SelectOne(host, port));
}

TEST_F(ServerListTest, AFixedServerTakesThePlaceOfTheListUntilCleared) {
  UseServers({});
  ServerList list;
  ServerList::SetFixedServer("127.0.0.1", 4321);
  EXPECT_EQ(Pick(list), 4321);
  now_ += 1;
  EXPECT_EQ(Pick(list), 4321);
  ServerList::SetFixedServer("", 0);
  std::string host;
  unsigned short port = 0;
  EXPECT_FALSE(list.SelectOne(host, port));
}

TEST_F(ServerListTest, EachShuffleIsAUniformPermutation) {
  UseServers({1, 2, 3});
  std::mt19937 generator(7);
  // The fixed seed makes each run the same, and the mask keeps the number within 31 bits and so
  // never negative.
  engine::Random::Replace([&generator] { return static_cast<long>(generator() & 0x7fffffff); });
  std::map<std::vector<unsigned short>, int> orders;
  constexpr int kLists = 6000;
  for (int i = 0; i < kLists; ++i) {
    ServerList list;
    std::vector<unsigned short> order;
    for (int k = 0; k < 3; ++k) {
      order.push_back(Pick(list));
    }
    ++orders[order];
  }
  ASSERT_EQ(orders.size(), 6u);
  for (const auto& [order, count] : orders) {
    // 6000 lists over 6 orders give 1000 each; the standard deviation is about 29, so 100 leaves
    // room for chance but not for a biased shuffle.
    EXPECT_NEAR(count, kLists / 6, 100);
  }
}

}  // namespace
}  // namespace services_test
