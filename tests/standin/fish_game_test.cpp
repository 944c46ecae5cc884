// The fishing game at a stand-in table: the welcome and the fish batches a client needs, shots paid for and each
// bullet ended by a capture notice, gold told as it moves, the server's limits, and the same play from the same seed.
#include <gtest/gtest.h>
#include <map>
#include <queue>
#include <set>
#include <vector>

#include "util/serializer.h"

#include "games/fish/messages.h"
#include "protocol/knockout_match.h"
#include "standin/fish_game.h"
#include "standin/table.h"

namespace standin_test {
namespace {

using namespace Fish;
using Bytes = std::vector<unsigned char>;
using standin::FishGame;

constexpr unsigned kHuman = 1000;
constexpr int kHumanChair = 1;
constexpr int kStartGold = 5000;
// The ids 1, 2 and 5 leave a gap, so a game that numbered the tracks itself instead of using their
// ids would fail the comparison of track sets below.
const std::vector<FishGame::Track> kTracks = {{1, 60}, {2, 120}, {5, 90}};

// Runs the game's timers in order of their time and keeps every record sent, as the human's client would see them.
class FishHost final : public standin::TableHost {
 public:
  FishHost(standin::Table& table, unsigned seed) : table_(table), random_(seed) {}
  void SendToChair(int chair, const trivem::MessageWithOpcode& message) override {
    // Messages to robots and empty chairs are left out, since no client would see them.
    const standin::SeatedPlayer* player = table_.At(chair);
    if (player != nullptr && !player->robot) {
      Keep(message);
    }
  }
  void SendToAll(const trivem::MessageWithOpcode& message) override { Keep(message); }
  void BeginGame() override {
    // The table counts as playing before OnBegin runs, so the game finds that state already set
    // when it starts.
    table_.setPlaying(true);
    table_.game()->OnBegin(*this, table_);
  }
  void EndGame(const std::map<int, int>& changes) override {
    table_.setPlaying(false);
    ends.push_back(changes);
  }
  void After(long long delayMs, std::function<void()> call) override {
    // Wrapped to take the host and table it does not need, so both kinds of timer share one queue
    // and keep their common order.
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
      // Gold stops at zero: with 5 left, a change of -50 gives 0 and not -45. An empty chair is
      // passed over.
      player->gold = std::max(0, player->gold + static_cast<int>(delta));
      goldNotices[chair] = player->gold;
    }
  }
  bool InKnockoutMatch() override { return match; }

  // Runs the timers due up to the time.
  void RunUntil(long long at) {
    // A timer set by a running call is picked up by the same loop if it falls due by then, so
    // chains of timers run to the end of the span.
    while (!timers_.empty() && timers_.top().at <= at) {
      // Copied and popped before the call, because the call may add timers and so move the entries
      // of the queue.
      Timer timer = timers_.top();
      timers_.pop();
      // The clock shows the timer's own time during its call, so a delay set there counts from
      // that moment and not from the end of the span.
      now_ = timer.at;
      timer.call(*this, table_);
    }
    // Moves on even if nothing was due. The time is absolute, so successive calls need rising
    // values, or the clock would go back.
    now_ = at;
  }

  std::vector<std::pair<unsigned, Bytes>> sent;
  // Holds just the latest amount told for each chair.
  std::map<int, int> goldNotices;
  std::vector<std::map<int, int>> ends;
  bool match = false;

 private:
  void Keep(const trivem::MessageWithOpcode& message) { sent.emplace_back(message.GetOpcode(), Encode(message)); }
  static Bytes Encode(const trivem::MessageWithOpcode& message) {
    Tavik::Serializer out;
    message.SerializeWithSR(out);
    return {out.begin(), out.begin() + out.offset()};
  }
  struct Timer {
    long long at;
    long long order;
    std::function<void(standin::TableHost&, standin::Table&)> call;
    // The queue hands out its largest entry first, so the comparison is turned round. Timers at
    // 100, 100 and 50, added in that order, run as the third, the first and the second.
    bool operator<(const Timer& other) const { return at != other.at ? at > other.at : order > other.order; }
  };
  standin::Table& table_;
  std::mt19937 random_;
  std::priority_queue<Timer> timers_;
  long long now_ = 0;
  long long order_ = 0;
};

class FishStandinTest : public ::testing::Test {
 protected:
  explicit FishStandinTest(unsigned seed = 7)
      : table_(standin::TableKey{1, 2, 3}, 1, plovex::kPidFish, 10, 4, std::make_unique<FishGame>(kTracks)),
        host_(table_, seed) {
    for (int chair = 0; chair < 4; ++chair) {
      standin::SeatedPlayer player;
      // The person sits at chair 1 with id 1000, the robots at 0, 2 and 3 with ids 2000, 2002 and
      // 2003.
      player.userId = chair == kHumanChair ? kHuman : 2000 + chair;
      player.robot = chair != kHumanChair;
      player.gold = kStartGold;
      table_.Seat(chair, player);
    }
  }
  FishGame& game() { return static_cast<FishGame&>(*table_.game()); }
  // The constructor only fills the chairs; the game hears of the player here, so each test calls
  // this before anything else.
  void Seat() { game().OnSeated(host_, table_, kHumanChair); }
  void Send(const trivem::MessageWithOpcode& message) {
    Tavik::Serializer out;
    message.SerializeWithSR(out);
    // Passes the message on as bytes, from the person's chair, so the game's own decoding is
    // tested as well.
    game().OnMessage(host_, table_, kHumanChair, message.GetOpcode(), out.begin(), out.offset());
  }
  // The records of one kind sent so far.
  template <class R>
  std::vector<R> Sent() const {
    std::vector<R> found;
    for (const auto& [opcode, bytes] : host_.sent) {
      if (opcode == R::kOpcode) {
        R record;
        EXPECT_TRUE(trivem::Decode(record, bytes.data(), static_cast<int>(bytes.size())));
        found.push_back(std::move(record));
      }
    }
    return found;
  }
  // Goes through the notices in the order sent and keeps the last match; 0 means that the chair
  // has not fired.
  int LastBulletOf(int chair) const {
    int id = 0;
    for (const auto& fire : Sent<MSG_FISH_FIRE_NOTIFY>()) {
      if (fire.seat == chair) {
        id = fire.bulletId;
      }
    }
    return id;
  }

  standin::Table table_;
  // Keeps a reference to table_, so it has to be declared after it: members are built in this
  // order and destroyed in reverse.
  FishHost host_;
};

TEST_F(FishStandinTest, WelcomeThenBatchesOfUniqueFishOnKnownTracksThatExpire) {
  Seat();
  ASSERT_FALSE(host_.sent.empty());
  EXPECT_EQ(host_.sent.front().first, MSG_FISH_NOTIFY_WELCOME::kOpcode);
  const auto welcome = Sent<MSG_FISH_NOTIFY_WELCOME>().front();
  EXPECT_EQ(welcome.stage, 1);
  ASSERT_EQ(welcome.sizes.size(), FishGame::kCannonSizes.size());
  EXPECT_EQ(welcome.seats.size(), 4u);
  EXPECT_EQ(welcome.seats.find(kHumanChair)->second.size, FishGame::kCannonSizes.front());

  host_.RunUntil(120000);
  std::set<int> ids;
  std::set<int> tracks;
  for (const auto& batch : Sent<MSG_FISH_NOTIFY_ADD_FISH>()) {
    for (const auto& item : batch.fish) {
      EXPECT_NE(item.fishId, 0);
      // insert reports false in second when the id is already in the set, which catches an id used
      // again even after its first fish has left.
      EXPECT_TRUE(ids.insert(item.fishId).second) << "fish id " << item.fishId << " twice";
      tracks.insert(item.trackId);
      EXPECT_GT(item.speed, 0);
    }
  }
  EXPECT_GT(ids.size(), 60u);
  // Equality asks for both: each known track is used, and no fish swims on an unknown one.
  EXPECT_EQ(tracks, (std::set<int>{1, 2, 5}));
  // Fish leave: the table never holds more than its limit, and an old fish is gone by its track's end.
  EXPECT_LE(game().fish().size(), static_cast<std::size_t>(FishGame::kMaxFish));
  // The set is sorted, so this is the lowest id seen in the two minutes.
  EXPECT_FALSE(game().fish().contains(*ids.begin()));
  const auto stages = Sent<MSG_FISH_NOTIFY_STAGE_CHANGED>();
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(stages[0].stage, 2);
}

TEST_F(FishStandinTest, ShotsArePaidAndEveryBulletEndsWithACaptureNotice) {
  Seat();
  host_.RunUntil(5000);
  MSG_FISH_ADJUST_PAO_REQUEST adjust;
  adjust.size = 50;
  Send(adjust);
  // Stops here if the size was not taken on, since the amounts below rest on a shot of 50.
  ASSERT_EQ(game().seat(kHumanChair).size, 50);
  MSG_FISH_FIRE_REQUEST fire;
  fire.angle = -30;
  Send(fire);
  const int bullet = LastBulletOf(kHumanChair);
  ASSERT_NE(bullet, 0);
  // A shot costs its cannon size: 5000 - 50 = 4950.
  EXPECT_EQ(host_.goldNotices[kHumanChair], kStartGold - 50);

  // A miss is told too, with nothing caught.
  MSG_FISH_CAPTURE_REQUEST miss;
  miss.bulletId = bullet;
  miss.fishId = 999999;
  Send(miss);
  const auto captures = Sent<MSG_FISH_CAPTURE_NOTIFY>();
  ASSERT_FALSE(captures.empty());
  EXPECT_EQ(captures.back().bulletId, bullet);
  EXPECT_EQ(captures.back().gold, 0);
  EXPECT_TRUE(captures.back().fish.empty());
  // A miss uses up the bullet too, so it no longer counts towards the chair's limit.
  EXPECT_FALSE(game().bullets().contains(bullet));

  // Robots fire, and all their bullets end; every chair's gold is its start less its shots plus its gains.
  host_.RunUntil(60000);
  std::map<int, int> expected;
  // Adds up all shots since the start, the person's included. Chair 1 fired once and missed, so it
  // should stand at 5000 - 50 + 0 = 4950.
  for (const auto& shot : Sent<MSG_FISH_FIRE_NOTIFY>()) {
    expected[shot.seat] -= shot.size;
  }
  for (const auto& capture : Sent<MSG_FISH_CAPTURE_NOTIFY>()) {
    expected[capture.seat] += capture.gold;
  }
  EXPECT_GT(Sent<MSG_FISH_FIRE_NOTIFY>().size(), 100u);
  for (int chair = 0; chair < 4; ++chair) {
    EXPECT_EQ(table_.At(chair)->gold, kStartGold + expected[chair]) << "chair " << chair;
    if (chair != kHumanChair) {
      // One bullet may still be in flight at the moment the clock stops.
      EXPECT_LE(game().bulletsOf(chair), 1) << "robot bullets linger at chair " << chair;
    }
  }
  EXPECT_TRUE(std::any_of(Sent<MSG_FISH_CAPTURE_NOTIFY>().begin(), Sent<MSG_FISH_CAPTURE_NOTIFY>().end(),
                          [](const auto& c) { return c.gold > 0; }));
}

TEST_F(FishStandinTest, RefusesShotsBeyondTheLimitsAndAnswersLocksAndKinds) {
  Seat();
  MSG_FISH_FIRE_REQUEST fire;
  // Fires five more than the limit without running a timer in between, so no bullet can end by
  // time and the surplus has to be refused.
  for (int i = 0; i < FishGame::kMaxBullets + 5; ++i) {
    Send(fire);
  }
  EXPECT_EQ(game().bulletsOf(kHumanChair), FishGame::kMaxBullets);

  // Set on the seat directly, below the price of a shot.
  table_.At(kHumanChair)->gold = 5;
  const std::size_t shots = Sent<MSG_FISH_FIRE_NOTIFY>().size();
  MSG_FISH_CAPTURE_REQUEST end;
  end.bulletId = LastBulletOf(kHumanChair);
  // Ends one bullet first, so there is room under the limit and the next shot can be refused for
  // lack of gold alone.
  Send(end);
  Send(fire);
  EXPECT_EQ(Sent<MSG_FISH_FIRE_NOTIFY>().size(), shots) << "a shot without the gold for it";

  // Gives the first fish time to appear, since a lock needs one to aim at.
  host_.RunUntil(3000);
  ASSERT_FALSE(game().fish().empty());
  MSG_FISH_LOCK_REPORT lock;
  lock.fishId = game().fish().begin()->first;
  Send(lock);
  ASSERT_FALSE(Sent<MSG_FISH_LOCK_NOTIFY>().empty());
  EXPECT_EQ(Sent<MSG_FISH_LOCK_NOTIFY>().back().fishId, lock.fishId);
  // Fish ids are not 0, so 0 is free to mean that the lock is let go, and that is told as well.
  lock.fishId = 0;
  Send(lock);
  EXPECT_EQ(Sent<MSG_FISH_LOCK_NOTIFY>().back().fishId, 0);

  Send(MSG_FISH_KIND_LIST_REQUEST());
  const auto kinds = Sent<MSG_FISH_KIND_LIST_REPLY>();
  ASSERT_EQ(kinds.size(), 1u);
  ASSERT_EQ(kinds[0].kinds.size(), 26u);
  EXPECT_EQ(kinds[0].kinds[25].kind, kBombKind);
}

TEST_F(FishStandinTest, AKnockoutStageTellsScoresWithItsClockAndEndsWithTheChanges) {
  // Set before Seat, because seating the player already begins the stage, as the check after it
  // shows.
  host_.match = true;
  Seat();
  EXPECT_TRUE(table_.playing());
  host_.RunUntil(1000);
  MSG_FISH_FIRE_REQUEST fire;
  Send(fire);
  const auto scores = Sent<plovex::MSG_KMATCH_NOTIFY_SCORE>();
  ASSERT_FALSE(scores.empty());
  // Searches from the end, so it finds the person's latest score and skips those of the robots.
  const auto mine = std::find_if(scores.rbegin(), scores.rend(), [](const auto& s) { return s.userId == kHuman; });
  ASSERT_NE(mine, scores.rend());
  // The cannon was not adjusted, so the one shot costs the first size in the list.
  EXPECT_EQ(mine->score, FishGame::kMatchScoreBase - FishGame::kCannonSizes.front());
  EXPECT_EQ(mine->secondScore, mine->score);
  EXPECT_GT(mine->secondsLeft, 50);
  EXPECT_EQ(table_.At(kHumanChair)->gold, kStartGold) << "match shots cost score, not gold";

  host_.RunUntil(FishGame::kMatchStageMs + 100);
  ASSERT_EQ(host_.ends.size(), 1u);
  // The change is counted from the base, so a player who lost score over the stage gets a negative
  // number.
  EXPECT_EQ(host_.ends[0].at(kHumanChair), game().seat(kHumanChair).score - FishGame::kMatchScoreBase);
  host_.RunUntil(FishGame::kMatchStageMs + 2000);
  EXPECT_TRUE(table_.playing()) << "the next stage begins";
}

TEST(FishStandinSeed, TheSameSeedPlaysTheSame) {
  // Builds a new table, game and host for each run, so the seed is the one thing that differs
  // between runs.
  const auto play = [](unsigned seed) {
    standin::Table table(standin::TableKey{1, 2, 3}, 1, plovex::kPidFish, 10, 4, std::make_unique<FishGame>(kTracks));
    for (int chair = 0; chair < 4; ++chair) {
      standin::SeatedPlayer player;
      player.userId = 2000 + chair;
      player.robot = chair != 0;
      player.gold = kStartGold;
      table.Seat(chair, player);
    }
    FishHost host(table, seed);
    table.game()->OnSeated(host, table, 0);
    host.RunUntil(20000);
    return host.sent;
  };
  // Compares the opcode and bytes of each message in the order sent, so a different order would
  // fail as well.
  EXPECT_EQ(play(3), play(3));
  // Shows that the seed really steers the play; a game that ignored it would pass the line above.
  EXPECT_NE(play(3), play(4));
}

}  // namespace
}  // namespace standin_test
