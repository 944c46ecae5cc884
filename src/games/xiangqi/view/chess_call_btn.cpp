/*
 * Builds the bar from a table of two buttons, 180 stretched units either side of the centre, whose
 * presses run the handler set for their type.
 */
#include "games/xiangqi/view/chess_call_btn.h"

namespace CCHESS {

namespace {

constexpr std::array<BarButtonLook, 2> kButtons = {{
    {CChessCallBtn::kRed, "game/chinesechess/btn/zhihong.png", -180},
    {CChessCallBtn::kBlack, "game/chinesechess/btn/zhihei.png", 180},
}};

}  // namespace

engine::Ref<CChessCallBtn> CChessCallBtn::Create() {
  auto bar = engine::MakeRef<CChessCallBtn>();
  if (!bar->init()) {
    return nullptr;
  }
  return bar;
}

bool CChessCallBtn::init() {
  AddButtons(kButtons, 1);
  return true;
}

}  // namespace CCHESS
