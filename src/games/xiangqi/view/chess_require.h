// The dialogs of the Chinese chess table: the local player's confirmations of resign, draw and undo, the answers to
// the opponent's requests, and one-button notices. Modal: it takes every touch.
#pragma once

#include <functional>
#include <string>

#include "engine/layout/widget.h"
#include "engine/scene/layer.h"

namespace CCHESS {

class CChessRequire : public engine::Layer {
 public:
  enum RequireEventType : int {
    kCancel = 0,
    kSure = 1,
    kRefuse = 2,
    kAgree = 3,
    kNoticeSure = 4,
  };
  // Kinds 0-2 confirm (resign, draw, undo), 3-5 answer a request, 6 is a notice.
  enum Kind : int {
    kConfirmGiveUp = 0,
    kConfirmPeace = 1,
    kConfirmGoBack = 2,
    kAnswerGiveUp = 3,
    kAnswerPeace = 4,
    kAnswer = 5,
    kNotice = 6,
  };
  using Callback = std::function<void(RequireEventType)>;

  static engine::Ref<CChessRequire> create();
  CChessRequire();
  ~CChessRequire() override;
  virtual bool init();

  // Loads the kind's layout with the text; a kind outside 0-6 shows nothing.
  void SetRequire(Callback callback, int kind, const std::string& text);
  // The countdown on the refuse button of an answer.
  void SetTimerRefuse(const std::string& text);

  int kind() const { return kind_; }
  engine::ui::TouchGroup* layout() const { return layout_.get(); }

  bool touchBegan(const engine::Touch&) override { return true; }

 private:
  void Report(RequireEventType event);

  int kind_ = -1;
  engine::Ref<engine::ui::TouchGroup> layout_;
  Callback callback_;
};

}  // namespace CCHESS
