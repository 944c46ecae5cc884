// A seat view of the Chinese chess table as far as the board goes: the 32 stone slots and the layout of the stones
// from a board or from a reconnect's stone list.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/layer.h"
#include "games/xiangqi/rules/board.h"
#include "games/xiangqi/view/stone.h"

namespace CCHESS {

inline constexpr int kStoneSlots = 32;
// A reconnect's stone list: [type, x, y, id, dead, red] per stone.
inline constexpr int kStoneRecordBytes = 6;

class CChessPlayer : public engine::Layer {
 public:
  ~CChessPlayer() override;

  // Lays the board out, turned by 180 degrees when `red` is false so that the black side comes to the bottom. Ids
  // count the stones from the top left; stones past the 32 slots are left out.
  virtual void InitStone(const Board& board, bool red);
  // Lays out the stones of a reconnect, in list order; dead stones are kept, hidden. Records that are cut short or
  // hold no piece type are skipped.
  virtual void ReconnectInitStone(std::string_view stones, bool red);
  virtual void ClearStone();
  // A move the server announced; this view's part of it.
  virtual void MoveStone(int x1, int y1, int x2, int y2, bool eat, bool mine);
  virtual void SetCanClick() {}
  virtual void OnGoBackMove(int localChair, bool twoMoves, std::string_view moves);

  Stone* StoneInSlot(int slot) const;
  Stone* OwnStone(int id) const;
  int StonesInUse() const;
  const Board& board() const { return board_; }

 protected:
  void AddStone(engine::Ref<Stone> stone, bool ownColour);

  std::array<engine::Ref<Stone>, kStoneSlots> stones_;
  std::array<Stone*, kStoneSlots> own_{};
  Board board_{};
};

}  // namespace CCHESS
