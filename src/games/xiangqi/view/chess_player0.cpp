// The local player's seat view: selecting a stone and a target by touch, the move rules of the stone being moved,
// the test that the own general is not left attacked, and the server's moves.
#include "games/xiangqi/view/chess_player0.h"

#include <algorithm>
#include <cstdlib>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "games/xiangqi/messages.h"
#include "games/xiangqi/rules/move_rules.h"
#include "games/xiangqi/view/requests.h"
#include "games/xiangqi/view/sounds.h"

namespace CCHESS {

namespace {

constexpr const char* kMovePoint = "game/chinesechess/playing/point.png";
constexpr float kTouchRadius = 35;
// Move markers lie above the stones.
constexpr int kMarkerZ = 10;

}  // namespace

engine::Ref<CChessPlayer0> CChessPlayer0::create() {
  return engine::MakeRef<CChessPlayer0>();
}

// Builds the board from the stones as they stand now and not from board_, so a trial move made by
// TempChangeTable shows up in the rule tests. Dead stones and those with a cell off the board are
// left out.
Board CChessPlayer0::LiveBoard() const {
  Board board;
  board.fill(kEmptyCell);
  for (const auto& stone : stones_) {
    if (stone && !stone->getisDead() && OnBoard(stone->getX(), stone->getY())) {
      board[CellIndex(stone->getX(), stone->getY())] = CodeOf(stone->getType(), stone->getisRed());
    }
  }
  return board;
}

// Dead stones must be skipped, since they keep the coordinates of the cell where they were taken.
Stone* CChessPlayer0::GetStoneByXY(int x, int y) const {
  for (const auto& stone : stones_) {
    if (stone && !stone->getisDead() && stone->getX() == x && stone->getY() == y) {
      return stone.get();
    }
  }
  return nullptr;
}

int CChessPlayer0::GetStoneIDByXY(int x, int y) const {
  const Stone* stone = GetStoneByXY(x, y);
  return stone ? stone->getID() : -1;
}

int CChessPlayer0::GetStoneCountInSingleXY(const Stone& stone, int x, int y) const {
  return StonesBetween(LiveBoard(), stone.getX(), stone.getY(), x, y);
}

// May return a dead general; CheckCanMoveStone tests for that itself.
Stone* CChessPlayer0::FindTheRedBoss() const {
  for (const auto& stone : stones_) {
    if (stone && stone->getType() == kGeneral && stone->getisRed()) {
      return stone.get();
    }
  }
  return nullptr;
}

Stone* CChessPlayer0::FindTheBlackBoss() const {
  for (const auto& stone : stones_) {
    if (stone && stone->getType() == kGeneral && !stone->getisRed()) {
      return stone.get();
    }
  }
  return nullptr;
}

// Leaves x and y untouched when no cell is hit.
bool CChessPlayer0::CheckTouchPositionStone(engine::Vec2 point, int& x, int& y) const {
  for (int cx = 0; cx < kColumns; ++cx) {
    for (int cy = 0; cy < kRows; ++cy) {
      const engine::Vec2 centre = Stone::CellCentre(cx, cy);
      const float dx = point.x - centre.x;
      const float dy = point.y - centre.y;
      // Compares squares to save the root: an offset of (20, 28) gives 400 + 784 = 1184, below 35
      // * 35 = 1225, and hits. A distance of exactly 35 misses.
      if (dx * dx + dy * dy < kTouchRadius * kTouchRadius) {
        x = cx;
        y = cy;
        return true;
      }
    }
  }
  return false;
}

// Appends to one of the two target lists, so the caller clears that list before it goes through
// the cells.
void CChessPlayer0::TestTarget(const Stone& stone, int x, int y, bool own) {
  const Board board = LiveBoard();
  const bool reaches = own ? OwnStoneReaches(board, stone.getX(), stone.getY(), x, y)
                           : EnemyStoneReaches(board, stone.getX(), stone.getY(), x, y);
  if (reaches) {
    (own ? ownTargets_ : enemyTargets_).emplace_back(x, y);
  }
}

void CChessPlayer0::MoveKindPoint(STONE_TYPE kind, const Stone& stone, int x, int y, bool own) {
  if (stone.getType() == kind) {
    TestTarget(stone, x, y, own);
  }
}

// Fills ownTargets_, which is also the list TryMoveTo checks a tapped cell against. A marker that
// cannot be made is skipped, but its cell stays a valid target.
void CChessPlayer0::ShowCanMovePoint(const Stone& stone) {
  ownTargets_.clear();
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      TestTarget(stone, x, y, true);
    }
  }
  RemoveMovePoints();
  for (const auto& [x, y] : ownTargets_) {
    auto marker = engine::Sprite::Create(kMovePoint);
    if (!marker) {
      continue;
    }
    marker->SetPosition(Stone::CellCentre(x, y));
    AddChild(marker, kMarkerZ);
    markers_.push_back(std::move(marker));
  }
}

void CChessPlayer0::FindEnemyCanMovePoint(const Stone& stone) {
  enemyTargets_.clear();
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      TestTarget(stone, x, y, false);
    }
  }
}

void CChessPlayer0::RemoveMovePoints() {
  for (auto& marker : markers_) {
    marker->RemoveFromParent();
  }
  markers_.clear();
}

// Tells whether the general of the given colour is unattacked on the stones as they stand; with no
// living general there is nothing to test and the answer is true.
bool CChessPlayer0::CheckCanMoveStone(bool red) {
  Stone* own = red ? FindTheRedBoss() : FindTheBlackBoss();
  Stone* other = red ? FindTheBlackBoss() : FindTheRedBoss();
  if (own == nullptr || own->getisDead()) {
    return true;
  }
  // The generals may not face each other: at (4, 0) and (4, 9) with no stone between them, the
  // position is refused. The column test is needed beside the count, which alone does not show
  // that they share a column.
  if (other != nullptr && !other->getisDead() && GetStoneCountInSingleXY(*own, other->getX(), other->getY()) == 0 &&
      own->getX() == other->getX()) {
    return false;
  }
  for (const auto& stone : stones_) {
    if (!stone || stone->getisDead() || stone->getisRed() == red) {
      continue;
    }
    // Refills enemyTargets_ for this one stone, so the search has to come before the next stone is
    // taken.
    FindEnemyCanMovePoint(*stone);
    const Cell target{own->getX(), own->getY()};
    if (std::find(enemyTargets_.begin(), enemyTargets_.end(), target) != enemyTargets_.end()) {
      return false;
    }
  }
  return true;
}

// Tries a move on the stones' data alone; RecoverTable must undo it. The null result means either
// an empty target or no stone to move.
Stone* CChessPlayer0::TempChangeTable(int x1, int y1, int x2, int y2) {
  Stone* moving = GetStoneByXY(x1, y1);
  if (moving == nullptr) {
    return nullptr;
  }
  // Looked up before the move, as afterwards two living stones would share the cell.
  Stone* captured = GetStoneByXY(x2, y2);
  if (captured != nullptr) {
    captured->setisDead(true);
  }
  moving->setX(x2);
  moving->setY(y2);
  return captured;
}

// The captured stone kept its cell, so bringing it back to life is enough to restore it.
void CChessPlayer0::RecoverTable(Stone* stone, int x1, int y1, Stone* captured) {
  if (captured != nullptr) {
    captured->setisDead(false);
  }
  if (stone != nullptr) {
    stone->setX(x1);
    stone->setY(y1);
  }
}

void CChessPlayer0::HideSelectMarks() {
  for (const auto& stone : stones_) {
    if (stone) {
      stone->SetSelectShow(false);
    }
  }
}

// Applies a move announced by the server. The base call ends the turn first, and the move goes
// into the history before the stones change.
void CChessPlayer0::MoveStone(int x1, int y1, int x2, int y2, bool eat, bool mine) {
  CChessPlayer::MoveStone(x1, y1, x2, y2, eat, mine);
  const int id = GetStoneIDByXY(x1, y1);
  RemoveMovePoints();
  // The captured stone's id is read here because it becomes -1 below. A capture by this player
  // from (1, 2) to (1, 9) of stone 30 is stored as {1, 30, 1, 2, 1, 9, 1}; a move to an empty cell
  // has 0 and -1 in front.
  history_.push_back({eat ? 1 : 0, GetStoneIDByXY(x2, y2), x1, y1, x2, y2, mine ? 1 : 0});
  // Entry 6 is the mine flag, so undo opens once this player has a move in the history.
  if (std::any_of(history_.begin(), history_.end(), [](const HistoryEntry& entry) { return entry[6] == 1; })) {
    SetUndoEnabled(true);
  }
  // A move with a cell off the board has no stone to move: the turn ends and nothing else changes.
  if (!OnBoard(x1, y1) || !OnBoard(x2, y2)) {
    return;
  }
  if (eat) {
    if (Stone* captured = GetStoneByXY(x2, y2)) {
      captured->setisDead(true);
      captured->setID(-1);
      captured->SetVisible(false);
    }
  }
  Stone* moving = StoneInSlot(id);
  if (moving == nullptr) {
    return;
  }
  // The cell changes at once and the picture follows, so the rule tests see the new position
  // during the animation.
  moving->setX(x2);
  moving->setY(y2);
  // Lifts the stone by one level for its slide; StoneMoveEnd takes the same step back, so the two
  // must stay paired.
  moving->SetLocalZOrder(moving->LocalZOrder() + 1);
  moving->SetIsSelect(false);
  // The action belongs to the stone, so the stone outlives it.
  Stone* held = moving;
  moving->RunAction(engine::Sequence::Create({engine::MoveTo::Create(kMoveSeconds, Stone::CellPosition(x2, y2)),
                                              engine::Call::Create([this, held] { StoneMoveEnd(held); })}));
}

void CChessPlayer0::StoneMoveEnd(Stone* stone) {
  // Comes first, so that the stone just moved ends up as the only one marked.
  HideSelectMarks();
  stone->SetLocalZOrder(stone->LocalZOrder() - 1);
  stone->SetSelectShow(true);
}

void CChessPlayer0::ClearSelection() {
  selecting_ = false;
  selectedId_ = -1;
  ownTargets_.clear();
}

Stone* CChessPlayer0::OwnStoneAt(engine::Vec2 point) const {
  for (const auto& stone : stones_) {
    if (stone && stone->IsVisible() && !stone->getisDead() && stone->getID() != -1 && stone->getisRed() == GetIsRed() &&
        stone->IsTouchInside(point)) {
      return stone.get();
    }
  }
  return nullptr;
}

// Tries the head first, then, only on this player's unlocked turn, an own stone, and last a target
// cell for the stone selected.
bool CChessPlayer0::touchBegan(const engine::Touch& touch) {
  if (CChessPlayer::touchBegan(touch)) {
    return true;
  }
  if (locked_ || !turn_) {
    return false;
  }
  const engine::Vec2 point = touch.Location();
  if (Stone* stone = OwnStoneAt(point)) {
    HideSelectMarks();
    stone->SetIsSelect(!stone->IsSelect());
    stone->SetSelectShow(stone->IsSelect());
    if (stone->IsSelect()) {
      selecting_ = true;
      selectedId_ = stone->getID();
      ShowCanMovePoint(*stone);
    } else {
      // Tapping the selected stone again puts it down: nothing is selected any more.
      ClearSelection();
      RemoveMovePoints();
    }
    // Puts down a stone selected earlier, so that no more than one stays selected.
    for (const auto& other : stones_) {
      if (other && other.get() != stone && other->IsSelect()) {
        other->SetIsSelect(false);
      }
    }
    PlaySound(kSelectSound);
    return true;
  }
  if (!selecting_) {
    return false;
  }
  int x = 0;
  int y = 0;
  if (!CheckTouchPositionStone(point, x, y)) {
    return false;
  }
  TryMoveTo(x, y);
  return true;
}

// Checks a move and asks the server for it; the stone itself moves when MoveStone brings the
// announcement. After a refusal the selection stays, so another cell can be tapped.
void CChessPlayer0::TryMoveTo(int x, int y) {
  Stone* stone = OwnStone(selectedId_);
  if (stone == nullptr || std::find(ownTargets_.begin(), ownTargets_.end(), Cell{x, y}) == ownTargets_.end()) {
    PlaySound(kErrorSound);
    return;
  }
  const int x1 = stone->getX();
  const int y1 = stone->getY();
  const bool red = stone->getisRed();
  Stone* captured = TempChangeTable(x1, y1, x, y);
  const bool legal = CheckCanMoveStone(red);
  enemyTargets_.clear();
  // Undone before the result is looked at, so a refused move and an accepted one both leave the
  // stones as they were.
  RecoverTable(stone, x1, y1, captured);
  if (!legal) {
    PlaySound(kErrorSound);
    return;
  }
  MSG_CHESS_MOVESTONE_REQUEST request;
  request.stoneId = selectedId_;
  request.x = x;
  request.y = y;
  SendRequest(request);
  // Ends the selection so that a second tap on a cell does not send the request again; the markers
  // stay until MoveStone removes them.
  selecting_ = false;
  ownTargets_.clear();
}

void CChessPlayer0::Reset() {
  CChessPlayer::Reset();
  turn_ = false;
  selectedId_ = -1;
  locked_ = false;
  canClick_ = true;
  selecting_ = false;
  ownTargets_.clear();
  RemoveMovePoints();
  RemoveColourBar();
  RemoveButtonBar();
}

void CChessPlayer0::OnGameStart() {
  CChessPlayer::OnGameStart();
  RemoveColourBar();
}

// Setting turn_ is what lets touchBegan accept the stones; a move, an undo or a reset takes it
// back.
void CChessPlayer0::OnMoveStone() {
  CChessPlayer::OnMoveStone();
  turn_ = true;
  // A new turn starts with nothing selected.
  ClearSelection();
}

// The base has ended the turn, so the markers of a stone still selected must go too.
void CChessPlayer0::SetGoBack() {
  CChessPlayer::SetGoBack();
  RemoveMovePoints();
}

}  // namespace CCHESS
