// Yueyang mahjong at a stand-in table: the shared mahjong round without chows, one winner a hand, a win on a
// discard only for a concealed hand, and a result that names the winner's hand types and pays a big or small win.
#pragma once

#include <map>
#include <vector>

#include "games/yueyang/messages.h"
#include "standin/mahjong_hand.h"
#include "standin/mahjong_round.h"

namespace standin {

// The Yueyang records the shared round sends and reads.
struct YueyangWire {
  using Operate = plovex::YUEYANGMJ_OPERATE;
  using TingParam = plovex::YUEYANGMJ_TING_PARAM;
  using GameStart = plovex::MSG_YUEYANGMJ_GAMESTART;
  using PickCard = plovex::MSG_YUEYANGMJ_PICKCARD;
  using PushCard = plovex::MSG_YUEYANGMJ_PUSHCARD;
  using OperateOffer = plovex::MSG_YUEYANGMJ_OPERATE;
  using OperateNotify = plovex::MSG_YUEYANGMJ_OPERATE_NOTIFY;
  using Reconnect = plovex::MSG_YUEYANGMJ_RECONNECT;
  using ReconnectCards = plovex::MSG_YUEYANGMJ_RECONNECT_USERCARD;
  using Auto = plovex::MSG_YUEYANGMJ_AUTO;
  using PushCardRequest = plovex::MSG_YUEYANGMJ_PUSHCARD_REQUEST;
  using OperateRequest = plovex::MSG_YUEYANGMJ_OPERATE_REQUEST;
  using AutoRequest = plovex::MSG_YUEYANGMJ_AUTO_REQUEST;
  using HuRequest = plovex::MSG_YUEYANGMJ_HU_REQUEST;
  static constexpr int kNoChair = plovex::kYueyangNoChair;
  static constexpr int kChairs = 4;
};

class YueyangGame final : public MahjongRound<YueyangWire> {
 public:
  YueyangGame();

  // The hand types of a hand of concealed tiles beside the shown melds (concealed, seven pairs, one suit, all
  // pungs), which may be none for a plain win.
  static std::vector<int> HandTypesOf(const mahjong::Tiles& concealed,
                                      const std::vector<plovex::YUEYANGMJ_OPERATE>& melds);
  // A hand wins with four sets and any pair, or with seven pairs and nothing shown.
  static bool WinsWith(const mahjong::Tiles& concealed, const std::vector<plovex::YUEYANGMJ_OPERATE>& melds);
  // What the winner takes from each payer.
  static int Worth(const std::vector<int>& types);

  // The hand types of the last result, for tests.
  const std::vector<int>& lastFanTypes() const { return lastFanTypes_; }

 private:
  std::vector<int> HandTypes(const Tiles& concealed, const std::vector<Operate>& melds) const override;
  bool Wins(const Tiles& concealed, const std::vector<Operate>& melds) const override;
  int FanOf(const std::vector<int>& types) const override;
  std::map<int, int> SendResult(TableHost& host, Table& table) override;

  // Nothing has been claimed yet this hand, and no chair (or, for the earthly win, the winner) has let a tile go:
  // the winner's first draw.
  bool FirstDraw(int winner, bool anyChair) const;

  std::vector<int> lastFanTypes_;
};

}  // namespace standin
