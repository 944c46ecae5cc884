// An army chess piece on the screen: its side's plate, the face of its rank and arm, and the mark a player pinned
// on it.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/widget/sprite.h"
#include "games/army_chess/rules/chess.h"

namespace Kardombel {

class Chess : public engine::Node {
 public:
  static constexpr engine::Size kSize{51, 51};
  // Seconds a piece takes to move to another cell.
  static constexpr float kMoveSeconds = 0.2f;

  // Side 0 the local player's, 1 the opponent's.
  static engine::Ref<Chess> create(int side, CHESS code, SMALL_POINT point);
  Chess();

  // A new side changes the plate, a new code the face.
  void setChess(int side, CHESS code);
  // On the cell's centre at once, or in 0.2 s; both record the point.
  void setPosition(SMALL_POINT point);
  void moveTo(SMALL_POINT point);
  // 0 removes the mark.
  void setMark(int value);

  // The pattern name of a rank's face ("bomb", "pai", ... "40", "unknown"), "invalid" for any other.
  static const char* patternFromChessRank(int rank);
  // The face picture of a code.
  static std::string facePicture(CHESS code);

  CHESS code() const { return code_; }
  int side() const { return side_; }
  SMALL_POINT point() const { return point_; }
  int mark() const { return mark_; }
  engine::Sprite* face() const { return face_.get(); }
  engine::Sprite* markSprite() const { return markSprite_.get(); }

 private:
  int code_ = 255;
  int side_ = -1;
  SMALL_POINT point_{};
  int mark_ = 0;
  engine::Ref<engine::Sprite> background_;
  engine::Ref<engine::Sprite> face_;
  engine::Ref<engine::Sprite> markSprite_;
};

}  // namespace Kardombel
