// Hold'em at a stand-in table: hands dealt from the seed and played to the payouts with the chips conserved, the
// side pots of unequal all-ins, and the sit answers a client relies on.
#include <gtest/gtest.h>
#include <map>
#include <queue>

#include "games/holdem/messages.h"
#include "standin/holdem_game.h"
#include "standin/table.h"

namespace standin_test {
namespace {

using namespace Holdem;

constexpr unsigned kHuman = 1000;
constexpr int kHumanChair = 0;
constexpr int kHumanGold = 100000;

// Runs the game's timers in order of their time; records the bodies sent to the human's chair.
class SteppedHost final : public standin::TableHost {
 public:
  SteppedHost(standin::Table& table, unsigned seed) : table_(table), random_(seed) {}
  void SendToChair(int, const trivem::MessageWithOpcode&) override {}
  void SendToAll(const trivem::MessageWithOpcode&) override {}
  void SendBodyToChair(int chair, const void* body, int length) override {
    const standin::SeatedPlayer* player = table_.At(chair);
    if (player != nullptr && !player->robot) {
      const auto* bytes = static_cast<const std::uint8_t*>(body);
      inbox.emplace_back(bytes, bytes + length);
    }
  }
  void BeginGame() override {}
  void EndGame(const std::map<int, int>&) override {}
  void After(long long delayMs, std::function<void()> call) override {
    timers_.push({now_ + delayMs, order_++, [call](standin::TableHost&, standin::Table&) { call(); }});
  }
  void Later(long long delayMs, std::function<void(standin::TableHost&, standin::Table&)> call) override {
    timers_.push({now_ + delayMs, order_++, std::move(call)});
  }
  std::mt19937& random() override { return random_; }
  long long nowMs() override { return now_; }
  int GoldOf(int chair) override {
    const standin::SeatedPlayer* player = table_.At(chair);
    return player == nullptr ? 0 : player->gold;
  }
  void ChangeGold(int chair, long long delta) override {
    if (standin::SeatedPlayer* player = table_.At(chair)) {
      player->gold += static_cast<int>(delta);
    }
  }
  // A person's own gold, seated or not.
  void ChangeUserGold(unsigned userId, long long delta) override {
    userGold[userId] += delta;
    const int chair = table_.ChairOf(userId);
    ChangeGold(chair, delta);
  }

  std::map<unsigned, long long> userGold;

  // Runs the next timer; false when none is left.
  bool Next() {
    if (timers_.empty()) {
      return false;
    }
    Timer timer = timers_.top();
    timers_.pop();
    now_ = timer.at;
    timer.call(*this, table_);
    return true;
  }

  std::vector<Bytes> inbox;

 private:
  struct Timer {
    long long at;
    long long order;
    std::function<void(standin::TableHost&, standin::Table&)> call;
    bool operator<(const Timer& other) const { return at != other.at ? at > other.at : order > other.order; }
  };
  standin::Table& table_;
  std::mt19937 random_;
  std::priority_queue<Timer> timers_;
  long long now_ = 0;
  long long order_ = 0;
};

class HoldemStandinTest : public ::testing::Test {
 protected:
  HoldemStandinTest()
      : table_(standin::TableKey{1, 2, 3}, 1, plovex::kPidHoldem, 50, 9, std::make_unique<standin::HoldemGame>()),
        host_(table_, 11) {
    standin::SeatedPlayer human;
    human.userId = kHuman;
    human.gold = kHumanGold;
    table_.Seat(kHumanChair, human);
    for (int chair = 1; chair <= 4; ++chair) {
      standin::SeatedPlayer robot;
      robot.userId = 2000 + chair;
      robot.robot = true;
      table_.Seat(chair, robot);
    }
  }
  standin::HoldemGame& game() { return static_cast<standin::HoldemGame&>(*table_.game()); }
  void Send(const Bytes& body) {
    game().OnMessage(host_, table_, kHumanChair, *OpcodeOf(body.data(), 4), body.data(), static_cast<int>(body.size()));
  }
  // Answers what the client would: the readies, a buy-in, and a call or check on each turn.
  void Answer(const Bytes& body) {
    switch (*OpcodeOf(body.data(), static_cast<int>(body.size()))) {
      case kPurchaseAsk:
        Send(BuyChipsRequest{5000, kBuyAutomatic}.Write());
        break;
      case kPreDeal:
        Send(ReadyRequest{kPreFlop}.Write());
        break;
      case kPurchaseResponse: {
        const auto bought = PurchaseResponse::Read(body.data(), static_cast<int>(body.size()));
        if (bought && bought->userId != kHuman) {
          ++robotBuyIns_;
        }
        break;
      }
      case kResult:
        ++results_;
        checkChips_ = true;
        Send(ReadyRequest{kNoHand}.Write());
        break;
      case kNeedAction: {
        const auto need = NeedAction::Read(body.data(), static_cast<int>(body.size()));
        if (need && need->actingUserId == kHuman) {
          const int toCall = need->highestRoundBet - need->ownRoundBet;
          Send(ActionRequest{toCall > 0 ? kCall : kCheck, toCall}.Write());
        }
        break;
      }
      default:
        break;
    }
  }
  void Run(int steps) {
    for (int i = 0; i < steps; ++i) {
      std::vector<Bytes> mail;
      mail.swap(host_.inbox);
      for (const Bytes& body : mail) {
        Answer(body);
      }
      if (checkChips_) {
        checkChips_ = false;
        EXPECT_EQ(game().TotalChips(), 5000 + 4 * 100 * 100 + robotBuyIns_ * 100 * 100) << "after hand " << results_;
      }
      if (host_.inbox.empty() && !host_.Next()) {
        return;
      }
    }
  }

  standin::Table table_;
  SteppedHost host_;
  int results_ = 0;
  int robotBuyIns_ = 0;
  bool checkChips_ = false;
};

TEST_F(HoldemStandinTest, HandsArePlayedToTheirPayoutsWithTheChipsConserved) {
  game().OnSeated(host_, table_, kHumanChair);
  ASSERT_FALSE(host_.inbox.empty());
  const auto snapshot = Snapshot::Read(host_.inbox[0].data(), static_cast<int>(host_.inbox[0].size()));
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->userIds[1], 2001u) << "robots sit on their own chairs";
  EXPECT_EQ(snapshot->bigBlind, 100);
  host_.inbox.clear();
  Send(SitDownRequest{0}.Write());
  EXPECT_EQ(game().seats()[0].userId, kHuman);
  for (const Bytes& body : std::vector<Bytes>(std::move(host_.inbox))) {
    Answer(body);
  }
  EXPECT_EQ(game().seats()[0].chips, 5000) << "the purchase ask was answered";
  // Asked again while seated: refused, never as taken.
  host_.inbox.clear();
  Send(SitDownRequest{5}.Write());
  ASSERT_EQ(host_.inbox.size(), 1u);
  EXPECT_EQ(SitResponse::Read(host_.inbox[0].data(), 13)->result, 2);
  host_.inbox.clear();
  Send(SitDownRequest{5}.Write());

  Run(1);
  const int total = 5000 + 4 * 100 * 100;
  for (int hand = 0; hand < 6; ++hand) {
    const int before = results_;
    for (int i = 0; i < 400 && results_ == before; ++i) {
      Run(1);
    }
    ASSERT_GT(results_, before) << "hand " << hand;
  }
  EXPECT_GE(game().hands(), 6);
  EXPECT_LE(game().seats()[0].chips, total + robotBuyIns_ * 100 * 100);
}

// The chips a player sits with are bought with the player's gold, and what is left of them goes back to it on
// standing up or leaving the table, as a real server settles them; a buy-in beyond the player's gold is refused.
TEST_F(HoldemStandinTest, ChipsAreBoughtWithTheGoldAndTheStackGoesBackOnLeaving) {
  game().OnSeated(host_, table_, kHumanChair);
  host_.inbox.clear();
  Send(SitDownRequest{0}.Write());
  for (const Bytes& body : std::vector<Bytes>(std::move(host_.inbox))) {
    Answer(body);
  }
  ASSERT_EQ(game().seats()[0].chips, 5000);
  EXPECT_EQ(table_.At(kHumanChair)->gold, kHumanGold - 5000);
  for (int i = 0; i < 400 && results_ < 2; ++i) {
    Run(1);
  }
  ASSERT_GE(results_, 2);
  // A stand returns the stack, whatever the hands made of it; what is in the pots stays there.
  const int stack = game().seats()[0].chips;
  Send(OpcodeOnly{kStandUp}.Write());
  EXPECT_EQ(game().seats()[0].userId, 0u);
  EXPECT_EQ(table_.At(kHumanChair)->gold, kHumanGold - 5000 + stack);

  // Seated again, on a seat no robot holds, with 3000 gold left: 5000 is refused, 2000 bought.
  constexpr int kFreeSeat = 6;
  table_.At(kHumanChair)->gold = 3000;
  Send(SitDownRequest{kFreeSeat}.Write());
  Send(BuyChipsRequest{5000, kBuyAutomatic}.Write());
  EXPECT_EQ(game().seats()[kFreeSeat].chips, 0) << "no chips without the gold";
  EXPECT_EQ(table_.At(kHumanChair)->gold, 3000);
  Send(BuyChipsRequest{2000, kBuyAutomatic}.Write());
  const int bought = game().seats()[kFreeSeat].chips;
  EXPECT_EQ(bought, 2000);
  EXPECT_EQ(table_.At(kHumanChair)->gold, 1000);
  // Leaving the table: the chair is empty by then, and the person still gets the stack back.
  table_.Empty(kHumanChair);
  host_.userGold.clear();
  game().OnLeave(host_, table_, kHumanChair);
  EXPECT_EQ(host_.userGold[kHuman], bought);
}

TEST(HoldemStandinPots, UnequalAllInsMakeSidePotsForTheSeatsThatReachedThem) {
  std::array<standin::HoldemGame::Seat, kSeats> seats{};
  const int committed[] = {100, 300, 300, 500, 50};
  for (int i = 0; i < 5; ++i) {
    seats[i].userId = 10 + i;
    seats[i].inHand = true;
    seats[i].committed = committed[i];
  }
  seats[4].folded = true;  // its 50 stays in the main pot
  const auto pots = standin::HoldemGame::BuildPots(seats);
  ASSERT_EQ(pots.size(), 3u);
  EXPECT_EQ(pots[0].amount, 100 * 4 + 50);
  EXPECT_EQ(pots[0].seats, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(pots[1].amount, 200 * 3);
  EXPECT_EQ(pots[1].seats, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(pots[2].amount, 200);
  EXPECT_EQ(pots[2].seats, (std::vector<int>{3}));
  int total = 0;
  for (const auto& pot : pots) {
    total += pot.amount;
  }
  EXPECT_EQ(total, 1250);
}

}  // namespace
}  // namespace standin_test
