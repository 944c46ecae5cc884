// The end panel of a hand: the win or loss animation, each seat's gold change rising from it, and four buttons.
#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "games/doudizhu/view/game_end_data.h"

namespace DDZ {

class CLordGameEnd : public engine::ColorLayer {
 public:
  enum EventType : int {
    kContinue = 0,
    kBack = 1,
    kChangeTable = 2,
    kShare = 3,
  };
  using Callback = std::function<void(EventType)>;

  static engine::Ref<CLordGameEnd> create();
  CLordGameEnd();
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

  Callback callback_;
};

}  // namespace DDZ
