// Changsha mahjong at the stand-in: its hand arithmetic, seeded rounds played out by robots with the tile counts
// checked after every step, and a hand played by a client with the server's clock and the state a returning player
// is sent.
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>

#include "games/changsha/messages.h"
#include "mahjong_tiles.h"
#include "protocol/scene.h"
#include "protocol/table.h"
#include "standin/changsha_game.h"
#include "standin/table.h"
#include "standin_fixture.h"
#include "util/serializer.h"

namespace standin_test {
namespace {

using standin::ChangshaGame;
using standin::mahjong::Tiles;

// Builds a meld from its two fields of interest; the codes used with it below are 2 for a chow, 8
// for a pung, and 16 and 64 for kongs.
plovex::CSMJ_OPERATE Meld(int code, int tile) {
  plovex::CSMJ_OPERATE meld;
  meld.code = code;
  meld.tile = tile;
  return meld;
}

TEST(ChangshaRules, WinsNeedSetsAndAPairOf258UnlessTheHandIsABigOne) {
  using F = ChangshaGame::FanType;
  // Tiles are written in hex, suit in the high digit and rank in the low one. A meld stands for
  // three tiles, kongs included, so a full hand is the concealed tiles plus three a meld: 8 + 2 *
  // 3 = 14, or 11 + 3 = 14 in the row with one kong.
  struct Case {
    const char* concealed;
    std::vector<plovex::CSMJ_OPERATE> melds;
    // Compared as a whole list, so order and count matter: a hand that is a big one, such as the
    // one-suit row, must not report the plain win as well.
    std::vector<int> types;
  };
  const std::vector<Case> cases = {
      {"11 12 13 24 25 26 37 38 39 14 15 16 22 22", {}, {F::kFanPlain}},
      {"11 12 13 24 25 26 37 38 39 14 15 16 33 33", {}, {}},  // a pair of three is no plain win
      {"11 12 13 24 25 26 37 38 39 14 15 16 22", {}, {}},     // a tile short
      {"11 11 13 13 24 24 26 26 31 31 35 35 39 39", {}, {F::kFanSevenPairs}},
      {"11 11 11 23 23 23 39 39", {Meld(8, 0x14), Meld(16, 0x36)}, {F::kFanAllPungs}},
      {"11 11 11 23 23 23 39 39", {Meld(2, 0x15), Meld(8, 0x36)}, {}},  // a chow spoils the pungs
      {"11 12 13 14 15 16 17 18 19 11 11 11 13 13", {}, {F::kFanOneSuit}},
      {"12 12 12 15 15 15 28 28 28 35 35", {Meld(64, 0x38)}, {F::kFanAllPungs, F::kFanAll258}},
      {"11 12 13 21 22 23 31 32 33 37 38 39 55 55", {}, {}},  // 0x55 is no tile of the set
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChangshaGame::WinTypes(T(c.concealed), c.melds), c.types) << c.concealed;
  }
  // Opening wins are judged on the 13 tiles dealt, before any draw. Here four of 0x11 make the
  // win, and the rest of the hand adds nothing.
  EXPECT_EQ(ChangshaGame::OpeningWinTypes(T("11 11 11 11 12 13 14 21 22 23 34 35 36")),
            (std::vector<int>{plovex::kCsmjBigFourJoys}));
  // Two concealed triples, 0x11 and 0x13, are what counts here; the four-of-a-kind win must not
  // appear with them.
  EXPECT_EQ(ChangshaGame::OpeningWinTypes(T("11 11 11 13 13 13 14 21 22 23 34 35 36")),
            (std::vector<int>{plovex::kCsmjSixSix}));
  // One hand can earn several opening wins at once: there is no tile of suit 2, and no rank is 2,
  // 5 or 8.
  EXPECT_EQ(ChangshaGame::OpeningWinTypes(T("11 13 14 16 17 19 31 33 34 36 37 39 39")),
            (std::vector<int>{plovex::kCsmjMissingSuit, plovex::kCsmjNoTwoFiveEight}));
  // This hand has all three suits, no triple and several tiles of rank 2, 5 or 8, so none of the
  // wins above may be found.
  EXPECT_TRUE(ChangshaGame::OpeningWinTypes(T("11 12 13 21 22 23 31 32 33 15 16 17 28")).empty());

  // Chows work on the low nibble alone, as the clients do.
  EXPECT_EQ(standin::mahjong::TilesTaken(1, 0x1F), (Tiles{0x10, 0x11}));
  // Code 4 means the claimed tile is the highest of its chow, so the hand gives up the two below
  // it. With code 1 it is the lowest, and 0xF + 1 wraps to 0 without carrying into the suit.
  EXPECT_EQ(standin::mahjong::TilesTaken(4, 0x23), (Tiles{0x22, 0x21}));
  // Code 2048 takes four equal tiles from the hand, whereas 128, the win, takes none.
  EXPECT_EQ(standin::mahjong::TilesTaken(2048, 0x35), Tiles(4, 0x35));
  EXPECT_TRUE(standin::mahjong::TilesTaken(128, 0x35).empty());
}

// One message as a game sent it: to a chair, or to every chair (-1).
struct Sent {
  int chair;
  unsigned opcode;
  std::string body;
};

// Decodes a recorded body as the given message type, so the caller must have matched the opcode
// first. It returns a value, which rules out ASSERT: a failed decode marks the test as failed and
// the record is still returned.
template <class R>
R As(const Sent& sent) {
  R record;
  EXPECT_TRUE(trivem::Decode(record, sent.body.data(), static_cast<int>(sent.body.size())));
  return record;
}

// A table of its own and a host whose timers run in order of time, for playing a game out in-process.
class ScriptedTable final : public standin::TableHost {
 public:
  // Chairs 1 to 3 are robots in either case. With the flag set, chair 0 is a person with VIP level
  // 3 who sends no requests, so that chair's turns move on by timers alone.
  ScriptedTable(unsigned seed, bool vipPlayerAtChair0)
      : random_(seed),
        table_(standin::TableKey{1, 1, 1}, 1, plovex::kPidChangshaMahjong, 100, ChangshaGame::kChairs,
               std::make_unique<ChangshaGame>()) {
    for (int chair = 0; chair < ChangshaGame::kChairs; ++chair) {
      standin::SeatedPlayer player;
      player.userId = 100 + chair;
      player.robot = !(vipPlayerAtChair0 && chair == 0);
      player.vipLevel = player.robot ? 0 : 3;
      table_.Seat(chair, player);
    }
    // The table owns the game; this is a borrowed pointer to the concrete type, which lets the
    // tests read hands, wall and melds directly.
    game_ = dynamic_cast<ChangshaGame*>(table_.game());
  }

  void SendToChair(int chair, const trivem::MessageWithOpcode& message) override {
    Tavik::Serializer out;
    EXPECT_TRUE(message.SerializeWithSR(out));
    sent.push_back({chair, message.GetOpcode(), std::string(out.begin(), out.begin() + out.offset())});
    // The callback runs inside the game's own send, so it sees the game exactly as it stands at
    // that message. It is handed a reference into the vector, so it must not make this host send
    // again: growth could move the element away.
    if (onSent) {
      onSent(sent.back());
    }
  }
  // A broadcast is recorded once under chair -1, not four times. Checks that need a particular
  // receiver filter on chair >= 0.
  void SendToAll(const trivem::MessageWithOpcode& message) override { SendToChair(-1, message); }
  void BeginGame() override {}
  // Setting the flag is what stops the loop in PlayHand; the gold is kept for the test to add up.
  void EndGame(const std::map<int, int>& goldByChair) override {
    ended = true;
    gold = goldByChair;
  }
  // Wrapped to the same signature as Later, so both kinds share one queue. Even a delay of 0 is
  // queued and not run on the spot.
  void After(long long delayMs, std::function<void()> call) override {
    timers_.emplace(now_ + delayMs, [call](TableHost&, standin::Table&) { call(); });
  }
  void Later(long long delayMs, std::function<void(TableHost&, standin::Table&)> call) override {
    timers_.emplace(now_ + delayMs, std::move(call));
  }
  std::mt19937& random() override { return random_; }
  // Time stands still except when PlayHand moves it, so a hand with long turn limits takes no real
  // waiting.
  long long nowMs() override { return now_; }

  // Begins a hand and runs its timers until it has ended; false when it never does.
  bool PlayHand() {
    // Cleared first so that the same host can play another hand.
    ended = false;
    game_->OnBegin(*this, table_);
    // The cap turns a game that keeps setting timers without ending into a failure and not a hang.
    for (int step = 0; step < 5000 && !ended; ++step) {
      // With no timer left and the hand not over, nothing could move the game on, so it is stuck.
      if (timers_.empty()) {
        return false;
      }
      // The map is sorted by due time, and timers due at the same moment run in the order they
      // were added, which keeps a seeded hand repeatable.
      auto next = timers_.begin();
      // The clock jumps straight to the due time before the call, so delays set inside it count
      // from there: at 1000, a delay of 500 falls due at 1500.
      now_ = next->first;
      // The call is moved out and its entry erased before it runs, so it may add timers of its own
      // and cannot be picked a second time.
      auto call = std::move(next->second);
      timers_.erase(next);
      call(*this, table_);
    }
    // Timers left over from this hand are dropped, or they would fire into the next one.
    timers_.clear();
    return ended;
  }

  ChangshaGame& game() { return *game_; }
  standin::Table& table() { return table_; }

  std::vector<Sent> sent;
  std::function<void(const Sent&)> onSent;
  bool ended = false;
  std::map<int, int> gold;

 private:
  std::mt19937 random_;
  standin::Table table_;
  ChangshaGame* game_ = nullptr;
  long long now_ = 0;
  std::multimap<long long, std::function<void(TableHost&, standin::Table&)>> timers_;
};

// Every tile of the set is somewhere: in a hand, a meld, the discards or the wall.
int TilesAccountedFor(const ChangshaGame& game) {
  // Just after the deal this is 56 in the wall and 4 * 13 = 52 in hands, 108 in all. The sum stays
  // at 108 only if a claimed tile leaves the discards when it joins a meld; otherwise it would
  // count twice.
  int total = static_cast<int>(game.wall().size());
  for (int chair = 0; chair < ChangshaGame::kChairs; ++chair) {
    total += static_cast<int>(game.hand(chair).size() + game.discards(chair).size());
    for (const plovex::CSMJ_OPERATE& meld : game.melds(chair)) {
      // Codes 1, 2 and 4 are chows and 8 is a pung, three tiles apiece; the remaining melds are
      // kongs of four.
      total += meld.code == 1 || meld.code == 2 || meld.code == 4 || meld.code == 8 ? 3 : 4;
    }
  }
  return total;
}

// Counts a kong as three, unlike the tally above, because its fourth tile is made up by an extra
// draw. A player is thus at 13 between turns and 14 when due to discard, whatever the melds: 10
// concealed tiles and one kong give 13.
int InHand(const ChangshaGame& game, int chair) {
  return static_cast<int>(game.hand(chair).size() + 3 * game.melds(chair).size());
}

TEST(ChangshaTable, SeededRoundsArePlayedOutLegallyAndSettleToZero) {
  // Shared by all the seeds, so a rare message has to turn up just once in the 40 rounds.
  std::map<unsigned, int> seen;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    // Even seeds put the silent person at chair 0, which brings lapsed turns and auto-play into
    // the rounds; odd seeds are robots alone.
    ScriptedTable host(seed, seed % 2 == 0);
    ChangshaGame& game = host.game();
    host.onSent = [&](const Sent& sent) {
      ++seen[sent.opcode];
      if (sent.opcode == plovex::MSG_CSMJ_PICKCARD::kOpcode && sent.chair >= 0) {
        const auto draw = As<plovex::MSG_CSMJ_PICKCARD>(sent);
        // The same draw goes out in different forms: the drawer's copy carries the tile and the
        // offers, the other chairs' copies must hide both.
        if (draw.chair == sent.chair) {
          EXPECT_EQ(InHand(game, draw.chair), 14) << "seed " << seed;
          // The discard itself is an offer, 0x8000, and must come first in the list; the OPERATE
          // check below uses that place to tell a turn to discard from a claim.
          EXPECT_EQ(draw.offers[0].code, 0x8000);
          EXPECT_EQ(draw.wallCount, static_cast<int>(game.wall().size()));
          EXPECT_EQ(TilesAccountedFor(game), 108) << "seed " << seed;
          // The list may be empty at chair 0 too, when no discard leaves a ready hand; what is
          // ruled out is a filled list at chairs 1 to 3.
          EXPECT_EQ(draw.tings.empty() || sent.chair == 0, true) << "only the VIP player sees ready hands";
        } else {
          EXPECT_EQ(draw.tile, 0) << "others see a face-down tile";
          EXPECT_TRUE(draw.offers.empty());
        }
      }
      if (sent.opcode == plovex::MSG_CSMJ_PUSHCARD::kOpcode && sent.chair >= 0) {
        const auto push = As<plovex::MSG_CSMJ_PUSHCARD>(sent);
        // Holds only if the tile has left the hand, and joined the discards, before the message is
        // sent.
        EXPECT_EQ(InHand(game, push.chair), 13);
        EXPECT_EQ(TilesAccountedFor(game), 108) << "seed " << seed;
      }
      if (sent.opcode == plovex::MSG_CSMJ_OPERATE::kOpcode && sent.chair >= 0) {
        const auto offer = As<plovex::MSG_CSMJ_OPERATE>(sent);
        // An ASSERT inside the callback leaves the callback alone; the hand plays on and the test
        // is marked as failed.
        ASSERT_FALSE(offer.offers.empty());
        if (offer.offers[0].code == 0x8000) {
          EXPECT_EQ(InHand(game, offer.chair), 14) << "after a chow or pung the player discards";
        }
        for (const auto& op : offer.offers) {
          // The codes are bit flags, and an offer must name a single operation: 8 passes, while 9,
          // a pung and a chow together, would count two bits. The casts are there because popcount
          // accepts only unsigned types.
          EXPECT_EQ(std::popcount(static_cast<unsigned>(static_cast<int>(op.code))), 1) << "one bit an offer";
        }
      }
    };
    ASSERT_TRUE(host.PlayHand()) << "seed " << seed;
    // The result has to be the very last thing the game sends, so nothing may follow it in the
    // record.
    const Sent& last = host.sent.back();
    ASSERT_EQ(last.opcode, plovex::MSG_CSMJ_GAMEEND::kOpcode);
    const auto end = As<plovex::MSG_CSMJ_GAMEEND>(last);
    for (const auto* list :
         {&end.scoreByChair, &end.goldChangeByChair, &end.huCountByChair, &end.winKindByChair, &end.reserved9ByChair}) {
      EXPECT_EQ(list->size(), 4u);
    }
    int sum = 0;
    for (const auto& [chair, change] : host.gold) {
      sum += change;
    }
    EXPECT_EQ(sum, 0) << "seed " << seed;
    if (end.endKind == plovex::kCsmjEndDrawn) {
      EXPECT_TRUE(end.winnerChairs.empty());
      EXPECT_EQ(end.birdChair, plovex::kCsmjNoChair);
    } else {
      ASSERT_FALSE(end.winnerChairs.empty());
      const int winner = end.winnerChairs[0];
      EXPECT_GT(end.huCountByChair[winner], 0);
      // Fan types travel in four separate fields, one a chair, so the winner's has to be picked by
      // hand.
      EXPECT_FALSE((winner == 0   ? end.fanTypesOfChair0
                    : winner == 1 ? end.fanTypesOfChair1
                    : winner == 2 ? end.fanTypesOfChair2
                                  : end.fanTypesOfChair3)
                       .empty());
      // Checked both ways: a self-drawn win names no discarder, and any other win must name one.
      EXPECT_EQ(end.endKind == plovex::kCsmjEndSelfDrawn, end.discardChair == plovex::kCsmjNoChair);
    }
  }
  // Over these seeds every part of a round turns up: claims, kongs, opening wins, the last tile, birds.
  for (const unsigned opcode :
       {plovex::MSG_CSMJ_OPERATE::kOpcode, plovex::MSG_CSMJ_OPERATE_QISHOU::kOpcode,
        plovex::MSG_CSMJ_OPERATE_QISHOU_FANPAI::kOpcode, plovex::MSG_CSMJ_OPERATE_HAIDI::kOpcode,
        plovex::MSG_CSMJ_PICKHAIDICARD::kOpcode, plovex::MSG_CSMJ_NIAOCARD::kOpcode, plovex::MSG_CSMJ_AUTO::kOpcode}) {
    // Indexing adds a zero for an opcode that was never sent, so a missing one fails here with its
    // number printed.
    EXPECT_GT(seen[opcode], 0) << opcode;
  }
}

TEST(ChangshaTable, TheSameSeedDealsTheSameRound) {
  // Both hosts have robots at all chairs and their own generator and clock, so any difference must
  // come from state outside the seed.
  ScriptedTable first(11, false);
  ScriptedTable second(11, false);
  ASSERT_TRUE(first.PlayHand());
  ASSERT_TRUE(second.PlayHand());
  ASSERT_EQ(first.sent.size(), second.sent.size());
  for (size_t i = 0; i < first.sent.size(); ++i) {
    // Bodies are compared as raw bytes, which also catches a difference in a field that no other
    // check reads.
    EXPECT_EQ(first.sent[i].body, second.sent[i].body) << i;
  }
}

class ChangshaTableTest : public StandinTest {
 protected:
  // The game has to be in the registry before the server starts, since the registry is moved into
  // it.
  void SetUp() override {
    standin::GameRegistry games = standin::GameRegistry::BuiltIn();
    games.Add(plovex::kPidChangshaMahjong, [] { return std::make_unique<ChangshaGame>(); });
    Start(std::move(games));
  }

  // Walks a client from login to a dealt hand. The replies supply the address step by step: the
  // lobby gives domain and scene, the welcome gives the table, and from then on path_ reaches the
  // game.
  void SitAndReady(const std::string& identity) {
    client_ = LogIn(identity, &userId_);
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.gameId = plovex::kPidChangshaMahjong;
    enter.grade = 1;
    ASSERT_TRUE(client_->Send(standin::kLobbyPath, enter));
    const auto entered = client_->Expect<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>();
    ASSERT_TRUE(entered);
    // The table part is 0 because no table has been assigned yet.
    ASSERT_TRUE(client_->Send({entered->domainId, entered->sceneId, 0}, plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST()));
    const auto welcome = client_->Expect<plovex::MSG_TABLE_WELCOME_NOTIFY>();
    ASSERT_TRUE(welcome);
    path_ = {entered->domainId, entered->sceneId, static_cast<int>(welcome->tableId)};
    ASSERT_TRUE(client_->Send(path_, plovex::MSG_TABLE_READY_REQUEST()));
    start_ = client_->Expect<plovex::MSG_CSMJ_GAMESTART>();
    ASSERT_TRUE(start_);
    // Looks into the server's own table, so the tests can compare what the client was sent with
    // the real state. Both pointers are borrowed from the server.
    table_ = server_->FindTable({path_.x, path_.y, path_.z});
    ASSERT_NE(table_, nullptr);
    // The seat is looked up by user and not assumed, as the client may be placed at any chair.
    chair_ = table_->ChairOf(userId_);
    game_ = dynamic_cast<ChangshaGame*>(table_->game());
    ASSERT_NE(game_, nullptr);
  }

  // Steps the server's clock until the player is waited on; false once the hand is over.
  bool UntilMyWait() {
    for (int step = 0; step < 2000; ++step) {
      client_->Settle(2);
      // Looked at before the clock moves, so a wait is noticed at the step in which it began.
      if (game_->waiting() == ChangshaGame::Wait::kNothing) {
        return false;
      }
      // The deal and the ending are pauses that want no answer from the player, and under
      // auto-play the server answers, so neither counts as the player's wait.
      if (game_->waitingChair() == chair_ && !game_->autoPlay(chair_) &&
          game_->waiting() != ChangshaGame::Wait::kDeal && game_->waiting() != ChangshaGame::Wait::kEnding) {
        return true;
      }
      clock_.Step(ChangshaGame::kRobotMs / 2);
    }
    return false;
  }

  std::unique_ptr<support::StandinClient> client_;
  unsigned userId_ = 0;
  netmsg::PROCPATH path_;
  std::optional<plovex::MSG_CSMJ_GAMESTART> start_;
  standin::Table* table_ = nullptr;
  ChangshaGame* game_ = nullptr;
  int chair_ = -1;
};

TEST_F(ChangshaTableTest, AClientPlaysAHandToTheResult) {
  SitAndReady("changsha-hand");
  EXPECT_EQ(start_->hand.bytes().size(), 13u);
  // Four hands of 13 are out and the banker has not drawn yet, which leaves 56.
  EXPECT_EQ(start_->wallCount, 108 - 52);
  EXPECT_EQ(start_->bankerChair, game_->banker());

  bool triedRefusals = false;
  while (UntilMyWait()) {
    // Copies, not references, so they still hold the state from before the requests when the two
    // are compared below.
    const Tiles hand = game_->hand(chair_);
    const Tiles discards = game_->discards(chair_);
    const auto wait = game_->waiting();
    if (wait == ChangshaGame::Wait::kDiscard) {
      if (!triedRefusals) {
        // A tile not held, an operation not offered and a request out of turn all go unanswered.
        triedRefusals = true;
        plovex::MSG_CSMJ_PUSHCARD_REQUEST foreign;
        foreign.tile = 0x55;
        ASSERT_TRUE(client_->Send(path_, foreign));
        plovex::MSG_CSMJ_OPERATE_REQUEST kong;
        kong.code = 64;
        kong.tile = 0x41;
        ASSERT_TRUE(client_->Send(path_, kong));
        // Asks for the last-tile choice while a discard is awaited, so it is out of turn.
        ASSERT_TRUE(client_->Send(path_, plovex::MSG_CSMJ_OPERATE_HAIDI_REQUEST()));
        client_->Settle();
        // There is no reply to wait for, so a refusal shows in the hand, the discards and the wait
        // all being unchanged.
        EXPECT_EQ(game_->hand(chair_), hand);
        EXPECT_EQ(game_->discards(chair_), discards);
        EXPECT_EQ(game_->waiting(), ChangshaGame::Wait::kDiscard);
      }
      const bool canWin = std::any_of(game_->offers().begin(), game_->offers().end(),
                                      [](const plovex::CSMJ_OPERATE& op) { return op.code == 128; });
      if (canWin) {
        plovex::MSG_CSMJ_OPERATE_REQUEST win;
        win.code = 128;
        // Safe to dereference because canWin has just found such an offer; the request repeats the
        // tile the server offered.
        win.tile = std::find_if(game_->offers().begin(), game_->offers().end(), [](const auto& op) {
                     return op.code == 128;
                   })->tile;
        ASSERT_TRUE(client_->Send(path_, win));
      } else {
        plovex::MSG_CSMJ_PUSHCARD_REQUEST discard;
        // The game's own choice is used, so the tile is sure to be one the player holds.
        discard.tile = game_->ChooseDiscard(chair_);
        ASSERT_TRUE(client_->Send(path_, discard));
        client_->Settle();
        EXPECT_EQ(InHand(*game_, chair_), 13);
      }
    } else if (wait == ChangshaGame::Wait::kClaim) {
      // Passing a claim is answered with a pass notice.
      ASSERT_TRUE(client_->Send(path_, plovex::MSG_CSMJ_OPERATE_REQUEST()));
      const auto pass = client_->Expect<plovex::MSG_CSMJ_OPERATE_NOTIFY>();
      ASSERT_TRUE(pass);
    } else if (wait == ChangshaGame::Wait::kOpening) {
      plovex::MSG_CSMJ_OPERATE_QISHOU_REQUEST win;
      win.code = 128;
      ASSERT_TRUE(client_->Send(path_, win));
      ASSERT_TRUE(client_->Expect<plovex::MSG_CSMJ_OPERATE_QISHOU_FANPAI>());
    } else if (wait == ChangshaGame::Wait::kLastTile) {
      plovex::MSG_CSMJ_OPERATE_HAIDI_REQUEST take;
      take.code = plovex::kCsmjOpHaidi;
      ASSERT_TRUE(client_->Send(path_, take));
      ASSERT_TRUE(client_->Expect<plovex::MSG_CSMJ_PICKHAIDICARD>());
    }
    client_->Settle();
  }
  const auto end = client_->Expect<plovex::MSG_CSMJ_GAMEEND>();
  ASSERT_TRUE(end);
  EXPECT_EQ(std::accumulate(end->goldChangeByChair.begin(), end->goldChangeByChair.end(), 0,
                            [](int sum, const auto& gold) { return sum + gold; }),
            0);
  // The table's own notice is a separate message from the game's result, and the client must get
  // both.
  EXPECT_TRUE(client_->Expect<plovex::MSG_TABLE_GAME_END_NOTIFY>());
}

TEST_F(ChangshaTableTest, ThePlayerWhoLetsTheClockRunOutIsPlayedForUntilTheyCancel) {
  SitAndReady("changsha-sleepy");
  for (int step = 0; step < 2000; ++step) {
    client_->Settle(2);
    // Opening and last-tile waits are passed over here; the test needs a discard or a claim for
    // its timeout.
    if (game_->waitingChair() == chair_ &&
        (game_->waiting() == ChangshaGame::Wait::kDiscard || game_->waiting() == ChangshaGame::Wait::kClaim)) {
      break;
    }
    clock_.Step(ChangshaGame::kRobotMs / 2);
  }
  // Fails here if the loop ran out of steps without such a wait.
  ASSERT_EQ(game_->waitingChair(), chair_);
  // One millisecond short of the limit nothing may change; the single step after it must be the
  // one that turns auto-play on.
  clock_.Step(ChangshaGame::kTurnMs - 1);
  client_->Settle();
  EXPECT_FALSE(game_->autoPlay(chair_));
  clock_.Step(1);
  const auto on = client_->Expect<plovex::MSG_CSMJ_AUTO>();
  ASSERT_TRUE(on);
  EXPECT_EQ(on->chair, chair_);
  EXPECT_TRUE(on->on);

  // A request left at its defaults asks for auto-play to be turned off.
  ASSERT_TRUE(client_->Send(path_, plovex::MSG_CSMJ_AUTO_REQUEST()));
  const auto off = client_->Expect<plovex::MSG_CSMJ_AUTO>();
  ASSERT_TRUE(off);
  EXPECT_FALSE(off->on);
  EXPECT_FALSE(game_->autoPlay(chair_));
}

TEST(ChangshaTable, AutoPlayEndsWithTheHandItBeganInAndTheClientsAreTold) {
  // The player at chair 0 never acts: the first lapsed turn puts them on auto-play for the rest of the hand.
  for (const unsigned seed : {3u, 5u, 8u}) {
    ScriptedTable host(seed, true);
    ASSERT_TRUE(host.PlayHand()) << "seed " << seed;
    std::vector<bool> told;
    std::size_t end = 0;
    for (std::size_t i = 0; i < host.sent.size(); ++i) {
      if (host.sent[i].opcode == plovex::MSG_CSMJ_AUTO::kOpcode) {
        const auto notice = As<plovex::MSG_CSMJ_AUTO>(host.sent[i]);
        EXPECT_EQ(notice.chair, 0) << "robots are never put on auto-play";
        told.push_back(notice.on);
      }
      if (host.sent[i].opcode == plovex::MSG_CSMJ_GAMEEND::kOpcode) {
        end = i;
      }
    }
    // Exactly one notice on and one off: later turns under auto-play must not announce it again.
    ASSERT_EQ(told, (std::vector<bool>{true, false})) << "seed " << seed;
    EXPECT_EQ(host.sent[end - 1].opcode, plovex::MSG_CSMJ_AUTO::kOpcode) << "the cover goes before the result";
    EXPECT_FALSE(host.game().autoPlay(0));
  }
}

TEST(ChangshaTable, AReturningPlayerIsToldTheHandAsItStands) {
  ScriptedTable host(5, true);
  ChangshaGame& game = host.game();
  // Stop in the middle of the hand: at the VIP player's first discard turn after a few discards.
  bool checked = false;
  host.onSent = [&](const Sent& sent) {
    // The opcode is tested before the body is decoded, as decoding another message as a draw would
    // fail the test. The chair is tested twice: the copy must be sent to chair 0 and the draw must
    // be chair 0's own.
    if (checked || sent.opcode != plovex::MSG_CSMJ_PICKCARD::kOpcode || sent.chair != 0 ||
        As<plovex::MSG_CSMJ_PICKCARD>(sent).chair != 0 || game.discards(1).size() < 2) {
      return;
    }
    // Set before the checks, so they run for a single draw even if one of them leaves the callback
    // early.
    checked = true;
    // A second host catches the reply. Sending through the first would call this callback again
    // and grow the vector that sent points into.
    ScriptedTable probe(1, false);
    game.OnSeated(probe, host.table(), 0);
    ASSERT_EQ(probe.sent.size(), 1u);
    EXPECT_EQ(probe.sent[0].chair, 0);
    const auto state = As<plovex::MSG_CSMJ_RECONNECT>(probe.sent[0]);
    EXPECT_EQ(state.bankerChair, game.banker());
    EXPECT_EQ(state.wallCount, static_cast<int>(game.wall().size()));
    EXPECT_EQ(state.turnChair, 0);
    EXPECT_TRUE(state.mustDiscard);
    ASSERT_EQ(state.cardsByChair.size(), 4u);
    ASSERT_EQ(state.autoPlayByChair.size(), 4u);
    for (int chair = 0; chair < 4; ++chair) {
      const auto& cards = state.cardsByChair[chair];
      EXPECT_EQ(cards.hand.bytes().size(), game.hand(chair).size());
      EXPECT_EQ(cards.discards.bytes(), std::string(game.discards(chair).begin(), game.discards(chair).end()));
      EXPECT_EQ(cards.melds.size(), game.melds(chair).size());
      if (chair != 0) {
        // A zero byte stands for a hidden tile, so the length still tells how many tiles the
        // others hold: 13 tiles arrive as 13 zeros.
        EXPECT_EQ(cards.hand.bytes(), std::string(game.hand(chair).size(), '\0')) << "other hands face down";
      }
    }
    EXPECT_EQ(state.cardsByChair[0].hand.bytes(), std::string(game.hand(0).begin(), game.hand(0).end()));
    ASSERT_EQ(state.offers.size(), game.offers().size());
    EXPECT_EQ(state.offers[0].code, 0x8000);
  };
  ASSERT_TRUE(host.PlayHand());
  // Without this the test would pass even if the hand ended before the callback found its moment.
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace standin_test
