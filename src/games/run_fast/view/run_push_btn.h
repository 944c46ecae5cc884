// The local seat's play bar: hint and play. There is no pass button: a player who can beat must play.
#pragma once

#include <functional>

#include "games/shedding/play_bar.h"

namespace PaoDeKuai {

class CHuNanRunPushBtn : public shedding::PlayBar {
 public:
  static engine::Ref<CHuNanRunPushBtn> Create();
  CHuNanRunPushBtn();
};

}  // namespace PaoDeKuai
