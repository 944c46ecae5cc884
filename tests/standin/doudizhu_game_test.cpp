// Dou Di Zhu at the stand-in: its own search for a play that beats, legal robot plays, and whole hands played by a
// client with the server's clock, auto-play and the state a returning player is sent.
#include <algorithm>

#include "../doudizhu/cards_text.h"
#include "games/doudizhu/messages.h"
#include "games/doudizhu/rules/tip_help.h"
#include "protocol/scene.h"
#include "protocol/table.h"
#include "shedding_table_fixture.h"
#include "standin/doudizhu_game.h"
#include "standin_fixture.h"
#include "util/serializer.h"

namespace standin_test {
namespace {

using DDZ::Cards;
using DDZ::Parse;
using standin::DoudizhuGame;

TEST(DoudizhuRules, WhetherAPlayCanBeBeatenIsSearchedOverEverySetOfTheHand) {
  struct Case {
    const char* hand;
    const char* play;
    bool canBeat;
  };
  // In the hand 44 55 7 7 8 8 the pairs break off at 6, so there are no three in a row to beat 33
  // 44 55. J Q K A 2 fails because a 2 cannot end a straight.
  const Case cases[] = {
      {"3 4 5", "6", false},
      {"3 4 7", "6", true},
      {"s", "s", false},
      {"b", "s", true},
      {"s b", "2222", true},  // the rocket
      {"3333", "sb", false},  // nothing beats the rocket
      {"4444", "3333", true},
      {"3333 5", "4444", false},
      {"3333", "2", true},  // a bomb beats a single
      {"44 55 66 7", "33 44 55", true},
      {"44 55 7 7 8 8", "33 44 55", false},
      {"555 666 3 4", "333 444 7 8", true},  // a plane with single wings, found though the hints skip some
      {"555 666 77", "333 444 8 9", true},   // wings taken from a pair
      {"6666 7 8", "3333 4 5", true},
      {"8 9 T J Q", "3 4 5 6 7", true},
      {"J Q K A 2", "3 4 5 6 7", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DoudizhuGame::CanBeat(Parse(c.hand), Parse(c.play)), c.canBeat) << c.hand << " / " << c.play;
  }
}

TEST(DoudizhuRules, ARobotLeadsItsLowestGroupAndOtherwiseBeatsOrPasses) {
  std::uint8_t key = 0;
  // Both threes go together: the lead is the whole group of the lowest rank, not one card of it.
  const Cards lead = DoudizhuGame::ChoosePlay(Parse("33 5 9 2 sb"), {}, true);
  EXPECT_EQ(lead, Parse("33"));
  EXPECT_EQ(DoudizhuGame::ChoosePlay(Parse("sb"), {}, true), Parse("sb"));
  // Of the five plays tried, 5, 33 and 666 8 can be beaten, for example by 9, 44 and 777 3. The
  // straight and the 2 cannot, as this hand has no straight, joker or bomb, so there an empty
  // choice is right.
  const Cards hand = Parse("3 44 777 9 K 2");
  DDZ::CTipHelp rules;
  for (const char* play : {"5", "33", "666 8", "3 4 5 6 7", "2"}) {
    // CheckWithCard is given only the answer, so the play to beat has to be set anew for each
    // round of the loop.
    rules.SetPushCard(Parse(play));
    const Cards chosen = DoudizhuGame::ChoosePlay(hand, Parse(play), false);
    if (chosen.empty()) {
      // A pass is accepted only if the full search agrees that nothing in the hand beats the play.
      EXPECT_FALSE(DoudizhuGame::CanBeat(hand, Parse(play))) << play;
      continue;
    }
    EXPECT_NE(DDZ::CTipHelp::GetCardType(chosen, key), DDZ::kTypeInvalid) << play;
    EXPECT_TRUE(rules.CheckWithCard(chosen)) << play;
    // Looks up each chosen card in the hand with its suit; a count of 0 would mean a card the
    // robot does not hold.
    EXPECT_TRUE(std::all_of(chosen.begin(), chosen.end(), [&](std::uint8_t card) {
      return std::count(hand.begin(), hand.end(), card) == 1;
    })) << play;
  }
  EXPECT_EQ(DoudizhuGame::BottomType(Parse("s b 3")), 1);
  EXPECT_EQ(DoudizhuGame::BottomType(Parse("3 3 3")), 5);
  EXPECT_EQ(DoudizhuGame::BottomType(Parse("3 9 K")), 3) << "one suit";
  EXPECT_EQ(DoudizhuGame::BottomType(Parse("3 4 5")), 7);
  // Built with MakeCard because the three suits have to differ, while Parse gives 3 9 K in one
  // suit above. With the ranks apart as well, no special type is left and the result is 0.
  EXPECT_EQ(DoudizhuGame::BottomType({DDZ::MakeCard(1, 0), DDZ::MakeCard(7, 1), DDZ::MakeCard(11, 2)}), 0);
}

// A host that keeps what a game sends, for calling a game directly.
class RecordingHost final : public standin::TableHost {
 public:
  // Keeps the bytes instead of the message, so a test can decode them as a client would. offset()
  // marks the end of what was written.
  void SendToChair(int chair, const trivem::MessageWithOpcode& message) override {
    Tavik::Serializer out;
    EXPECT_TRUE(message.SerializeWithSR(out));
    sent.emplace_back(chair, std::string(out.begin(), out.begin() + out.offset()));
  }
  // Chair -1 marks a message to the whole table, so a test can tell it from one sent to a single
  // chair.
  void SendToAll(const trivem::MessageWithOpcode& message) override { SendToChair(-1, message); }
  void BeginGame() override {}
  void EndGame(const std::map<int, int>&) override {}
  void After(long long, std::function<void()>) override {}
  void Later(long long, std::function<void(standin::TableHost&, standin::Table&)>) override {}
  std::mt19937& random() override { return random_; }
  // Time stands still here, and After and Later drop their calls, so what is recorded comes from
  // the direct call alone.
  long long nowMs() override { return 0; }

  std::vector<std::pair<int, std::string>> sent;

 private:
  std::mt19937 random_;
};

// Requests go through the client and time through the stepped clock, while hands, turn and phase
// are read straight from the game object.
class DoudizhuTableTest : public SheddingTableTest<DoudizhuGame, DDZ::MSG_LORD_SENDCARD> {
 protected:
  // Logs in, sits down at a Dou Di Zhu table and gets ready; the hand is dealt at once (the robots are ready).
  void SitAndReady(const std::string& identity) { SitAndReadyAt(plovex::kPidDoudizhu, identity); }

  // Steps the server's clock until it is the player's turn in the phase; false once the phase is over.
  bool UntilMyTurn(DoudizhuGame::Phase phase) {
    // The bound keeps a hand that never reaches the player from hanging the test. Running out of
    // steps gives false too, just as the end of the phase does.
    for (int step = 0; step < 200; ++step) {
      client_->Settle(2);
      if (game_->phase() != phase) {
        return false;
      }
      // A chair on auto-play is played by the server, so its turn does not count as the player's
      // and the clock moves on.
      if (game_->phase() == phase && game_->turn() == chair_ && !game_->autoPlay(chair_)) {
        return true;
      }
      // Reached only when the player is not to act, so waiting does not use up the player's own
      // time for a turn.
      clock_.Step(DoudizhuGame::kRobotMs);
    }
    return false;
  }

  // Leaves the bottom cards out: 3 * 17 = 51 before there is a landlord, and 54 once the bottom
  // three have joined the landlord's hand.
  int CardsInPlay() const {
    int total = 0;
    for (int chair = 0; chair < DoudizhuGame::kChairs; ++chair) {
      total += static_cast<int>(game_->hand(chair).size());
    }
    return total;
  }
};

TEST_F(DoudizhuTableTest, AHandRunsFromTheDealThroughCallingAndTurnsToTheResult) {
  SitAndReady("whole-hand");
  EXPECT_EQ(deal_->cards.bytes().size(), 17u);
  EXPECT_EQ(CardsInPlay() + static_cast<int>(game_->bottom().size()), 54);
  Cards all;
  for (int chair = 0; chair < 3; ++chair) {
    all.insert(all.end(), game_->hand(chair).begin(), game_->hand(chair).end());
  }
  all.insert(all.end(), game_->bottom().begin(), game_->bottom().end());
  // Sorting puts equal cards side by side, which is what adjacent_find needs to notice a card
  // dealt twice.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "every card once";

  // The player calls when asked and so becomes the landlord unless a robot grabs.
  while (game_->phase() == DoudizhuGame::Phase::kCalling) {
    // The calling can end during the wait, when a robot acts last, so the loop condition alone is
    // not enough.
    if (!UntilMyTurn(DoudizhuGame::Phase::kCalling)) {
      break;
    }
    DDZ::MSG_LORD_CALL_REQUEST call;
    call.accept = true;
    ASSERT_TRUE(client_->Send(path_, call));
    // Waiting for the notice makes sure the call has been handled before the phase is looked at
    // again. The loop comes round if the player is asked once more.
    ASSERT_TRUE(client_->Expect<DDZ::MSG_LORD_CALL>());
  }
  ASSERT_TRUE(client_->Expect<DDZ::MSG_LORD_GAMESTART>());
  EXPECT_EQ(CardsInPlay(), 54);
  // 17 dealt cards and the 3 from the bottom.
  EXPECT_EQ(game_->hand(game_->landlord()).size(), 20u);

  bool triedRefusals = false;
  while (UntilMyTurn(DoudizhuGame::Phase::kPlaying)) {
    // A copy, because the size before the play is compared with the hand after it.
    const Cards hand = game_->hand(chair_);
    if (!triedRefusals && game_->freeLead()) {
      // A pass on a free lead, an invalid set and cards not held all go unanswered.
      triedRefusals = true;
      // Settles before the count is taken, so earlier traffic cannot change it.
      client_->Settle();
      const int before = server_->droppedMessages();
      // A request with no cards is a pass, which is refused here because there is no play to pass
      // on.
      ASSERT_TRUE(client_->Send(path_, DDZ::MSG_LORD_PUSHCARD_REQUEST()));
      DDZ::MSG_LORD_PUSHCARD_REQUEST foreign;
      foreign.cards = std::string(1, static_cast<char>(0xF0));
      ASSERT_TRUE(client_->Send(path_, foreign));
      EXPECT_FALSE(client_->Received(DDZ::MSG_LORD_PUSHCARD::kOpcode));
      // Refused plays do not count as dropped messages; the game leaves them without an answer and
      // the turn stays where it was.
      EXPECT_EQ(server_->droppedMessages(), before);
      EXPECT_EQ(game_->turn(), chair_);
    }
    DDZ::MSG_LORD_PUSHCARD_REQUEST play;
    const Cards chosen = DoudizhuGame::ChoosePlay(hand, game_->lastPlay(), game_->freeLead());
    // An empty choice becomes an empty string and so a pass; the size check below then expects the
    // hand unchanged.
    play.cards = std::string(chosen.begin(), chosen.end());
    ASSERT_TRUE(client_->Send(path_, play));
    client_->Settle();
    EXPECT_EQ(game_->hand(chair_).size(), hand.size() - chosen.size());
    // The clock is not stepped between the play and this check, so the turn has had no time to
    // come round the table again.
    EXPECT_TRUE(game_->turn() != chair_ || game_->phase() == DoudizhuGame::Phase::kIdle);
  }
  const auto remaining = client_->Expect<DDZ::MSG_LORD_SHOWCARD>();
  const auto end = client_->Expect<DDZ::MSG_LORD_GAMEEND>();
  ASSERT_TRUE(remaining && end);
  ASSERT_EQ(end->goldChangeByChair.size(), 3u);
  int sum = 0;
  for (const auto& change : end->goldChangeByChair) {
    sum += change;
  }
  EXPECT_EQ(sum, 0) << "the landlord wins or loses what the farmers lose or win";
  EXPECT_TRUE(client_->Expect<plovex::MSG_TABLE_GAME_END_NOTIFY>());
}

TEST_F(DoudizhuTableTest, ThePlayerWhoLetsTheClockRunOutIsPlayedForUntilTheyCancel) {
  SitAndReady("sleepy");
  ASSERT_TRUE(UntilMyTurn(DoudizhuGame::Phase::kCalling));
  // One millisecond short of the limit nothing may happen yet; the single millisecond after it
  // switches auto-play on.
  clock_.Step(DoudizhuGame::kTurnMs - 1);
  client_->Settle();
  EXPECT_FALSE(game_->autoPlay(chair_));
  clock_.Step(1);
  const auto on = client_->Expect<DDZ::MSG_LORD_AUTO>();
  ASSERT_TRUE(on);
  EXPECT_EQ(on->chair, chair_);
  EXPECT_TRUE(on->on);
  EXPECT_TRUE(game_->autoPlay(chair_));

  // A request left at its default values cancels auto-play.
  ASSERT_TRUE(client_->Send(path_, DDZ::MSG_LORD_AUTO_REQUEST()));
  const auto off = client_->Expect<DDZ::MSG_LORD_AUTO>();
  ASSERT_TRUE(off);
  EXPECT_FALSE(off->on);
  EXPECT_FALSE(game_->autoPlay(chair_));
}

TEST_F(DoudizhuTableTest, AReturningPlayerIsToldTheHandAsItStands) {
  SitAndReady("returning");
  // The phase is tested first, so no waiting is done once a landlord is found.
  while (game_->phase() == DoudizhuGame::Phase::kCalling && UntilMyTurn(DoudizhuGame::Phase::kCalling)) {
    DDZ::MSG_LORD_CALL_REQUEST call;
    call.accept = true;
    ASSERT_TRUE(client_->Send(path_, call));
    client_->Settle();
  }
  ASSERT_TRUE(UntilMyTurn(DoudizhuGame::Phase::kPlaying));
  standin::Table* table = server_->FindTable({path_.x, path_.y, path_.z});
  ASSERT_NE(table, nullptr);
  RecordingHost host;
  // Called directly with the recording host, so the state for the returning player lands in
  // host.sent and not at the client.
  game_->OnSeated(host, *table, chair_);
  ASSERT_EQ(host.sent.size(), 1u);
  EXPECT_EQ(host.sent[0].first, chair_);
  DDZ::MSG_LORD_RECONNECT state;
  ASSERT_TRUE(trivem::Decode(state, host.sent[0].second.data(), static_cast<int>(host.sent[0].second.size())));
  EXPECT_EQ(state.state, DDZ::kReconnectPlaying);
  EXPECT_EQ(state.landlordChair, game_->landlord());
  EXPECT_EQ(state.turnChair, chair_);
  EXPECT_EQ(state.cards.bytes().size(), game_->hand(chair_).size());
  ASSERT_EQ(state.cardCountByChair.bytes().size(), 3u);
  int total = 0;
  // One byte per chair; a hand holds 20 cards at most, so the count fits a char whether or not it
  // is signed.
  for (const char count : state.cardCountByChair.bytes()) {
    total += count;
  }
  EXPECT_EQ(total, CardsInPlay());
  // The bottom cards are told separately although the landlord already holds them, so they are not
  // added to the total above.
  EXPECT_EQ(state.bottomCards.bytes().size(), 3u);
  EXPECT_EQ(state.freeLead, game_->freeLead());
  // On a free lead there is nothing to beat, so the last play is sent empty whatever the game
  // still holds.
  EXPECT_EQ(state.lastPlay.bytes().size(), game_->freeLead() ? 0u : game_->lastPlay().size());
  EXPECT_GE(state.missionType, 1);
}

}  // namespace
}  // namespace standin_test
