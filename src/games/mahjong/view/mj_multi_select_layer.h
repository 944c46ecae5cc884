// The small panel above an operation button that previews each offer of one kind as a meld and reports the pick.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/layer.h"
#include "games/mahjong/rules/mj_operate.h"

namespace MJ {

class BaseMJBtn;

class MJMultiSelectLayer : public engine::Layer {
 public:
  static constexpr float kMargin = 30;
  static constexpr float kGap = 30;
  static constexpr float kOptionWidth = 213;
  static constexpr float kHeight = 170;
  static constexpr const char* kOptionRes = "game/common/mahjong/MJBtn/btn_chi_card.png";

  static engine::Ref<MJMultiSelectLayer> create(const std::vector<MJ_OPERATE>& options, BaseMJBtn* owner);
  // Width of a layer of n options: both margins, n options and the gaps between them.
  static float WidthFor(std::size_t n);

  bool init(const std::vector<MJ_OPERATE>& options, BaseMJBtn* owner);

  std::function<void(const MJ_OPERATE&)> m_fnCallback;
};

}  // namespace MJ
