// NiuNiu at the stand-in: the declarations it accepts, and whole hands played by a client on the server's clock, from
// the deal through grabs, bets and declarations to a settlement that sums to zero, and the state a returning player
// is sent.
#include "standin/niuniu_game.h"
#include "../niuniu/cards_text.h"
#include "games/niuniu/messages.h"
#include "protocol/scene.h"
#include "protocol/table.h"
#include "standin_fixture.h"

namespace standin_test {
namespace {

using NN::Cards;
using NN::Parse;
using standin::NiuniuGame;

// Declarations are first checked by the rule function alone, then whole hands are played at a
// server table with the built-in games. SitAndReady brings a client as far as the first deal and
// keeps a pointer to the server's own game. The tests then send requests as a client would, but
// read the outcome from that game as well as from the messages. A request must be settled before
// the game's state is read, and Through steps the clock to carry the hand from one phase to the
// next.
TEST(NiuniuRules, OnlyDeclarationsOfTheOwnHandThatTheRulesAllowAreTaken) {
  struct Case {
    const char* hand;
    int type;
    const char* cards;
    bool legal;
  };
  // For type 1 the first three cards must sum to a multiple of ten, with T, J and Q as 10: TJQ
  // gives 30, 5JQ only 25. For type 13 the five cards of A2A3A sum to 8 and pass, those of A2A34
  // to 11 and fail, and the same ranks in another order are refused.
  for (const Case& c : std::vector<Case>{
           {"TJQ55", 0, "", true},
           {"TJQ55", 1, "TJQ55", true},
           {"TJQ55", 1, "5JQT5", false},  // 5 + 10 + 10 is not ten's multiple
           {"TJQ55", 1, "TJQ54", false},  // a card the chair does not hold
           {"TJQ55", 1, "TJQ", false},
           {"2222K", 11, "2222K", true},
           {"2222K", 12, "2222K", false},
           {"A2A3A", 13, "A2A3A", true},
           {"A2A3A", 13, "A2AA3", false},
           {"A2A34", 13, "A2A34", false},  // sums to 11
       }) {
    EXPECT_EQ(NiuniuGame::IsLegalDeclaration(Parse(c.hand), c.type, Parse(c.cards)), c.legal)
        << c.hand << " " << c.type << " " << c.cards;
  }
}

class NiuniuTableTest : public StandinTest {
 protected:
  void SetUp() override { Start(standin::GameRegistry::BuiltIn()); }

  void SitAndReady(const std::string& identity) {
    client_ = LogIn(identity, &userId_);
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.gameId = plovex::kPidNiuniu;
    enter.grade = 1;
    ASSERT_TRUE(client_->Send(standin::kLobbyPath, enter));
    const auto entered = client_->Expect<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>();
    ASSERT_TRUE(entered);
    ASSERT_TRUE(client_->Send({entered->domainId, entered->sceneId, 0}, plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST()));
    const auto welcome = client_->Expect<plovex::MSG_TABLE_WELCOME_NOTIFY>();
    ASSERT_TRUE(welcome);
    path_ = {entered->domainId, entered->sceneId, static_cast<int>(welcome->tableId)};
    ASSERT_TRUE(client_->Send(path_, plovex::MSG_TABLE_READY_REQUEST()));
    const auto deal = client_->Expect<plovex::MSG_NN_SENDCARD>();
    ASSERT_TRUE(deal);
    // Only four cards are told at the deal; the fifth comes when the betting is over, though the
    // server's hand already holds all five.
    EXPECT_EQ(deal->cards.bytes().size(), 4u);
    standin::Table* table = server_->FindTable({path_.x, path_.y, path_.z});
    ASSERT_NE(table, nullptr);
    chair_ = table->ChairOf(userId_);
    // The table owns the game, so this pointer is good only while the table keeps it. The cast
    // gives null for a game of another kind.
    game_ = dynamic_cast<NiuniuGame*>(table->game());
    ASSERT_NE(game_, nullptr);
    EXPECT_EQ(deal->cards.bytes(), std::string(game_->hand(chair_).begin(), game_->hand(chair_).begin() + 4));
  }

  // Steps the server's clock until the phase is over; false when it does not end.
  bool Through(NiuniuGame::Phase phase) {
    // At most 100 steps of 500 ms, so a phase gets 50 seconds of the server's clock. Settling
    // before each look lets requests already sent take effect, and a phase that is already over
    // returns at once without moving the clock.
    for (int step = 0; step < 100; ++step) {
      client_->Settle(2);
      if (game_->phase() != phase) {
        return true;
      }
      clock_.Step(500);
    }
    return false;
  }

  std::unique_ptr<support::StandinClient> client_;
  unsigned userId_ = 0;
  netmsg::PROCPATH path_;
  NiuniuGame* game_ = nullptr;
  int chair_ = -1;
};

TEST_F(NiuniuTableTest, HandsRunFromTheDealToASettlementThatSumsToZero) {
  SitAndReady("whole-hand");
  for (int hand = 0; hand < 3; ++hand) {
    // Five seated chairs, 25 different cards.
    std::set<int> dealt;
    for (int chair = 0; chair < NiuniuGame::kChairs; ++chair) {
      ASSERT_TRUE(game_->playing(chair));
      // Cards go into a set, so one dealt twice would leave fewer than 25.
      dealt.insert(game_->hand(chair).begin(), game_->hand(chair).end());
    }
    EXPECT_EQ(dealt.size(), 25u);
    plovex::MSG_NN_QIANG_REQUEST grab;
    // The three hands grab with 1, 2 and 3, so that a multiple left over from the hand before
    // would show.
    grab.multiple = hand + 1;
    ASSERT_TRUE(client_->Send(path_, grab));
    client_->Settle(2);
    EXPECT_EQ(game_->grabMultiple(chair_), hand + 1);
    ASSERT_TRUE(Through(NiuniuGame::Phase::kGrabbing));
    ASSERT_TRUE(client_->Expect<plovex::MSG_NN_BANKER>());
    // The banker places no bet, and the player may have become banker, so the bets are tried only
    // otherwise.
    if (game_->banker() != chair_) {
      plovex::MSG_NN_DOWNCHIP_REQUEST bet;
      bet.bet = 7;  // not a bet of the bar: ignored
      ASSERT_TRUE(client_->Send(path_, bet));
      client_->Settle(2);
      // The refused bet must not count as the chair's answer, or the 15 sent next would come too
      // late.
      EXPECT_FALSE(game_->hasBet(chair_));
      bet.bet = 15;
      ASSERT_TRUE(client_->Send(path_, bet));
      client_->Settle(2);
      EXPECT_EQ(game_->bet(chair_), 15);
    }
    ASSERT_TRUE(Through(NiuniuGame::Phase::kBetting));
    const auto fifth = client_->Expect<plovex::MSG_NN_DOWNCHIP_FINISHED>();
    ASSERT_TRUE(fifth);
    const Cards& own = game_->hand(chair_);
    // The message carries the whole hand, not just the new card.
    EXPECT_EQ(fifth->cards.bytes(), std::string(own.begin(), own.end()));
    EXPECT_EQ(fifth->handType.value(), NN::HandType(own));
    // Sent with its fields untouched, the declaration still counts as showing the hand.
    plovex::MSG_NN_SHOWCARD_REQUEST declare;
    ASSERT_TRUE(client_->Send(path_, declare));
    client_->Settle(2);
    EXPECT_TRUE(game_->shown(chair_));
    ASSERT_TRUE(Through(NiuniuGame::Phase::kDeclaring));
    // The settlement follows the declarations only after this delay.
    clock_.Step(NiuniuGame::kEndMs);
    client_->Settle(2);
    const auto end = client_->Expect<plovex::MSG_NN_GAMEEND>();
    ASSERT_TRUE(end);
    int sum = 0;
    for (std::size_t chair = 0; chair < end->goldChangeByChair.size(); ++chair) {
      sum += end->goldChangeByChair[chair].value();
    }
    EXPECT_EQ(end->goldChangeByChair.size(), 5u);
    // Gold only moves between the five chairs, so what some win the others lose.
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(end->bankerChair.value(), game_->banker());
    // The next hand is dealt only once the player is ready again.
    const int deals = game_->deals();
    clock_.Step(3000);
    client_->Settle(4);
    EXPECT_EQ(game_->deals(), deals);
    ASSERT_TRUE(client_->Send(path_, plovex::MSG_TABLE_READY_REQUEST()));
    ASSERT_TRUE(client_->Expect<plovex::MSG_NN_SENDCARD>());
    EXPECT_EQ(game_->deals(), deals + 1);
  }
}

TEST_F(NiuniuTableTest, APlayerWhoLetsTheClockRunOutPassesBetsTheLeastAndShows) {
  SitAndReady("sleeper");
  ASSERT_TRUE(Through(NiuniuGame::Phase::kGrabbing));
  // Running out of time is recorded as an answer: the chair has grabbed, with multiple 0, which is
  // a pass.
  EXPECT_TRUE(game_->grabbed(chair_));
  EXPECT_EQ(game_->grabMultiple(chair_), 0);
  ASSERT_TRUE(Through(NiuniuGame::Phase::kBetting));
  if (game_->banker() != chair_) {
    // The least bet is placed for the player, unless the player is the banker and has none to
    // place.
    EXPECT_EQ(game_->bet(chair_), 5);
  }
  ASSERT_TRUE(Through(NiuniuGame::Phase::kDeclaring));
  EXPECT_TRUE(game_->shown(chair_));
}

}  // namespace
}  // namespace standin_test
