// Run-fast at the stand-in: legal robot plays, and whole hands played by a client with the opening rule, the
// server's clock, auto-play, the result and the state a returning player is sent.
#include <algorithm>

#include "../run_fast/cards_text.h"
#include "games/run_fast/messages.h"
#include "games/run_fast/rules/tip_help.h"
#include "protocol/scene.h"
#include "protocol/table.h"
#include "shedding_table_fixture.h"
#include "standin/run_fast_game.h"
#include "standin_fixture.h"
#include "stepped_table_host.h"

namespace standin_test {
namespace {

using PaoDeKuai::Cards;
using PaoDeKuai::testing::Parse;
using standin::RunFastGame;

// CTipHelp serves as the referee here: the robot must pass exactly when the rules find no tip, and
// anything it does put down must satisfy CheckWithCard. Which of several legal answers it picks is
// left open. The lead alone is pinned: from 33592 it must lead the pair 33, not a single 3.
TEST(RunFastRobot, LeadsItsLowestRankAndOtherwiseBeatsOrPasses) {
  EXPECT_EQ(RunFastGame::ChoosePlay(Parse("33592"), {}, true), Parse("33"));
  const Cards hand = Parse("3447779K2");
  for (const char* play : {"5", "33", "66688", "34567", "2", "JJ"}) {
    const Cards chosen = RunFastGame::ChoosePlay(hand, Parse(play), false);
    PaoDeKuai::CTipHelp rules;
    rules.CalcTip(hand);
    rules.SetPushCard(Parse(play));
    // The tips are worked out again once the play to beat is set, so that tips() below speaks of
    // an answer to that play.
    rules.CalcTip(hand);
    EXPECT_EQ(chosen.empty(), rules.tips().empty()) << play;
    if (!chosen.empty()) {
      EXPECT_TRUE(rules.CheckWithCard(chosen)) << play;
    }
  }
}

class RunFastTableTest : public SheddingTableTest<RunFastGame, PaoDeKuai::MSG_HUNANRUN_SENDCARD> {
 protected:
  // Logs in, sits down at a run-fast table and gets ready; the hand is dealt at once (the robots are ready), and a
  // starter asks to start.
  void SitAndReady(const std::string& identity) {
    SitAndReadyAt(plovex::kPidRunFast, identity);
    // A failed ASSERT inside SitAndReadyAt returns from that function alone, so the failure is
    // checked first; deal_ may be empty then and must not be dereferenced.
    if (!HasFatalFailure() && deal_->starterChair == chair_) {
      ASSERT_TRUE(client_->Send(path_, PaoDeKuai::MSG_HUNANRUN_START_REQUEST()));
    }
  }

  // Steps the server's clock until it is the player's turn; false once the hand is over.
  bool UntilMyTurn() {
    // The bound keeps a stuck game from hanging the test. Running out of steps also gives false,
    // so a caller that needs the end of the hand must still check for the result messages.
    for (int step = 0; step < 300; ++step) {
      client_->Settle(2);
      if (game_->phase() == RunFastGame::Phase::kIdle) {
        return false;
      }
      // A turn on auto-play does not count as the player's, because the server plays it; the clock
      // is simply stepped on.
      if (game_->phase() == RunFastGame::Phase::kPlaying && game_->turn() == chair_ && !game_->autoPlay(chair_)) {
        return true;
      }
      clock_.Step(RunFastGame::kRobotMs);
    }
    return false;
  }
};

TEST_F(RunFastTableTest, AHandRunsFromTheDealThroughLegalTurnsToTheResultAndAgainAfterReady) {
  SitAndReady("whole-hand");
  EXPECT_EQ(deal_->cards.bytes().size(), 16u);
  // The three hands are joined and compared with the deck after sorting both, so a missing or
  // doubled card shows whichever chair it was dealt to: 3 times 16 cards make the 48.
  Cards all;
  for (int chair = 0; chair < 3; ++chair) {
    all.insert(all.end(), game_->hand(chair).begin(), game_->hand(chair).end());
  }
  std::sort(all.begin(), all.end());
  Cards deck = PaoDeKuai::Deck();
  std::sort(deck.begin(), deck.end());
  EXPECT_EQ(all, deck) << "the 48 cards, each once";
  EXPECT_TRUE(game_->firstHand());
  // The opening rule needs the three of spades, so the chair that starts a first hand must be the
  // one holding it.
  EXPECT_TRUE(std::count(game_->hand(game_->starter()).begin(), game_->hand(game_->starter()).end(),
                         PaoDeKuai::kThreeOfSpades) == 1);

  // The refusals are tried once, on the first free lead the player gets, which need not be the
  // opening of the hand.
  bool triedRefusals = false;
  while (UntilMyTurn()) {
    const Cards hand = game_->hand(chair_);
    if (!triedRefusals && game_->freeLead()) {
      // A pass on a lead and an opening without the three of spades go unanswered.
      triedRefusals = true;
      client_->Settle();
      ASSERT_TRUE(client_->Send(path_, PaoDeKuai::MSG_HUNANRUN_PUSHCARD_REQUEST()));
      const auto it = std::find_if(hand.begin(), hand.end(), [](auto c) { return c != PaoDeKuai::kThreeOfSpades; });
      PaoDeKuai::MSG_HUNANRUN_PUSHCARD_REQUEST without;
      without.cards = std::string(1, static_cast<char>(*it));
      // Leaving out the three of spades is illegal only while nobody has played in a first hand.
      // If a robot has opened already, the same single card would be a legal lead and would be
      // answered, so it is not sent.
      if (game_->firstHand() && game_->lastPlayChair() < 0) {
        ASSERT_TRUE(client_->Send(path_, without));
      }
      EXPECT_FALSE(client_->Received(PaoDeKuai::MSG_HUNANRUN_PUSHCARD::kOpcode));
      EXPECT_EQ(game_->turn(), chair_);
    }
    PaoDeKuai::MSG_HUNANRUN_PUSHCARD_REQUEST play;
    // The player picks cards by the robots' own method. An empty choice is sent as a request
    // without cards, which is a pass; the size check below then expects an unchanged hand, while a
    // pair from 16 cards must leave 14.
    const Cards chosen = RunFastGame::ChoosePlay(hand, game_->lastPlay(), game_->freeLead());
    play.cards = std::string(chosen.begin(), chosen.end());
    ASSERT_TRUE(client_->Send(path_, play));
    client_->Settle();
    EXPECT_EQ(game_->hand(chair_).size(), hand.size() - chosen.size());
  }
  const auto remaining = client_->Expect<PaoDeKuai::MSG_HUNANRUN_SHOWCARD>();
  const auto end = client_->Expect<PaoDeKuai::MSG_HUNANRUN_GAMEEND>();
  ASSERT_TRUE(remaining && end);
  ASSERT_EQ(end->goldChangeByChair.size(), 3u);
  EXPECT_EQ(end->statusByChair.bytes().size(), 3u);
  EXPECT_EQ(end->payAllChair, PaoDeKuai::kNoChair);
  int sum = 0;
  for (const auto& change : end->goldChangeByChair) {
    sum += change;
  }
  EXPECT_EQ(sum, 0) << "the winner takes what the others pay";
  EXPECT_TRUE(client_->Expect<plovex::MSG_TABLE_GAME_END_NOTIFY>());

  // The next hand is dealt once the player is ready again, led by the winner without the opening rule.
  EXPECT_EQ(game_->deals(), 1);
  // Five seconds on the server's clock must not bring a deal by themselves; the count stays at 1
  // until the ready request goes out.
  clock_.Step(5000);
  client_->Settle();
  EXPECT_EQ(game_->deals(), 1);
  ASSERT_TRUE(client_->Send(path_, plovex::MSG_TABLE_READY_REQUEST()));
  const auto again = client_->Expect<PaoDeKuai::MSG_HUNANRUN_SENDCARD>();
  ASSERT_TRUE(again);
  EXPECT_EQ(game_->deals(), 2);
  EXPECT_FALSE(game_->firstHand());
}

TEST_F(RunFastTableTest, ThePlayerWhoLetsTheClockRunOutIsPlayedForUntilTheyCancel) {
  SitAndReady("sleepy");
  ASSERT_TRUE(UntilMyTurn());
  // UntilMyTurn returns without stepping the clock again, so the whole turn is still ahead. One
  // millisecond short of kTurnMs nothing may happen, and the next one must switch auto-play on.
  clock_.Step(RunFastGame::kTurnMs - 1);
  client_->Settle();
  EXPECT_FALSE(game_->autoPlay(chair_));
  clock_.Step(1);
  const auto on = client_->Expect<PaoDeKuai::MSG_HUNANRUN_AUTO>();
  ASSERT_TRUE(on);
  EXPECT_EQ(on->chair, chair_);
  EXPECT_TRUE(on->on);
  // A request with its fields left at their defaults is the one that cancels.
  ASSERT_TRUE(client_->Send(path_, PaoDeKuai::MSG_HUNANRUN_AUTO_REQUEST()));
  const auto off = client_->Expect<PaoDeKuai::MSG_HUNANRUN_AUTO>();
  ASSERT_TRUE(off);
  EXPECT_FALSE(off->on);
}

TEST_F(RunFastTableTest, AReturningPlayerIsToldTheHandAsItStands) {
  SitAndReady("returning");
  ASSERT_TRUE(UntilMyTurn());
  standin::Table* table = server_->FindTable({path_.x, path_.y, path_.z});
  ASSERT_NE(table, nullptr);
  // This second host records what the game sends, so OnSeated can be called again for a chair
  // already taken and its messages read from the host instead of the client's session.
  SteppedTableHost host(*table, 1);
  game_->OnSeated(host, *table, chair_);
  const auto states = host.All<PaoDeKuai::MSG_HUNANRUN_RECONNECT>(chair_);
  ASSERT_EQ(states.size(), 1u);
  const auto& state = states[0];
  EXPECT_EQ(state.state, PaoDeKuai::kReconnectPlaying);
  EXPECT_EQ(state.turnChair, chair_);
  EXPECT_EQ(state.cards.bytes().size(), game_->hand(chair_).size());
  ASSERT_EQ(state.cardCountByChair.bytes().size(), 3u);
  EXPECT_EQ(state.freeLead, game_->freeLead());
  // On a free lead there is nothing to beat, so the state must carry no last play, whatever
  // lastPlay() still holds.
  EXPECT_EQ(state.lastPlay.bytes().size(), game_->freeLead() ? 0u : game_->lastPlay().size());
}

}  // namespace
}  // namespace standin_test
