// The end panel of a Changsha hand: the result sheet of the four players for a win, the drawn-hand animation and its
// three buttons otherwise; the player's choice goes back to the table through a callback.
#pragma once

#include <functional>
#include <string>

#include "engine/layout/armature.h"
#include "engine/layout/widget.h"
#include "engine/scene/layer.h"
#include "games/changsha/view/game_end_data.h"

namespace CSMJ {

class GameEndPanel : public engine::ColorLayer {
 public:
  enum EventType : int {
    kContinue = 0,
    kBack = 1,
    kChangeTable = 2,
    kShare = 3,
  };
  using Callback = std::function<void(EventType)>;

  static engine::Ref<GameEndPanel> create();
  GameEndPanel();
  ~GameEndPanel() override;
  virtual bool init();

  // Copies the record and the callback, then builds the sheet or the drawn-hand animation.
  void SetGameEnd(const CSMJGameEndData& data, const Callback& callback);

  // The name of a hand type; the value is not part of it.
  static std::string GetFanText(int type, int value);

  void OnContinueClick() { Report(kContinue); }
  void OnBackClick() { Report(kBack); }
  void OnChangeTableClick() { Report(kChangeTable); }
  void OnShareClick() { Report(kShare); }
  // The drawn hand's animation: its buttons come at the end of the first round.
  void animationEvent(engine::Armature* armature, engine::MovementEvent type, const std::string& movement);
  // The layout's buttons act when the touch ends on them.
  void touchButtonContinue(engine::ui::Widget* sender, engine::ui::TouchEventType type);
  void touchButtonBack(engine::ui::Widget* sender, engine::ui::TouchEventType type);
  void touchButtonChangeTable(engine::ui::Widget* sender, engine::ui::TouchEventType type);
  void touchButtonShare(engine::ui::Widget* sender, engine::ui::TouchEventType type);
  // The drawn-hand animation's events: after its first round it stops and the buttons come.

  // Claims every touch offered to it; the panel never turns its own touches on, so the buttons take theirs.
  bool touchBegan(const engine::Touch& touch) override;

  const CSMJGameEndData& data() const { return data_; }

 private:
  void CreateGameEnd();
  void CreateSheet();
  void CreateDrawnHand();
  void FillRow(engine::Node* row, int view);
  void Report(EventType event);

  Callback callback_;
  CSMJGameEndData data_;
  bool drawnButtonsShown_ = false;
};

}  // namespace CSMJ
