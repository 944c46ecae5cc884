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
#include "games/army_chess/view/layout_link.h"
#include "games/army_chess/view/res.h"
#include "ui/toast.h"

namespace Kardombel {

namespace {
constexpr float kCellWidth = 54.4f;
constexpr float kCellHeight = 55.4f;
constexpr float kColumn0 = -275;
constexpr float kRow0 = -442;
constexpr char kBigCampText[] = "不能在司令部中放置棋子！";
constexpr char kOutsideText[] = "只能在自己的布局范围内放置棋子！";
constexpr char kNavyText[] = "海军只能布置在陆地上！";
constexpr char kAirText[] = "空军只能布置在海洋上！";
constexpr char kInvalidLayoutText[] = "无效的布局";

// The refusal of a piece that may not stand on a layout point, by its arm.
const char* ArmRefusal(CHESS code) {
  return ArmOf(code) == kNavy ? kNavyText : kAirText;
}

SMALL_POINT Point(int column, int row) {
  return {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row)};
}
}  // namespace

engine::Ref<Chessboard> Chessboard::create() {
  auto board = engine::MakeRef<Chessboard>();
  if (!board->init()) {
    return nullptr;
  }
  return board;
}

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
  bus.AddListener(
      kEventLayoutLoaded,
      [this](int, int, long long a, long long) { Layout_onLoaded(reinterpret_cast<const Layout*>(a)); }, &host_, 0);
}

Chessboard::~Chessboard() {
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
  engine::Ref<Chessboard> keep(this);
  Bus().DispatchEvent(kEventBoardTouchBegan, column, row);
  return true;
}

void Chessboard::touchEnded(const engine::Touch& touch) {
  int column = 0;
  int row = 0;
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

void Chessboard::removeChess(SMALL_POINT point) {
  if (Chess* chess = getChess(point)) {
    chess->RemoveFromParent();
    setCell(point, nullptr);
  }
}

void Chessboard::finishAnimation() {
  if (animation_) {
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
  if (chess != nullptr && chess->Parent() == this) {
    ReorderChild(chess, ++topZ_);
  }
}

void Chessboard::fillLogicChess(GameLogic& logic) const {
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      if (const Chess* chess = getChess(Point(x, y))) {
        logic.PutChess(chess->side(), Point(x, y), chess->code());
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
  engine::Scene* scene = engine::Director::instance().RunningScene();
  if (scene == nullptr) {
    return;
  }
  const engine::Vec2 c = KDB_centre();
  ui::CToast::makeText(scene, text, {0, 0}, {c.x, c.y - 110}, engine::kWhite, 26, 0, ui::CToast::kFadeRising, 2.0f);
}

void Chessboard::showTipIcon(SMALL_POINT point, bool ok) {
  auto icon = engine::Sprite::Create(KDB_resPath(ok ? "chess/tip1.png" : "chess/tip2.png"));
  if (!icon) {
    return;
  }
  icon->SetPosition(KDB_convertToCCP(point));
  icon->SetScale(1.3f);
  icon->RunAction(engine::Sequence::Create({engine::Delay::Create(0.5f), engine::RemoveNode::Create()}));
  AddChild(icon, topZ_);
}

// ---- Layout mode ----

void Chessboard::Layout_begin(bool withSound) {
  if (mode_ == kModeEnded) {
    clearAllChess();
  }
  clearSteppedStates(false);
  mode_ = kModeLayout;
  topZ_ = kChessZ;
  menu_.showForLayout();
  Layout_putData(0, LastLayout());
  if (withSound) {
    sound_play("layout_begin.mp3");
  }
}

void Chessboard::Layout_putData(int side, const Layout& layout) {
  if (side != 0 && side != 1) {
    return;
  }
  if (mode_ == kModeEnded) {
    clearAllChess();
    mode_ = kModeRestored;
  } else {
    clearOnesChess(side);
  }
  for (std::size_t i = 0; i < layout.size(); ++i) {
    if (layout[i] != 0) {
      putChess(side, GameLogic::LogicToView(side, LAYOUT_POINTS[i]), layout[i]);
    }
  }
}

Layout Chessboard::Layout_getData() const {
  Layout layout{};
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const Chess* chess = getChess(LAYOUT_POINTS[i]);
    layout[i] = chess != nullptr && chess->side() == 0 ? chess->code() : 0;
  }
  return layout;
}

bool Chessboard::Layout_isCompletedByViewId(int side) const {
  if (side == 0) {
    return mode_ == kModeLayoutReady;
  }
  for (const SMALL_POINT point : LAYOUT_POINTS) {
    const Chess* chess = getChess(GameLogic::LogicToView(1, point));
    if (chess != nullptr && chess->side() == 1) {
      return true;
    }
  }
  return false;
}

void Chessboard::Layout_onClickedChess(int column, int row) {
  if (mode_ != kModeLayout || !IsOnGrid(column, row)) {
    return;
  }
  const SMALL_POINT cell = Point(column, row);
  Chess* touched = getChess(cell);
  if (touched != nullptr && touched->side() != 0) {
    return;
  }
  const engine::Ref<Chess> focused(getFocusChess());
  focus_.clear();
  tiles_.clear();
  if (focused) {
    if (focused.get() == touched) {
      return;
    }
    const SMALL_POINT from = focused->point();
    const bool done = touched != nullptr ? Layout_trySwapChess(from, cell) : Layout_tryMoveChess(from, cell);
    if (!done) {
      focus_.show(this, from, FocusFrame::kSelection);
      tiles_.show(this, ArmOf(focused->code()));
    }
    return;
  }
  if (touched != nullptr) {
    focus_.show(this, cell, FocusFrame::kSelection);
    tiles_.show(this, ArmOf(touched->code()));
    sound_play("select_chess.mp3");
  }
}

bool Chessboard::Layout_tryMoveChess(SMALL_POINT from, SMALL_POINT to) {
  Chess* chess = getChess(from);
  if (chess == nullptr) {
    return false;
  }
  const std::uint8_t trait = TraitOf(to);
  if ((trait & kBigCamp) != 0) {
    Layout_showClickWrong(to, kBigCampText);
    return false;
  }
  if ((trait & kLayoutArea) == 0) {
    Layout_showClickWrong(to, kOutsideText);
    return false;
  }
  if (!GameLogic::IsLayable(to, chess->code())) {
    Layout_showClickWrong(to, ArmRefusal(chess->code()));
    return false;
  }
  sound_play("swap_chess.mp3");
  bringChessToTop(chess);
  chess->moveTo(to);
  setCell(from, nullptr);
  setCell(to, chess);
  return true;
}

bool Chessboard::Layout_trySwapChess(SMALL_POINT a, SMALL_POINT b) {
  const engine::Ref<Chess> first(getChess(a));
  const engine::Ref<Chess> second(getChess(b));
  if (!first || !second) {
    return false;
  }
  const bool firstFits = GameLogic::IsLayable(b, first->code());
  const bool secondFits = GameLogic::IsLayable(a, second->code());
  if (!firstFits || !secondFits) {
    Layout_showClickWrong(b, ArmRefusal(!firstFits ? first->code() : second->code()));
    return false;
  }
  sound_play("swap_chess.mp3");
  bringChessToTop(first);
  bringChessToTop(second);
  first->moveTo(b);
  second->moveTo(a);
  setCell(a, second);
  setCell(b, first);
  return true;
}

void Chessboard::Layout_showClickWrong(SMALL_POINT point, const char* text) {
  showTip(text);
  showTipIcon(point, false);
  sound_play("click_wrong.mp3");
}

void Chessboard::Layout_onClickedSave() {
  const Layout layout = Layout_getData();
  if (GameLogic::IsValidLayout(layout)) {
    OpenLayoutShopForSave(layout);
  } else {
    showTip(kInvalidLayoutText);
  }
}

void Chessboard::Layout_onClickedLoad() {
  OpenLayoutShopForLoad();
}

void Chessboard::Layout_onLoaded(const Layout* layout) {
  if (mode_ != kModeLayout) {
    return;
  }
  // An empty slot comes as no layout and changes nothing on the board.
  if (layout != nullptr && GameLogic::IsValidLayout(*layout)) {
    Layout_putData(0, *layout);
  }
  focus_.clear();
  tiles_.clear();
}

void Chessboard::Layout_onClickedReady() {
  if (mode_ != kModeLayout) {
    return;
  }
  const Layout layout = Layout_getData();
  if (!GameLogic::IsValidLayout(layout)) {
    showTip(kInvalidLayoutText);
    return;
  }
  KeepLastLayout(layout);
  clearSteppedStates(false);
  mode_ = kModeLayoutReady;
  engine::Ref<Chessboard> keep(this);
  Bus().DispatchEvent(kEventLayoutCompleted, reinterpret_cast<long long>(&layout), 0);
}

// ---- Move and mark modes ----

void Chessboard::Move_begin(bool ownTurn) {
  clearSteppedStates(true);
  mode_ = ownTurn ? kModeOwnTurn : kModeOpponentTurn;
  if (ownTurn) {
    menu_.showForGame();
  }
}

void Chessboard::Move_performAndShowPath(int side, const std::vector<SMALL_POINT>& path, int result) {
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
  focus_.show(this, to, result == kMoveToEmpty ? FocusFrame::kMoved : FocusFrame::kFought);
}

float Chessboard::Move_getAnimationLeftTime() const {
  return animation_ ? animation_->getLeftTime() : 0;
}

void Chessboard::Move_onClickedChess(int column, int row) {
  if (mode_ != kModeOwnTurn || !IsOnGrid(column, row)) {
    return;
  }
  const SMALL_POINT cell = Point(column, row);
  Chess* touched = getChess(cell);
  Chess* focused = getFocusChess();
  if (touched == nullptr || touched->side() != 0) {
    if (focused != nullptr) {
      Move_tryMoveChess(focused->point(), cell);
    }
    return;
  }
  if ((TraitOf(cell) & kBigCamp) != 0) {
    return;
  }
  focus_.show(this, cell, FocusFrame::kSelection);
  sound_play("select_chess.mp3");
}

void Chessboard::Move_tryMoveChess(SMALL_POINT from, SMALL_POINT to) {
  if (TraitOf(to) == 0) {
    return;
  }
  std::vector<SMALL_POINT> path;
  bool found = false;
  {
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
  mode_ = kModeMoveSent;
  engine::Ref<Chessboard> keep(this);
  Bus().DispatchEvent(kEventMoveCompleted, reinterpret_cast<long long>(&path), 0);
}

void Chessboard::Mark_onClickedChess(int column, int row) {
  if ((mode_ != kModeOwnTurn && mode_ != kModeOpponentTurn && mode_ != kModeMoveSent) || !IsOnGrid(column, row)) {
    return;
  }
  Chess* touched = getChess(Point(column, row));
  if (touched == nullptr || touched->side() != 1) {
    return;
  }
  if (mode_ == kModeOpponentTurn || (mode_ == kModeOwnTurn && getFocusChess() == nullptr)) {
    ChessMarker::create(touched);
  }
}

}  // namespace Kardombel
