// The fishing game at a stand-in table: fish batches on the pack's tracks with unique ids, expired by track length
// and speed; shots checked against gold, cannon size and the twenty-bullet limit and paid for; captures decided from
// the seed (a miss is told too); cannon sizes, locks, stage changes, the kind list; robots that aim and fire
// legally; gold told through the role-data notice, and in a knockout match the stage clock and the scores.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "games/fish/messages.h"
#include "standin/table_game.h"

namespace standin {

class FishGame final : public TableGame {
 public:
  static constexpr int kChairs = Fish::kSeatCount;
  static constexpr std::array<int, 6> kCannonSizes = {10, 20, 50, 100, 200, 500};
  static constexpr int kMaxBullets = 20;
  static constexpr int kMaxFish = 26;
  static constexpr int kStages = 4;
  static constexpr long long kSpawnMs = 1500;
  static constexpr long long kStageMs = 90000;
  static constexpr long long kRobotShotMs = 700;
  static constexpr long long kRobotFlightMs = 600;
  // A knockout stage (a test may shorten it), and the score every player of it starts from.
  static constexpr long long kMatchStageMs = 60000;
  static constexpr int kMatchScoreBase = 1000;

  // A track the fish may swim: its id and number of points.
  struct Track {
    int id = 0;
    int points = 0;
  };
  struct LiveFish {
    Fish::MSG_FISH_NOTIFY_ADD_FISH_FishItem item;
    long long expiresAtMs = 0;
  };
  struct Bullet {
    int chair = -1;
    int size = 0;
  };
  struct Seat {
    unsigned userId = 0;  // who the seat's state belongs to
    int size = kCannonSizes.front();
    int lockedFish = 0;
    int score = kMatchScoreBase;  // in a knockout match
    int stageStartScore = kMatchScoreBase;
  };

  // The tracks of the default pack, read once from its track files; a test may give its own.
  static const std::vector<Track>& PackTracks();
  explicit FishGame(std::vector<Track> tracks = PackTracks());

  void OnSeated(TableHost& host, Table& table, int chair) override;
  void OnBegin(TableHost& host, Table& table) override;
  bool OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) override;
  void OnLeave(TableHost& host, Table& table, int chair) override;
  bool KeepsChair(const Table&, int) const override { return true; }

  // What the kinds dialog shows for a kind: what a catch multiplies the cannon size by.
  static int MultiplierOf(int kind);

  // What tests read.
  const std::map<int, LiveFish>& fish() const { return fish_; }
  const std::map<int, Bullet>& bullets() const { return bullets_; }
  const Seat& seat(int chair) const { return seats_[static_cast<std::size_t>(chair)]; }
  int stage() const { return stage_; }
  int bulletsOf(int chair) const;
  // What a chair can spend: its gold, or its score in a match.
  int BudgetOf(TableHost& host, int chair) const;
  // What the chair's shots cost and its catches gained, all told.
  long long spent(int chair) const { return spent_[static_cast<std::size_t>(chair)]; }
  long long gained(int chair) const { return gained_[static_cast<std::size_t>(chair)]; }
  void SetMatchStageMs(long long ms) { matchStageMs_ = ms; }

 private:
  void Start(TableHost& host, Table& table);
  void Spawn(TableHost& host, Table& table);
  void Expire(long long now);
  void ChangeStage(TableHost& host, Table& table);
  void RobotTurn(TableHost& host, Table& table, int chair);
  bool Fire(TableHost& host, Table& table, int chair, int angle);
  void Capture(TableHost& host, Table& table, int chair, int bulletId, int fishId);
  void Pay(TableHost& host, Table& table, int chair, int delta);
  void SendScores(TableHost& host, Table& table, int chair);
  void BeginMatchStage(TableHost& host, Table& table);
  void EndMatchStage(TableHost& host, Table& table);
  int RankOf(const Table& table, int chair) const;
  Fish::MSG_FISH_NOTIFY_WELCOME WelcomeOf(const Table& table) const;

  std::vector<Track> tracks_;
  std::map<int, LiveFish> fish_;
  std::map<int, Bullet> bullets_;
  std::array<Seat, kChairs> seats_{};
  bool started_ = false;
  bool match_ = false;
  int stage_ = 1;
  int nextFishId_ = 1;
  int nextBulletId_ = 1;
  long long stageEndsAtMs_ = 0;
  long long matchStageMs_ = kMatchStageMs;
  std::array<long long, kChairs> spent_{};
  std::array<long long, kChairs> gained_{};
  // Raised with each match stage, so that a stage clock armed earlier does nothing.
  long long matchSerial_ = 0;
};

}  // namespace standin
