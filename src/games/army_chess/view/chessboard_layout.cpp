// The army chess board's layout mode: placing, moving and swapping the own pieces within the layout area, saving and
// loading a layout, and declaring it ready.
#include "games/army_chess/rules/game_logic.h"
#include "games/army_chess/view/chessboard.h"
#include "games/army_chess/view/event_bus.h"
#include "games/army_chess/view/layout_link.h"
#include "games/army_chess/view/res.h"

namespace Kardombel {

namespace {
constexpr char kBigCampText[] = "不能在司令部中放置棋子！";
constexpr char kOutsideText[] = "只能在自己的布局范围内放置棋子！";
constexpr char kNavyText[] = "海军只能布置在陆地上！";
constexpr char kAirText[] = "空军只能布置在海洋上！";
constexpr char kInvalidLayoutText[] = "无效的布局";

// The refusal of a piece that may not stand on a layout point, by its arm.
const char* ArmRefusal(CHESS code) {
  // Any arm other than the navy gets the air force text, so callers should ask only after
  // IsLayable has refused the piece.
  return ArmOf(code) == kNavy ? kNavyText : kAirText;
}
}  // namespace

void Chessboard::Layout_begin(bool withSound) {
  // After an ended game the pieces of both sides go. In other modes the opponent's pieces stay,
  // and Layout_putData replaces only the own ones.
  if (mode_ == kModeEnded) {
    clearAllChess();
  }
  clearSteppedStates(false);
  // The mode must change before Layout_putData runs, which would otherwise see an ended game and
  // switch to kModeRestored.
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
  // The first layout put back after an ended game clears the whole board and changes the mode. The
  // second side's layout then takes the other branch, which clears only its own side and so leaves
  // the first side standing.
  if (mode_ == kModeEnded) {
    clearAllChess();
    mode_ = kModeRestored;
  } else {
    clearOnesChess(side);
  }
  for (std::size_t i = 0; i < layout.size(); ++i) {
    if (layout[i] != 0) {
      // Entry i of a layout belongs to LAYOUT_POINTS[i], turned into the side's place on the
      // screen. A code of 0 leaves the cell empty.
      putChess(side, GameLogic::LogicToView(side, LAYOUT_POINTS[i]), layout[i]);
    }
  }
}

// Reads the layout points directly as screen cells, which relies on LogicToView leaving side 0's
// points where they are. Empty points and those held by the other side give 0.
Layout Chessboard::Layout_getData() const {
  Layout layout{};
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const Chess* chess = getChess(LAYOUT_POINTS[i]);
    layout[i] = chess != nullptr && chess->side() == 0 ? chess->code() : 0;
  }
  return layout;
}

// The own side is complete once its layout has been declared ready. For the opponent, a single
// piece on one of its layout points is enough.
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
  const SMALL_POINT cell = CellPoint(column, row);
  Chess* touched = getChess(cell);
  if (touched != nullptr && touched->side() != 0) {
    return;
  }
  // The selected piece must be fetched before the frame is cleared, since the frame's point is the
  // only record of the selection. A second touch on the same piece then just deselects it.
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
      // After a refused move or swap the old selection and its tiles come back, so the player can
      // try another cell at once.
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

// Expects the target to be empty; the touch handler sends occupied cells to Layout_trySwapChess.
// The checks go from the most specific to the most general, so a big camp gets its own text even
// if it would also fail a later test. Nothing changes on the board until all have passed.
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
  // Both pieces are held here because writing one cell drops that cell's reference to the piece
  // that stood there.
  const engine::Ref<Chess> first(getChess(a));
  const engine::Ref<Chess> second(getChess(b));
  if (!first || !second) {
    return false;
  }
  const bool firstFits = GameLogic::IsLayable(b, first->code());
  const bool secondFits = GameLogic::IsLayable(a, second->code());
  if (!firstFits || !secondFits) {
    // If neither piece fits, the text is chosen by the first one. The wrong-click icon appears on
    // the touched cell in either case.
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
  // A layout picked after the player has declared ready, or in another mode, is ignored.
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
  // The mode changes before the event goes out, so listeners already see the layout as ready and a
  // second click on ready does nothing.
  mode_ = kModeLayoutReady;
  engine::Ref<Chessboard> keep(this);
  // The event carries the address of a local variable, which is valid only until this function
  // returns. A listener that needs the layout later must copy it.
  Bus().DispatchEvent(kEventLayoutCompleted, reinterpret_cast<long long>(&layout), 0);
}

}  // namespace Kardombel
