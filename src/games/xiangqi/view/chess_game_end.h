// The result panel of a Chinese chess game: the outcome with the score, the board's name, and play again, change
// table or back.
#pragma once

#include <functional>
#include <string>

#include "engine/layout/widget.h"
#include "engine/scene/layer.h"

namespace CCHESS {

struct GameEndData {
  std::string localName;
  std::string otherName;
  int localScore = 0;
  // 0 the normal game, 1 to 151 a puzzle.
  int boardIndex = 0;
};

class CChessGameEnd : public engine::ColorLayer {
 public:
  enum EventType : int { kAgainNormal = 0, kBack = 1, kChangeTable = 2, kAgainPuzzle = 4 };
  using Callback = std::function<void(EventType)>;

  static engine::Ref<CChessGameEnd> create();
  CChessGameEnd();
  virtual bool init();
  void SetGameEnd(const GameEndData& data, Callback callback);

  engine::ui::TouchGroup* layout() const { return layout_.get(); }
  bool touchBegan(const engine::Touch&) override;

 private:
  void KeepOnBoard();
  void Report(EventType event);

  engine::Ref<engine::ui::TouchGroup> layout_;
  Callback callback_;
};

}  // namespace CCHESS
