// The prize popup at the end of a timed match: the match's picture, the player's name and rank, a red packet that
// opens on a touch, the prizes flying into a list and a share button; a touch once the prizes show closes it.
#pragma once

#include <string>
#include <vector>

#include "match/match_data.h"
#include "match/red_packet_award.h"

namespace match {

class CMatchAward : public CRedPacketAward {
 public:
  static engine::Ref<CMatchAward> create(int gameId, std::string matchPicture, const MATCH_PERSONAL_STATE& standing,
                                         const std::vector<MATCH_COIN>& coins);

  using ui::CBaseLayer::init;
  virtual bool init(int gameId, std::string matchPicture, const MATCH_PERSONAL_STATE& standing,
                    const std::vector<MATCH_COIN>& coins);

  // Once the prizes show, a touch closes the popup.
  void touchEnded(const engine::Touch& touch) override;

  void OnCreateFenXiang();
  void OnFenXiangClick(engine::Node* sender);

  // The text of one prize line.
  static std::string CoinText(const MATCH_COIN& coin);
  // What the share says under the screenshot.
  static std::string ShareText(int gameId, int rank);

 protected:
  std::string PrizeLine(const MATCH_COIN& coin) const override { return CoinText(coin); }
  void OnPrizesLanded() override { OnCreateFenXiang(); }

 private:
  int gameId_ = 0;
  int rank_ = 0;
};

}  // namespace match
