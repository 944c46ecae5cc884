// The fishing table's shared data played by the server's notices: seats and views, cannon sizes, stages, locks and
// the local catch statistics, and the events each notice raises on the bus.
#include "games/fish/view/my_data.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "games/fish/view/my_event.h"
#include "protocol/record_bytes.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"

namespace Fish {
namespace {

// Lies above the ids that Welcome gives the other players, so the local player comes last when a
// welcome is read in id order.
constexpr unsigned kLocalUser = 900;

using Raised = std::tuple<int, long long, long long>;

// MyData, MyEvent and the local user are shared by the whole process, so each test sets them up
// again and clears data and bus at its end. What the bus raises is collected in raised_ for the
// tests to compare.
class MyDataTest : public ::testing::Test {
 protected:
  MyDataTest() {
    // The id has to be known before a table welcome is played, since the local player is
    // recognised among the players by it.
    IUser::shareLocalUser()->setId(kLocalUser);
    MyEvent::instance().reset();
    data().init();
    // Events with other ids are not recorded, so an empty raised_ speaks for these ids alone.
    for (int id : {1, 2, 11, 12, 13, 51, 55, 61, 63, 65, 70}) {
      MyEvent::instance().AddListener(
          id, [this](int event, int, long long a, long long b) { raised_.emplace_back(event, a, b); }, 0);
    }
  }
  // The listeners hold a pointer to this fixture, so the bus must be emptied before the fixture
  // goes away.
  ~MyDataTest() override {
    data().clear();
    MyEvent::instance().reset();
  }

  static MyData& data() { return MyData::instance(); }

  // A table welcome with the local player on the chair and others on the rest of the chairs given.
  static plovex::MSG_TABLE_WELCOME_NOTIFY Welcome(int tableId, int localChair, std::vector<int> others) {
    plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
    welcome.tableId = tableId;
    others.push_back(localChair);
    for (const int chair : others) {
      plovex::QVM_TABLE_PLAYER player;
      // Other players get 110 plus their chair, so chair 0 is user 110 and chair 3 is user 113.
      // The offset of 10 keeps the id positive for a chair of -1 as well.
      const unsigned id = chair == localChair ? kLocalUser : 100 + static_cast<unsigned>(chair + 10);
      player.userId = id;
      player.chair = chair;
      player.nickname = "P" + std::to_string(chair);
      player.gold = 1000 + chair;
      player.vipLevel = chair;
      welcome.players[id] = player;
    }
    return welcome;
  }

  std::vector<Raised> raised_;
};

TEST_F(MyDataTest, ViewsPutTheLocalPlayerInTheLowerRow) {
  struct Case {
    int local;
    int seat;
    int view;
  };
  // A local player on seat 0 or 1 sees each seat under its own number. From seat 2 or 3 the table
  // is turned by two: view = (seat + 2) % 4, so seat 1 becomes view 3 and the local seat 3 becomes
  // view 1. Seats outside 0 to 3 give -1.
  const Case cases[] = {{2, 0, 2}, {2, 2, 0}, {2, 1, 3},  {3, 3, 1},  {1, 1, 1},
                        {1, 3, 3}, {0, 2, 2}, {2, 4, -1}, {0, -1, -1}};
  for (const Case& c : cases) {
    data().onTableWelcomeNotify(Welcome(5, c.local, {}));
    EXPECT_EQ(data().viewIdFromSeatId(c.seat), c.view) << "local " << c.local << " seat " << c.seat;
  }
}

TEST_F(MyDataTest, NextCannonSizeWrapsRound) {
  // Without a list the size passed in comes back unchanged.
  EXPECT_EQ(data().getNextPao(15, true), 15) << "no list yet";
  MSG_FISH_NOTIFY_WELCOME welcome;
  welcome.stage = 1;
  for (int size : {10, 20, 50}) {
    welcome.sizes.push_back(size);
  }
  data().onWelcomNotify(welcome);
  EXPECT_EQ(data().getNextPao(50, true), 10);
  EXPECT_EQ(data().getNextPao(10, false), 50);
  // 15 is not in the list, so the step goes to its nearest neighbour in the direction asked for:
  // 20 upwards, 10 downwards.
  EXPECT_EQ(data().getNextPao(15, true), 20);
  EXPECT_EQ(data().getNextPao(15, false), 10);
  EXPECT_EQ(data().getNextPao(20, false), 10);
}

TEST_F(MyDataTest, TableWelcomeSeatsEveryoneAfterTellingWhetherTheTableIsTheSame) {
  data().onTableWelcomeNotify(Welcome(41, 2, {0, 3}));
  EXPECT_TRUE(data().isSeated());
  EXPECT_EQ(data().localSeat(), 2);
  EXPECT_EQ(data().tableId(), 41);
  // Asserted before the indexing below; further events may follow the four that are checked.
  ASSERT_GE(raised_.size(), 4u);
  // Event 1 comes before any player is seated. Its first value tells whether the table is the one
  // already held, here 0 for a first welcome.
  EXPECT_EQ(raised_[0], Raised(1, 0, 0));
  // Players come in the welcome's order (by user id), each after its record is filled.
  EXPECT_EQ(raised_[1], Raised(11, 0, 0));
  EXPECT_EQ(raised_[2], Raised(11, 3, 0));
  EXPECT_EQ(raised_[3], Raised(11, 2, 0));
  EXPECT_EQ(data().seat(3)->nickname, "P3");
  EXPECT_EQ(data().seat(3)->gold, 1003);
  EXPECT_EQ(data().seat(3)->vip, 3);
  EXPECT_EQ(data().seat(3)->cannonSize, 1) << "no cannon sizes yet";

  // Emptied before each further welcome, so that front() is the first event of that welcome.
  raised_.clear();
  data().onTableWelcomeNotify(Welcome(41, 2, {}));
  EXPECT_EQ(raised_.front(), Raised(1, 1, 0)) << "a reconnect to the same table";
  raised_.clear();
  data().onTableWelcomeNotify(Welcome(42, 1, {}));
  EXPECT_EQ(raised_.front(), Raised(1, 0, 0));
  EXPECT_EQ(data().localSeat(), 1);
}

TEST_F(MyDataTest, GameWelcomeSetsSizesThenSeatsLocksAndStage) {
  data().onTableWelcomeNotify(Welcome(7, 0, {1}));
  raised_.clear();
  MSG_FISH_NOTIFY_WELCOME welcome;
  welcome.stage = 3;
  for (int size : {10, 20, 50}) {
    welcome.sizes.push_back(size);
  }
  // Seat 1 is filled in before seat 0, yet the events below come in seat order.
  welcome.seats[1].size = 50;
  welcome.seats[1].fishId = 77;
  welcome.seats[0].size = 20;
  welcome.seats[6].size = 500;  // no such seat
  data().onWelcomNotify(welcome);
  // Each listed seat raises 51 for its size, and seat 1 also raises 65 for the fish it has locked.
  // Event 55 comes last with the new stage and the one before, which starts at 1. Seats 2 and 3
  // take the first size without an event, and seat 6 leaves no trace.
  const std::vector<Raised> expected{{51, 0, 0}, {51, 1, 0}, {65, 1, 77}, {55, 3, 1}};
  EXPECT_EQ(raised_, expected);
  EXPECT_EQ(data().seat(0)->cannonSize, 20);
  EXPECT_EQ(data().seat(1)->cannonSize, 50);
  EXPECT_EQ(data().seat(2)->cannonSize, 10) << "seats not in the welcome take the first size";
  EXPECT_EQ(data().stage(), 3);
  EXPECT_EQ(data().previousStage(), 1);

  raised_.clear();
  MSG_FISH_NOTIFY_STAGE_CHANGED stage;
  stage.stage = 4;
  data().onChangeStageNotify(stage);
  MSG_FISH_ADJUST_PAO_NOTIFY adjust;
  adjust.seat = 1;
  adjust.size = 20;
  data().onAdjustPaoNotify(adjust);
  // The last value of 51 tells the two sources apart: 1 for a player's change, 0 for the sizes set
  // by the welcome.
  EXPECT_EQ(raised_, (std::vector<Raised>{{55, 4, 3}, {51, 1, 1}}));
  EXPECT_EQ(data().seat(1)->cannonSize, 20);

  // A player who comes later gets the first size of the list.
  plovex::QVM_TABLE_PLAYER late;
  late.userId = 300;
  late.chair = 3;
  data().onPlayerEnterNotify(late);
  EXPECT_EQ(data().seat(3)->cannonSize, 10);
}

// Each notice below names a seat just outside or far outside 0 to 3, and must neither raise a
// recorded event nor reach a seat record.
TEST_F(MyDataTest, SeatsOutsideTheFourAreIgnored) {
  data().onTableWelcomeNotify(Welcome(7, 0, {}));
  raised_.clear();
  plovex::QVM_TABLE_PLAYER stranger;
  stranger.userId = 555;
  stranger.chair = 4;
  data().onPlayerEnterNotify(stranger);
  plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY leave;
  leave.chair = -1;
  data().onPlayerLeaveNotify(leave);
  MSG_FISH_ADJUST_PAO_NOTIFY adjust;
  adjust.seat = 9;
  data().onAdjustPaoNotify(adjust);
  MSG_FISH_LOCK_NOTIFY lock;
  lock.seat = 4;
  lock.fishId = 3;
  data().onLockNotify(lock);
  MSG_FISH_FIRE_NOTIFY fire;
  fire.seat = -2;
  data().onFireNotify(fire);
  data().onPlayerGoldChanged(5, 100);
  EXPECT_TRUE(raised_.empty());
  EXPECT_EQ(data().seat(4), nullptr);
  EXPECT_EQ(data().seat(-1), nullptr);
}

// Captures are counted by seat: gold is summed and fish are tallied by kind for the local seat
// alone.
TEST_F(MyDataTest, OnlyLocalCapturesCountAndANewSeatingStartsTheCountAgain) {
  data().onTableWelcomeNotify(Welcome(7, 1, {2}));
  MSG_FISH_CAPTURE_NOTIFY capture;
  capture.seat = 1;
  capture.gold = 120;
  capture.fish.emplace_back().kind = 3;
  capture.fish.emplace_back().kind = 3;
  capture.fish.emplace_back().kind = 9;
  data().onCaptureNotify(capture);
  // The same three fish, now caught by the neighbour, must leave the gold at 120 and the tally as
  // it was.
  capture.seat = 2;
  capture.gold = 5000;
  data().onCaptureNotify(capture);
  EXPECT_EQ(data().capturedGold(), 120);
  EXPECT_EQ(data().statistics(), (std::map<int, int>{{3, 2}, {9, 1}}));

  MSG_FISH_KIND_LIST_REPLY kinds;
  auto& item = kinds.kinds.emplace_back();
  item.kind = 100;
  item.value = 300;
  data().setFishKinds(kinds);
  EXPECT_EQ(data().fishKinds(), (std::vector<std::pair<int, int>>{{100, 300}}));

  // The next table welcome also drops the list of kinds, so hasFishKinds() is false until a new
  // reply is set.
  data().onTableWelcomeNotify(Welcome(8, 1, {}));
  EXPECT_EQ(data().capturedGold(), 0);
  EXPECT_TRUE(data().statistics().empty());
  EXPECT_FALSE(data().hasFishKinds());
}

TEST_F(MyDataTest, LocalPlayerLeavingRaisesTwo) {
  data().onTableWelcomeNotify(Welcome(7, 1, {2}));
  raised_.clear();
  plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY other;
  other.chair = 2;
  other.userId = 122;
  data().onPlayerLeaveNotify(other);
  // Another player's leaving raises 12 with the chair, clears the record's user id to 0 and leaves
  // the local player seated.
  EXPECT_EQ(raised_, (std::vector<Raised>{{12, 2, 0}}));
  EXPECT_EQ(data().seat(2)->userId, 0u);
  EXPECT_TRUE(data().isSeated());
  plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY local;
  local.chair = 1;
  local.userId = kLocalUser;
  data().onPlayerLeaveNotify(local);
  // Just the last event is compared, so the test does not fix what is raised before it.
  EXPECT_EQ(raised_.back(), Raised(2, 0, 0));
  EXPECT_FALSE(data().isSeated());
}

// Goes through the network dispatcher instead of calling the handlers, which shows that init() has
// connected them and clear() takes them off again.
TEST_F(MyDataTest, NoticesArriveThroughTheNetworkUntilCleared) {
  INetManage::SetLinkKey("abcdefghijklmnopqrstuvw");
  INetManage* net = INetManage::shareNetMgr();
  const netmsg::PROCPATH path{7003, 1, 7};
  // The view borrows the caller's bytes. A temporary from Encode lives until deliver returns,
  // which covers the dispatch.
  const auto deliver = [net, &path](const protocol_test::Bytes& bytes) {
    net->DispatchReceived(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  };
  MSG_FISH_NOTIFY_STAGE_CHANGED stage;
  stage.stage = 2;
  deliver(protocol_test::Encode(stage));
  EXPECT_EQ(raised_, (std::vector<Raised>{{55, 2, 1}}));
  // A body that does not decode is dropped.
  deliver(protocol_test::Body(50500102, {0x08}));
  EXPECT_EQ(raised_.size(), 1u);
  // The fixture's destructor clears once more after this, so clear() has to bear being called
  // twice in a row.
  data().clear();
  stage.stage = 3;
  deliver(protocol_test::Encode(stage));
  EXPECT_EQ(raised_.size(), 1u);
  // clear() stops the notices but leaves the last stage readable.
  EXPECT_EQ(data().stage(), 2);
}

}  // namespace
}  // namespace Fish
