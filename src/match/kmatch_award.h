// The prize popup at the end of a knockout match: congratulations with the match name and rank, a red packet that
// opens on a touch, the prizes flying into a list, then return, share and play again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "match/match_data.h"
#include "match/match_layout.h"
#include "match/red_packet_award.h"

namespace match {

class CKMatchAward : public CRedPacketAward {
 public:
  enum Event : int {
    kReturn = kChoiceReturn,
    kShare = kChoiceShare,
    kPlayAgain = kChoicePlayAgain,
  };
  using Callback = std::function<void(Event, engine::Node*)>;

  static engine::Ref<CKMatchAward> create(const KMATCH_RULE& rule, const std::vector<MATCH_COIN>& coins, int rank);

  using ui::CBaseLayer::init;
  virtual bool init(const KMATCH_RULE& rule, const std::vector<MATCH_COIN>& coins, int rank);
  void setCallback(Callback callback) { callback_ = std::move(callback); }

  void OnCreateBtns();

  // The text of one prize line.
  static std::string CoinText(const MATCH_COIN& coin);

 protected:
  std::string PrizeLine(const MATCH_COIN& coin) const override { return CoinText(coin); }
  void OnPrizesLanded() override { OnCreateBtns(); }

 private:
  // A button's choice: reported, and return also closes the popup.
  void OnChoice(Event event);
  void Report(Event event);

  std::string matchName_;
  Callback callback_;
  int rank_ = 0;
};

}  // namespace match
