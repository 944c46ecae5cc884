// One row of the timed match's rank list: rank, shortened name and score.
#pragma once

#include "engine/scene/ref.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "match/match_data.h"

namespace match {

// The row loads no picture of its own; it serves as the parent that positions its three labels
// together.
class CMatchDetailItem : public engine::Sprite {
 public:
  // The colour and font size are public because the rank panel's notice label uses them too.
  static constexpr engine::Color3B kTextColour{231, 221, 176};
  static constexpr float kFontSize = 20;

  static engine::Ref<CMatchDetailItem> create();
  virtual bool init();
  void update(const MATCH_PERSONAL_STATE& standing);
  void reset();

  const engine::Label* rankLabel() const { return rank_.get(); }
  const engine::Label* nameLabel() const { return name_.get(); }
  const engine::Label* scoreLabel() const { return score_.get(); }

 private:
  // The labels are also children of the row; these references let update and reset reach them
  // directly.
  engine::Ref<engine::Label> rank_;
  engine::Ref<engine::Label> name_;
  engine::Ref<engine::Label> score_;
};

}  // namespace match
