// Two-player national mahjong at a stand-in table: a seeded wall of 72 tiles (characters, honours and flowers),
// flowers replaced after the deal and as they are drawn, draws, discards and claims, kongs, the ready-hand
// declaration, the pass-win choice with its doubling, the hand's mission, the server's clock with automatic play,
// robots that play legally and the state a returning player is sent.
#pragma once

#include <array>
#include <vector>

#include "games/national_2p/messages.h"
#include "standin/mahjong_hand.h"
#include "standin/table_game.h"

namespace standin {

class National2pGame final : public TableGame {
 public:
  static constexpr int kChairs = 2;
  static constexpr int kHandTiles = 13;
  // The clock the clients show for a turn; how long a robot thinks; the pause after the deal.
  static constexpr long long kTurnMs = 10000;
  static constexpr long long kRobotMs = 1000;
  static constexpr long long kDealMs = 2600;
  // A flower drawn in play flies for two seconds before the draw goes on.
  static constexpr long long kFlowerMs = 2000;
  static constexpr int kMissionMultiple = 2;

  enum class Wait { kNothing, kDeal, kDiscard, kClaim };

  void OnSeated(TableHost& host, Table& table, int chair) override;
  void OnBegin(TableHost& host, Table& table) override;
  bool OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) override;
  void OnLeave(TableHost& host, Table& table, int chair) override;

  // What tests read.
  Wait waiting() const { return wait_; }
  int waitingChair() const { return waitChair_; }
  const std::vector<plovex::GB2PMJ_OPERATE>& offers() const { return offers_; }
  const mahjong::Tiles& hand(int chair) const { return hands_[chair]; }
  const mahjong::Tiles& discards(int chair) const { return discards_[chair]; }
  const std::vector<plovex::GB2PMJ_OPERATE>& melds(int chair) const { return melds_[chair]; }
  int flowers(int chair) const { return flowers_[chair]; }
  bool ready(int chair) const { return ready_[chair]; }
  int doublings(int chair) const { return doublings_[chair]; }
  const mahjong::Tiles& wall() const { return wall_; }
  int banker() const { return banker_; }
  int missionType() const { return missionType_; }
  int missionTile() const { return missionTile_; }
  int missionDoneBy() const { return missionDoneBy_; }
  bool autoPlay(int chair) const { return auto_[chair]; }

  // The whole set: characters 1 to 9 and the seven honours four times each, and the eight flowers once.
  static mahjong::Tiles FullWall();
  static bool IsFlower(std::uint8_t tile);
  // Whether the concealed tiles (3n + 2 of them) make a winning hand: sets and a pair, or seven pairs. Honours make
  // no chows.
  static bool Wins(const mahjong::Tiles& concealed);
  // The fan patterns of a win, by name and fan.
  struct Pattern {
    const char* name;
    int fan;
  };
  std::vector<Pattern> Patterns(int chair, bool selfDrawn) const;
  // The ready-hand options of a hand holding one tile more than its sets need.
  std::vector<plovex::GB2PMJ_TING_PARAM> ReadyHands(int chair) const;
  // The tile a robot lets go: one that keeps a ready hand when it can, else the one with the fewest neighbours.
  std::uint8_t ChooseDiscard(int chair) const;

 private:
  bool IsRobot(const Table& table, int chair) const;
  void Deal(TableHost& host, Table& table);
  void ReplaceDealtFlowers(TableHost& host);
  void Draw(TableHost& host, Table& table, int chair, bool fromBack);
  void SendDraw(TableHost& host, Table& table, int chair, std::uint8_t tile, const std::vector<std::uint8_t>& flowers);
  void Discard(TableHost& host, Table& table, int chair, std::uint8_t tile, bool declare);
  void Claim(TableHost& host, Table& table, int chair, int code, std::uint8_t tile);
  void OwnKong(TableHost& host, Table& table, int chair, int code, std::uint8_t tile);
  void OfferDiscardTurn(TableHost& host, Table& table, int chair);
  void Notify(TableHost& host, int fromChair, int chair, int code, int tile);
  void NoteMission(TableHost& host, int chair, int code, std::uint8_t tile);
  // A player with a win offered chose something else: the win is passed and the score doubled.
  void PassWin(TableHost& host, int chair);
  void Win(TableHost& host, Table& table, int chair, int fromChair, std::uint8_t tile);
  void Finish(TableHost& host, Table& table);
  void SetAuto(TableHost& host, int chair, bool on);
  std::vector<plovex::GB2PMJ_OPERATE> DrawOffers(int chair) const;
  std::vector<plovex::GB2PMJ_OPERATE> ClaimOffers(int chair, std::uint8_t tile) const;
  bool Offered(int code, int tile) const;
  int WinFan(int chair, bool selfDrawn) const;
  int UnseenBy(int chair, std::uint8_t tile) const;
  void ArmWait(TableHost& host, Table& table);
  void ActFor(TableHost& host, Table& table, int chair, bool robot);
  void Answer(TableHost& host, Table& table, int chair, int code, int tile);

  Wait wait_ = Wait::kNothing;
  int waitChair_ = -1;
  std::vector<plovex::GB2PMJ_OPERATE> offers_;
  // The fan of the win in the offers (0 without one) and whether it may be doubled.
  int passWinFan_ = 0;
  std::array<mahjong::Tiles, kChairs> hands_;
  std::array<mahjong::Tiles, kChairs> discards_;
  std::array<std::vector<plovex::GB2PMJ_OPERATE>, kChairs> melds_;
  std::array<int, kChairs> flowers_{};
  std::array<bool, kChairs> ready_{};
  std::array<int, kChairs> doublings_{};
  std::array<bool, kChairs> auto_{};
  mahjong::Tiles wall_;
  int banker_ = 0;
  int deals_ = 0;
  int missionType_ = 0;
  int missionTile_ = 0;
  int missionDoneBy_ = -1;
  int discardChair_ = -1;
  std::uint8_t discardTile_ = 0;
  // Raised at each wait, so that a clock armed for an earlier one does nothing.
  long long waitSerial_ = 0;
};

}  // namespace standin
