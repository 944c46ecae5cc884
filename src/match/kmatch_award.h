// The prize popup at the end of a knockout match: congratulations with the match name and rank, a red packet that
// opens on a touch, the prizes flying into a list, then return, share and play again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widget/sprite.h"
#include "match/match_data.h"
#include "match/match_layout.h"
#include "ui/base_layer.h"

namespace match {

class CKMatchAward : public ui::CBaseLayer {
 public:
  enum Event : int {
    kReturn = kChoiceReturn,
    kShare = kChoiceShare,
    kPlayAgain = kChoicePlayAgain,
  };
  using Callback = std::function<void(Event, engine::Node*)>;
  static constexpr engine::Color3B kTextColour{111, 42, 9};

  static engine::Ref<CKMatchAward> create(const KMATCH_RULE& rule, const std::vector<MATCH_COIN>& coins, int rank);

  using ui::CBaseLayer::init;
  virtual bool init(const KMATCH_RULE& rule, const std::vector<MATCH_COIN>& coins, int rank);
  void setCallback(Callback callback) { callback_ = std::move(callback); }

  bool touchBegan(const engine::Touch& touch) override { return true; }
  void touchEnded(const engine::Touch& touch) override;

  void OnShowHongBao();
  void OnHongBaoClick();
  void OnHongBaoOpen();
  void OnHongBaoOpenFinished();
  void OnCreateBtns();

  // The text of one prize line.
  static std::string CoinText(const MATCH_COIN& coin);

  bool notShown() const { return notShown_; }
  bool opening() const { return opening_; }

 private:
  // A button's choice: reported, and return also closes the popup.
  void OnChoice(Event event);
  void Report(Event event);

  bool notShown_ = true;
  bool clicked_ = false;
  bool opening_ = false;
  engine::Ref<engine::Sprite> hongBao_;
  engine::Ref<engine::Sprite> glow_;
  engine::Ref<engine::Sprite> opened_;
  std::string matchName_;
  std::vector<MATCH_COIN> coins_;
  Callback callback_;
  int rank_ = 0;
};

}  // namespace match
