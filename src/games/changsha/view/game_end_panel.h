// The end panel of a Changsha hand: the result sheet of the four players for a win, the drawn-hand animation and its
// three buttons otherwise; the player's choice goes back to the table through a callback.
#pragma once

#include <string>

#include "engine/layout/widget.h"
#include "games/changsha/view/game_end_data.h"
#include "games/mahjong/view/hunan_end_panel.h"

namespace CSMJ {

class GameEndPanel : public MJ::HunanEndPanel<GameEndPanel, CSMJGameEndData> {
 public:
  GameEndPanel();

  // The name of a hand type; the value is not part of it.
  static std::string GetFanText(int type, int value);

  // The layout's buttons act when the touch ends on them.
  void touchButtonContinue(engine::ui::Widget* sender, engine::ui::TouchEventType type);
  void touchButtonBack(engine::ui::Widget* sender, engine::ui::TouchEventType type);
  void touchButtonChangeTable(engine::ui::Widget* sender, engine::ui::TouchEventType type);
  void touchButtonShare(engine::ui::Widget* sender, engine::ui::TouchEventType type);
  // The panel claims every touch offered to it but never turns its own touches on, so the buttons take theirs.

 protected:
  void FillSheet(engine::ui::Widget& layout) override;

 private:
  void FillRow(engine::Node* row, int view);
};

}  // namespace CSMJ
