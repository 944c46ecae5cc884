// The rules panel of the Chinese chess help button: the table kit's rules panel on a narrower board that fits the
// portrait screen. The back key closes it.
#pragma once

#include "ui/game_rule_panel.h"

namespace CCHESS {

class CChessRulePanel : public ui::CGameRulePanel {
 public:
  // Null when either text is null; empty texts are fine.
  static engine::Ref<CChessRulePanel> create(const char* title, const char* text);

  using ui::CGameRulePanel::init;
  bool init(const char* title, const char* text) override;

  static constexpr engine::Size kBoardSize{700, 500};
  static constexpr engine::Size kViewSize{650, 420};
};

}  // namespace CCHESS
