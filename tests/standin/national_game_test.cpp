// National mahjong at the stand-in: its full set and win test, and seeded hands played out by robots with every tile
// accounted for after each step, flowers laid aside, others' draws hidden and results that name who won from whom.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/national/messages.h"
#include "standin/national_game.h"
#include "standin/national_hand.h"
#include "standin/table.h"
#include "stepped_table_host.h"

namespace standin_test {
namespace {

using standin::NationalGame;
using standin::mahjong::Tiles;
namespace national = standin::national;

Tiles T(const char* text) {
  Tiles tiles;
  for (const char* p = text; *p != '\0';) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    tiles.push_back(static_cast<std::uint8_t>((p[0] - '0') << 4 | (p[1] - '0')));
    p += 2;
  }
  return tiles;
}

TEST(NationalRules, TheSetIs144TilesAndHonoursMakeNoChows) {
  const Tiles wall = national::FullWall();
  EXPECT_EQ(wall.size(), 144u);
  EXPECT_EQ(std::count_if(wall.begin(), wall.end(), national::IsFlower), 8);
  struct Case {
    const char* concealed;
    bool wins;
  };
  const std::vector<Case> cases = {
      {"21 22 23 34 35 36 17 18 19 41 41 41 45 45", true},
      {"21 22 23 34 35 36 17 18 19 41 42 43 45 45", false},  // winds in a row are no chow
      {"18 19 21 34 35 36 17 18 19 41 41 41 45 45", false},  // no chow across suits
      {"11 11 23 23 35 35 17 17 41 41 43 43 47 47", true},   // seven pairs
      {"21 22 23 34 35 36 17 18 19 41 41 41 51 51", false},  // flowers never play
  };
  for (const Case& c : cases) {
    EXPECT_EQ(national::SetsAndPair(T(c.concealed), false) || national::SevenPairs(T(c.concealed)), c.wins)
        << c.concealed;
  }
}

void ExpectAllTiles(const NationalGame& game) {
  std::size_t count = game.wall().size();
  for (int chair = 0; chair < NationalGame::kChairs; ++chair) {
    count += game.hand(chair).size() + game.discards(chair).size() + static_cast<std::size_t>(game.flowers(chair));
    for (const auto& meld : game.melds(chair)) {
      const int code = meld.code.value();
      count += code == 16 || code == 32 || code == 64 ? 4 : 3;
    }
  }
  EXPECT_EQ(count, 144u) << "tiles lost or made";
}

TEST(NationalGameTest, RobotsPlaySeededHandsToTheirEndWithEveryTileAccountedFor) {
  int wins = 0;
  int flowersSeen = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    standin::Table table{{1, 2, 3}, 1, plovex::kPidNationalMahjong, 100, 4, std::make_unique<NationalGame>()};
    for (int chair = 0; chair < 4; ++chair) {
      standin::SeatedPlayer robot;
      robot.userId = 200 + chair;
      robot.robot = true;
      table.Seat(chair, robot);
    }
    SteppedTableHost host(table, seed);
    host.BeginGame();
    auto& game = *dynamic_cast<NationalGame*>(table.game());
    for (int step = 0; step < 4000 && host.ended.empty(); ++step) {
      host.Step(NationalGame::kRobotMs);
      if (host.ended.empty() && game.waiting() != NationalGame::Wait::kDeal) {
        ASSERT_NO_FATAL_FAILURE(ExpectAllTiles(game));
        for (int chair = 0; chair < 4; ++chair) {
          for (const std::uint8_t tile : game.hand(chair)) {
            ASSERT_FALSE(national::IsFlower(tile)) << "a flower stays in no hand";
          }
        }
      }
    }
    ASSERT_EQ(host.ended.size(), 1u) << "seed " << seed;
    for (int chair = 0; chair < 4; ++chair) {
      for (const auto& draw : host.All<plovex::MSG_GBMJ_PICKCARD>(chair)) {
        flowersSeen += draw.flowers.value();
        if (draw.chair.value() != chair) {
          EXPECT_EQ(draw.tile.value(), 0) << "another chair's draw travels face down";
        }
      }
    }
    flowersSeen += static_cast<int>(host.All<plovex::MSG_GBMJ_BUHUA>().size());
    const auto starts = host.All<plovex::MSG_GBMJ_GAMESTART>();
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.front().roundWind.value(), 0);
    const auto ends = host.All<plovex::MSG_GBMJ_GAMEEND>();
    ASSERT_EQ(ends.size(), 1u);
    const auto& end = ends.front();
    EXPECT_EQ(end.goldByChair.size(), 4u);
    EXPECT_EQ(end.scoreByChair.size(), 4u);
    EXPECT_EQ(end.bankerChair.value(), starts.front().bankerChair.value());
    if (end.endKind.value() == plovex::kGbmjEndDrawn) {
      EXPECT_EQ(end.winnerChair.value(), -1);
      continue;
    }
    ++wins;
    const int winner = end.winnerChair.value();
    Tiles concealed(end.winnerHand.bytes().begin(), end.winnerHand.bytes().end());
    concealed.push_back(static_cast<std::uint8_t>(end.winningTile.value()));
    EXPECT_TRUE(national::SetsAndPair(concealed, false) || national::SevenPairs(concealed)) << "seed " << seed;
    EXPECT_FALSE(end.fans.empty());
    if (end.endKind.value() == plovex::kGbmjEndOnDiscard) {
      EXPECT_NE(end.discarderChair.value(), winner);
      EXPECT_LT(host.ended.front().at(end.discarderChair.value()), 0);
    }
    EXPECT_GT(host.ended.front().at(winner), 0);
  }
  EXPECT_GT(wins, 0);
  EXPECT_GT(flowersSeen, 0);
}

}  // namespace
}  // namespace standin_test
