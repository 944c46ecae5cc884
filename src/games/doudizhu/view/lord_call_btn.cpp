/*
 * Builds the two-button bar for answering a landlord offer and passes each click to the handler
 * stored for that button. The kind given at creation picks the call or the grab pictures; handlers
 * are attached afterwards.
 */
#include "games/doudizhu/view/lord_call_btn.h"

#include "games/doudizhu/messages.h"
#include "games/shedding/play_bar.h"

namespace DDZ {

namespace {

struct CallBarButton {
  const char* callPicture;
  const char* grabPicture;
  float x;  // times s, from the bar's centre
};

// Indexed by button type, so accepting must stay first; it stands right of centre and declining
// left.
constexpr std::array<CallBarButton, 2> kCallBarButtons = {{
    {"game/Lord/btn/call_lord.png", "game/Lord/btn/grab_lord.png", 150},
    {"game/Lord/btn/call_pass.png", "game/Lord/btn/grab_pass.png", -150},
}};

}  // namespace

engine::Ref<CLordCallBtn> CLordCallBtn::Create(int kind) {
  auto bar = engine::MakeRef<CLordCallBtn>();
  if (!bar->init(kind)) {
    return nullptr;
  }
  return bar;
}

bool CLordCallBtn::init(int kind) {
  isCall_ = kind == kCallLord;
  shedding::PlaceSeatBar(*this);
  for (int type = kAccept; type <= kDecline; ++type) {
    const CallBarButton& look = kCallBarButtons[type];
    auto button =
        shedding::MakeBarButton(isCall_ ? look.callPicture : look.grabPicture, look.x, [this, type] { OnClick(type); });
    if (button) {
      buttons_[type] = button;
      AddChild(button);
    }
  }
  return true;
}

void CLordCallBtn::SetCallBack(int type, Handler handler) {
  if (type < kAccept || type > kDecline) {
    return;
  }
  handlers_[type] = std::move(handler);
}

ui::CButton* CLordCallBtn::button(int type) const {
  return type < kAccept || type > kDecline ? nullptr : buttons_[type].get();
}

void CLordCallBtn::OnClick(int type) {
  // The handler may take the bar off the table, so this reference keeps it alive until the call
  // returns.
  engine::Ref<CLordCallBtn> keep(this);
  // Running a copy lets the handler replace its own callback without destroying the function being
  // executed.
  const Handler handler = handlers_[type];
  if (handler) {
    handler(this);
  }
}

}  // namespace DDZ
