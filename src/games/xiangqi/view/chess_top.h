// The rule banner shown when a game of Chinese chess begins; it takes every touch until it goes.
#pragma once

#include <functional>

#include "engine/layout/widget.h"
#include "engine/scene/layer.h"

namespace CCHESS {

class CChessTop : public engine::Layer {
 public:
  enum RuleEventType : int { kSure = 0 };
  using Callback = std::function<void(RuleEventType)>;

  static engine::Ref<CChessTop> create();
  CChessTop();
  ~CChessTop() override;
  virtual bool init();
  void SetRule(Callback callback);

  bool touchBegan(const engine::Touch&) override { return true; }

 private:
  void Report(RuleEventType event);

  engine::Ref<engine::ui::TouchGroup> layout_;
  Callback callback_;
};

}  // namespace CCHESS
