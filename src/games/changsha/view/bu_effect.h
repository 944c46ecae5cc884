// The flash of a Changsha replacement kong.
#pragma once

#include "games/mahjong/view/base_mj_effect.h"

namespace CSMJ {

class BuEffect : public MJ::BaseMJEffect {
 public:
  static engine::Ref<BuEffect> create() { return MJ::CreateEffect<BuEffect>(); }
  const char* ResPathFormat() const override { return "game/csmj/effect/Bu%d.png"; }
};

}  // namespace CSMJ
