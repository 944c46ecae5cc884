// The start menu of the Chinese chess table: host a puzzle, challenge one, play a normal game, or leave.
#pragma once

#include <functional>

#include "engine/layout/widget.h"
#include "engine/scene/layer.h"

namespace CCHESS {

class CChessGameStart : public engine::Layer {
 public:
  enum StartEventType : int { kCrackList = 0, kChallenge = 1, kNormal = 2, kBack = 3 };
  using Callback = std::function<void(StartEventType)>;

  static engine::Ref<CChessGameStart> create();
  virtual bool init();
  void SetGameStart(Callback callback);

  engine::ui::TouchGroup* layout() const { return layout_.get(); }
  bool touchBegan(const engine::Touch&) override { return true; }

 private:
  void Report(StartEventType event);

  engine::Ref<engine::ui::TouchGroup> layout_;
  Callback callback_;
};

}  // namespace CCHESS
