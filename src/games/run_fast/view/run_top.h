// The top bar of the run-fast table: the table's base score. It has no buttons and raises no events.
#pragma once

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "games/run_fast/rules/card.h"

namespace PaoDeKuai {

class CHuNanRunTop : public engine::Layer {
 public:
  static engine::Ref<CHuNanRunTop> create();
  virtual bool init();

  void SetBaseScore(int score);
  // Run-fast has neither a multiple nor bottom cards: both do nothing.
  void SetMultiple(int) {}
  void SetDeepCard(const Cards&) {}

  engine::Label* baseScoreLabel() const { return baseScore_.get(); }

 private:
  engine::Ref<engine::Label> baseScore_;
};

}  // namespace PaoDeKuai
