/*
 * Hands the shared rules panel this game's narrower board and view sizes; create() gives null when
 * that setup fails.
 */
#include "games/xiangqi/view/chess_rule_panel.h"

namespace CCHESS {

engine::Ref<CChessRulePanel> CChessRulePanel::create(const char* title, const char* text) {
  auto panel = engine::MakeRef<CChessRulePanel>();
  if (!panel->init(title, text)) {
    return nullptr;
  }
  return panel;
}

bool CChessRulePanel::init(const char* title, const char* text) {
  return ui::CGameRulePanel::init(title, text, Look{kBoardSize, kViewSize, {320, 240}});
}

}  // namespace CCHESS
