// National mahjong at the stand-in: its full set and win test, the fans a hand counts and the 8 a win needs, seeded
// hands played out by robots with every tile accounted for after each step, flowers laid aside, others' draws hidden
// and results that name who won from whom and pay the fan at the table's base.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/national/messages.h"
#include "mahjong_tiles.h"
#include "standin/national_game.h"
#include "standin/national_hand.h"
#include "standin/table.h"
#include "stepped_table_host.h"

namespace standin_test {
namespace {

using standin::NationalGame;
using standin::mahjong::Tiles;
namespace national = standin::national;

// The hand rules are checked directly on tiles written as text, and the game itself on tables of
// four robots whose messages a stepped host records. Seeded tables play random hands to the end,
// with the tiles counted after each step. Stacked tables fix the banker's hand and first draw, so
// that the offers and the payment can be worked out beforehand. For those, the banker's chair must
// be known before the wall is built, and the wall set before the game begins.
TEST(NationalRules, TheSetIs144TilesAndHonoursMakeNoChows) {
  const Tiles wall = national::FullWall();
  // Three suits of nine and seven honours, four of each, make 108 + 28; the 8 flowers bring it to
  // 144.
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
    // The two winning shapes have separate tests, and a hand needs only one of them: 11 11 23 23
    // 35 35 and so on has no sets but passes as seven pairs.
    EXPECT_EQ(national::SetsAndPair(T(c.concealed), false) || national::SevenPairs(T(c.concealed)), c.wins)
        << c.concealed;
  }
}

// Adds up every place a tile can be. A claimed discard has to leave the discards when it joins a
// meld, or it would be counted twice. Flowers are kept as a number, not as tiles.
void ExpectAllTiles(const NationalGame& game) {
  std::size_t count = game.wall().size();
  for (int chair = 0; chair < NationalGame::kChairs; ++chair) {
    count += game.hand(chair).size() + game.discards(chair).size() + static_cast<std::size_t>(game.flowers(chair));
    for (const auto& meld : game.melds(chair)) {
      const int code = meld.code.value();
      // The whole or-chain is the condition of the conditional: codes 16, 32 and 64 add four
      // tiles, and any other code adds three.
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
    // The limit keeps a game that never ends from hanging the test; the check after the loop then
    // fails and names the seed.
    for (int step = 0; step < 4000 && host.ended.empty(); ++step) {
      host.Step(NationalGame::kRobotMs);
      // The count is left out during the deal and once the game has ended.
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
        // A draw is told to other chairs too, so its flowers may be counted more than once; the
        // total only has to be above 0.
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
    // A drawn hand has winner -1, which must not reach the lookups by winner below.
    if (end.endKind.value() == plovex::kGbmjEndDrawn) {
      EXPECT_EQ(end.winnerChair.value(), -1);
      continue;
    }
    ++wins;
    const int winner = end.winnerChair.value();
    Tiles concealed(end.winnerHand.bytes().begin(), end.winnerHand.bytes().end());
    // The winner's hand comes without the winning tile, so it is added before the shape is tested.
    // Melds are not part of it: with two melds, 7 tiles and the winning one make 8, two sets and a
    // pair.
    concealed.push_back(static_cast<std::uint8_t>(end.winningTile.value()));
    EXPECT_TRUE(national::SetsAndPair(concealed, false) || national::SevenPairs(concealed)) << "seed " << seed;
    EXPECT_FALSE(end.fans.empty());
    if (end.endKind.value() == plovex::kGbmjEndOnDiscard) {
      EXPECT_NE(end.discarderChair.value(), winner);
      EXPECT_LT(host.ended.front().at(end.discarderChair.value()), 0);
    }
    EXPECT_GT(host.ended.front().at(winner), 0);
  }
  // If all 30 hands were drawn, none of the checks on a winner would have run.
  EXPECT_GT(wins, 0);
  EXPECT_GT(flowersSeen, 0);
}

plovex::GBMJ_OPERATE Meld(int code, int tile) {
  plovex::GBMJ_OPERATE meld;
  meld.code = code;
  meld.tile = tile;
  return meld;
}

TEST(NationalRules, AHandCountsItsFansWithoutTheOnesItsBiggerFanIncludes) {
  struct Case {
    const char* concealed;
    std::vector<plovex::GBMJ_OPERATE> melds;
    bool selfDrawn;
    std::vector<std::string> fans;
  };
  // The fourth row is two concealed pungs, a pung and a kong laid out, and a pair: the kong counts
  // as a pung, and the open melds rule out the concealed fans. The fifth has all three suits, an
  // open meld and a discard win, so nothing counts and the name for no fan stands alone. The last
  // has only suits 1 and 2, which gives one suit missing, and being self-drawn adds the other fan.
  const std::vector<Case> cases = {
      {"41 41 41 42 42 42 43 43 43 44 44 44 45 45", {}, false, {"字一色", "门前清"}},  // all honours: no all pungs
      {"11 11 13 13 25 25 27 27 39 39 41 41 43 43", {}, false, {"七对"}},  // seven pairs: not concealed again
      {"11 11 13 13 15 15 17 17 19 19 12 12 14 14", {}, true, {"七对", "清一色", "不求人"}},
      {"21 21 21 34 34 34 45 45", {Meld(8, 0x11), Meld(16, 0x47)}, false, {"碰碰和"}},
      {"11 12 13 24 25 26 37 38 39 33 33", {Meld(1, 0x14)}, false, {"无番和"}},
      {"11 12 13 24 25 26 17 18 19 14 15 16 23 23", {}, true, {"缺一门", "不求人"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const NationalGame::Fan& fan : NationalGame::HandFans(T(c.concealed), c.melds, c.selfDrawn)) {
      names.push_back(fan.name);
    }
    // Whole lists are compared, so an extra fan fails the row, and so does a different order.
    EXPECT_EQ(names, c.fans) << c.concealed;
  }
}

// Four robots over a stacked wall, the banker's hand and first draw as given.
struct StackedNationalTable {
  static constexpr unsigned kSeed = 5;
  explicit StackedNationalTable(const char* bankerHand, const char* draw, int base)
      : table({1, 2, 3}, 1, plovex::kPidNationalMahjong, base, 4, std::make_unique<NationalGame>()),
        host(table, kSeed) {
    // This must use the host's seed, since the hands are placed by chair before the game itself
    // has picked a banker.
    banker = FirstBanker(kSeed, NationalGame::kChairs);
    // Three copies take three of each tile listed, so the banker's hand and draw may use at most
    // one of any of them, such as the 37 and 38 in 37 38 39.
    const std::vector<const char*> others = {"31 32 34 35 37 38 41 42 43 44 45 46 47",
                                             "31 32 34 35 37 38 41 42 43 44 45 46 47",
                                             "31 32 34 35 37 38 41 42 43 44 45 46 47"};
    std::vector<const char*> hands(4);
    for (int k = 0; k < 4; ++k) {
      // Here k counts chairs on from the banker, while Seat below takes it as the chair itself.
      // With banker 2, k = 0 fills hands[2], k = 1 hands[3] and k = 2 hands[0].
      hands[(banker + k) % 4] = k == 0 ? bankerHand : others[k - 1];
      standin::SeatedPlayer robot;
      robot.userId = 200 + k;
      robot.robot = true;
      table.Seat(k, robot);
    }
    game().StackWall(StackedWall(national::FullWall(), hands, draw));
    host.BeginGame();
    // Takes the hand through the deal to the banker's first draw, before the banker acts on it.
    host.Step(2500);
  }
  NationalGame& game() { return *dynamic_cast<NationalGame*>(table.game()); }
  // The offers of the banker's first draw.
  std::vector<int> FirstOffers() const {
    std::vector<int> codes;
    // The banker is also told of other chairs' draws, so those are skipped, and the break keeps
    // later draws out. The list stays empty if there was no draw.
    for (const auto& draw : host.All<plovex::MSG_GBMJ_PICKCARD>(banker)) {
      if (draw.chair.value() == banker) {
        for (const auto& offer : draw.offers) {
          codes.push_back(offer.code.value());
        }
        break;
      }
    }
    return codes;
  }

  // The table must stay declared before the host: members are built in this order, and the host is
  // built from the table.
  standin::Table table;
  SteppedTableHost host;
  int banker = 0;
};

TEST(NationalGameTest, AWinNeedsEightFanWithoutTheFlowers) {
  struct Case {
    const char* hand;
    const char* draw;
    bool wins;
  };
  const std::vector<Case> cases = {
      {"11 12 13 14 15 16 17 18 19 11 12 13 19", "19", true},   // one suit and concealed: 28
      {"11 12 13 24 25 26 17 18 19 14 15 16 23", "23", false},  // one suit missing and concealed: 5
      {"11 12 13 24 25 26 37 38 39 14 15 16 33", "33", false},  // concealed alone: 4
  };
  for (const Case& c : cases) {
    StackedNationalTable stacked(c.hand, c.draw, 100);
    const std::vector<int> offers = stacked.FirstOffers();
    ASSERT_FALSE(offers.empty()) << c.hand;
    // Code 128 is the offer to win. A hand short of 8 fan still gets other offers, so the list is
    // not empty; it only lacks this one.
    EXPECT_EQ(std::count(offers.begin(), offers.end(), 128) == 1, c.wins) << c.hand;
  }
}

TEST(NationalGameTest, EachFanIsPaidAtTheTablesBase) {
  for (const int base : {100, 500}) {
    SCOPED_TRACE("base " + std::to_string(base));
    StackedNationalTable stacked("11 12 13 14 15 16 17 18 19 11 12 13 19", "19", base);
    // One robot's pause is enough for the banker to take the win it was offered.
    stacked.host.Step(NationalGame::kRobotMs);
    ASSERT_EQ(stacked.host.ended.size(), 1u);
    const auto ends = stacked.host.All<plovex::MSG_GBMJ_GAMEEND>();
    ASSERT_EQ(ends.size(), 1u);
    const auto& end = ends.front();
    EXPECT_EQ(end.endKind.value(), plovex::kGbmjEndSelfDrawn);
    // One suit (24) and a concealed self-draw (4), from each of three players.
    for (int chair = 0; chair < 4; ++chair) {
      // The winner gets 28 from each of three players, 84 in all, so the scores sum to zero. They
      // do not depend on the base; at base 500 the gold is 42000 against -14000 each.
      const int score = chair == stacked.banker ? 3 * 28 : -28;
      EXPECT_EQ(end.scoreByChair[chair].value(), score);
      EXPECT_EQ(end.goldByChair[chair].value(), score * base);
      EXPECT_EQ(stacked.host.ended.front().at(chair), score * base);
    }
  }
}

}  // namespace
}  // namespace standin_test
