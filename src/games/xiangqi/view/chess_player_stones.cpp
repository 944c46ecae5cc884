// A Chinese chess seat view's stone slots: the 32 stones laid out from a board or from a reconnect's stone list, and
// the lookups of a slot and of an own stone by id.
#include <cstdint>
#include <utility>

#include "games/xiangqi/view/chess_player.h"

namespace CCHESS {

// The range check matters because UndoRecord() passes in an id read from the server's bytes.
Stone* CChessPlayer::StoneInSlot(int slot) const {
  return slot >= 0 && slot < kStoneSlots ? stones_[slot].get() : nullptr;
}

// Indexed by stone id, not by slot; an id held by a stone of the other colour gives null.
Stone* CChessPlayer::OwnStone(int id) const {
  return id >= 0 && id < kStoneSlots ? own_[id] : nullptr;
}

// Counts filled slots, so captured stones that are only hidden still count. As AddStone() fills
// slots without gaps, the count is also the next free slot.
int CChessPlayer::StonesInUse() const {
  int count = 0;
  for (const auto& stone : stones_) {
    count += stone ? 1 : 0;
  }
  return count;
}

void CChessPlayer::ClearStone() {
  for (auto& stone : stones_) {
    if (stone) {
      stone->RemoveFromParent();
    }
    stone = nullptr;
  }
  // These are plain pointers to stones owned by stones_, so they must go together with them.
  own_.fill(nullptr);
}

void CChessPlayer::AddStone(engine::Ref<Stone> stone, bool ownColour) {
  const int slot = StonesInUse();
  if (!stone || slot >= kStoneSlots) {
    return;
  }
  stone->PlaceOnCell();
  AddChild(stone);
  if (ownColour && stone->getID() >= 0 && stone->getID() < kStoneSlots) {
    own_[stone->getID()] = stone.get();
  }
  // The move empties the parameter, so every use of the stone stands above it.
  stones_[slot] = std::move(stone);
}

void CChessPlayer::InitStone(const Board& board, bool red) {
  ClearStone();
  // The board is turned for black, so both colours are laid out by the same loop.
  board_ = red ? board : TurnBoard(board);
  int id = 0;
  for (int i = 0; i < kCells && id < kStoneSlots; ++i) {
    const int code = board_[i];
    auto stone = Stone::create(kRows - 1 - i / kColumns, i % kColumns, code, id, true);
    if (!stone) {
      // A cell that yields no stone uses up no id, so ids run without gaps and match the slot
      // numbers.
      continue;
    }
    // Read before the call, because moving the stone into the argument empties it.
    const bool ownColour = stone->getisRed() == red;
    AddStone(std::move(stone), ownColour);
    ++id;
  }
}

void CChessPlayer::ReconnectInitStone(std::string_view stones, bool red) {
  ClearStone();
  // Stops at the last whole record; leftover bytes are ignored.
  for (std::size_t at = 0; at + kStoneRecordBytes <= stones.size(); at += kStoneRecordBytes) {
    const auto byte = [&](int k) { return static_cast<int>(static_cast<std::int8_t>(stones[at + k])); };
    const int x = byte(1);
    const int y = byte(2);
    if (!OnBoard(x, y)) {
      continue;
    }
    auto stone = Stone::create(x, y, byte(3), byte(5) != 0, byte(0));
    if (!stone) {
      continue;
    }
    stone->setType(byte(0));
    // A captured stone still takes its slot, hidden, so that an undo can find and revive it and
    // the slot count stays right.
    if (byte(4) > 0) {
      stone->setisDead(true);
      stone->SetVisible(false);
    }
    const bool ownColour = stone->getisRed() == red;
    AddStone(std::move(stone), ownColour);
  }
}

}  // namespace CCHESS
