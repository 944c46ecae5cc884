// The army chess board's ground: its making, touches to cells, the pieces on the cells and the tips over them.
#include "games/army_chess/view/chessboard.h"

#include <cmath>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/widget/sprite.h"
#include "games/army_chess/rules/game_logic.h"
#include "games/army_chess/view/chess_marker.h"
#include "games/army_chess/view/event_bus.h"
#include "games/army_chess/view/res.h"
#include "games/common/centre_toast.h"

namespace Kardombel {

namespace {
// The size of a cell, and the centre of column 0 and row 0 relative to the centre of the screen.
// Column 5, the middle of 11, thus lies at -275 + 5 * 54.4 = -3, and row 8 of 17 at -442 + 8 *
// 55.4 = 1.2.
constexpr float kCellWidth = 54.4f;
constexpr float kCellHeight = 55.4f;
constexpr float kColumn0 = -275;
constexpr float kRow0 = -442;
}  // namespace

engine::Ref<Chessboard> Chessboard::create() {
  auto board = engine::MakeRef<Chessboard>();
  if (!board->init()) {
    return nullptr;
  }
  return board;
}

// Subscribes the board to the layout buttons, the picked layout and the touches on cells. One
// touch event has three listeners, for layout, moves and marks, and each checks the mode itself
// and returns when it is not its turn. The callbacks hold a plain pointer to the board, so they
// must not run after it is gone; all are registered with host_.
Chessboard::Chessboard() : menu_(this) {
  EventD& bus = Bus();
  bus.AddListener(
      kEventLayoutLoad, [this](int, int, long long, long long) { Layout_onClickedLoad(); }, &host_, 0);
  bus.AddListener(
      kEventLayoutSave, [this](int, int, long long, long long) { Layout_onClickedSave(); }, &host_, 0);
  bus.AddListener(
      kEventLayoutReady, [this](int, int, long long, long long) { Layout_onClickedReady(); }, &host_, 0);
  bus.AddListener(
      kEventBoardTouchBegan,
      [this](int, int, long long a, long long b) { Layout_onClickedChess(static_cast<int>(a), static_cast<int>(b)); },
      &host_, 0);
  bus.AddListener(
      kEventBoardTouchBegan,
      [this](int, int, long long a, long long b) { Move_onClickedChess(static_cast<int>(a), static_cast<int>(b)); },
      &host_, 0);
  bus.AddListener(
      kEventBoardTouchBegan,
      [this](int, int, long long a, long long b) { Mark_onClickedChess(static_cast<int>(a), static_cast<int>(b)); },
      &host_, 0);
  // The event carries the layout's address as an integer, and 0 turns into the null pointer that
  // stands for an empty slot.
  bus.AddListener(
      kEventLayoutLoaded,
      [this](int, int, long long a, long long) { Layout_onLoaded(reinterpret_cast<const Layout*>(a)); }, &host_, 0);
}

Chessboard::~Chessboard() {
  // Cuts the link between the bus and the callbacks, which point to this board.
  host_.Unlink();
}

bool Chessboard::init() {
  SetContentSize(KDB_winSize());
  auto picture = engine::Sprite::Create(KDB_resPath("chessboard.png"));
  if (!picture) {
    return false;
  }
  picture->SetPosition(KDB_centre());
  AddChild(picture);
  return true;
}

void Chessboard::OnEnter() {
  Node::OnEnter();
  SetSwallowsTouches(true);
  SetTouchPriority(0);
  SetTouchEnabled(true);
}

void Chessboard::OnExit() {
  SetTouchEnabled(false);
  Node::OnExit();
}

// Half a cell is added before dividing because the offsets name cell centres, not edges. A touch
// 100 to the right of column 0's centre gives (100 + 27.2) / 54.4 = 2.3, so column 2, whose centre
// is at 108.8. Both results are written even when the function returns false.
bool Chessboard::CellAt(engine::Vec2 local, int& column, int& row) {
  const engine::Vec2 c = KDB_centre();
  // Truncated toward zero, so that a touch less than a cell outside column or row 0 still lands there.
  column = static_cast<int>((local.x - (c.x + kColumn0) + kCellWidth / 2) / kCellWidth);
  row = static_cast<int>((local.y - (c.y + kRow0) + kCellHeight / 2) / kCellHeight);
  return IsOnGrid(column, row);
}

bool Chessboard::touchBegan(const engine::Touch& touch) {
  int column = 0;
  int row = 0;
  if (!IsVisibleOnScreen() || !CellAt(ConvertTouchToNodeSpace(touch), column, row)) {
    return false;
  }
  // A listener may let go of the board during the event, so this reference holds it until the
  // dispatch returns.
  engine::Ref<Chessboard> keep(this);
  Bus().DispatchEvent(kEventBoardTouchBegan, column, row);
  return true;
}

void Chessboard::touchEnded(const engine::Touch& touch) {
  int column = 0;
  int row = 0;
  // The result is not checked here, so the event can carry a cell off the grid; a listener has to
  // test the range before using it.
  CellAt(ConvertTouchToNodeSpace(touch), column, row);
  Bus().DispatchEvent(kEventBoardTouchEnded, column, row);
}

void Chessboard::setCell(SMALL_POINT point, Chess* chess) {
  if (IsOnGrid(point)) {
    cells_[CellIndex(point)] = chess;
  }
}

Chess* Chessboard::putChess(int side, SMALL_POINT point, CHESS code) {
  // A piece the screen cannot stand for, or a cell taken already, is left out.
  if (!IsOnGrid(point) || (side != 0 && side != 1) || !IsShowableChess(code) || cells_[CellIndex(point)]) {
    return nullptr;
  }
  auto chess = Chess::create(side, code, point);
  AddChild(chess, kChessZ);
  setCell(point, chess);
  return chess;
}

Chess* Chessboard::getChess(SMALL_POINT point) const {
  return IsOnGrid(point) ? cells_[CellIndex(point)].get() : nullptr;
}

Chess* Chessboard::getFocusChess() const {
  // Only the selection frame picks a piece; the frame on a move's target does not.
  return focus_.isSelection() ? getChess(focus_.point()) : nullptr;
}

// The piece leaves the node tree first and its cell second, as the cell's reference keeps it alive
// in between. An empty or off-grid cell changes nothing.
void Chessboard::removeChess(SMALL_POINT point) {
  if (Chess* chess = getChess(point)) {
    chess->RemoveFromParent();
    setCell(point, nullptr);
  }
}

void Chessboard::finishAnimation() {
  if (animation_) {
    // The member is emptied before end() is called, so code reached from there finds no running
    // animation and cannot finish it twice. The local reference keeps the animation alive until it
    // has left the tree.
    const engine::Ref<MoveAnimation> running = animation_;
    animation_ = nullptr;
    running->end();
    running->RemoveFromParent();
  }
}

void Chessboard::clearOnesChess(int side) {
  // A move animation still walking a piece finishes before any piece goes.
  finishAnimation();
  for (auto& cell : cells_) {
    if (cell && cell->side() == side) {
      cell->RemoveFromParent();
      cell = nullptr;
    }
  }
  if (focus_.point().x != 0 || focus_.point().y != 0) {
    if (getChess(focus_.point()) == nullptr) {
      focus_.clear();
    }
  }
}

void Chessboard::clearAllChess() {
  // The animation finishes first, because its end may still change the cells that are emptied
  // next.
  finishAnimation();
  for (auto& cell : cells_) {
    if (cell) {
      cell->RemoveFromParent();
      cell = nullptr;
    }
  }
  focus_.clear();
  tiles_.clear();
}

int Chessboard::countChess(int side) const {
  int count = 0;
  for (const auto& cell : cells_) {
    if (cell && cell->side() == side) {
      ++count;
    }
  }
  return count;
}

void Chessboard::bringChessToTop(Chess* chess) {
  // Pieces that have left the board are ignored. Each call takes a new, higher z-order, so the
  // piece raised last lies above those raised before; Layout_begin sets the counter back.
  if (chess != nullptr && chess->Parent() == this) {
    ReorderChild(chess, ++topZ_);
  }
}

// Copies sides and cells just as the screen shows them, without converting to the logic's own
// view. Paths found on this copy are therefore in screen coordinates too.
void Chessboard::fillLogicChess(GameLogic& logic) const {
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      if (const Chess* chess = getChess(CellPoint(x, y))) {
        logic.PutChess(chess->side(), CellPoint(x, y), chess->code());
      }
    }
  }
}

void Chessboard::clearSteppedStates(bool keepAnimation) {
  menu_.hideAll();
  focus_.clear();
  tiles_.clear();
  if (!keepAnimation) {
    finishAnimation();
  }
}

void Chessboard::hideAllButtion() {
  menu_.hideAll();
}

void Chessboard::Game_end() {
  mode_ = kModeEnded;
}

void Chessboard::showTip(const std::string& text) {
  games::ShowCentreToast(text);
}

void Chessboard::showTipIcon(SMALL_POINT point, bool ok) {
  auto icon = engine::Sprite::Create(KDB_resPath(ok ? "chess/tip1.png" : "chess/tip2.png"));
  if (!icon) {
    return;
  }
  icon->SetPosition(KDB_convertToCCP(point));
  icon->SetScale(1.3f);
  // The icon waits half a second and then removes itself, so nobody has to keep track of it.
  icon->RunAction(engine::Sequence::Create({engine::Delay::Create(0.5f), engine::RemoveNode::Create()}));
  AddChild(icon, topZ_);
}

}  // namespace Kardombel
