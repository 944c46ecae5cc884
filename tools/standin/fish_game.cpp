/*
 * Keeps a fish table running on timers. The first player seated starts repeating chains that spawn
 * fish, change the stage and let robots shoot. A shot becomes a bullet in Fire, which charges for
 * it, and Capture later uses the bullet up and draws whether the fish is caught. Both settle
 * through Pay, which changes gold at an ordinary table and the seat's score in a knockout match.
 * Match stages run on top of this, from BeginMatchStage to EndMatchStage and round again, while
 * fish and bullets carry on.
 */
#include "standin/fish_game.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "protocol/knockout_match.h"
#include "standin/knockout_match_service.h"
#include "standin/table.h"

namespace standin {

namespace {

// Track files are looked for from 1 up; this many missing ids in a row end the search.
constexpr int kTrackGap = 20;
constexpr int kMaxTrackId = 1000;
// The longest wait, in track steps, before a new fish starts along its track.
constexpr int kMaxDelaySteps = 20;
// The chance that a robot's shot is given a fish to hit at all; the odds in Capture still apply.
constexpr int kBulletFlightCatchPercent = 55;
// How many other fish a caught bomb takes with it.
constexpr int kBombCatches = 10;

// What a catch of each kind multiplies the cannon size by, kinds 1 to 25.
constexpr std::array<int, 25> kMultipliers = {2,  2,  3,  4,  5,  6,  7,  8,  9,   10,  12,  15, 18,
                                              20, 25, 30, 40, 50, 60, 70, 80, 100, 120, 150, 200};

// How often a kind swims by, out of the weights' sum: the small ones most.
int PickKind(std::mt19937& random) {
  // Out of 1000: 5 bombs, 795 fish of kinds 1 to 10, 170 of kinds 11 to 19 and 30 of kinds 20 to
  // 25.
  const int roll = static_cast<int>(random() % 1000);
  if (roll < 5) {
    return Fish::kBombKind;
  }
  if (roll < 800) {
    return 1 + static_cast<int>(random() % 10);
  }
  if (roll < 970) {
    return 11 + static_cast<int>(random() % 9);
  }
  return 20 + static_cast<int>(random() % 6);
}

// Small fish swim faster, in track steps a second.
int SpeedOf(int kind, std::mt19937& random) {
  // Kind 1 starts from 34 and kind 25 from 22, and up to 5 is added. The result is never zero,
  // which Spawn needs because it divides by it.
  const int base = kind == Fish::kBombKind ? 20 : 34 - kind / 2;
  return base + static_cast<int>(random() % 6);
}

// Counts the track points in a file, or gives -1 when it cannot be opened, so that a missing file
// differs from one without points.
int PointsInTrackFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return -1;
  }
  std::string line;
  int number = 0;
  int points = 0;
  while (std::getline(file, line)) {
    ++number;
    int x = 0;
    int y = 0;
    int angle = 0;
    int extra = 0;
    // The first three lines are never counted, and later lines that do not hold four numbers in
    // this form are skipped.
    if (number >= 4 && std::sscanf(line.c_str(), "(%d,%d,%d,%d)", &x, &y, &angle, &extra) == 4) {
      ++points;
    }
  }
  return points;
}

}  // namespace

const std::vector<FishGame::Track>& FishGame::PackTracks() {
  // A static local, so the files are read on the first call and the list is shared after that.
  static const std::vector<Track> tracks = [] {
    std::vector<Track> found;
    int missing = 0;
    for (int id = 1; id <= kMaxTrackId && missing < kTrackGap; ++id) {
      const int points =
          PointsInTrackFile(std::string(TEAHOUSE_STANDIN_PACK_DIR) + "/game/fish/track/" + std::to_string(id) + ".dat");
      if (points < 0) {
        ++missing;
        continue;
      }
      // Any file that opens ends the run of missing ids, even one too short to be used below.
      missing = 0;
      if (points >= 2) {
        found.push_back({id, points});
      }
    }
    return found;
  }();
  return tracks;
}

FishGame::FishGame(std::vector<Track> tracks) : tracks_(std::move(tracks)) {}

// Gives 0 for a kind outside the table, so callers that divide by it or pay from it need a case
// for that.
int FishGame::MultiplierOf(int kind) {
  if (kind >= 1 && kind <= static_cast<int>(kMultipliers.size())) {
    return kMultipliers[static_cast<std::size_t>(kind - 1)];
  }
  return 0;
}

int FishGame::bulletsOf(int chair) const {
  return static_cast<int>(std::count_if(bullets_.begin(), bullets_.end(),
                                        [chair](const auto& entry) { return entry.second.chair == chair; }));
}

// What a chair can spend on shots: its score in a match, its gold otherwise.
int FishGame::BudgetOf(TableHost& host, int chair) const {
  return match_ ? seats_[static_cast<std::size_t>(chair)].score : host.GoldOf(chair);
}

Fish::MSG_FISH_NOTIFY_WELCOME FishGame::WelcomeOf(const Table& table) const {
  Fish::MSG_FISH_NOTIFY_WELCOME welcome;
  welcome.stage = stage_;
  for (const int size : kCannonSizes) {
    welcome.sizes.push_back(size);
  }
  for (int chair = 0; chair < kChairs; ++chair) {
    if (table.At(chair) == nullptr) {
      continue;
    }
    const Seat& seat = seats_[static_cast<std::size_t>(chair)];
    Fish::MSG_FISH_NOTIFY_WELCOME_SeatItem& item = welcome.seats[chair];
    item.size = seat.size;
    // A locked fish may have expired or been caught since, so its id is sent only while the fish
    // exists.
    item.fishId = fish_.contains(seat.lockedFish) ? seat.lockedFish : 0;
  }
  return welcome;
}

void FishGame::OnSeated(TableHost& host, Table& table, int chair) {
  if (chair < 0 || chair >= kChairs) {
    return;
  }
  // All chairs are compared, not just the new one, so that a seat whose occupant changed does not
  // pass its score, cannon or lock to the next.
  for (int other = 0; other < kChairs; ++other) {
    Seat& seat = seats_[static_cast<std::size_t>(other)];
    const SeatedPlayer* player = table.At(other);
    const unsigned id = player == nullptr ? 0 : player->userId;
    if (seat.userId != id) {
      seat = Seat{};
      seat.userId = id;
      spent_[static_cast<std::size_t>(other)] = 0;
      gained_[static_cast<std::size_t>(other)] = 0;
    }
  }
  if (!started_) {
    // Ids unique beyond this table too, so that a client that changed tables never meets an id twice.
    nextFishId_ = static_cast<int>(table.serial() % 2000) * 1000000 + 1;
    // Both counters start at the same number, 3000001 for serial 3, and the two kinds of id are
    // kept in separate maps. The remainder holds the start to 1999000001 at most, which fits a
    // 32-bit int.
    nextBulletId_ = nextFishId_;
    Start(host, table);
  }
  host.SendToChair(chair, WelcomeOf(table));
  if (const SeatedPlayer* player = table.At(chair); player != nullptr && !player->robot) {
    host.Log("the fish swim for user " + std::to_string(player->userId));
  }
  // The first arrival at an idle match table begins the game. Someone who joins a running one is
  // only sent the scores.
  if (match_ && !table.playing()) {
    host.BeginGame();
  } else if (match_) {
    host.Later(0, [this, chair](TableHost& later, Table& at) { SendScores(later, at, chair); });
  }
}

// Starts the timer chains. started_ keeps it to one run per table, since a second would double the
// spawning, the stage changes and the robots' shots. The kind of table is also fixed here.
void FishGame::Start(TableHost& host, Table& table) {
  started_ = true;
  match_ = host.InKnockoutMatch();
  stage_ = 1;
  // A lambda cannot name itself, so it is passed to itself as an argument. Each timer holds its
  // own copy of self, so the chain outlives this function's locals.
  const auto spawn = [this](auto& self, TableHost& later, Table& at) -> void {
    Spawn(later, at);
    later.Later(kSpawnMs, [self](TableHost& again, Table& table) { self(self, again, table); });
  };
  host.Later(0, [spawn](TableHost& later, Table& at) { spawn(spawn, later, at); });
  const auto stage = [this](auto& self, TableHost& later, Table& at) -> void {
    later.Later(kStageMs, [this, self](TableHost& again, Table& table) {
      ChangeStage(again, table);
      self(self, again, table);
    });
  };
  // Unlike the spawning, this chain waits a full period before it first acts, so stage 1 gets its
  // whole length.
  stage(stage, host, table);
  // Each chair gets a chain whether or not a robot sits there. RobotTurn does nothing for other
  // chairs, so a robot seated later needs no start of its own.
  for (int chair = 0; chair < kChairs; ++chair) {
    const auto robot = [this, chair](auto& self, TableHost& later, Table& at) -> void {
      const long long wait = kRobotShotMs + static_cast<long long>(later.random()() % 400);
      later.Later(wait, [this, chair, self](TableHost& again, Table& table) {
        RobotTurn(again, table, chair);
        self(self, again, table);
      });
    };
    robot(robot, host, table);
  }
}

void FishGame::Expire(long long now) {
  std::erase_if(fish_, [now](const auto& entry) { return entry.second.expiresAtMs <= now; });
}

void FishGame::Spawn(TableHost& host, Table& table) {
  const long long now = host.nowMs();
  // Fish that have swum off must go first, or they would count against the limit.
  Expire(now);
  // Without tracks no fish can appear, and the draw below would take a remainder by zero. The
  // limit is tested once for a batch of one to three, so the table can go two over it.
  if (tracks_.empty() || static_cast<int>(fish_.size()) >= kMaxFish) {
    return;
  }
  // All draws share the host's generator, so adding or moving one changes what the same seed gives
  // from there on.
  std::mt19937& random = host.random();
  Fish::MSG_FISH_NOTIFY_ADD_FISH batch;
  const int count = 1 + static_cast<int>(random() % 3);
  for (int i = 0; i < count; ++i) {
    const Track& track = tracks_[random() % tracks_.size()];
    Fish::MSG_FISH_NOTIFY_ADD_FISH_FishItem item;
    item.fishId = nextFishId_++;
    item.kind = PickKind(random);
    const int roll = static_cast<int>(random() % 20);
    // One fish in twenty is variant 3, one in twenty variant 2, the rest variant 1.
    item.variant = roll == 0 ? 3 : roll == 1 ? 2 : 1;
    item.value = item.kind == Fish::kBombKind ? 30 : MultiplierOf(item.kind);
    item.trackId = track.id;
    item.delay = static_cast<int>(random() % (kMaxDelaySteps + 1));
    item.speed = SpeedOf(item.kind, random);
    item.flags = static_cast<int>(random() % 4);
    // The whole track, and the two steps it fades at its end, after the delay.
    const long long steps = item.delay + track.points - 1 + 2;
    LiveFish& live = fish_[item.fishId];
    live.item = item;
    // Steps divided by steps a second, in milliseconds, plus half a second to spare. A delay of 10
    // on a track of 101 points makes 112 steps; at speed 28 that is 4000 ms, so the fish lives
    // 4500 ms.
    live.expiresAtMs = now + steps * 1000 / item.speed + 500;
    batch.fish.push_back(std::move(item));
  }
  host.SendToAll(batch);
}

void FishGame::ChangeStage(TableHost& host, Table& table) {
  const long long now = host.nowMs();
  // Counts from 1 to kStages and then back to 1.
  stage_ = stage_ % kStages + 1;
  // The fish of the old stage leave six times faster.
  for (auto& [id, live] : fish_) {
    if (live.expiresAtMs > now) {
      // Only the time left shrinks: a fish with 6000 ms to go now has 1000.
      live.expiresAtMs = now + (live.expiresAtMs - now) / 6;
    }
  }
  Fish::MSG_FISH_NOTIFY_STAGE_CHANGED notice;
  notice.stage = stage_;
  host.SendToAll(notice);
}

// False leaves the message to others. True means the opcode is the game's own, even when the
// request is dropped as malformed or not allowed.
bool FishGame::OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) {
  const char* bytes = static_cast<const char*>(body);
  if (chair < 0 || chair >= kChairs) {
    return false;
  }
  Seat& seat = seats_[static_cast<std::size_t>(chair)];
  switch (opcode) {
    case Fish::MSG_FISH_ADJUST_PAO_REQUEST::kOpcode: {
      Fish::MSG_FISH_ADJUST_PAO_REQUEST request;
      if (trivem::Decode(request, bytes, length) &&
          std::find(kCannonSizes.begin(), kCannonSizes.end(), request.size.value()) != kCannonSizes.end()) {
        seat.size = request.size;
        Fish::MSG_FISH_ADJUST_PAO_NOTIFY notice;
        notice.seat = chair;
        notice.size = seat.size;
        host.SendToAll(notice);
      }
      return true;
    }
    case Fish::MSG_FISH_FIRE_REQUEST::kOpcode: {
      Fish::MSG_FISH_FIRE_REQUEST request;
      if (trivem::Decode(request, bytes, length)) {
        Fire(host, table, chair, request.angle);
      }
      return true;
    }
    case Fish::MSG_FISH_CAPTURE_REQUEST::kOpcode: {
      Fish::MSG_FISH_CAPTURE_REQUEST request;
      if (trivem::Decode(request, bytes, length)) {
        const auto bullet = bullets_.find(request.bulletId);
        // A chair can only use its own bullets. Capture relies on this test, because it looks the
        // bullet up without checking that it exists.
        if (bullet != bullets_.end() && bullet->second.chair == chair) {
          Capture(host, table, chair, request.bulletId, request.fishId);
        }
      }
      return true;
    }
    case Fish::MSG_FISH_LOCK_REPORT::kOpcode: {
      Fish::MSG_FISH_LOCK_REPORT report;
      if (trivem::Decode(report, bytes, length)) {
        Expire(host.nowMs());
        // A fish already gone becomes 0, and the notice still goes out, so the clients drop the
        // lock.
        seat.lockedFish = fish_.contains(report.fishId) ? report.fishId.value() : 0;
        Fish::MSG_FISH_LOCK_NOTIFY notice;
        notice.seat = chair;
        notice.fishId = seat.lockedFish;
        host.SendToAll(notice);
      }
      return true;
    }
    case Fish::MSG_FISH_KIND_LIST_REQUEST::kOpcode: {
      Fish::MSG_FISH_KIND_LIST_REPLY reply;
      for (int kind = 1; kind <= static_cast<int>(kMultipliers.size()); ++kind) {
        Fish::MSG_FISH_KIND_LIST_REPLY_FishItem& item = reply.kinds.emplace_back();
        item.kind = kind;
        item.value = MultiplierOf(kind);
      }
      reply.kinds.emplace_back().kind = Fish::kBombKind;
      host.SendToChair(chair, reply);
      return true;
    }
    default:
      return false;
  }
}

// Shoots at the seat's present cannon size if the chair is taken, can pay for the shot and has
// fewer than kMaxBullets in flight. The price is taken now, hit or miss.
bool FishGame::Fire(TableHost& host, Table& table, int chair, int angle) {
  const Seat& seat = seats_[static_cast<std::size_t>(chair)];
  if (table.At(chair) == nullptr || BudgetOf(host, chair) < seat.size || bulletsOf(chair) >= kMaxBullets) {
    return false;
  }
  const int id = nextBulletId_++;
  // The bullet keeps the size it was paid at, so changing the cannon while it flies does not alter
  // the winnings.
  bullets_[id] = Bullet{chair, seat.size};
  Fish::MSG_FISH_FIRE_NOTIFY notice;
  notice.seat = chair;
  notice.angle = std::clamp(angle, -90, 90);
  notice.size = seat.size;
  notice.bulletId = id;
  host.SendToAll(notice);
  spent_[static_cast<std::size_t>(chair)] += seat.size;
  Pay(host, table, chair, -seat.size);
  return true;
}

void FishGame::Capture(TableHost& host, Table& table, int chair, int bulletId, int fishId) {
  // Copied before the erase, since the size is needed for the payout. The bullet is used up even
  // on a miss, so it cannot be claimed twice.
  const Bullet bullet = bullets_[bulletId];
  bullets_.erase(bulletId);
  Expire(host.nowMs());
  std::mt19937& random = host.random();
  Fish::MSG_FISH_CAPTURE_NOTIFY notice;
  notice.seat = chair;
  notice.bulletId = bulletId;
  const auto hit = fish_.find(fishId);
  if (hit != fish_.end()) {
    const int kind = hit->second.item.kind;
    const int odds = kind == Fish::kBombKind ? 10 : MultiplierOf(kind);
    // The chance is 8 in ten times the odds. A fish worth 2 is caught 8 times in 20 and one worth
    // 200 8 times in 2000, so ordinary fish return 80 percent of the stake on average. A bomb is
    // caught 8 times in 100.
    if (odds > 0 && static_cast<int>(random() % static_cast<unsigned>(odds * 10)) < 8) {
      // The ids are collected first and the fish removed afterwards, since erasing inside the loop
      // over fish_ would invalidate its iterator.
      std::vector<int> caught = {fishId};
      if (kind == Fish::kBombKind) {
        for (const auto& [id, live] : fish_) {
          if (id != fishId && static_cast<int>(caught.size()) <= kBombCatches) {
            caught.push_back(id);
          }
        }
      }
      int multiplier = 0;
      for (const int id : caught) {
        const LiveFish& live = fish_[id];
        // A kind without a multiplier still pays one cannon size. Fish worth 3 and 4 caught by a
        // bullet of size 10 add 30 and 40 to the total.
        const int times = std::max(1, MultiplierOf(live.item.kind));
        Fish::MSG_FISH_CAPTURE_NOTIFY_FishItem& item = notice.fish.emplace_back();
        item.fishId = id;
        item.kind = live.item.kind;
        item.gold = times * bullet.size;
        multiplier += times;
        fish_.erase(id);
      }
      notice.multiplier = multiplier;
      notice.gold = multiplier * bullet.size;
    }
  }
  // Fish may have been caught or have expired above, so locks on them are cleared for all seats,
  // not just the shooter's.
  for (Seat& seat : seats_) {
    if (seat.lockedFish != 0 && !fish_.contains(seat.lockedFish)) {
      seat.lockedFish = 0;
    }
  }
  // Sent on a miss too, with no fish in it, so that clients learn the bullet is spent.
  host.SendToAll(notice);
  if (notice.gold > 0) {
    gained_[static_cast<std::size_t>(chair)] += notice.gold;
    Pay(host, table, chair, notice.gold);
  }
}

void FishGame::Pay(TableHost& host, Table& table, int chair, int delta) {
  if (!match_) {
    host.ChangeGold(chair, delta);
    return;
  }
  Seat& seat = seats_[static_cast<std::size_t>(chair)];
  // A match score never drops below zero.
  seat.score = std::max(0, seat.score + delta);
  SendScores(host, table, chair);
}

// One more than the number of seated players with a higher score, so equal scores share a rank:
// 500, 500 and 300 rank 1, 1 and 3.
int FishGame::RankOf(const Table& table, int chair) const {
  int rank = 1;
  for (int other = 0; other < kChairs; ++other) {
    if (other != chair && table.At(other) != nullptr &&
        seats_[static_cast<std::size_t>(other)].score > seats_[static_cast<std::size_t>(chair)].score) {
      ++rank;
    }
  }
  return rank;
}

// Tells each human at the table about one chair's score. An empty chair is skipped, so callers can
// loop over all of them.
void FishGame::SendScores(TableHost& host, Table& table, int chair) {
  const SeatedPlayer* player = table.At(chair);
  if (player == nullptr) {
    return;
  }
  const Seat& seat = seats_[static_cast<std::size_t>(chair)];
  auto notice = KnockoutMatchService::ScoreNotice(player->userId, seat.score, RankOf(table, chair), 1);
  notice.secondScore = seat.score;
  // Whole seconds, rounded down, and 0 once the stage is over.
  notice.secondsLeft = static_cast<int>(std::max(0LL, stageEndsAtMs_ - host.nowMs()) / 1000);
  for (int to = 0; to < kChairs; ++to) {
    const SeatedPlayer* human = table.At(to);
    if (human != nullptr && !human->robot) {
      host.SendToChair(to, notice);
    }
  }
}

void FishGame::OnBegin(TableHost& host, Table& table) {
  if (match_) {
    BeginMatchStage(host, table);
  }
}

void FishGame::BeginMatchStage(TableHost& host, Table& table) {
  stageEndsAtMs_ = host.nowMs() + matchStageMs_;
  // The number identifies this stage. Its end timer compares it, so a timer left from an earlier
  // stage cannot end a later one.
  const long long serial = ++matchSerial_;
  for (int chair = 0; chair < kChairs; ++chair) {
    Seat& seat = seats_[static_cast<std::size_t>(chair)];
    const SeatedPlayer* player = table.At(chair);
    if (player != nullptr && player->robot) {
      // Robots start each stage from the base score, while a human's score is left as it is.
      seat.score = kMatchScoreBase;
    }
    seat.stageStartScore = seat.score;
  }
  // After the match's own stage notice, so that the clock it lacks comes last.
  host.Later(0, [this](TableHost& later, Table& at) {
    for (int chair = 0; chair < kChairs; ++chair) {
      SendScores(later, at, chair);
    }
  });
  host.Later(matchStageMs_, [this, serial](TableHost& later, Table& at) {
    if (serial == matchSerial_) {
      EndMatchStage(later, at);
    }
  });
}

void FishGame::EndMatchStage(TableHost& host, Table& table) {
  std::map<int, int> changes;
  for (int chair = 0; chair < kChairs; ++chair) {
    if (table.At(chair) != nullptr) {
      const Seat& seat = seats_[static_cast<std::size_t>(chair)];
      // The result is what was won or lost during this stage alone: from 1000 to 1300 counts as
      // 300.
      changes[chair] = seat.score - seat.stageStartScore;
    }
  }
  host.EndGame(changes);
  host.Later(1500, [](TableHost& later, Table& at) {
    // Checked after the pause because the humans may have left, or a newly seated player may
    // already have begun the next game.
    if (at.HumanCount() > 0 && !at.playing()) {
      later.BeginGame();
    }
  });
}

void FishGame::RobotTurn(TableHost& host, Table& table, int chair) {
  const SeatedPlayer* player = table.At(chair);
  if (player == nullptr || !player->robot) {
    return;
  }
  Seat& seat = seats_[static_cast<std::size_t>(chair)];
  std::mt19937& random = host.random();
  // About one turn in 25 the robot considers another cannon, and takes it only if it can pay for
  // 20 shots.
  if (random() % 25 == 0) {
    const int size = kCannonSizes[random() % kCannonSizes.size()];
    if (size != seat.size && BudgetOf(host, chair) >= size * 20) {
      seat.size = size;
      Fish::MSG_FISH_ADJUST_PAO_NOTIFY notice;
      notice.seat = chair;
      notice.size = size;
      host.SendToAll(notice);
    }
  }
  // A robot that cannot afford its cannon falls back to the first size in the list instead of
  // falling silent.
  if (BudgetOf(host, chair) < seat.size && seat.size != kCannonSizes.front()) {
    seat.size = kCannonSizes.front();
    Fish::MSG_FISH_ADJUST_PAO_NOTIFY notice;
    notice.seat = chair;
    notice.size = seat.size;
    host.SendToAll(notice);
  }
  const int angle = static_cast<int>(random() % 121) - 60;
  // Fire hands out this id but returns only success, so it has to be read beforehand.
  const int bulletId = nextBulletId_;
  if (!Fire(host, table, chair, angle)) {
    return;
  }
  Expire(host.nowMs());
  // Fish ids start at 1 or above, so 0 matches none and Capture treats it as a miss.
  int target = 0;
  if (!fish_.empty() && static_cast<int>(random() % 100) < kBulletFlightCatchPercent) {
    auto pick = fish_.begin();
    std::advance(pick, static_cast<long>(random() % fish_.size()));
    target = pick->first;
  }
  host.Later(kRobotFlightMs, [this, chair, bulletId, target](TableHost& later, Table& at) {
    // The bullet is gone if the robot left during the flight. A target that has gone by then
    // simply counts as a miss.
    if (bullets_.contains(bulletId)) {
      Capture(later, at, chair, bulletId, target);
    }
  });
}

void FishGame::OnLeave(TableHost& host, Table& table, int chair) {
  if (chair < 0 || chair >= kChairs) {
    return;
  }
  // Removing the bullets stops captures still on their way from paying whoever sits here next. The
  // timer chains keep running.
  std::erase_if(bullets_, [chair](const auto& entry) { return entry.second.chair == chair; });
  seats_[static_cast<std::size_t>(chair)] = Seat{};
  spent_[static_cast<std::size_t>(chair)] = 0;
  gained_[static_cast<std::size_t>(chair)] = 0;
}

}  // namespace standin
