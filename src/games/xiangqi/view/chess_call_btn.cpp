#include "games/xiangqi/view/chess_call_btn.h"

#include <utility>

#include "games/xiangqi/view/screen.h"

namespace CCHESS {

namespace {

struct BarButton {
  int type;
  const char* picture;
  float x;  // times a, from the bar's centre
};

constexpr std::array<BarButton, 2> kButtons = {{
    {CChessCallBtn::kRed, "game/chinesechess/btn/zhihong.png", -180},
    {CChessCallBtn::kBlack, "game/chinesechess/btn/zhihei.png", 180},
}};
constexpr float kBarY = 220;

}  // namespace

engine::Ref<CChessCallBtn> CChessCallBtn::Create() {
  auto bar = engine::MakeRef<CChessCallBtn>();
  if (!bar->init()) {
    return nullptr;
  }
  return bar;
}

bool CChessCallBtn::init() {
  const engine::Vec2 stretch = Stretch();
  SetIgnoreAnchorPointForPosition(false);
  SetAnchorPoint({0, 0});
  SetContentSize({0, 0});
  SetPosition(Win().width / 2, kBarY * stretch.y);
  for (const BarButton& look : kButtons) {
    auto button = ui::CButton::create(look.picture);
    if (!button) {
      continue;
    }
    const int type = look.type;
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetPosition(look.x * stretch.x, 0);
    button->setButtonEvent(ui::CButton::kClicked, [this, type](ui::CButton::BtEvent) {
      engine::Ref<CChessCallBtn> keep(this);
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

void CChessCallBtn::SetCallBack(int type, Handler handler) {
  if (type >= 0 && type < static_cast<int>(handlers_.size())) {
    handlers_[type] = std::move(handler);
  }
}

ui::CButton* CChessCallBtn::button(int type) const {
  return type >= 0 && type < static_cast<int>(buttons_.size()) ? buttons_[type].get() : nullptr;
}

}  // namespace CCHESS
