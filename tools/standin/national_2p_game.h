// Two-player national mahjong at a stand-in table: the shared round for two chairs over a wall of 72 tiles
// (characters, honours and flowers), with flowers replaced after the deal and as they are drawn from the front of the
// wall, the ready-hand declaration that locks the hand, the pass-win choice with its doubling, the hand's mission and
// a result that lists the win's fan patterns and multiples.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "games/national_2p/messages.h"
#include "standin/mahjong_round.h"
#include "standin/national_hand.h"

namespace standin {

// The two-player records the shared round sends and reads.
struct National2pWire {
  using Operate = plovex::GB2PMJ_OPERATE;
  using TingParam = plovex::GB2PMJ_TING_PARAM;
  using GameStart = plovex::MSG_GB2PMJ_GAMESTART;
  using PickCard = plovex::MSG_GB2PMJ_PICKCARD;
  using PushCard = plovex::MSG_GB2PMJ_PUSHCARD;
  using OperateOffer = plovex::MSG_GB2PMJ_OPERATE;
  using OperateNotify = plovex::MSG_GB2PMJ_OPERATE_NOTIFY;
  using Reconnect = plovex::MSG_GB2PMJ_RECONNECT;
  using ReconnectCards = plovex::MSG_GB2PMJ_RECONNECT_USERCARD;
  using Auto = plovex::MSG_GB2PMJ_AUTO;
  using PushCardRequest = plovex::MSG_GB2PMJ_PUSHCARD_REQUEST;
  using OperateRequest = plovex::MSG_GB2PMJ_OPERATE_REQUEST;
  using AutoRequest = plovex::MSG_GB2PMJ_AUTO_REQUEST;
  using HuRequest = plovex::MSG_GB2PMJ_HU_REQUEST;
  using FlowersReplaced = plovex::MSG_GB2PMJ_BUHUA_DELIVER;
  static constexpr int kNoChair = plovex::kGb2pmjNoChair;
  static constexpr int kChairs = 2;
};

class National2pGame final : public MahjongRound<National2pWire> {
 public:
  static constexpr int kMissionMultiple = 2;
  // A player may double at most this many times in a hand; past it a passed win is simply passed.
  static constexpr int kMostDoublings = 3;
  static constexpr int kReady = 256;

  National2pGame();

  // The whole set: characters 1 to 9 and the seven honours four times each, and the eight flowers once.
  static Tiles FullWall() { return national::FullWall(kSuits); }
  static bool IsFlower(std::uint8_t tile) { return national::IsFlower(tile); }
  // Whether the concealed tiles (3n + 2 of them) make a winning hand: sets and a pair, or seven pairs. Honours make
  // no chows.
  static bool Wins(const Tiles& concealed);
  // The fan patterns of a win, by name and fan.
  struct Pattern {
    const char* name;
    int fan;
  };
  std::vector<Pattern> Patterns(int chair, bool selfDrawn) const;

  // What tests read.
  int flowers(int chair) const { return flowers_[chair]; }
  bool ready(int chair) const { return ready_[chair]; }
  int doublings(int chair) const { return doublings_[chair]; }
  int passWinFan() const { return passWinFan_; }
  int missionType() const { return missionType_; }
  int missionTile() const { return missionTile_; }
  int missionDoneBy() const { return missionDoneBy_; }

 private:
  // The numbered suits of the set: the characters alone.
  static constexpr int kSuits = 1;

  std::vector<int> HandTypes(const Tiles& concealed, const std::vector<Operate>& melds) const override;
  bool Wins(const Tiles& concealed, const std::vector<Operate>& melds) const override { return Wins(concealed); }
  int FanOf(const std::vector<int>& types) const override;
  std::map<int, int> SendResult(TableHost& host, Table& table) override;
  Tiles NewWall() const override { return FullWall(); }
  Tiles PlayingKinds() const override { return national::Kinds(kSuits); }
  bool SetsAside(std::uint8_t tile) const override { return IsFlower(tile); }
  void OnSetAside(int chair, std::uint8_t) override { ++flowers_[chair]; }
  void OnDeal(TableHost& host) override;
  void OnStartRecord(plovex::MSG_GB2PMJ_GAMESTART& start) const override;
  void OnDrawRecord(plovex::MSG_GB2PMJ_PICKCARD& draw, int seat, int setAside) const override;
  void OnOfferRecord(plovex::MSG_GB2PMJ_OPERATE& offer, int seat) const override;
  void OnStateRecord(plovex::MSG_GB2PMJ_RECONNECT& state, int seat) const override;
  void OnStateCards(plovex::MSG_GB2PMJ_RECONNECT_USERCARD& cards, int chair) const override;
  void AddOwnOffers(int chair, std::vector<Operate>& offers) const override;
  bool MayKong(int chair, int code, std::uint8_t tile) const override;
  bool WinOnly(int chair) const override { return ready_[chair]; }
  bool MayDiscard(int chair, std::uint8_t tile) const override;
  void OnOffered(int chair, bool ownTurn) override;
  void BeforeDrawRecords(TableHost& host, int chair, const Tiles& setAside) override;
  void AfterDiscardRecords(TableHost& host, int chair) override;
  void AfterMeld(TableHost& host, int chair, int code, std::uint8_t tile) override;
  void BeforeAnswer(TableHost& host, int chair, int code) override { PassWin(host, chair); }
  void OnDiscardRequest(TableHost& host, int chair, const plovex::MSG_GB2PMJ_PUSHCARD_REQUEST& request) override;
  void DiscardFor(TableHost& host, Table& table, int chair, bool robot) override;

  // The tiles a hand of 3n + 1 concealed tiles waits for.
  Tiles Waits(const Tiles& concealed) const;
  // A player with a win offered chose something else: the win is passed and, while the player may, the score doubled.
  void PassWin(TableHost& host, int chair);
  void NoteMission(TableHost& host, int chair, int code, std::uint8_t tile);
  int WinFan(int chair, bool selfDrawn) const;

  // The fan of the win in the offers (0 without one).
  int passWinFan_ = 0;
  // The discard being made declares a ready hand.
  bool declaring_ = false;
  std::array<int, kChairs> flowers_{};
  std::array<bool, kChairs> ready_{};
  std::array<int, kChairs> doublings_{};
  int missionType_ = 0;
  int missionTile_ = 0;
  int missionDoneBy_ = -1;
};

}  // namespace standin
