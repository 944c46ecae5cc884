// The knockout award: the player's name and final place in the match, the prizes, and share, leave and sign-up-again
// buttons. It takes every touch but not the back key.
#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/ref.h"
#include "engine/widget/sprite.h"
#include "protocol/timed_match.h"
#include "ui/ordered_touch_node.h"

class CTableBase;

namespace Fish {

class DlgMatchAward : public ui::OrderedTouchNodeT<engine::ColorLayer> {
 public:
  static DlgMatchAward* createAndShow(CTableBase* parent, int z, int rank, const plovex::QVM_MATCH_COIN_LIST& coins);

  explicit DlgMatchAward(CTableBase* table);
  bool init(int rank, const plovex::QVM_MATCH_COIN_LIST& coins);

  engine::Sprite* panel() const { return panel_.get(); }
  // The row of shown prizes, null when none is shown.
  engine::Node* prizeRow() const { return prizeRow_.get(); }

 private:
  void onShare();
  void onLeave();
  void onSignUp();
  void addPrizeRow(const plovex::QVM_MATCH_COIN_LIST& coins);

  CTableBase* table_;
  engine::Ref<engine::Sprite> panel_;
  engine::Ref<engine::Node> prizeRow_;
};

}  // namespace Fish
