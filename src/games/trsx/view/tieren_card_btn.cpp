/*
 * Builds the hint and finish buttons to the right of the window's centre and turns their clicks
 * into events for a single receiver.
 */
#include "games/trsx/view/tieren_card_btn.h"

#include "games/common/screen.h"
#include "games/common/table_button.h"

namespace TRSX {

engine::Ref<CTieRenCardBtn> CTieRenCardBtn::create(int) {
  auto bar = engine::MakeRef<CTieRenCardBtn>();
  if (!bar->init()) {
    return nullptr;
  }
  return bar;
}

bool CTieRenCardBtn::init() {
  const float s = games::S();
  const engine::Size w = games::Win();
  // The pack names the hint button "meiniu" and the finish button "youniu".
  hint_ = engine::Ref<ui::CButton>(games::AddTableButton(*this, "game/tierensanxiang/btn/meiniu.png",
                                                         {w.width / 2 + 393 * s, 119 * s}, [this] { Post(kHint); }));
  finish_ = engine::Ref<ui::CButton>(games::AddTableButton(*this, "game/tierensanxiang/btn/youniu.png",
                                                           {w.width / 2 + 393 * s, 42 * s}, [this] { Post(kFinish); }));
  // A button that could not be made is skipped here; the return value below then reports the
  // failure, and create gives back null.
  for (ui::CButton* button : {hint_.get(), finish_.get()}) {
    if (button != nullptr) {
      button->SetScale(s);
    }
  }
  return hint_ && finish_;
}

// Both buttons end here, and a click without a receiver is dropped.
void CTieRenCardBtn::Post(int type) const {
  if (receiver_) {
    receiver_({type});
  }
}

}  // namespace TRSX
