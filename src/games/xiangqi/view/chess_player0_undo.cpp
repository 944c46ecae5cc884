// The local player's seat view replaying an undo: the last one or two moves of the server's list walk back, and what
// they took comes back to the board.
#include <cstdint>
#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "games/xiangqi/view/chess_player0.h"

namespace CCHESS {

namespace {

// The cast makes the byte 0xFF read as -1 on every platform. Where plain char is unsigned it would
// read as 255, and the test for "nothing captured" would fail.
int SignedByte(std::string_view bytes, std::size_t at) {
  return static_cast<std::int8_t>(bytes[at]);
}

}  // namespace

// Works from the end of the list: the last record is undone at once in the stone's data, then the
// stone is seen walking back. The action's end either starts the record before it or finishes the
// undo. Every path ends in SetCanClick().
void CChessPlayer0::OnGoBackMove(int localChair, bool twoMoves, std::string_view moves) {
  // The walk back lasts several frames and StoneBackFirstEnd() reads the list again, so the view
  // needs a copy of its own.
  pendingMoves_ = std::string(moves);
  pendingChair_ = localChair;
  history_.clear();
  SetUndoEnabled(false);
  // An undo that names no stone still hands the buttons back.
  if (pendingMoves_.size() < kMoveRecordBytes) {
    SetCanClick();
    return;
  }
  // Division drops an incomplete tail: 21 bytes give last = 2 and offset 14, while 20 bytes give
  // last = 1 and offset 7.
  const std::size_t last = pendingMoves_.size() / kMoveRecordBytes - 1;
  Stone* stone = UndoRecord(last * kMoveRecordBytes);
  if (stone == nullptr) {
    SetCanClick();
    return;
  }
  const bool first = twoMoves && last > 0;
  Stone* held = stone;
  stone->RunAction(
      engine::Sequence::Create({engine::MoveTo::Create(kMoveSeconds, Stone::CellPosition(stone->getX(), stone->getY())),
                                engine::Call::Create([this, held, first] {
                                  if (first) {
                                    StoneBackFirstEnd(held);
                                  } else {
                                    StoneBackEnd(held);
                                  }
                                })}));
}

Stone* CChessPlayer0::UndoRecord(std::size_t at) {
  const std::string_view record = std::string_view(pendingMoves_).substr(at, kMoveRecordBytes);
  int captureMarker = SignedByte(record, 0);
  int capturedId = SignedByte(record, 1);
  int x1 = SignedByte(record, 2);
  int y1 = SignedByte(record, 3);
  int x2 = SignedByte(record, 4);
  int y2 = SignedByte(record, 5);
  // Turning the board by half maps x = 0 to the last column and y = 0 to the last row. Ids run
  // backwards too: with 32 slots in use, id 0 becomes 31. An id of -1 turns into a meaningless
  // number here, which does no harm because it is read only when the marker reports a capture.
  if (SignedByte(record, 6) != pendingChair_) {
    // The opponent's move, given in its own coordinates and numbering.
    x1 = kColumns - 1 - x1;
    y1 = kRows - 1 - y1;
    x2 = kColumns - 1 - x2;
    y2 = kRows - 1 - y2;
    capturedId = StonesInUse() - 1 - capturedId;
  }
  // The stone is found on the cell where its move ended, so records must be undone newest first.
  // Both checks come before any change, so a record that fails them leaves the board as it was.
  Stone* stone = GetStoneByXY(x2, y2);
  if (stone == nullptr || !OnBoard(x1, y1)) {
    return nullptr;
  }
  stone->setX(x1);
  stone->setY(y1);
  // Raised by one so that it passes above its neighbours; StoneBackFirstEnd() or StoneBackEnd()
  // lowers it again.
  stone->SetLocalZOrder(stone->LocalZOrder() + 1);
  if (captureMarker != -1) {
    if (Stone* captured = StoneInSlot(capturedId)) {
      captured->setID(capturedId);
      captured->setisDead(false);
      captured->SetVisible(true);
    }
  }
  return stone;
}

void CChessPlayer0::StoneBackFirstEnd(Stone* stone) {
  stone->SetLocalZOrder(stone->LocalZOrder() - 1);
  const std::size_t records = pendingMoves_.size() / kMoveRecordBytes;
  // The second newest record: with three records that is index 1 at byte 7. If it names no stone,
  // the newest move stays taken back and the touches are handed back.
  Stone* previous = records >= 2 ? UndoRecord((records - 2) * kMoveRecordBytes) : nullptr;
  if (previous == nullptr) {
    SetCanClick();
    return;
  }
  Stone* held = previous;
  previous->RunAction(engine::Sequence::Create(
      {engine::MoveTo::Create(kMoveSeconds, Stone::CellPosition(previous->getX(), previous->getY())),
       engine::Call::Create([this, held] { StoneBackEnd(held); })}));
}

// The old marks are cleared before the new one is set, so the stone that walked back last is the
// one left marked.
void CChessPlayer0::StoneBackEnd(Stone* stone) {
  HideSelectMarks();
  stone->SetLocalZOrder(stone->LocalZOrder() - 1);
  stone->SetSelectShow(true);
  SetCanClick();
}

}  // namespace CCHESS
