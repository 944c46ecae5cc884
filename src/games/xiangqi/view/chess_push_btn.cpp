/*
 * Builds the three-button bar from a fixed table through the shared bar template, and lets the
 * view switch single buttons on and off by type.
 */
#include "games/xiangqi/view/chess_push_btn.h"

namespace CCHESS {

namespace {

constexpr std::array<BarButtonLook, 3> kButtons = {{
    {CChessPushBtn::kGiveUp, "game/chinesechess/btn/renshu.png", -240},
    {CChessPushBtn::kPeace, "game/chinesechess/btn/qiuhe.png", 0},
    {CChessPushBtn::kGoBack, "game/chinesechess/btn/huiqi.png", 240},
}};

}  // namespace

engine::Ref<CChessPushBtn> CChessPushBtn::Create() {
  auto bar = engine::MakeRef<CChessPushBtn>();
  if (!bar->init()) {
    return nullptr;
  }
  return bar;
}

bool CChessPushBtn::init() {
  AddButtons(kButtons, S());
  return true;
}

// A type that has no button on the bar is ignored.
void CChessPushBtn::SetBtnEnabled(int type, bool enabled) {
  if (ui::CButton* target = button(type)) {
    target->setEnabled(enabled);
  }
}

}  // namespace CCHESS
