// The timed match's modal rules popup: how points are scored, how long one match lasts and the periods of the day.
#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "match/match_data.h"
#include "ui/base_layer.h"
#include "ui/key_back_layer.h"

namespace match {

class CMatchRulePanel : public ui::KeyBackLayerT<ui::CBaseLayer> {
 public:
  static constexpr engine::Color3B kTextColour{140, 85, 51};
  static constexpr engine::Size kBoardSize{664, 693};

  static engine::Ref<CMatchRulePanel> create(const MATCH_PROFILE& profile);

  using ui::KeyBackLayerT<ui::CBaseLayer>::init;
  virtual bool init(const MATCH_PROFILE& profile);
  void OnCloseClick(engine::Node* sender);

  // Every touch stops here; one that ends outside the board closes the popup.
  bool touchBegan(const engine::Touch& touch) override { return true; }
  void touchEnded(const engine::Touch& touch) override;

  // The rules text: the scoring rules with the match's length, then one line a period.
  static std::string RulesText(const MATCH_PROFILE& profile);
};

}  // namespace match
