// The prize popup at the end of a timed match: the match's picture, the player's name and rank, a red packet that
// opens on a touch, the prizes flying into a list and a share button; a touch once the prizes show closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/widget/sprite.h"
#include "match/match_data.h"
#include "ui/base_layer.h"

namespace match {

class CMatchAward : public ui::CBaseLayer {
 public:
  static constexpr engine::Color3B kTextColour{111, 42, 9};

  static engine::Ref<CMatchAward> create(int gameId, std::string matchPicture, const MATCH_PERSONAL_STATE& standing,
                                         const std::vector<MATCH_COIN>& coins);

  using ui::CBaseLayer::init;
  virtual bool init(int gameId, std::string matchPicture, const MATCH_PERSONAL_STATE& standing,
                    const std::vector<MATCH_COIN>& coins);

  bool touchBegan(const engine::Touch& touch) override { return true; }
  void touchEnded(const engine::Touch& touch) override;

  void OnShowHongBao();
  void OnHongBaoClick();
  void OnHongBaoOpen();
  void OnHongBaoOpenFinished();
  void OnCreateFenXiang();
  void OnFenXiangClick(engine::Node* sender);

  // The text of one prize line.
  static std::string CoinText(const MATCH_COIN& coin);
  // What the share says under the screenshot.
  static std::string ShareText(int gameId, int rank);

  bool notShown() const { return notShown_; }
  bool opening() const { return opening_; }
  bool prizesShown() const { return prizesShown_; }

 private:
  int gameId_ = 0;
  bool notShown_ = true;
  bool clicked_ = false;
  bool opening_ = false;
  // Set once the prizes start to fly: from then on a touch closes the popup.
  bool prizesShown_ = false;
  engine::Ref<engine::Sprite> hongBao_;
  engine::Ref<engine::Sprite> glow_;
  engine::Ref<engine::Sprite> opened_;
  std::vector<MATCH_COIN> coins_;
  int rank_ = 0;
};

}  // namespace match
