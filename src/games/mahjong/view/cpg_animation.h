// The skeletal announcement of a chow, pung, kong, ready hand, win, self-drawn win, drawn game or "xiao" over a seat.
#pragma once

#include <functional>
#include <string>

#include "engine/layout/armature.h"
#include "engine/widget/sprite.h"

namespace MJ {

class CPGAnimation : public engine::Sprite {
 public:
  enum Type : int { kChi = 0, kPeng, kGang, kTing, kHu, kZimo, kHuangZhuang, kXiao };

  // The animation file each mahjong table loads into the armature store before the first announcement.
  static constexpr const char* kFile = "game/common/mahjong/CPGAnimation/chipenggangtinghu.csb";
  static constexpr const char* kArmature = "chipenggangtinghu";

  static engine::Ref<CPGAnimation> create();
  // The movement a type plays; empty outside the types.
  static std::string MovementOf(int type);

  bool init();
  // Shows the armature and plays the type's movement once, as the file says.
  void Play(int type);
  // The announcement of a chow (codes 1, 2, 4), pung (8) or kong (16, 32, 64), and of a ready hand (256) at a table
  // that announces it; nothing for any other code.
  void PlayOperation(int code, bool announcesTing);
  void FrameEventCallFunc(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);

  engine::Armature* armature() const { return m_pArmature.get(); }
  // Called once the playing movement completes; empty until the owner sets it.
  std::function<void()> m_fnComplete;

 private:
  engine::Ref<engine::Armature> m_pArmature;
};

}  // namespace MJ
