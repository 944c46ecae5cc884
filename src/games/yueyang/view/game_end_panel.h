// The end panel of a Yueyang hand: the result sheet of a win (the winner's hand types, a big or small win with its
// base, a row a player), or the drawn-hand animation and its three buttons; the choice goes back through a callback.
#pragma once

#include "engine/layout/widget.h"
#include "games/mahjong/view/hunan_end_panel.h"
#include "games/yueyang/view/game_end_data.h"

namespace YYMJ {

class GameEndPanel : public MJ::HunanEndPanel<GameEndPanel, YYMJGameEndData> {
 public:
  static constexpr const char* kSheetFile = "game/yymj/GameEnd/yueyangjiesuan_1.csb";

  GameEndPanel();

  // The sheet's buttons act, by name, when the touch ends on them.
  void touchButton(engine::ui::Widget* sender, engine::ui::TouchEventType type);

 protected:
  void FillSheet(engine::ui::Widget& sheet) override;

 private:
  void FillFans(engine::Node* ground);
  void FillRows(engine::Node* ground);
};

}  // namespace YYMJ
