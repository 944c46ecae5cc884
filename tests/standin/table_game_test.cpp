// The table framework with a game: begin when all are ready, each table's messages to its own game, the end with
// its gold, robots ready again on the server's clock, and chat and voice between the players of a table.
#include <array>
#include <map>

#include "protocol/role.h"
#include "protocol/scene.h"
#include "protocol/table.h"
#include "session/little_endian.h"
#include "standin/table_service.h"
#include "standin_fixture.h"
#include "util/serializer.h"

namespace standin_test {
namespace {

constexpr unsigned kPlayOpcode = 50010001;  // a game message; other games use the same number otherwise

// A game that records what reaches it and ends its game on kPlayOpcode: the sender's chair wins 500 gold, the next
// chairs lose 200 and 300.
struct Journal {
  // When set, OnSeated begins the game itself; it must be set before a player sits down.
  bool beginOnSeat = false;
  std::vector<int> seatedChairs;
  int begun = 0;
  std::vector<int> playsByChair;
  const support::SteppedClock* timers = nullptr;      // when set, the game's begin sets three timers on it
  std::vector<std::pair<char, long long>> firedAtMs;  // which timer ran, at the clock's time
};

// The server creates and owns the game objects, so a test reads what happened from the fixture's
// Journal, which each game holds by reference. Games made by the same fixture share that one
// journal.
class RecordingGame final : public standin::TableGame {
 public:
  explicit RecordingGame(Journal& journal) : journal_(journal) {}
  // A newcomer hears the game's state on its own chair: here the chair itself, in an expression notice.
  void OnSeated(standin::TableHost& host, standin::Table&, int chair) override {
    journal_.seatedChairs.push_back(chair);
    plovex::MSG_TABLE_EXPRESSION_NOTIFY state;
    // Adding the chair to 100 lets the test match the notice with the seat: chair 2 is told 102.
    state.expression = 100 + chair;
    host.SendToChair(chair, state);
    if (journal_.beginOnSeat) {
      host.BeginGame();
    }
  }
  void OnBegin(standin::TableHost& host, standin::Table&) override {
    ++journal_.begun;
    if (journal_.timers) {
      // The timers capture the Journal and not this, so running one does not need the game object.
      Journal& journal = journal_;
      // The timers are set in the order c, a, b but fall due as a, b, c, so the journal shows
      // whether they run by due time or by the order of setting. Later and After are both used, so
      // both kinds of delay are covered.
      host.Later(3000, [&journal](standin::TableHost&, standin::Table&) {
        journal.firedAtMs.emplace_back('c', journal.timers->now());
      });
      host.After(500, [&journal] { journal.firedAtMs.emplace_back('a', journal.timers->now()); });
      host.Later(1500, [&journal](standin::TableHost&, standin::Table&) {
        journal.firedAtMs.emplace_back('b', journal.timers->now());
      });
    }
  }
  bool OnMessage(standin::TableHost& host, standin::Table&, int chair, unsigned opcode, const void*, int) override {
    if (opcode != kPlayOpcode) {
      return false;
    }
    journal_.playsByChair.push_back(chair);
    // The chairs wrap around the table and the changes add up to zero: when chair 2 plays, it gets
    // 500, chair 0 loses 200 and chair 1 loses 300.
    host.EndGame({{chair, 500}, {(chair + 1) % 3, -200}, {(chair + 2) % 3, -300}});
    return true;
  }

 private:
  Journal& journal_;
};

// The body of a game message without fields: just the opcode, as four bytes in little-endian
// order.
std::string Play() {
  std::string body(4, '\0');
  netmsg::StoreLE32(body.data(), kPlayOpcode);
  return body;
}

class StandinTableGameTest : public StandinTest {
 protected:
  void SetUp() override {
    standin::GameRegistry games;
    // Doudizhu is the one game registered, so a run-fast table in these tests has no game behind
    // it. The factory captures the fixture to hand each new game its journal.
    games.Add(plovex::kPidDoudizhu, [this] { return std::make_unique<RecordingGame>(journal_); });
    Start(std::move(games));
  }

  // Enters the game's first room and sits down; the table's path.
  netmsg::PROCPATH SitDown(support::StandinClient& client, int gameId) {
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.gameId = gameId;
    enter.grade = 1;
    // EXPECT is used here because ASSERT works only in functions returning void. That is why a
    // missing reply needs the explicit return below, before entered is dereferenced.
    EXPECT_TRUE(client.Send(standin::kLobbyPath, enter));
    const auto entered = client.Expect<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>();
    EXPECT_TRUE(entered);
    if (!entered) {
      return {};
    }
    // The join goes to the scene, with 0 in place of a table, since the server picks the table;
    // its id comes back in the welcome.
    EXPECT_TRUE(client.Send({entered->domainId, entered->sceneId, 0}, plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST()));
    const auto welcome = client.Expect<plovex::MSG_TABLE_WELCOME_NOTIFY>();
    EXPECT_TRUE(welcome);
    return {entered->domainId, entered->sceneId, welcome ? static_cast<int>(welcome->tableId) : 0};
  }

  Journal journal_;
};

TEST_F(StandinTableGameTest, TheLastReadyBeginsTheGameAndItsEndPaysAndCounts) {
  unsigned userId = 0;
  auto client = LogIn("player", &userId);
  const netmsg::PROCPATH table = SitDown(*client, plovex::kPidDoudizhu);
  const int goldBefore = server_->users().at(userId).gold;
  // One entry, although robots sit in the other two chairs: seating them is not reported to the
  // game.
  ASSERT_EQ(journal_.seatedChairs.size(), 1u);
  const auto state = client->Expect<plovex::MSG_TABLE_EXPRESSION_NOTIFY>();
  ASSERT_TRUE(state);
  EXPECT_EQ(state->expression, 100 + journal_.seatedChairs[0]);

  // Gold won while seated is not lost when the game's result is paid.
  plovex::MSG_ROLE_TASK_FINISH_REQUEST claim;
  claim.taskId = 1;
  ASSERT_TRUE(client->Send(standin::kRolePath, claim));
  ASSERT_TRUE(client->Expect<plovex::MSG_ROLE_TASK_FINISH_REPLY>());
  // This notice is taken here so that the loop after the game does not read the claim's gold as
  // the result.
  ASSERT_TRUE(client->Expect<plovex::MSG_LOBBY_ROLE_DATA_NOTIFY>());
  // The reward is measured from the server's own figures, so the test does not depend on what the
  // task pays.
  const int claimed = server_->users().at(userId).gold - goldBefore;
  EXPECT_GT(claimed, 0);

  ASSERT_TRUE(client->Send(table, plovex::MSG_TABLE_READY_REQUEST()));
  ASSERT_TRUE(client->Expect<plovex::MSG_TABLE_READY_NOTIFY>());
  ASSERT_TRUE(client->Expect<plovex::MSG_TABLE_GAME_BEGIN_NOTIFY>());
  // A single ready request is enough, because the robots were ready before it.
  EXPECT_EQ(journal_.begun, 1);

  const standin::User& user = server_->users().at(userId);
  const standin::Table* at = server_->FindTable({user.domainId, user.sceneId, user.tableId});
  ASSERT_NE(at, nullptr);
  // Gold is noted by user id before the play is sent, since the end of the game changes it. The
  // player's own entry goes unused: its expected gold is built from goldBefore and the claim.
  std::map<unsigned, int> robotGoldBefore;
  for (int chair = 0; chair < 3; ++chair) {
    ASSERT_NE(at->At(chair), nullptr);
    robotGoldBefore[at->At(chair)->userId] = at->At(chair)->gold;
  }
  ASSERT_TRUE(client->SendBody(table, Play()));
  ASSERT_TRUE(client->Expect<plovex::MSG_TABLE_GAME_END_NOTIFY>());
  ASSERT_EQ(journal_.playsByChair.size(), 1u);
  const int played = journal_.playsByChair[0];
  EXPECT_EQ(server_->users().at(userId).gamesPlayed, 1);

  // Every seat's gold after the game reaches the player: its own coins, and the robots' gold as the server holds it.
  std::map<unsigned, int> goldTold;
  // Notices about other role data may come in between and are skipped, so up to ten are read until
  // three different users have been heard of.
  for (int notice = 0; notice < 10 && goldTold.size() < 3; ++notice) {
    const auto coins = client->Expect<plovex::MSG_LOBBY_ROLE_DATA_NOTIFY>();
    ASSERT_TRUE(coins) << notice;
    const auto entry = coins->dataByKind.find(plovex::kRoleDataCoins);
    if (entry == coins->dataByKind.end()) {
      continue;  // the game counted towards a task
    }
    plovex::QVM_COIN_COLLECTION collection;
    const auto& bytes = entry->second;
    // The coins travel as a serialized record inside the notice, so they need a decoding step of
    // their own.
    Tavik::Serializer in(bytes.bytes().data(), bytes.size());
    ASSERT_TRUE(collection.UnserializeWithSR(in, trivem::kWireUnchecked));
    goldTold[coins->userId.value()] = collection.coins[plovex::kCoinGold].value();
    // The player's own notice also holds the arena card coin; a robot's must not.
    EXPECT_EQ(collection.coins.contains(plovex::kCoinArenaCard), coins->userId.value() == userId);
  }
  const std::array<int, 3> changes = {500, -200, -300};
  for (int chair = 0; chair < 3; ++chair) {
    const standin::SeatedPlayer& player = *at->At(chair);
    // The changes are listed from the playing chair onwards, so the index is the distance from it;
    // adding 3 keeps it from going negative. With played 2, chair 0 gives (0 - 2 + 3) % 3 = 1,
    // hence -200, as RecordingGame pays it.
    const int change = changes[static_cast<std::size_t>((chair - played + 3) % 3)];
    const int expected =
        player.userId == userId ? goldBefore + claimed + change : robotGoldBefore[player.userId] + change;
    EXPECT_EQ(player.gold, expected) << chair;
    EXPECT_EQ(goldTold[player.userId], expected) << chair;
  }

  // The robots take part again only once the server's clock has moved on.
  EXPECT_FALSE(client->Received(plovex::MSG_TABLE_READY_NOTIFY::kOpcode));
  clock_.Step(standin::TableService::kRobotReadyDelayMs);
  // One notice for each of the two robots.
  ASSERT_TRUE(client->Expect<plovex::MSG_TABLE_READY_NOTIFY>());
  ASSERT_TRUE(client->Expect<plovex::MSG_TABLE_READY_NOTIFY>());
  EXPECT_FALSE(client->Received(plovex::MSG_TABLE_GAME_BEGIN_NOTIFY::kOpcode)) << "the player is not ready yet";
}

// A paced server runs a game's timers and the robots' ready sooner by its factor, in the same order.
TEST_F(StandinTableGameTest, APacedTableActsSoonerInTheSameOrder) {
  struct Case {
    double pace;
    std::vector<std::pair<char, long long>> firedAfterMs;
    long long robotsReadyAfterMs;
  };
  // Delays are divided by the pace: at 5 the timers of 500, 1500 and 3000 ms run after 100, 300
  // and 600, and the robots' 1000 ms become 200.
  const Case cases[] = {
      {1, {{'a', 500}, {'b', 1500}, {'c', 3000}}, 1000},
      {5, {{'a', 100}, {'b', 300}, {'c', 600}}, 200},
  };
  for (const Case& c : cases) {
    // Start copies the pace into the server's options, so it has to be set first. Each case gets a
    // new server, but the clock runs on from the case before.
    pace_ = c.pace;
    Start([this] {
      standin::GameRegistry games;
      games.Add(plovex::kPidDoudizhu, [this] { return std::make_unique<RecordingGame>(journal_); });
      return games;
    }());
    // The journal is emptied once the earlier server is gone, and the clock is set after that
    // because the reset clears the pointer too.
    journal_ = Journal{};
    journal_.timers = &clock_;
    auto client = LogIn("paced");
    const netmsg::PROCPATH table = SitDown(*client, plovex::kPidDoudizhu);
    ASSERT_TRUE(client->Send(table, plovex::MSG_TABLE_READY_REQUEST()));
    ASSERT_TRUE(client->Expect<plovex::MSG_TABLE_GAME_BEGIN_NOTIFY>());
    // The clock moves only when the test steps it, so this reading is also the time at which
    // OnBegin set its timers.
    const long long begun = clock_.now();
    // The expected times are multiples of 50, so steps of 50 ms with a poll after each let a timer
    // run at its exact time; a coarser step would record it late. The loop ends at 3000 ms, just
    // when the slowest timer is due at pace 1.
    for (long long ms = 0; ms < 3000; ms += 50) {
      clock_.Step(50);
      server_->Poll(0);
    }
    std::vector<std::pair<char, long long>> firedAfterMs;
    for (const auto& [timer, at] : journal_.firedAtMs) {
      firedAfterMs.emplace_back(timer, at - begun);
    }
    EXPECT_EQ(firedAfterMs, c.firedAfterMs) << c.pace;

    // The robots' ready after a game's end is one of the table's delays too.
    ASSERT_TRUE(client->SendBody(table, Play()));
    ASSERT_TRUE(client->Expect<plovex::MSG_TABLE_GAME_END_NOTIFY>());
    // The server is new in each case and has one player, so its first table is the one in play.
    const standin::Table& at = *server_->tables().begin()->second;
    const auto robotsReady = [&at] {
      int ready = 0;
      for (int chair = 0; chair < at.chairCount(); ++chair) {
        const standin::SeatedPlayer* player = at.At(chair);
        // The state is a set of flags, so the ready bit is masked out; the player's own chair is
        // not counted.
        ready += player != nullptr && player->robot && (player->state & plovex::kTablePlayerReady) != 0 ? 1 : 0;
      }
      return ready;
    };
    // The delay is checked from both sides: no robot is ready one millisecond early, and both are
    // once it has passed in full.
    clock_.Step(c.robotsReadyAfterMs - 1);
    server_->Poll(0);
    EXPECT_EQ(robotsReady(), 0) << c.pace;
    clock_.Step(1);
    server_->Poll(0);
    EXPECT_EQ(robotsReady(), 2) << c.pace;
  }
}

TEST_F(StandinTableGameTest, AGameMayBeginWithoutWaitingForReady) {
  journal_.beginOnSeat = true;
  auto client = LogIn("no-waiting");
  SitDown(*client, plovex::kPidDoudizhu);
  ASSERT_TRUE(client->Expect<plovex::MSG_TABLE_GAME_BEGIN_NOTIFY>());
  EXPECT_EQ(journal_.begun, 1);
  // Nobody had to report ready: the begin came from BeginGame called inside OnSeated.
  EXPECT_FALSE(client->Received(plovex::MSG_TABLE_READY_NOTIFY::kOpcode));
}

TEST_F(StandinTableGameTest, AGameMessageReachesOnlyTheGameOfTheSendersTable) {
  auto other = LogIn("run-fast-player");
  const netmsg::PROCPATH runFast = SitDown(*other, plovex::kPidRunFast);
  // The count before the message is the baseline, so drops from logging in or sitting down would
  // not disturb the check.
  const int dropped = server_->droppedMessages();
  ASSERT_TRUE(other->SendBody(runFast, Play()));
  // A dropped message brings no reply to wait for, so the test settles the session before looking
  // at the counters.
  other->Settle();
  EXPECT_TRUE(journal_.playsByChair.empty());
  EXPECT_EQ(server_->droppedMessages(), dropped + 1);

  auto player = LogIn("doudizhu-player");
  const netmsg::PROCPATH doudizhu = SitDown(*player, plovex::kPidDoudizhu);
  ASSERT_TRUE(player->Send(doudizhu, plovex::MSG_TABLE_READY_REQUEST()));
  ASSERT_TRUE(player->Expect<plovex::MSG_TABLE_GAME_BEGIN_NOTIFY>());
  ASSERT_TRUE(player->SendBody(doudizhu, Play()));
  ASSERT_TRUE(player->Expect<plovex::MSG_TABLE_GAME_END_NOTIFY>());
  // The same opcode is now taken by a table that has the game, and this is the first play to reach
  // the journal.
  EXPECT_EQ(journal_.playsByChair.size(), 1u);
}

TEST_F(StandinTableGameTest, ASecondPlayerTakesARobotsChairAndHearsTheOthersVoice) {
  unsigned firstId = 0;
  unsigned secondId = 0;
  auto first = LogIn("first", &firstId);
  const netmsg::PROCPATH table = SitDown(*first, plovex::kPidRunFast);
  auto second = LogIn("second", &secondId);
  // An equal path means the second player was put at the first one's table and not at a new one.
  EXPECT_EQ(SitDown(*second, plovex::kPidRunFast), table);

  // The first sees a robot go and the second come.
  const auto robotLeft = first->Expect<plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY>();
  ASSERT_TRUE(robotLeft);
  EXPECT_NE(robotLeft->userId, secondId);
  const auto came = first->Expect<plovex::MSG_TABLE_PLAYER_ENTER_NOTIFY>();
  ASSERT_TRUE(came);
  EXPECT_EQ(came->player->userId, secondId);

  plovex::MSG_TABLE_PHRASE_REQUEST phrase;
  phrase.phraseId = 3;
  phrase.text = "快点吧";
  ASSERT_TRUE(second->Send(table, phrase));
  // A phrase comes back to its sender as well as to the other player, unlike the voice packet
  // below.
  for (auto* client : {first.get(), second.get()}) {
    const auto heard = client->Expect<plovex::MSG_TABLE_PHRASE_NOTIFY>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->userId, secondId);
    EXPECT_EQ(heard->text.str(), "快点吧");
  }

  plovex::MSG_TABLE_SPEAK_REQUEST speak;
  // The length is given because the packet contains a zero byte; built from the literal alone, the
  // string would stop after three bytes. Four leading bytes and twelve of text make 16.
  speak.packet = std::string("\x01\x02\x03\x00 voice bytes", 16);
  ASSERT_TRUE(second->Send(table, speak));
  const auto voice = first->Expect<plovex::MSG_TABLE_SPEAK_NOTIFY>();
  ASSERT_TRUE(voice);
  EXPECT_EQ(voice->userId, secondId);
  EXPECT_EQ(voice->packet.bytes(), speak.packet.bytes());
  EXPECT_FALSE(second->Received(plovex::MSG_TABLE_SPEAK_NOTIFY::kOpcode)) << "the speaker plays its own";

  // When the second leaves, a robot takes the chair again.
  ASSERT_TRUE(second->Send({table.x, table.y, 0}, plovex::MSG_SCENE_TABLE_LEAVE_REQUEST()));
  const auto gone = first->Expect<plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY>();
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->userId, secondId);
  const auto robot = first->Expect<plovex::MSG_TABLE_PLAYER_ENTER_NOTIFY>();
  ASSERT_TRUE(robot);
  // The new robot must sit in the very chair the second player gave up.
  EXPECT_EQ(robot->player->chair, gone->chair);
  EXPECT_NE(robot->player->userId, firstId);
}

TEST_F(StandinTableGameTest, LeavingIsRefusedWhileTheGameRuns) {
  auto client = LogIn("stuck");
  const netmsg::PROCPATH table = SitDown(*client, plovex::kPidDoudizhu);
  ASSERT_TRUE(client->Send(table, plovex::MSG_TABLE_READY_REQUEST()));
  ASSERT_TRUE(client->Expect<plovex::MSG_TABLE_GAME_BEGIN_NOTIFY>());
  ASSERT_TRUE(client->Send(standin::kLobbyPath, plovex::MSG_LOBBY_LEAVE_SCENE_REQUEST()));
  const auto refused = client->Expect<plovex::MSG_LOBBY_LEAVE_SCENE_REPLY>();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->result, 0x83031806u);
  // The refusal changes nothing: the table is still there.
  EXPECT_EQ(server_->tables().size(), 1u);
}

}  // namespace
}  // namespace standin_test
