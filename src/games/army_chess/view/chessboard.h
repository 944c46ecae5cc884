// The army chess board: draws the board and its pieces, turns touches into cell events and runs the board's modes:
// layout, the moves of both sides and the marks on hidden enemy pieces.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "games/army_chess/rules/chess.h"
#include "games/army_chess/view/bottom_menu.h"
#include "games/army_chess/view/chess.h"
#include "games/army_chess/view/focus_frame.h"
#include "games/army_chess/view/layout_tiles.h"
#include "games/army_chess/view/move_animation.h"
#include "util/event_dispatcher.h"

namespace Kardombel {

class GameLogic;

class Chessboard : public engine::Node {
 public:
  enum Mode : int {
    kModeNew = 0,
    kModeRestored = 1,  // pieces put back after an ended game
    kModeLayout = 2,
    kModeLayoutReady = 3,
    kModeOwnTurn = 4,
    kModeOpponentTurn = 5,
    kModeMoveSent = 6,
    kModeEnded = 7,
  };
  static constexpr int kChessZ = 2;

  static engine::Ref<Chessboard> create();
  Chessboard();
  ~Chessboard() override;

  int mode() const { return mode_; }

  // Pieces, in screen coordinates; side 0 the local player's.
  Chess* putChess(int side, SMALL_POINT point, CHESS code);
  Chess* getChess(SMALL_POINT point) const;
  // The piece under the selection frame; null when nothing is selected.
  Chess* getFocusChess() const;
  void clearOnesChess(int side);
  void clearAllChess();
  void bringChessToTop(Chess* chess);
  void fillLogicChess(GameLogic& logic) const;
  int countChess(int side) const;

  // Hides the buttons, clears the frame and the tiles and, unless asked to keep it, finishes the running move
  // animation and removes it.
  void clearSteppedStates(bool keepAnimation);
  void hideAllButtion();
  void Game_end();
  void showTip(const std::string& text);
  void showTipIcon(SMALL_POINT point, bool ok);

  // Layout mode.
  void Layout_begin(bool withSound);
  void Layout_putData(int side, const Layout& layout);
  Layout Layout_getData() const;
  bool Layout_isCompletedByViewId(int side) const;
  void Layout_onClickedChess(int column, int row);
  bool Layout_tryMoveChess(SMALL_POINT from, SMALL_POINT to);
  bool Layout_trySwapChess(SMALL_POINT a, SMALL_POINT b);
  void Layout_showClickWrong(SMALL_POINT point, const char* text);
  void Layout_onClickedSave();
  void Layout_onClickedLoad();
  void Layout_onClickedReady();
  // The layout picked in the layout panel; null for an empty slot.
  void Layout_onLoaded(const Layout* layout);

  // Move and mark modes.
  void Move_begin(bool ownTurn);
  void Move_performAndShowPath(int side, const std::vector<SMALL_POINT>& path, int result);
  void Move_performResult(SMALL_POINT from, SMALL_POINT to, int result);
  float Move_getAnimationLeftTime() const;
  void Move_onClickedChess(int column, int row);
  void Move_tryMoveChess(SMALL_POINT from, SMALL_POINT to);
  void Mark_onClickedChess(int column, int row);

  // The cell a board point lies in, or false off the 11 x 17 grid.
  static bool CellAt(engine::Vec2 local, int& column, int& row);

  // What tests read.
  const FocusFrame& focusFrame() const { return focus_; }
  const LayoutTiles& layoutTiles() const { return tiles_; }
  const BottomMenu& bottomMenu() const { return menu_; }
  MoveAnimation* moveAnimation() const { return animation_.get(); }

  void OnEnter() override;
  void OnExit() override;
  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

 private:
  // The cell of a column and row already known to lie on the grid.
  static SMALL_POINT CellPoint(int column, int row) {
    return {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row)};
  }
  bool init();
  void removeChess(SMALL_POINT point);
  void finishAnimation();
  void setCell(SMALL_POINT point, Chess* chess);

  int mode_ = kModeNew;
  std::array<engine::Ref<Chess>, kCells> cells_;
  BottomMenu menu_;
  FocusFrame focus_;
  LayoutTiles tiles_;
  engine::Ref<MoveAnimation> animation_;
  int topZ_ = kChessZ;
  Tavik::EventDispatcher::WeakHost host_;
};

}  // namespace Kardombel
