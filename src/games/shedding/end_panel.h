// The end panel of a hand at a shedding table: the win or loss animation, each seat's gold change rising from it,
// and four buttons whose choice goes to the table. The pictures come from the game's folder.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/layer.h"
#include "games/shedding/game_end_data.h"

namespace shedding {

// A seat's gold change as the end panel and the bomb payments show it: a sign and digits from `folder` + "gameEnd/"
// (a change of 0 shows as a loss), centred at the view's score point and scaled s.
engine::Ref<engine::Node> GoldChangeRow(const std::string& folder, int view, int change);

class EndPanel : public engine::ColorLayer {
 public:
  enum EventType : int {
    kContinue = 0,
    kBack = 1,
    kChangeTable = 2,
    kShare = 3,
  };
  using Callback = std::function<void(EventType)>;

  // `folder` holds gameEnd/ with the buttons, signs and digits, e.g. "game/Lord/"; the gold changes start rising
  // `riseDelay` seconds after the result is set.
  explicit EndPanel(std::string folder, float riseDelay = 0);
  virtual bool init();

  // Stores the callback and builds the result: the animation and the three rows of gold changes.
  void SetGameEnd(const GameEndData& data, Callback callback);
  void OnBackClick() { Report(kBack); }
  void OnContinueClick() { Report(kContinue); }
  void OnChangeTableClick() { Report(kChangeTable); }
  void OnShareClick() { Report(kShare); }
  // The result animation; the argument is not used.
  void CreateWin(float unused = 0);
  void CreateLose(float unused = 0);

  // Claims every touch while shown, so that nothing under the panel reacts.
  bool touchBegan(const engine::Touch& touch) override;

 private:
  void Report(EventType event);
  void AddResult(bool won);
  void AddGoldRow(int view, int change);
  std::string Picture(const char* name) const { return folder_ + name; }

  std::string folder_;
  float riseDelay_ = 0;
  Callback callback_;
};

}  // namespace shedding
