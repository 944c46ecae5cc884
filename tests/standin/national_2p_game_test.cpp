// Two-player national mahjong at the stand-in: its win test over characters and honours, seeded hands played out by
// robots with every tile accounted for after each step, and a player's pass-win doubling and ready-hand declaration.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/national_2p/messages.h"
#include "mahjong_tiles.h"
#include "standin/national_2p_game.h"
#include "standin/table.h"
#include "stepped_table_host.h"

namespace standin_test {
namespace {

using standin::National2pGame;
using standin::mahjong::Tiles;

TEST(National2pRules, TheSetIsSeventyTwoTilesAndHonoursMakeNoChows) {
  const Tiles wall = National2pGame::FullWall();
  EXPECT_EQ(wall.size(), 72u);
  EXPECT_EQ(std::count_if(wall.begin(), wall.end(), National2pGame::IsFlower), 8);
  struct Case {
    const char* concealed;
    bool wins;
  };
  const std::vector<Case> cases = {
      {"11 12 13 14 15 16 17 18 19 41 41 41 45 45", true},
      {"11 12 13 14 15 16 17 18 19 41 42 43 45 45", false},  // winds in a row are no chow
      {"11 11 13 13 15 15 17 17 41 41 43 43 47 47", true},   // seven pairs
      {"11 12 13 14 15 16 17 18 19 41 41 41 51 51", false},  // flowers never play
      {"11 12 13 14 15 16 17 18 19 41 41 41 45", false},     // a tile short
  };
  for (const Case& c : cases) {
    EXPECT_EQ(National2pGame::Wins(T(c.concealed)), c.wins) << c.concealed;
  }
}

// Every tile of the set is somewhere: in the wall, a hand, the discards, a meld or among the flowers.
void ExpectAllTiles(const National2pGame& game) {
  std::size_t count = game.wall().size();
  for (int chair = 0; chair < National2pGame::kChairs; ++chair) {
    count += game.hand(chair).size() + game.discards(chair).size() + static_cast<std::size_t>(game.flowers(chair));
    for (const auto& meld : game.melds(chair)) {
      const int code = meld.code.value();
      count += code == 16 || code == 32 || code == 64 ? 4 : 3;
    }
  }
  EXPECT_EQ(count, 72u) << "tiles lost or made";
}

TEST(National2pGameTest, RobotsPlaySeededHandsToTheirEndWithEveryTileAccountedFor) {
  int wins = 0;
  int draws = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    standin::Table table{{1, 2, 3}, 1, plovex::kPidTwoPlayerMahjong, 100, 2, std::make_unique<National2pGame>()};
    for (int chair = 0; chair < 2; ++chair) {
      standin::SeatedPlayer robot;
      robot.userId = 200 + chair;
      robot.robot = true;
      table.Seat(chair, robot);
    }
    SteppedTableHost host(table, seed);
    host.BeginGame();
    auto& game = *dynamic_cast<National2pGame*>(table.game());
    for (int step = 0; step < 2000 && host.ended.empty(); ++step) {
      host.Step(National2pGame::kRobotMs);
      if (host.ended.empty() && game.waiting() != National2pGame::Wait::kDeal) {
        ASSERT_NO_FATAL_FAILURE(ExpectAllTiles(game));
        for (int chair = 0; chair < 2; ++chair) {
          for (const std::uint8_t tile : game.hand(chair)) {
            EXPECT_FALSE(National2pGame::IsFlower(tile)) << "a flower stays in no hand";
          }
        }
      }
    }
    ASSERT_EQ(host.ended.size(), 1u) << "seed " << seed;
    const auto ends = host.All<plovex::MSG_GB2PMJ_GAMEEND>();
    ASSERT_EQ(ends.size(), 1u);
    const auto& end = ends.front();
    if (end.endKind.value() == plovex::kGb2pmjEndDrawn) {
      ++draws;
      EXPECT_EQ(host.All<plovex::MSG_GB2PMJ_SHOWCARDS>().size(), 2u);
      continue;
    }
    ++wins;
    const int winner = end.winnerChair.value();
    Tiles concealed(end.winnerHand.bytes().begin(), end.winnerHand.bytes().end());
    concealed.push_back(static_cast<std::uint8_t>(end.winningTile.value()));
    EXPECT_TRUE(National2pGame::Wins(concealed)) << "seed " << seed;
    EXPECT_GE(end.totalFan.value(), end.winFan.value());
    EXPECT_EQ(end.goldByChair.size(), 2u);
    EXPECT_EQ(host.ended.front().at(winner), end.totalFan.value() * 100);
  }
  EXPECT_GT(wins, 0);
  const int hands = wins + draws;
  EXPECT_EQ(hands, 30);
}

// A player at the banker's chair facing a robot, over a stacked wall: the player answers by requests, as a client.
class TwoPlayerHand : public ::testing::Test {
 protected:
  static constexpr unsigned kSeed = 7;
  static constexpr int kBase = 100;

  TwoPlayerHand()
      : table_({1, 2, 3}, 1, plovex::kPidTwoPlayerMahjong, kBase, 2, std::make_unique<National2pGame>()),
        host_(table_, kSeed) {}

  National2pGame& game() { return *dynamic_cast<National2pGame*>(table_.game()); }

  // Deals the hands and waits for the banker's first draw.
  void Deal(const char* playerHand, const char* robotHand, const char* draws) {
    player_ = FirstBanker(kSeed, National2pGame::kChairs);
    for (int chair = 0; chair < National2pGame::kChairs; ++chair) {
      standin::SeatedPlayer seated;
      seated.userId = 100 + chair;
      seated.robot = chair != player_;
      table_.Seat(chair, seated);
    }
    std::vector<const char*> hands(2);
    hands[player_] = playerHand;
    hands[1 - player_] = robotHand;
    game().StackWall(StackedWall(National2pGame::FullWall(), hands, draws));
    host_.BeginGame();
    host_.Step(2600);
    ASSERT_EQ(game().banker(), player_);
    ASSERT_EQ(game().waitingChair(), player_);
  }

  void Send(const trivem::MessageWithOpcode& message) {
    const std::string body = BodyOf(message);
    EXPECT_TRUE(
        game().OnMessage(host_, table_, player_, message.GetOpcode(), body.data(), static_cast<int>(body.size())));
  }
  void Discard(std::uint8_t tile, bool ready = false) {
    plovex::MSG_GB2PMJ_PUSHCARD_REQUEST request;
    request.tile = tile;
    request.ready = ready;
    Send(request);
  }
  // Steps the robot's turns until the player is waited on in its own turn; claims on the robot's discards are passed.
  void UntilPlayersTurn() {
    for (int step = 0; step < 50; ++step) {
      if (game().waitingChair() == player_ && game().waiting() == National2pGame::Wait::kDiscard) {
        return;
      }
      if (game().waitingChair() == player_ && game().waiting() == National2pGame::Wait::kClaim) {
        Send(plovex::MSG_GB2PMJ_OPERATE_REQUEST());
        continue;
      }
      host_.Step(National2pGame::kRobotMs);
    }
    FAIL() << "the player's turn never came";
  }
  // The draws told to the player of its own tiles.
  std::vector<plovex::MSG_GB2PMJ_PICKCARD> OwnDraws() const {
    std::vector<plovex::MSG_GB2PMJ_PICKCARD> own;
    for (const auto& draw : host_.All<plovex::MSG_GB2PMJ_PICKCARD>(player_)) {
      if (draw.chair.value() == player_) {
        own.push_back(draw);
      }
    }
    return own;
  }
  static bool Offers(const plovex::MSG_GB2PMJ_PICKCARD& draw, int code, int tile) {
    return std::any_of(draw.offers.begin(), draw.offers.end(),
                       [&](const auto& op) { return op.code.value() == code && op.tile.value() == tile; });
  }

  standin::Table table_;
  SteppedTableHost host_;
  int player_ = 0;
};

TEST_F(TwoPlayerHand, EachPassedWinDoublesUntilTheMostAndThenIsSimplyPassed) {
  // Waiting on 41 and 42 (one makes the pung, the other the pair), each of them drawn twice: four wins in a row.
  ASSERT_NO_FATAL_FAILURE(Deal("11 12 13 14 15 16 17 18 19 41 41 42 42", "11 12 13 14 15 16 17 18 19 43 44 45 46",
                               "41 47 42 47 41 47 42 47"));
  for (int pass = 0; pass < 4; ++pass) {
    ASSERT_NO_FATAL_FAILURE(UntilPlayersTurn());
    const std::uint8_t drawn = game().hand(player_).back();
    // Letting the drawn tile go passes the win.
    Discard(drawn);
  }
  const auto draws = OwnDraws();
  ASSERT_EQ(draws.size(), 4u);
  const auto guohu = host_.All<plovex::MSG_GB2PMJ_GUOHU>();
  ASSERT_EQ(guohu.size(), 3u) << "no doubling past the most";
  // Mixed one suit and a concealed self-draw: 7 fan, doubled with each pass.
  const std::vector<int> fans = {7, 14, 28, 56};
  for (std::size_t k = 0; k < draws.size(); ++k) {
    SCOPED_TRACE("draw " + std::to_string(k));
    EXPECT_TRUE(Offers(draws[k], 128, game().discards(player_)[k]));
    EXPECT_EQ(draws[k].passWinFan.value(), fans[k]);
    EXPECT_EQ(draws[k].noDouble.value(), k == 3) << "the last offer may not double";
    if (k < guohu.size()) {
      EXPECT_EQ(guohu[k].chair.value(), player_);
      EXPECT_EQ(guohu[k].fan.value(), 2 * fans[k]);
    }
  }
  EXPECT_EQ(game().doublings(player_), National2pGame::kMostDoublings);
}

TEST_F(TwoPlayerHand, ADeclaredReadyHandLetsOnlyItsDrawGoAndKeepsItsWait) {
  // Waiting on 11, 14 or 43 once 19 goes; the fourth 41 can be a kong without changing that, the fourth 11 cannot.
  ASSERT_NO_FATAL_FAILURE(
      Deal("11 11 11 12 13 41 41 41 42 42 42 43 43", "15 15 16 16 17 17 18 18 19 44 45 46 47", "19 44 41 45 11"));
  EXPECT_TRUE(Offers(OwnDraws().back(), National2pGame::kReady, 0));
  Discard(0x19, true);
  EXPECT_TRUE(game().ready(player_));
  const auto notices = host_.All<plovex::MSG_GB2PMJ_OPERATE_NOTIFY>();
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back().code.value(), National2pGame::kReady);
  EXPECT_EQ(notices.back().chair.value(), player_);
  const auto pushed = host_.All<plovex::MSG_GB2PMJ_PUSHCARD>(player_);
  ASSERT_FALSE(pushed.empty());
  EXPECT_EQ(pushed.back().ting->winningTiles.bytes(), std::string("\x11\x14\x43"));

  ASSERT_NO_FATAL_FAILURE(UntilPlayersTurn());
  EXPECT_EQ(game().hand(player_).back(), 0x41);
  EXPECT_TRUE(Offers(OwnDraws().back(), 64, 0x41)) << "a kong that keeps the wait";
  EXPECT_FALSE(Offers(OwnDraws().back(), National2pGame::kReady, 0)) << "declared once";
  EXPECT_EQ(game().ChooseDiscard(player_), 0x41) << "the server plays the drawn tile for a declared hand";
  Discard(0x12);
  EXPECT_EQ(game().discards(player_).size(), 1u) << "a tile of the declared hand stays";
  EXPECT_EQ(game().waitingChair(), player_);
  Discard(0x41);
  EXPECT_EQ(game().discards(player_).size(), 2u);

  ASSERT_NO_FATAL_FAILURE(UntilPlayersTurn());
  const auto draw = OwnDraws().back();
  EXPECT_TRUE(Offers(draw, 128, 0x11));
  EXPECT_FALSE(Offers(draw, 64, 0x11)) << "a kong of 11 would leave only 11 and 14 to win on";
}

}  // namespace
}  // namespace standin_test
