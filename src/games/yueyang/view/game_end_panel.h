// The end panel of a Yueyang hand: the result sheet of a win (the winner's hand types, a big or small win with its
// base, a row a player), or the drawn-hand animation and its three buttons; the choice goes back through a callback.
#pragma once

#include <functional>
#include <string>

#include "engine/layout/armature.h"
#include "engine/layout/widget.h"
#include "engine/scene/layer.h"
#include "games/yueyang/view/game_end_data.h"

namespace YYMJ {

class GameEndPanel : public engine::ColorLayer {
 public:
  enum EventType : int {
    kContinue = 0,
    kBack = 1,
    kChangeTable = 2,
    kShare = 3,
  };
  using Callback = std::function<void(EventType)>;
  static constexpr const char* kSheetFile = "game/yymj/GameEnd/yueyangjiesuan_1.csb";

  static engine::Ref<GameEndPanel> create();
  GameEndPanel();
  virtual bool init();

  void SetGameEnd(const YYMJGameEndData& data, const Callback& callback);

  void OnContinueClick() { Report(kContinue); }
  void OnBackClick() { Report(kBack); }
  void OnChangeTableClick() { Report(kChangeTable); }
  void OnShareClick() { Report(kShare); }
  // The sheet's buttons act, by name, when the touch ends on them.
  void touchButton(engine::ui::Widget* sender, engine::ui::TouchEventType type);
  // The drawn hand's animation: its buttons come at the end of the first round.
  void animationEvent(engine::Armature* armature, engine::MovementEvent type, const std::string& movement);
  // Claims every touch: nothing below reacts while the panel is up.
  bool touchBegan(const engine::Touch& touch) override;

  const YYMJGameEndData& data() const { return data_; }
  engine::ui::Widget* sheet() const { return sheet_.get(); }

 private:
  void CreateDrawnHand();
  void CreateSheet();
  void FillFans(engine::Node* ground);
  void FillRows(engine::Node* ground);
  void Report(EventType event);

  Callback callback_;
  YYMJGameEndData data_;
  engine::Ref<engine::ui::Widget> sheet_;
  bool drawnButtonsShown_ = false;
};

}  // namespace YYMJ
