// Yueyang mahjong at the stand-in: what wins and what it is called, and seeded hands played out by robots with the
// tiles counted after every step: no chow, one winner, a discard won only by a concealed hand, a result that
// settles to zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>

#include "games/yueyang/messages.h"
#include "games/yueyang/rules/fan_types.h"
#include "mahjong_tiles.h"
#include "standin/table.h"
#include "standin/yueyang_game.h"
#include "stepped_table_host.h"

namespace standin_test {
namespace {

using plovex::YUEYANGMJ_OPERATE;
using standin::YueyangGame;
using standin::mahjong::Tiles;

// Checks the mahjong rules first on written hands, then on whole hands played at a table by the
// stepped host. The seeded games are watched from outside: after every step the tiles are counted
// and the new offers decoded, and at the end the result notice is compared with the gold the host
// was told to move. The last test stacks the wall so that one chosen player wins early, in two
// different ways. Meld codes are plain numbers throughout: 8 is a pung, 16, 32 and 64 are kongs
// with 64 the concealed one, and 128 offers a win.
YUEYANGMJ_OPERATE Meld(int code, int tile) {
  YUEYANGMJ_OPERATE meld;
  meld.code = code;
  meld.tile = tile;
  return meld;
}

TEST(YueyangRules, AnyPairWinsAndTheHandTypesFollowTheShape) {
  struct Case {
    const char* concealed;
    std::vector<YUEYANGMJ_OPERATE> melds;
    bool wins;
    std::vector<int> types;
  };
  // A tile's first digit is its suit and the second its rank. Each meld stands for three of the
  // fourteen tiles, a kong too, so a hand with two melds lists 14 - 2 * 3 = 8 concealed tiles. A
  // row with 13 tiles and no meld is one short and cannot win.
  const std::vector<Case> cases = {
      {"11 12 13 24 25 26 37 38 39 14 15 16 33 33", {}, true, {YYMJ::kFanConcealed}},  // any pair will do
      {"11 12 13 24 25 26 37 38 39 14 15 16 33", {}, false, {}},
      {"11 11 13 13 24 24 26 26 31 31 35 35 39 39", {}, true, {YYMJ::kFanConcealed, YYMJ::kFanSevenPairs}},
      {"11 11 13 13 24 24 26 26 31 31 35", {Meld(8, 0x39)}, false, {}},  // seven pairs show nothing
      {"11 11 11 23 23 23 39 39", {Meld(8, 0x14), Meld(16, 0x36)}, true, {YYMJ::kFanAllPungs}},
      {"11 12 13 14 15 16 17 18 19 11 11 11 13 13", {}, true, {YYMJ::kFanConcealed, YYMJ::kFanPureSuit}},
      {"21 22 23 24 25 26 29 29", {Meld(64, 0x27), Meld(32, 0x28)}, true, {YYMJ::kFanPureSuit}},
      {"21 22 23 24 25 26 29 29", {Meld(64, 0x17)}, true, {YYMJ::kFanConcealed}},  // a concealed kong keeps it so
      {"11 12 13 21 22 23 31 32 33 37 38 39 55 55", {}, false, {}},                // 0x55 is no tile of the set
  };
  for (const Case& c : cases) {
    EXPECT_EQ(YueyangGame::WinsWith(T(c.concealed), c.melds), c.wins) << c.concealed;
    // A hand that does not win must also give an empty list of types.
    EXPECT_EQ(YueyangGame::HandTypesOf(T(c.concealed), c.melds), c.types) << c.concealed;
  }
  // There are two prices, 5 and 10. Concealed alone stays at 5; together with self-drawn it makes
  // 10.
  EXPECT_EQ(YueyangGame::Worth({YYMJ::kFanSelfDrawn, YYMJ::kFanConcealed}), 10);
  EXPECT_EQ(YueyangGame::Worth({YYMJ::kFanConcealed}), 5);
  EXPECT_EQ(YueyangGame::Worth({}), 5);
}

// Every tile must be in exactly one place, so the sum is 108 (3 suits of 9 ranks, 4 of each) at
// any moment. A claimed discard left in the discards as well as in the meld would raise it.
int TilesAccountedFor(const YueyangGame& game) {
  int total = static_cast<int>(game.wall().size());
  for (int chair = 0; chair < YueyangGame::kChairs; ++chair) {
    total += static_cast<int>(game.hand(chair).size() + game.discards(chair).size());
    for (const YUEYANGMJ_OPERATE& meld : game.melds(chair)) {
      total += meld.code == 8 ? 3 : 4;
    }
  }
  return total;
}

bool Concealed(const YueyangGame& game, int chair) {
  const auto& melds = game.melds(chair);
  // Also true for a player without melds, since all_of holds for an empty list.
  return std::all_of(melds.begin(), melds.end(), [](const YUEYANGMJ_OPERATE& meld) { return meld.code == 64; });
}

TEST(YueyangTable, SeededHandsArePlayedOutLegallyWithOneWinner) {
  // Gathered over all the seeds, because a single hand need not show every ending or kind of meld.
  std::set<int> endKinds;
  std::set<int> melded;
  int discardWins = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    standin::Table table(standin::TableKey{1, 1, 1}, 1, plovex::kPidYueyangMahjong, 100, YueyangGame::kChairs,
                         std::make_unique<YueyangGame>());
    for (int chair = 0; chair < YueyangGame::kChairs; ++chair) {
      standin::SeatedPlayer player;
      player.userId = 100 + chair;
      // On even seeds chair 0 is a human who never sends anything, so the hand must also get to
      // its end without his answers.
      player.robot = !(seed % 2 == 0 && chair == 0);
      player.vipLevel = player.robot ? 0 : 3;
      table.Seat(chair, player);
    }
    auto& game = dynamic_cast<YueyangGame&>(*table.game());
    SteppedTableHost host(table, seed);
    game.OnBegin(host, table);
    // Kept outside the step loop so that each message is looked at once, right after the step that
    // sent it. Concealed() reads the live melds, which later steps may change.
    std::size_t looked = 0;
    // At most 4000 * 250 ms, or 1000 seconds of table time; a hand that hangs fails the check on
    // ended below.
    for (int step = 0; step < 4000 && host.ended.empty(); ++step) {
      host.Step(250);
      ASSERT_EQ(TilesAccountedFor(game), 108);
      for (; looked < host.sent.size(); ++looked) {
        const SteppedTableHost::Sent& sent = host.sent[looked];
        ASSERT_GE(sent.opcode, 60050010u);
        ASSERT_LE(sent.opcode, 60050017u) << "the game's own messages only";
        if (sent.opcode != plovex::MSG_YUEYANGMJ_OPERATE::kOpcode) {
          continue;
        }
        plovex::MSG_YUEYANGMJ_OPERATE offer;
        ASSERT_TRUE(trivem::Decode(offer, sent.body.data(), static_cast<int>(sent.body.size())));
        for (const YUEYANGMJ_OPERATE& op : offer.offers) {
          EXPECT_FALSE(op.code == 1 || op.code == 2 || op.code == 4) << "no chow";
          if (op.code == 128) {
            EXPECT_TRUE(Concealed(game, offer.chair)) << "only a concealed hand wins on a discard";
          }
        }
      }
      for (int chair = 0; chair < YueyangGame::kChairs; ++chair) {
        for (const YUEYANGMJ_OPERATE& meld : game.melds(chair)) {
          melded.insert(meld.code);
        }
      }
    }
    ASSERT_EQ(host.ended.size(), 1u) << "the hand ends";
    const auto ends = host.All<plovex::MSG_YUEYANGMJ_GAMEEND>();
    ASSERT_EQ(ends.size(), 1u);
    const plovex::MSG_YUEYANGMJ_GAMEEND& end = ends.front();
    endKinds.insert(end.endKind);
    ASSERT_EQ(end.settlementByChair.size(), 4u);
    ASSERT_EQ(end.scoreByChair.size(), 4u);
    ASSERT_EQ(end.reserved9ByChair.size(), 4u);
    int sum = 0;
    for (const auto& [chair, gold] : host.ended.front()) {
      sum += gold;
      EXPECT_EQ(gold, end.scoreByChair[chair]);
    }
    EXPECT_EQ(sum, 0);
    // A hand without a winner may end only when the wall is used up, and the checks on the winner
    // do not apply to it.
    if (end.endKind == plovex::kYueyangEndDrawn) {
      EXPECT_TRUE(game.wall().empty());
      continue;
    }
    const int winner = end.winnerChair;
    ASSERT_GE(winner, 0);
    // The winning tile is sent apart from the hand: with two melds, 7 tiles in hand + 3 * 2 + 1 =
    // 14. A kong counts as three here as well.
    EXPECT_EQ(end.winnerHand.bytes().size() + 3 * end.winnerMelds.size() + 1, 14u);
    const bool big = YYMJ::IsBigWin(std::vector<int>(end.fanTypes.begin(), end.fanTypes.end()));
    // All three others pay for a self-drawn win, only the discarder for the other kind. A small
    // win thus brings 5 * 3 = 15 or 5, a big one 30 or 10.
    const int payers = end.endKind == plovex::kYueyangEndSelfDrawn ? 3 : 1;
    EXPECT_EQ(end.settlementByChair[winner], (big ? 10 : 5) * payers);
    EXPECT_EQ(end.fanCounts.size(), end.fanTypes.size());
    if (end.endKind == plovex::kYueyangEndSelfDrawn) {
      EXPECT_EQ(end.fromChair, winner) << "a self-drawn win names the winner as the giver";
      EXPECT_EQ(end.fanTypes[0], YYMJ::kFanSelfDrawn);
    } else {
      ++discardWins;
      EXPECT_NE(end.fromChair, winner);
      EXPECT_EQ(end.settlementByChair[end.fromChair], -(big ? 10 : 5));
    }
  }
  // Over these seeds the hands are won both ways, and pungs and kongs are shown.
  EXPECT_TRUE(endKinds.count(plovex::kYueyangEndSelfDrawn) && endKinds.count(plovex::kYueyangEndOnDiscard));
  EXPECT_GT(discardWins, 0);
  EXPECT_TRUE(melded.count(8));
  EXPECT_TRUE(melded.count(16) || melded.count(32) || melded.count(64));
}

TEST(YueyangTable, TheEarthlyWinIsAnotherPlayersSelfDrawOnTheFirstTileItDraws) {
  // The banker holds four pungs of dots and a single; the player after it waits on 29; the other two hold only singles.
  struct Case {
    const char* draws;
    bool selfDrawn;
  };
  const std::vector<Case> cases = {
      {"36 29", true},  // the banker lets 36 or 39 go, the next player draws 29
      {"29", false},    // the banker lets 29 go, and the next player wins on it
  };
  // Used for both FirstBanker and the host. With two different seeds the hands below would be laid
  // out for the wrong chairs.
  constexpr unsigned kSeed = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draws);
    standin::Table table(standin::TableKey{1, 1, 1}, 1, plovex::kPidYueyangMahjong, 100, YueyangGame::kChairs,
                         std::make_unique<YueyangGame>());
    for (int chair = 0; chair < YueyangGame::kChairs; ++chair) {
      standin::SeatedPlayer robot;
      robot.userId = 100 + chair;
      robot.robot = true;
      table.Seat(chair, robot);
    }
    auto& game = dynamic_cast<YueyangGame&>(*table.game());
    const int banker = FirstBanker(kSeed, YueyangGame::kChairs);
    const int winner = (banker + 1) % YueyangGame::kChairs;
    // Thirteen tiles a chair. The first tile of draws goes to the banker as the fourteenth, and
    // the second to the player after it.
    std::vector<const char*> hands(4);
    hands[banker] = "31 31 31 33 33 33 35 35 35 37 37 37 39";
    // Three runs in one suit and 21 22 23 are complete, so only a second 29 is needed for the
    // pair.
    hands[winner] = "11 12 13 14 15 16 17 18 19 21 22 23 29";
    // Neither of these two hands holds a tile twice, so neither can claim a pung and upset the
    // order of draws.
    hands[(banker + 2) % 4] = "11 14 17 21 24 27 36 39 12 15 18 26 38";
    hands[(banker + 3) % 4] = "13 16 19 22 25 28 37 12 15 18 24 27 38";
    // The wall has to be stacked before OnBegin starts the hand.
    game.StackWall(StackedWall(standin::mahjong::FullWall(), hands, c.draws));
    SteppedTableHost host(table, kSeed);
    game.OnBegin(host, table);
    for (int step = 0; step < 20 && host.ended.empty(); ++step) {
      host.Step(YueyangGame::kRobotMs);
    }
    ASSERT_EQ(host.ended.size(), 1u);
    const auto end = host.All<plovex::MSG_YUEYANGMJ_GAMEEND>().front();
    ASSERT_EQ(static_cast<int>(end.winnerChair), winner);
    EXPECT_EQ(static_cast<int>(end.endKind), c.selfDrawn ? plovex::kYueyangEndSelfDrawn : plovex::kYueyangEndOnDiscard);
    const std::vector<int> types(end.fanTypes.begin(), end.fanTypes.end());
    // The winning tile is 29 both times; only the way it arrives decides whether the type is
    // given.
    EXPECT_EQ(std::count(types.begin(), types.end(), YYMJ::kFanEarthly), c.selfDrawn ? 1 : 0);
    EXPECT_EQ(std::count(types.begin(), types.end(), YYMJ::kFanHeavenly), 0);
  }
}

}  // namespace
}  // namespace standin_test
