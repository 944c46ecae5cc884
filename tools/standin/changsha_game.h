// Changsha mahjong at a stand-in table: a seeded wall of 108 tiles, opening-hand wins, draws, discards and claims by
// priority, own and replacement kongs, the last-tile choice, the bird, several winners on one discard, the server's
// clock with auto-play, robots that play legally and the state a returning player is sent.
#pragma once

#include <array>
#include <vector>

#include "games/changsha/messages.h"
#include "standin/mahjong_hand.h"
#include "standin/table_game.h"

namespace standin {

class ChangshaGame final : public TableGame {
 public:
  static constexpr int kChairs = 4;
  static constexpr int kHandTiles = 13;
  // The clock the clients show for a turn, an opening-hand offer and the last-tile offer; how long a robot thinks;
  // the pause after the deal and after an opening-hand reveal; the bird's flight.
  static constexpr long long kTurnMs = 10000;
  static constexpr long long kOpeningMs = 4000;
  static constexpr long long kLastTileMs = 5000;
  static constexpr long long kRobotMs = 1000;
  static constexpr long long kDealMs = 2500;
  static constexpr long long kRevealMs = 2500;
  static constexpr long long kBirdMs = 2000;

  // What the server waits for.
  enum class Wait { kNothing, kDeal, kOpening, kDiscard, kClaim, kLastTile, kEnding };

  // The hand types the result names (the clients' names for them are their own).
  enum FanType : int {
    kFanBanker = 0,
    kFanSelfDrawn = 1,
    kFanSevenPairs = 3,
    kFanKongDraw = 8,
    kFanAllPungs = 16,
    kFanAll258 = 17,
    kFanOneSuit = 18,
    kFanLastTile = 19,
    kFanPlain = 28,
  };

  void OnSeated(TableHost& host, Table& table, int chair) override;
  void OnBegin(TableHost& host, Table& table) override;
  bool OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) override;
  void OnLeave(TableHost& host, Table& table, int chair) override;

  // What tests read.
  Wait waiting() const { return wait_; }
  int waitingChair() const { return waitChair_; }
  const std::vector<plovex::CSMJ_OPERATE>& offers() const { return offers_; }
  const mahjong::Tiles& hand(int chair) const { return hands_[chair]; }
  const mahjong::Tiles& discards(int chair) const { return discards_[chair]; }
  const std::vector<plovex::CSMJ_OPERATE>& melds(int chair) const { return melds_[chair]; }
  const mahjong::Tiles& wall() const { return wall_; }
  int banker() const { return banker_; }
  bool autoPlay(int chair) const { return auto_[chair]; }
  int deals() const { return deals_; }

  // The hand types of a winning hand of concealed tiles beside the shown melds, empty when it does not win: a plain
  // win needs four sets and a pair of 2, 5 or 8; seven pairs, all pungs, one suit and all 2-5-8 need no such pair.
  static std::vector<int> WinTypes(const mahjong::Tiles& concealed, const std::vector<plovex::CSMJ_OPERATE>& melds);
  // The opening-hand wins of a dealt hand: a kind four times, two pungs, a suit missing, no 2, 5 or 8.
  static std::vector<int> OpeningWinTypes(const mahjong::Tiles& hand);
  // The ready-hand records of a hand holding one tile more than its sets need: a record for each tile whose discard
  // leaves a hand that some tile completes, with one fan and one count of unseen tiles per winning tile.
  std::vector<plovex::CSMJ_TING_PARAM> ReadyHands(int chair) const;
  // The tile a robot (or a player the server plays for) lets go: the one with the fewest neighbours, keeping a ready
  // hand where a discard can.
  std::uint8_t ChooseDiscard(int chair) const;

 private:
  bool IsRobot(const Table& table, int chair) const;
  bool IsVip(const Table& table, int chair) const;
  void Deal(TableHost& host, Table& table);
  void OfferOpening(TableHost& host, Table& table);
  void Draw(TableHost& host, Table& table, int chair, bool afterKong);
  void OfferLastTile(TableHost& host, Table& table, int chair);
  void TakeLastTile(TableHost& host, Table& table, int chair);
  void Discard(TableHost& host, Table& table, int chair, std::uint8_t tile);
  void AskNextClaim(TableHost& host, Table& table);
  void Claim(TableHost& host, Table& table, int chair, int code, std::uint8_t tile);
  void OwnKong(TableHost& host, Table& table, int chair, int code, std::uint8_t tile);
  void Notify(TableHost& host, int fromChair, int chair, int code, int tile);
  void OfferDiscardTurn(TableHost& host, Table& table, int chair);
  void Win(TableHost& host, Table& table, std::vector<int> winners, int fromChair, std::uint8_t tile);
  void Finish(TableHost& host, Table& table);
  void SetAuto(TableHost& host, int chair, bool on);
  std::vector<plovex::CSMJ_OPERATE> DrawOffers(int chair, std::uint8_t drawn) const;
  std::vector<plovex::CSMJ_OPERATE> ClaimOffers(int chair, int fromChair, std::uint8_t tile) const;
  bool Offered(int code, int tile) const;
  int UnseenBy(int chair, std::uint8_t tile) const;
  // Arms the clock of the chair waited on: a robot or an auto-played chair acts soon, a player when it runs out.
  void ArmWait(TableHost& host, Table& table, long long playerMs);
  void ActFor(TableHost& host, Table& table, int chair, bool robot);
  void Answer(TableHost& host, Table& table, int chair, int code, int tile);

  Wait wait_ = Wait::kNothing;
  int waitChair_ = -1;
  std::vector<plovex::CSMJ_OPERATE> offers_;
  std::array<mahjong::Tiles, kChairs> hands_;
  std::array<mahjong::Tiles, kChairs> discards_;
  std::array<std::vector<plovex::CSMJ_OPERATE>, kChairs> melds_;
  mahjong::Tiles wall_;
  std::array<bool, kChairs> auto_{};
  int banker_ = 0;
  int deals_ = 0;
  // The opening-hand offers still to make, and what was won that way.
  std::vector<int> openingToAsk_;
  std::array<std::vector<int>, kChairs> openingWins_;
  // The discard being claimed: who let it go, the chairs still to ask in order with their offers, the winners.
  int discardChair_ = -1;
  std::uint8_t discardTile_ = 0;
  std::vector<std::pair<int, std::vector<plovex::CSMJ_OPERATE>>> claimsToAsk_;
  std::vector<int> claimWinners_;
  // The draw that gave the tile in hand came after a kong or was the last tile.
  bool drewAfterKong_ = false;
  bool drewLastTile_ = false;
  // How many chairs have refused the last tile.
  int lastTileAsked_ = 0;
  // The tile of the last draw, 0 after a claim.
  std::uint8_t lastDrawn_ = 0;
  // The result as it is settled: winners, winning tile, who let it go, the bird.
  std::vector<int> winners_;
  std::uint8_t winningTile_ = 0;
  int winFrom_ = -1;
  int birdChair_ = -1;
  // Raised at each wait, so that a clock armed for an earlier one does nothing.
  long long waitSerial_ = 0;
};

}  // namespace standin
