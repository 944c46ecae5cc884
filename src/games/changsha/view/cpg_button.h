// The Changsha row of operation buttons: the Hunan bar with the replacement-kong and last-tile buttons.
#pragma once

#include <cstdint>
#include <vector>

#include "games/changsha/view/choice_layers.h"
#include "games/changsha/view/mj_op_card.h"
#include "games/mahjong/view/hunan_operation_bar.h"

namespace CSMJ {

class CPGButton : public MJ::HunanOperationBar {
 public:
  CPGButton() : HunanOperationBar(kFamily) {}
  static engine::Ref<CPGButton> create(const std::vector<MJ::MJ_OPERATE>& offers) { return Make<CPGButton>(offers); }
  static engine::Ref<CPGButton> create(unsigned short code, std::uint8_t tile) {
    return Make<CPGButton>(static_cast<int>(code), tile);
  }
};

}  // namespace CSMJ
