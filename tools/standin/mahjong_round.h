// The round that the stand-in's mahjong games share: a seeded wall (108 tiles unless the game says), flowers laid aside
// and replaced, draws, discards and claims by priority, own kongs, the server's clock with auto-play, robots that play
// legally and the state a returning player is sent. A game supplies its records and its number of chairs (the Wire),
// what wins and what it is worth, its result, and for the phases only it has, a few hooks.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "standin/mahjong_hand.h"
#include "standin/table.h"
#include "standin/table_game.h"
#include "wire/trivem.h"

namespace standin {

// What a game's round is allowed: the codes each kind of kong is offered with (the plain kong and, where the game has
// it, a replacement kong), chows, whether every chair that can win on one discard wins, and whether only a concealed
// hand may win on a discard; and what a robot takes, in order of preference, from a draw's offers and a claim's.
// Then how the game's server goes about it: the pause for the clients' deal, whether a kong's and a flower's
// replacement come from the front of the wall (the other end from the draws), whether only VIP players are sent their
// ready hands, and whether the other chairs are told the discard flag of a turn won by a claim.
struct MahjongRoundRules {
  std::vector<int> exposedKongs;
  std::vector<int> addedKongs;
  std::vector<int> concealedKongs;
  bool chows = true;
  bool severalWinners = true;
  bool discardWinNeedsConcealedHand = false;
  std::vector<int> robotDrawPicks;
  std::vector<int> robotClaimPicks;
  long long dealMs = 2500;
  bool replacementsFromFront = false;
  bool readyHandsToVipOnly = true;
  bool discardTurnToAll = true;
};

template <class Wire>
class MahjongRound : public TableGame {
 public:
  using Operate = typename Wire::Operate;
  using TingParam = typename Wire::TingParam;
  using Tiles = mahjong::Tiles;

  static constexpr int kChairs = Wire::kChairs;
  static constexpr int kHandTiles = 13;
  // The clock the clients show for a turn; how long a robot thinks.
  static constexpr long long kTurnMs = 10000;
  static constexpr long long kRobotMs = 1000;

  static constexpr int kDiscardFlag = 0x8000;
  static constexpr int kWin = 128;
  static constexpr int kPung = 8;
  static constexpr int kKongExposed = 16;
  static constexpr int kKongAdded = 32;
  static constexpr int kKongConcealed = 64;

  // What the server waits for. The opening-hand and last-tile offers belong to the games that make them.
  enum class Wait { kNothing, kDeal, kOpening, kDiscard, kClaim, kLastTile, kEnding };

  explicit MahjongRound(MahjongRoundRules rules) : rules_(std::move(rules)) {}

  void OnSeated(TableHost& host, Table& table, int chair) override;
  void OnBegin(TableHost& host, Table& table) override;
  bool OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) override;
  void OnLeave(TableHost& host, Table& table, int chair) override;

  // What tests read.
  Wait waiting() const { return wait_; }
  int waitingChair() const { return waitChair_; }
  const std::vector<Operate>& offers() const { return offers_; }
  const Tiles& hand(int chair) const { return hands_[chair]; }
  const Tiles& discards(int chair) const { return discards_[chair]; }
  const std::vector<Operate>& melds(int chair) const { return melds_[chair]; }
  const Tiles& wall() const { return wall_; }
  int banker() const { return banker_; }
  bool autoPlay(int chair) const { return auto_[chair]; }
  int deals() const { return deals_; }

  // The next deal takes these tiles as its wall, unshuffled: the hands from its end, chair 0 first, then the draws.
  // Tests lay out the hands they need this way.
  void StackWall(Tiles wall) { stacked_ = std::move(wall); }

  // The ready-hand records of a hand holding one tile more than its sets need: a record for each tile whose discard
  // leaves a hand that some tile completes, with one fan and one count of unseen tiles per winning tile.
  std::vector<TingParam> ReadyHands(int chair) const;
  // The tile a robot (or a player the server plays for) lets go: the one with the fewest neighbours, keeping a ready
  // hand where a discard can.
  std::uint8_t ChooseDiscard(int chair) const;

  static int Next(int chair) { return (chair + 1) % kChairs; }
  static std::string Bytes(const Tiles& tiles) { return std::string(tiles.begin(), tiles.end()); }
  static Operate Op(int code, int tile) {
    Operate op;
    op.code = code;
    op.tile = tile;
    return op;
  }
  static bool IsChow(int code) { return code == 1 || code == 2 || code == 4; }
  static bool Has(const std::vector<int>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  }

 protected:
  // The hand types of a hand of concealed tiles beside the shown melds.
  virtual std::vector<int> HandTypes(const Tiles& concealed, const std::vector<Operate>& melds) const = 0;
  // Whether that hand wins: by default, when it has a hand type; and whether it wins by a self-draw or on a discard
  // (by default, either way when it wins).
  virtual bool Wins(const Tiles& concealed, const std::vector<Operate>& melds) const {
    return !HandTypes(concealed, melds).empty();
  }
  virtual bool WinsBy(const Tiles& concealed, const std::vector<Operate>& melds, bool selfDrawn) const {
    return Wins(concealed, melds);
  }
  // The fan the ready-hand records give a win of these types.
  virtual int FanOf(const std::vector<int>& types) const = 0;
  // Sends the result record of the hand just settled (winners_, winningTile_, winFrom_ say how) and returns the gold
  // each chair wins or loses.
  virtual std::map<int, int> SendResult(TableHost& host, Table& table) = 0;
  // The tiles of a new wall, unshuffled, and every kind in it that plays.
  virtual Tiles NewWall() const { return mahjong::FullWall(); }
  virtual Tiles PlayingKinds() const { return mahjong::Kinds(); }
  // A tile that is laid aside as it is drawn (a flower), and the draw made again.
  virtual bool SetsAside(std::uint8_t) const { return false; }
  virtual void OnSetAside(int, std::uint8_t) {}
  // What a game's records carry beyond the round's fields: the game start, a draw (with the tiles just laid
  // aside) and a returning player's state.
  virtual void OnStartRecord(typename Wire::GameStart&) const {}
  // (seat is the chair the record goes to, chair the one it is about).
  virtual void OnDrawRecord(typename Wire::PickCard&, int seat, int setAside) const {}
  virtual void OnOfferRecord(typename Wire::OperateOffer&, int seat) const {}
  virtual void OnStateRecord(typename Wire::Reconnect&, int seat) const {}
  virtual void OnStateCards(typename Wire::ReconnectCards&, int chair) const {}
  // A new deal forgets what the game keeps of the last hand and draws what it deals beside the hands.
  virtual void OnDeal(TableHost&) {}
  // The deal's pause is over: the dealt flowers are replaced and the banker draws, unless the game has something to
  // offer first.
  virtual void AfterDeal(TableHost& host, Table& table) {
    ReplaceDealtFlowers(host);
    Draw(host, table, banker_, false);
  }
  // What a game offers beyond the round's codes in a chair's own turn, which kongs it lets a chair make, whether a
  // chair is only asked for its win when another discards, and which tiles it may let go.
  virtual void AddOwnOffers(int chair, std::vector<Operate>& offers) const {}
  virtual bool MayKong(int chair, int code, std::uint8_t tile) const { return true; }
  virtual bool WinOnly(int chair) const { return false; }
  virtual bool MayDiscard(int chair, std::uint8_t tile) const { return true; }
  // The chair waited on has just been given its offers: in its own turn, or on another's discard.
  virtual void OnOffered(int chair, bool ownTurn) {}
  // The tiles a draw laid aside, before the draw is told; the discard's records have gone; a chair is about to answer
  // with an operation, or with a discard request.
  virtual void BeforeDrawRecords(TableHost& host, int chair, const Tiles& setAside) {}
  virtual void AfterDiscardRecords(TableHost& host, int chair) {}
  // A chair has claimed a discard or made its own kong (the notice has gone).
  virtual void AfterMeld(TableHost& host, int chair, int code, std::uint8_t tile) {}
  virtual void BeforeAnswer(TableHost& host, int chair, int code) {}
  virtual void OnDiscardRequest(TableHost& host, int chair, const typename Wire::PushCardRequest& request) {}
  // The server lets a tile go for a robot or a player it plays for.
  virtual void DiscardFor(TableHost& host, Table& table, int chair, bool robot) {
    Discard(host, table, chair, ChooseDiscard(chair));
  }
  // One tile is left in the wall: true when the game takes over its draw.
  virtual bool TakesLastDraw(TableHost& host, Table& table, int chair) { return false; }
  // The winners' notices have gone: the result follows, or what the game shows before it.
  virtual void AfterWin(TableHost& host, Table& table) { Finish(host, table); }
  // The state record has gone to a returning player; the offers it has no place for are made again.
  virtual void AfterState(TableHost& host, int chair) {}
  // The game's own requests, waits and clocks.
  virtual bool OnGameRequest(TableHost& host, Table& table, int chair, unsigned opcode, const char* body, int length) {
    return false;
  }
  virtual void ActForOwnWait(TableHost& host, Table& table, int chair, bool robot) {}
  virtual void AnswerOwnWait(TableHost& host, Table& table, int chair, int code, int tile) {}
  virtual long long ClockOf(Wait wait) const { return wait == Wait::kDiscard || wait == Wait::kClaim ? kTurnMs : 0; }

  bool IsRobot(const Table& table, int chair) const;
  bool IsVip(const Table& table, int chair) const;
  // Whether the chair is sent its ready-hand records.
  bool SendsReadyHands(const Table& table, int chair) const;
  bool IsKong(int code) const;
  // A hand with no pung or exposed kong shown: only concealed kongs, if anything.
  bool IsConcealed(int chair) const;
  int UnseenBy(int chair, std::uint8_t tile) const;
  bool Offered(int code, int tile) const;

  void Deal(TableHost& host, Table& table);
  // Every dealt flower is laid aside and replaced, the banker first, until no hand holds one; each chair that had one
  // is told, its new hand going to it alone.
  void ReplaceDealtFlowers(TableHost& host);
  // The tile that replaces a kong or a flower.
  std::uint8_t TakeReplacement();
  void Draw(TableHost& host, Table& table, int chair, bool afterKong);
  void Discard(TableHost& host, Table& table, int chair, std::uint8_t tile);
  void AskNextClaim(TableHost& host, Table& table);
  void Claim(TableHost& host, Table& table, int chair, int code, std::uint8_t tile);
  void OwnKong(TableHost& host, Table& table, int chair, int code, std::uint8_t tile);
  void Notify(TableHost& host, int fromChair, int chair, int code, int tile);
  void OfferDiscardTurn(TableHost& host, Table& table, int chair);
  void Win(TableHost& host, Table& table, std::vector<int> winners, int fromChair, std::uint8_t tile);
  void Finish(TableHost& host, Table& table);
  void SetAuto(TableHost& host, int chair, bool on);
  std::vector<Operate> DrawOffers(int chair, std::uint8_t drawn) const;
  std::vector<Operate> ClaimOffers(int chair, int fromChair, std::uint8_t tile) const;
  // Arms the clock of the chair waited on: a robot or an auto-played chair acts soon, a player when it runs out.
  void ArmWait(TableHost& host, Table& table, long long playerMs);
  void ActFor(TableHost& host, Table& table, int chair, bool robot);
  void Answer(TableHost& host, Table& table, int chair, int code, int tile);

  MahjongRoundRules rules_;
  Wait wait_ = Wait::kNothing;
  int waitChair_ = -1;
  std::vector<Operate> offers_;
  std::array<Tiles, kChairs> hands_;
  std::array<Tiles, kChairs> discards_;
  std::array<std::vector<Operate>, kChairs> melds_;
  Tiles wall_;
  Tiles stacked_;
  std::array<bool, kChairs> auto_{};
  int banker_ = 0;
  int deals_ = 0;
  // The discard being claimed: who let it go, the chairs still to ask in order with their offers, the winners.
  int discardChair_ = -1;
  std::uint8_t discardTile_ = 0;
  std::vector<std::pair<int, std::vector<Operate>>> claimsToAsk_;
  std::vector<int> claimWinners_;
  // The draw that gave the tile in hand came after a kong.
  bool drewAfterKong_ = false;
  // The tile of the last draw, 0 after a claim.
  std::uint8_t lastDrawn_ = 0;
  // The result as it is settled: winners, winning tile, who let it go.
  std::vector<int> winners_;
  std::uint8_t winningTile_ = 0;
  int winFrom_ = -1;
  // Raised at each wait, so that a clock armed for an earlier one does nothing.
  long long waitSerial_ = 0;
};

}  // namespace standin
