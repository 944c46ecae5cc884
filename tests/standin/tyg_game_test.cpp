// The banker game at the stand-in: a player sits among robots and is sent the round and the queue; rounds run on
// the server's clock with legal deals of the 32 cards, bets checked against the doors, chips and gold, a settlement
// at 1:1 that moves the player's gold by his result and sums to zero; a banker application and leaving.
#include <optional>
#include <set>

#include "games/tyg/messages.h"
#include "protocol/scene.h"
#include "protocol/table.h"
#include "standin/tyg_game.h"
#include "standin_fixture.h"

namespace standin_test {
namespace {

using standin::TygGame;

class TygTableTest : public StandinTest {
 protected:
  void SetUp() override { Start(standin::GameRegistry::BuiltIn()); }

  void Sit(const std::string& identity) {
    client_ = LogIn(identity, &userId_);
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.gameId = plovex::kPidTyg;
    enter.grade = 1;
    ASSERT_TRUE(client_->Send(standin::kLobbyPath, enter));
    const auto entered = client_->Expect<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>();
    ASSERT_TRUE(entered);
    ASSERT_TRUE(client_->Send({entered->domainId, entered->sceneId, 0}, plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST()));
    const auto welcome = client_->Expect<plovex::MSG_TABLE_WELCOME_NOTIFY>();
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->players.size(), 30u);
    path_ = {entered->domainId, entered->sceneId, static_cast<int>(welcome->tableId)};
    const auto state = client_->Expect<plovex::MSG_TYG_RECONNECT>();
    ASSERT_TRUE(state);
    ASSERT_TRUE(client_->Expect<plovex::MSG_TYG_ZhuangList>());
    table_ = server_->FindTable({path_.x, path_.y, path_.z});
    ASSERT_NE(table_, nullptr);
    chair_ = table_->ChairOf(userId_);
    EXPECT_EQ(state->ownChair.value(), chair_);
    game_ = dynamic_cast<TygGame*>(table_->game());
    ASSERT_NE(game_, nullptr);
    ASSERT_TRUE(client_->Send(path_, plovex::MSG_TABLE_READY_REQUEST()));
    client_->Settle(2);
  }

  bool Until(TygGame::Phase phase) {
    for (int step = 0; step < 200; ++step) {
      client_->Settle(2);
      if (game_->phase() == phase) {
        return true;
      }
      clock_.Step(250);
    }
    return false;
  }

  void Bet(int door, int chip) {
    plovex::MSG_TYG_GAME_BETDOWN bet;
    bet.door = door;
    bet.chipId = chip;
    ASSERT_TRUE(client_->Send(path_, bet));
    client_->Settle(2);
  }

  // The next answer about the player's own application; robots apply beside him.
  std::optional<plovex::MSG_TYG_isBankerWin> AnswerForMe() {
    for (int k = 0; k < 40; ++k) {
      auto answer = client_->Expect<plovex::MSG_TYG_isBankerWin>();
      if (!answer || answer->chair.value() == chair_) {
        return answer;
      }
    }
    return std::nullopt;
  }

  std::unique_ptr<support::StandinClient> client_;
  unsigned userId_ = 0;
  netmsg::PROCPATH path_;
  standin::Table* table_ = nullptr;
  TygGame* game_ = nullptr;
  int chair_ = -1;
};

TEST_F(TygTableTest, RoundsDealLegalHandsTakeLegalBetsAndSettleAtOneToOne) {
  Sit("tyg-rounds");
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(Until(TygGame::Phase::kBetting));
    ASSERT_TRUE(TYG::IsChair(game_->banker()));
    if (game_->banker() != chair_) {
      const int before = game_->stakes()[1][static_cast<std::size_t>(chair_)];
      Bet(0, 1);  // the finger left the doors
      Bet(2, 7);  // no such chip
      EXPECT_EQ(game_->stakes()[1][static_cast<std::size_t>(chair_)], before);
      Bet(2, 3);
      EXPECT_EQ(game_->stakes()[1][static_cast<std::size_t>(chair_)], before + 1000);
      Bet(1, 6);  // 100000 is more than the player's gold
      EXPECT_EQ(game_->stakes()[0][static_cast<std::size_t>(chair_)], 0);
    }
    EXPECT_LE(game_->TotalStakes(), table_->At(game_->banker())->gold) << "the banker covers every stake";
    ASSERT_TRUE(Until(TygGame::Phase::kReveal));
    std::set<int> dealt;
    for (const TYG::Hand& hand : game_->hands()) {
      for (TYG::Card card : hand) {
        EXPECT_TRUE(TYG::IsInDeck(card));
        dealt.insert(card);
      }
    }
    EXPECT_EQ(dealt.size(), 8u);
    ASSERT_TRUE(Until(TygGame::Phase::kSettlement));
    const auto deltas = game_->Settlement();
    long long sum = 0;
    for (long long delta : deltas) {
      sum += delta;
    }
    EXPECT_EQ(sum, 0);
    ASSERT_TRUE(Until(TygGame::Phase::kFree));
    EXPECT_EQ(game_->rounds(), round + 1);
  }
  // The trend holds the last rounds' types, the newest at the right.
  EXPECT_NE(game_->trend()[0][9], 0);
  EXPECT_EQ(game_->trend()[0][6], 0);
}

// The settlement's chips take 2.2 s on the client and the gold update clears the board: it comes after them, while
// the gold itself has moved at the end. The first banker's arrival changes who counts as outside, which the table is
// told, and robots sit on some of the visible seats, never on all.
TEST_F(TygTableTest, TheGoldUpdateFollowsTheSettlementChipsAndRobotsSitAsAtARealTable) {
  Sit("tyg-settle");
  EXPECT_TRUE(client_->Expect<plovex::MSG_TYG_updateViewChair>()) << "the banker changed";
  int robots = 0;
  int free = 0;
  for (int seat : game_->seats()) {
    if (seat == -1) {
      ++free;
    } else {
      EXPECT_TRUE(table_->At(seat)->robot);
      EXPECT_NE(seat, game_->banker());
      ++robots;
    }
  }
  EXPECT_GE(robots, 1);
  EXPECT_LE(robots, TygGame::kRobotSeatsAtMost);
  EXPECT_GE(free, TYG::kSeats - TygGame::kRobotSeatsAtMost);
  EXPECT_TRUE(client_->Expect<plovex::MSG_TYG_ChairDate>()) << "the seated robots are shown";

  ASSERT_TRUE(Until(TygGame::Phase::kSettlement));
  const int gold = table_->At(chair_)->gold;
  EXPECT_FALSE(client_->Received(plovex::MSG_TYG_UpDateGold::kOpcode)) << "not in the tick of the end";
  clock_.Step(TygGame::kSettleFlightMs - 500);
  EXPECT_FALSE(client_->Received(plovex::MSG_TYG_UpDateGold::kOpcode)) << "not while the chips fly";
  clock_.Step(500);
  EXPECT_TRUE(client_->Received(plovex::MSG_TYG_UpDateGold::kOpcode));
  EXPECT_EQ(table_->At(chair_)->gold, gold) << "the gold moved at the end already";
}

TEST_F(TygTableTest, AnApplicantJoinsTheQueueAndTheBankerMayNotLeave) {
  Sit("tyg-banker");
  plovex::MSG_TYG_VILLAGE apply;
  apply.apply = true;
  ASSERT_TRUE(client_->Send(path_, apply));
  const auto answer = AnswerForMe();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->kind.value(), 1);
  ASSERT_TRUE(client_->Send(path_, apply));
  const auto again = AnswerForMe();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->kind.value(), 0) << "one place in the queue";
  for (int round = 0; round < 4 && game_->banker() != chair_; ++round) {
    ASSERT_TRUE(Until(TygGame::Phase::kSettlement));
    ASSERT_TRUE(Until(TygGame::Phase::kBetting));
  }
  ASSERT_EQ(game_->banker(), chair_);
  ASSERT_TRUE(client_->Send(path_, plovex::MSG_TYG_userleave()));
  const auto refused = client_->Expect<plovex::MSG_TYG_userleave>();
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->mayLeave.value());
  plovex::MSG_TYG_VILLAGE down;
  ASSERT_TRUE(client_->Send(path_, down));
  ASSERT_TRUE(Until(TygGame::Phase::kSettlement));
  ASSERT_TRUE(Until(TygGame::Phase::kBetting));
  EXPECT_NE(game_->banker(), chair_) << "stepped down after the round";
  ASSERT_TRUE(client_->Send(path_, plovex::MSG_TYG_userleave()));
  const auto allowed = client_->Expect<plovex::MSG_TYG_userleave>();
  ASSERT_TRUE(allowed);
  EXPECT_TRUE(allowed->mayLeave.value());
}

}  // namespace
}  // namespace standin_test
