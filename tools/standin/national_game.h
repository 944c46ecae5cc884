// National mahjong at a stand-in table: the shared four-chair round over the full 144 tiles, with the round wind,
// flowers laid aside after the deal and as they are drawn, honours that make no chows, wins of at least 8 fan, and a
// result that names the banker, the winner and the discarder with the winning hand's fans as text.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "games/national/messages.h"
#include "standin/mahjong_round.h"

namespace standin {

// The national records the shared round sends and reads.
struct NationalWire {
  using Operate = plovex::GBMJ_OPERATE;
  using TingParam = plovex::GBMJ_TING_PARAM;
  using GameStart = plovex::MSG_GBMJ_GAMESTART;
  using PickCard = plovex::MSG_GBMJ_PICKCARD;
  using PushCard = plovex::MSG_GBMJ_PUSHCARD;
  using OperateOffer = plovex::MSG_GBMJ_OPERATE;
  using OperateNotify = plovex::MSG_GBMJ_OPERATE_NOTIFY;
  using Reconnect = plovex::MSG_GBMJ_RECONNECT;
  using ReconnectCards = plovex::MSG_GBMJ_RECONNECT_USERCARD;
  using Auto = plovex::MSG_GBMJ_AUTO;
  using PushCardRequest = plovex::MSG_GBMJ_PUSHCARD_REQUEST;
  using OperateRequest = plovex::MSG_GBMJ_OPERATE_REQUEST;
  using AutoRequest = plovex::MSG_GBMJ_AUTO_REQUEST;
  using HuRequest = plovex::MSG_GBMJ_HU_REQUEST;
  using FlowersReplaced = plovex::MSG_GBMJ_BUHUA;
  static constexpr int kNoChair = plovex::kGbmjNoChair;
  static constexpr int kChairs = 4;
};

class NationalGame final : public MahjongRound<NationalWire> {
 public:
  // A win needs this many fan, the flowers not counted; each fan is worth the table's base gold from each payer.
  static constexpr int kLeastFan = 8;

  NationalGame();

  // The fans of a win, by name and count: those of the hand (concealed tiles, the winning one among them, beside the
  // shown melds), and a chair's win with its flowers.
  struct Fan {
    const char* name;
    int fan;
  };
  static std::vector<Fan> HandFans(const Tiles& concealed, const std::vector<Operate>& melds, bool selfDrawn);
  std::vector<Fan> Fans(int chair, bool selfDrawn) const;

  // What tests read.
  int flowers(int chair) const { return flowers_[chair]; }
  int roundWind() const { return roundWind_; }

 private:
  std::vector<int> HandTypes(const Tiles& concealed, const std::vector<Operate>& melds) const override;
  bool Wins(const Tiles& concealed, const std::vector<Operate>& melds) const override;
  bool WinsBy(const Tiles& concealed, const std::vector<Operate>& melds, bool selfDrawn) const override;
  int FanOf(const std::vector<int>& types) const override;
  std::map<int, int> SendResult(TableHost& host, Table& table) override;
  Tiles NewWall() const override;
  Tiles PlayingKinds() const override;
  bool SetsAside(std::uint8_t tile) const override;
  void OnSetAside(int chair, std::uint8_t tile) override;
  void OnStartRecord(plovex::MSG_GBMJ_GAMESTART& start) const override { start.roundWind = roundWind_; }
  void OnDrawRecord(plovex::MSG_GBMJ_PICKCARD& draw, int, int setAside) const override { draw.flowers = setAside; }
  void OnStateRecord(plovex::MSG_GBMJ_RECONNECT& state, int) const override { state.roundWind = roundWind_; }
  void OnStateCards(plovex::MSG_GBMJ_RECONNECT_USERCARD& cards, int chair) const override {
    cards.flowers = flowers_[chair];
  }
  void OnDeal(TableHost& host) override;

  std::array<int, kChairs> flowers_{};
  int roundWind_ = 0;
  int bankerAtDeal_ = 0;
};

}  // namespace standin
