// The hand's mission at the right edge of the two-player table: the kind of operation to make, its tile when it has
// one and its multiple; stamped as finished, with an arrow toward the player who fulfilled it.
#pragma once

#include <cstdint>

#include "engine/widget/sprite.h"

namespace GB2PMJ {

class MissionPanel : public engine::Sprite {
 public:
  // Null for a type that names no mission.
  static engine::Ref<MissionPanel> create(int type, std::uint8_t tile, int multiple);

  bool init(int type, std::uint8_t tile, int multiple);
  // The stamp lands at once (a return into the hand) or shrinks into place.
  void SetComplete(bool byLocalPlayer, bool atOnce);

  // What tests read.
  engine::Sprite* finish() const { return finish_.get(); }
  engine::Sprite* arrow() const { return arrow_.get(); }

 private:
  engine::Ref<engine::Sprite> finish_;
  engine::Ref<engine::Sprite> arrow_;
};

}  // namespace GB2PMJ
