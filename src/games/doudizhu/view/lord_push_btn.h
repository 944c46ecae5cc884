// The local seat's play bar: pass, hint and play.
#pragma once

#include <functional>

#include "games/shedding/play_bar.h"

namespace DDZ {

class CLordPushBtn : public shedding::PlayBar {
 public:
  using Handler = std::function<void(CLordPushBtn*)>;

  static engine::Ref<CLordPushBtn> Create();
  CLordPushBtn();
  void SetCallBack(int type, Handler handler);
};

}  // namespace DDZ
