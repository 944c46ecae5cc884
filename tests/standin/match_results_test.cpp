// What the timed-match and private-room services add to the games at their tables: the match's begin, a score after
// each game and the end with its prizes; a private room's scores after each hand and its final scores.
#include "protocol/lobby.h"
#include "protocol/private_room.h"
#include "protocol/scene.h"
#include "protocol/table.h"
#include "protocol/timed_match.h"
#include "session/little_endian.h"
#include "standin/table_service.h"
#include "standin/timed_match_service.h"
#include "standin_fixture.h"

namespace standin_test {
namespace {

constexpr unsigned kWinOpcode = 50010001;
// Scene and table are 0 because the create request goes out before the room has either.
constexpr netmsg::PROCPATH kPrivateRoomPath{plovex::kArenaDomainId, 0, 0};

// Ends the game on a message from a chair: that chair wins the gold the message carries after its opcode.
class WinningGame final : public standin::TableGame {
 public:
  bool OnMessage(standin::TableHost& host, standin::Table&, int chair, unsigned opcode, const void* body,
                 int length) override {
    // The body is four bytes of opcode and four of gold, so a shorter one is turned away before
    // the gold at offset 4 is read.
    if (opcode != kWinOpcode || length < 8) {
      return false;
    }
    // Only the winning chair is named; no loss is listed for the others.
    host.EndGame({{chair, static_cast<int>(netmsg::LoadLE32(static_cast<const char*>(body) + 4))}});
    return true;
  }
};

// Builds the body that WinningGame reads: Win(300) puts 300, or 0x12C, after the opcode as the
// bytes 2C 01 00 00.
std::string Win(int gold) {
  std::string body(8, '\0');
  netmsg::StoreLE32(body.data(), kWinOpcode);
  netmsg::StoreLE32(body.data() + 4, static_cast<std::uint32_t>(gold));
  return body;
}

class StandinMatchResultsTest : public StandinTest {
 protected:
  void SetUp() override {
    standin::GameRegistry games;
    for (const int game : {plovex::kPidDoudizhu, plovex::kPidChangshaMahjong}) {
      // The registry keeps a factory, not a game, so each call makes a new WinningGame.
      games.Add(game, [] { return std::make_unique<WinningGame>(); });
    }
    Start(std::move(games));
  }

  // Enters the room and sits down; the table's path and the room's base gold.
  std::pair<netmsg::PROCPATH, int> SitDown(support::StandinClient& client,
                                           plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter) {
    EXPECT_TRUE(client.Send(standin::kLobbyPath, enter));
    const auto entered = client.Expect<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>();
    EXPECT_TRUE(entered && entered->result == 0u);
    // A function that returns a value cannot use ASSERT, so a missing reply is caught by hand
    // before it is dereferenced below.
    if (!entered) {
      return {};
    }
    // The table part of the path is 0 here, as the table is known only from the welcome that
    // answers this request.
    EXPECT_TRUE(client.Send({entered->domainId, entered->sceneId, 0}, plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST()));
    const auto welcome = client.Expect<plovex::MSG_TABLE_WELCOME_NOTIFY>();
    EXPECT_TRUE(welcome);
    return {{entered->domainId, entered->sceneId, welcome ? static_cast<int>(welcome->tableId) : 0},
            entered->profile->tableBase};
  }

  // One game from ready to end, which the player wins with the gold; the robots are ready again afterwards.
  void PlayAndWin(support::StandinClient& client, const netmsg::PROCPATH& table, int gold) {
    ASSERT_TRUE(client.Send(table, plovex::MSG_TABLE_READY_REQUEST()));
    // Waiting for the begin makes sure the win reaches a game that is already running.
    ASSERT_TRUE(client.Expect<plovex::MSG_TABLE_GAME_BEGIN_NOTIFY>());
    ASSERT_TRUE(client.SendBody(table, Win(gold)));
    ASSERT_TRUE(client.Expect<plovex::MSG_TABLE_GAME_END_NOTIFY>());
  }
};

TEST_F(StandinMatchResultsTest, ATimedMatchBeginsAtTheTableScoresEachWinAndEndsWithThePrizeOfTheRank) {
  auto client = LogIn("timed-player");
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidChangshaMahjong;
  enter.grade = 4;
  const auto [table, base] = SitDown(*client, enter);
  // Wins below are multiples of the base, so a base of 0 would make each of them worth nothing.
  ASSERT_GT(base, 0);
  const auto rules = client->Expect<plovex::MSG_MATCH_NOTIFY_RULES>();
  ASSERT_TRUE(rules);
  const int matchSeconds = standin::TimedMatchService::kMatchMinutes * 60;
  EXPECT_EQ(rules->state->secondsLeft, matchSeconds);
  const auto begin = client->Expect<plovex::MSG_MATCH_NOTIFY_ROUND_BEGIN>();
  ASSERT_TRUE(begin);
  EXPECT_EQ(begin->state->secondsLeft, matchSeconds);
  EXPECT_EQ(begin->state->rank, standin::TimedMatchService::kRankRows + 1) << "no points yet";

  // A minute passes before the first win so that the score notice must show the running time, not
  // the full length.
  clock_.Step(60'000);
  PlayAndWin(*client, table, 3 * base);
  auto score = client->Expect<plovex::MSG_MATCH_NOTIFY_SCORE>();
  ASSERT_TRUE(score);
  // The score counts gold in units of the base: 3 * base gives 3 points, and the 6000 * base won
  // later brings the total to 6003.
  EXPECT_EQ(score->state->score, 3);
  EXPECT_EQ(score->state->secondsLeft, matchSeconds - 60);

  // A win worth more than every row of the rank list takes the first place and its prize.
  clock_.Step(standin::TableService::kRobotReadyDelayMs);
  PlayAndWin(*client, table, 6000 * base);
  score = client->Expect<plovex::MSG_MATCH_NOTIFY_SCORE>();
  ASSERT_TRUE(score);
  EXPECT_EQ(score->state->score, 6003);
  EXPECT_EQ(score->state->rank, 1);

  ASSERT_TRUE(client->Send(table, plovex::MSG_MATCH_RANK_REQUEST()));
  const auto ranks = client->Expect<plovex::MSG_MATCH_RANK_REPLY>();
  ASSERT_TRUE(ranks);
  ASSERT_EQ(ranks->rows.size(), static_cast<std::size_t>(standin::TimedMatchService::kRankRows));
  for (std::size_t i = 1; i < ranks->rows.size(); ++i) {
    EXPECT_GE(ranks->rows[i - 1].score, ranks->rows[i].score) << "already sorted";
  }

  // Only a minute and the robots' delay have passed, so the match must still be open.
  EXPECT_FALSE(client->Received(plovex::MSG_MATCH_NOTIFY_ROUND_END::kOpcode));
  // A whole match length on top of the time already used is sure to pass the end; secondsLeft must
  // still read 0, not a negative number.
  clock_.Step(static_cast<long long>(matchSeconds) * 1000);
  const auto end = client->Expect<plovex::MSG_MATCH_NOTIFY_ROUND_END>();
  ASSERT_TRUE(end);
  EXPECT_EQ(end->state->rank, 1);
  EXPECT_EQ(end->state->secondsLeft, 0);
  ASSERT_EQ(end->prizes->coins.size(), 1u);
  EXPECT_EQ(end->prizes->coins[0].name.str(), "金币");
  EXPECT_EQ(end->prizes->coins[0].amount, 5000);
}

TEST_F(StandinMatchResultsTest, APrivateRoomCountsItsHandsAndSendsTheFinalScoresAfterTheLast) {
  auto client = LogIn("room-host");
  plovex::MSG_ARENA_CREATE_REQUEST create;
  create.gameId = plovex::kPidDoudizhu;
  create.mode = 2;
  create.cardCost = 1;
  create.baseGold = 100;
  ASSERT_TRUE(client->Send(kPrivateRoomPath, create));
  const auto created = client->Expect<plovex::MSG_ARENA_CREATE_REPLY>();
  ASSERT_TRUE(created && created->result == 0u);
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.domainId = plovex::kArenaDomainId;
  // A private room is entered by its number, not by game and grade as a timed match is.
  enter.roomNumber = created->roomNumber;
  const auto [table, base] = SitDown(*client, enter);
  const auto room = client->Expect<plovex::MSG_ARENA_INFO_NOTIFY>();
  ASSERT_TRUE(room);
  const int hands = room->room->handsTotal;
  // With no hands the loop below would check nothing and still pass.
  ASSERT_GT(hands, 0);

  for (int hand = 1; hand <= hands; ++hand) {
    PlayAndWin(*client, table, 100);
    const auto progress = client->Expect<plovex::MSG_ARENA_SCORE_NOTIFY>();
    ASSERT_TRUE(progress) << hand;
    EXPECT_EQ(progress->handsTotal, hands);
    // In a room of 8 hands this reads 8 after the first hand and 1 after the last.
    EXPECT_EQ(progress->handsLeft, hands - hand + 1) << "the hand just played counts";
    ASSERT_EQ(progress->scores.size(), 3u) << "every chair, in the order they first played";
    int winners = 0;
    for (const auto& entry : progress->scores) {
      // Scores add up over the hands: the player wins 100 each time, so after the third hand
      // exactly one entry must stand at 300.
      winners += entry.score.value() == 100 * hand ? 1 : 0;
    }
    EXPECT_EQ(winners, 1);
    // The final scores must be absent after every hand but the last. Received only looks, so the
    // message is still there for the Expect after the loop.
    EXPECT_EQ(client->Received(plovex::MSG_ARENA_ROUND_ENDED_NOTIFY::kOpcode), hand == hands) << hand;
    clock_.Step(standin::TableService::kRobotReadyDelayMs);
  }
  const auto ended = client->Expect<plovex::MSG_ARENA_ROUND_ENDED_NOTIFY>();
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->scores.size(), 3u);
}

}  // namespace
}  // namespace standin_test
