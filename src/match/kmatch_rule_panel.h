// The rules panel of a knockout-match table: the current stage, the match system, the promotion condition and the
// prize table, scrolling under the match name.
#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "engine/widget/sprite.h"
#include "match/match_data.h"
#include "ui/base_layer.h"
#include "ui/key_back_layer.h"

namespace match {

class CKMatchRulePanel : public ui::KeyBackLayerT<ui::CBaseLayer> {
 public:
  static constexpr engine::Size kViewSize{700, 341};
  static constexpr float kBlockGap = 20;

  static engine::Ref<CKMatchRulePanel> create(const KMATCH_RULE& rule, const KMATCH_STATE& state);

  using ui::KeyBackLayerT<ui::CBaseLayer>::init;
  virtual bool init(const KMATCH_RULE& rule, const KMATCH_STATE& state);
  bool touchBegan(const engine::Touch& touch) override { return true; }
  void touchEnded(const engine::Touch& touch) override {}

  static engine::Ref<engine::Sprite> CreateJieDuan(const KMATCH_STATE& state);
  static engine::Ref<engine::Sprite> CreateSaizhi(const KMATCH_STATE& state);
  static engine::Ref<engine::Sprite> CreateJinjiTiaoJian(const KMATCH_STATE& state);
  static engine::Ref<engine::Sprite> CreateAward(const KMATCH_RULE& rule);
  static std::string GetRankFromTo(const KMATCH_RULE& rule);
  static std::string GetRankPrize(const KMATCH_RULE& rule);

  // The value texts of the three caption blocks.
  static std::string StageText(const KMATCH_STATE& state);
  static std::string SystemText(const KMATCH_STATE& state);
  static std::string PromotionText(const KMATCH_STATE& state);
};

}  // namespace match
