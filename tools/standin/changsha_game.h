// Changsha mahjong at a stand-in table: the shared mahjong round with the game's opening-hand wins, replacement
// kongs, the last-tile choice, the bird and several winners on one discard.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "games/changsha/messages.h"
#include "standin/mahjong_hand.h"
#include "standin/mahjong_round.h"

namespace standin {

// The Changsha records the shared round sends and reads.
struct ChangshaWire {
  using Operate = plovex::CSMJ_OPERATE;
  using TingParam = plovex::CSMJ_TING_PARAM;
  using GameStart = plovex::MSG_CSMJ_GAMESTART;
  using PickCard = plovex::MSG_CSMJ_PICKCARD;
  using PushCard = plovex::MSG_CSMJ_PUSHCARD;
  using OperateOffer = plovex::MSG_CSMJ_OPERATE;
  using OperateNotify = plovex::MSG_CSMJ_OPERATE_NOTIFY;
  using Reconnect = plovex::MSG_CSMJ_RECONNECT;
  using ReconnectCards = plovex::MSG_CSMJ_RECONNECT_USERCARD;
  using Auto = plovex::MSG_CSMJ_AUTO;
  using PushCardRequest = plovex::MSG_CSMJ_PUSHCARD_REQUEST;
  using OperateRequest = plovex::MSG_CSMJ_OPERATE_REQUEST;
  using AutoRequest = plovex::MSG_CSMJ_AUTO_REQUEST;
  using HuRequest = plovex::MSG_CSMJ_HU_REQUEST;
  static constexpr int kNoChair = plovex::kCsmjNoChair;
  static constexpr int kChairs = 4;
};

class ChangshaGame final : public MahjongRound<ChangshaWire> {
 public:
  // The clock the clients show for an opening-hand offer and the last-tile offer; the pause after an opening-hand
  // reveal; the bird's flight.
  static constexpr long long kOpeningMs = 4000;
  static constexpr long long kLastTileMs = 5000;
  static constexpr long long kRevealMs = 2500;
  static constexpr long long kBirdMs = 2000;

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

  ChangshaGame();

  // The hand types of a winning hand of concealed tiles beside the shown melds, empty when it does not win: a plain
  // win needs four sets and a pair of 2, 5 or 8; seven pairs, all pungs, one suit and all 2-5-8 need no such pair.
  static std::vector<int> WinTypes(const mahjong::Tiles& concealed, const std::vector<plovex::CSMJ_OPERATE>& melds);
  // The opening-hand wins of a dealt hand: a kind four times, two pungs, a suit missing, no 2, 5 or 8.
  static std::vector<int> OpeningWinTypes(const mahjong::Tiles& hand);

 private:
  std::vector<int> HandTypes(const Tiles& concealed, const std::vector<Operate>& melds) const override;
  int FanOf(const std::vector<int>& types) const override;
  std::map<int, int> SendResult(TableHost& host, Table& table) override;
  void OnDeal(TableHost& host) override;
  void AfterDeal(TableHost& host, Table& table) override;
  bool TakesLastDraw(TableHost& host, Table& table, int chair) override;
  void AfterWin(TableHost& host, Table& table) override;
  void AfterState(TableHost& host, int chair) override;
  bool OnGameRequest(TableHost& host, Table& table, int chair, unsigned opcode, const char* body, int length) override;
  void ActForOwnWait(TableHost& host, Table& table, int chair, bool robot) override;
  void AnswerOwnWait(TableHost& host, Table& table, int chair, int code, int tile) override;
  long long ClockOf(Wait wait) const override;

  void OfferOpening(TableHost& host, Table& table);
  void OfferLastTile(TableHost& host, Table& table, int chair);
  void TakeLastTile(TableHost& host, Table& table, int chair);

  // The opening-hand offers still to make, and what was won that way.
  std::vector<int> openingToAsk_;
  std::array<std::vector<int>, kChairs> openingWins_;
  // The tile in hand was the last of the wall.
  bool drewLastTile_ = false;
  // How many chairs have refused the last tile.
  int lastTileAsked_ = 0;
  int birdChair_ = -1;
};

}  // namespace standin
