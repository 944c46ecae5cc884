#include "games/xiangqi/view/chess_push_btn.h"

#include <utility>

#include "games/xiangqi/view/screen.h"

namespace CCHESS {

namespace {

struct BarButton {
  const char* picture;
  float x;  // times a, from the bar's centre
};

constexpr std::array<BarButton, 3> kButtons = {{
    {"game/chinesechess/btn/renshu.png", -240},
    {"game/chinesechess/btn/qiuhe.png", 0},
    {"game/chinesechess/btn/huiqi.png", 240},
}};
constexpr float kBarY = 220;

}  // namespace

engine::Ref<CChessPushBtn> CChessPushBtn::Create() {
  auto bar = engine::MakeRef<CChessPushBtn>();
  if (!bar->init()) {
    return nullptr;
  }
  return bar;
}

bool CChessPushBtn::init() {
  const engine::Vec2 stretch = Stretch();
  const float s = S();
  SetIgnoreAnchorPointForPosition(false);
  SetAnchorPoint({0, 0});
  SetContentSize({0, 0});
  SetPosition(Win().width / 2, kBarY * stretch.y);
  for (int type = 0; type < static_cast<int>(kButtons.size()); ++type) {
    auto button = ui::CButton::create(kButtons[type].picture);
    if (!button) {
      continue;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetScale(s);
    button->SetPosition(kButtons[type].x * stretch.x, 0);
    button->setButtonEvent(ui::CButton::kClicked, [this, type](ui::CButton::BtEvent) {
      engine::Ref<CChessPushBtn> keep(this);
      // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
      const Handler handler = handlers_[type];
      if (handler) {
        handler(this);
      }
    });
    AddChild(button);
    buttons_[type] = std::move(button);
  }
  return true;
}

void CChessPushBtn::SetCallBack(int type, Handler handler) {
  if (type >= 0 && type < static_cast<int>(handlers_.size())) {
    handlers_[type] = std::move(handler);
  }
}

void CChessPushBtn::SetBtnEnabled(int type, bool enabled) {
  if (ui::CButton* target = button(type)) {
    target->setEnabled(enabled);
  }
}

ui::CButton* CChessPushBtn::button(int type) const {
  return type >= 0 && type < static_cast<int>(buttons_.size()) ? buttons_[type].get() : nullptr;
}

}  // namespace CCHESS
