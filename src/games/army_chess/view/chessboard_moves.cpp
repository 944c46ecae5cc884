// The army chess board's move and mark modes: the own moves by touch along the paths the rules allow, the moves of
// both sides as the server reports them with their fights, and the marks on hidden enemy pieces.
#include "games/army_chess/rules/game_logic.h"
#include "games/army_chess/view/chess_marker.h"
#include "games/army_chess/view/chessboard.h"
#include "games/army_chess/view/event_bus.h"
#include "games/army_chess/view/res.h"

namespace Kardombel {

void Chessboard::Move_begin(bool ownTurn) {
  // The animation of the previous move may still be running when the turn changes, so it is kept.
  clearSteppedStates(true);
  mode_ = ownTurn ? kModeOwnTurn : kModeOpponentTurn;
  if (ownTurn) {
    menu_.showForGame();
  }
}

void Chessboard::Move_performAndShowPath(int side, const std::vector<SMALL_POINT>& path, int result) {
  // There is room for one animation only, so the previous one finishes, with its result on the
  // board, before the new one is built.
  clearSteppedStates(false);
  animation_ = MoveAnimation::create(this, side, path, result);
  AddChild(animation_);
}

void Chessboard::Move_performResult(SMALL_POINT from, SMALL_POINT to, int result) {
  const engine::Ref<Chess> mover(getChess(from));
  switch (result) {
    case kMoveToEmpty:
    case kAttackerWon:
      if (mover) {
        // If the target already holds the mover, removing its piece would take the mover itself
        // off the board. Clearing the source before filling the target also keeps the mover when
        // both cells are the same.
        if (getChess(to) != mover.get()) {
          removeChess(to);
        }
        setCell(from, nullptr);
        setCell(to, mover);
        mover->moveTo(to);
      }
      break;
    case kAttackerLost:
      removeChess(from);
      break;
    case kBothFellEven:
    case kBothFellBomb:
      removeChess(from);
      removeChess(to);
      break;
    default:
      break;
  }
  // The frame marks the target even if no piece is left there. Neither style is a selection, so
  // getFocusChess gives null afterwards.
  focus_.show(this, to, result == kMoveToEmpty ? FocusFrame::kMoved : FocusFrame::kFought);
}

float Chessboard::Move_getAnimationLeftTime() const {
  return animation_ ? animation_->getLeftTime() : 0;
}

void Chessboard::Move_onClickedChess(int column, int row) {
  if (mode_ != kModeOwnTurn || !IsOnGrid(column, row)) {
    return;
  }
  const SMALL_POINT cell = CellPoint(column, row);
  Chess* touched = getChess(cell);
  Chess* focused = getFocusChess();
  // With an own piece selected, an empty cell or an enemy piece is taken as a target. An own piece
  // becomes the new selection, unless it stands in a big camp.
  if (touched == nullptr || touched->side() != 0) {
    if (focused != nullptr) {
      Move_tryMoveChess(focused->point(), cell);
    }
    return;
  }
  if (IsBigCamp(cell)) {
    return;
  }
  focus_.show(this, cell, FocusFrame::kSelection);
  sound_play("select_chess.mp3");
}

void Chessboard::Move_tryMoveChess(SMALL_POINT from, SMALL_POINT to) {
  // A cell without traits is no target; the touch is dropped without a tip and the selection
  // stays.
  if (TraitOf(to) == 0) {
    return;
  }
  std::vector<SMALL_POINT> path;
  bool found = false;
  {
    // The rules work on a fresh copy of the board, which is gone again before the event goes out.
    GameLogic logic;
    fillLogicChess(logic);
    found = logic.FindPath(0, from, to, path);
  }
  showTipIcon(to, found);
  if (!found) {
    sound_play("click_wrong.mp3");
    return;
  }
  clearSteppedStates(true);
  // The mode leaves the own turn before the event, so a further touch cannot send a second move.
  // The pieces stay in place here; Move_performResult is what moves them.
  mode_ = kModeMoveSent;
  engine::Ref<Chessboard> keep(this);
  // The path is a local variable passed by address, so listeners must copy it if they need it
  // after the call.
  Bus().DispatchEvent(kEventMoveCompleted, reinterpret_cast<long long>(&path), 0);
}

void Chessboard::Mark_onClickedChess(int column, int row) {
  if ((mode_ != kModeOwnTurn && mode_ != kModeOpponentTurn && mode_ != kModeMoveSent) || !IsOnGrid(column, row)) {
    return;
  }
  Chess* touched = getChess(CellPoint(column, row));
  if (touched == nullptr || touched->side() != 1) {
    return;
  }
  // During the own turn, a touch on an enemy piece with an own piece selected means an attack, so
  // the marker opens only when nothing is selected.
  if (mode_ == kModeOpponentTurn || (mode_ == kModeOwnTurn && getFocusChess() == nullptr)) {
    ChessMarker::create(touched);
  }
}

}  // namespace Kardombel
