/*
 * Draws a piece as a node with stacked child sprites: the plate at the bottom, the face at order 1
 * and the mark at order 2. Changing the plate or face replaces just that sprite, and the orders
 * keep a new plate beneath an old face. The cell in point_ is kept apart from the node's screen
 * position, which may lag behind it during a move.
 */
#include "games/army_chess/view/chess.h"

#include "engine/action/interval_actions.h"
#include "games/army_chess/view/res.h"

namespace Kardombel {

namespace {
constexpr int kMoveActionTag = 7;
constexpr engine::Vec2 kMarkPlace{10, -10};
}  // namespace

engine::Ref<Chess> Chess::create(int side, CHESS code, SMALL_POINT point) {
  auto chess = engine::MakeRef<Chess>();
  chess->setChess(side, code);
  chess->setPosition(point);
  return chess;
}

Chess::Chess() {
  SetContentSize(kSize);
  SetAnchorPoint({0.5f, 0.5f});
}

const char* Chess::patternFromChessRank(int rank) {
  switch (rank) {
    case kBomb:
      return "bomb";
    case kPlatoon:
      return "pai";
    case kCompany:
      return "lian";
    case kBattalion:
      return "ying";
    case kRegiment:
      return "tuan";
    case kBrigade:
      return "lv";
    case kDivision:
      return "shi";
    case kArmyCommander:
      return "jun";
    case kCommander:
      return "40";
    case kHidden:
      return "unknown";
    default:
      return "invalid";
  }
}

std::string Chess::facePicture(CHESS code) {
  // Or-ing with 0x60 turns the arm number into a letter: 1 gives 'a', 2 gives 'b'.
  return KDB_resPathFormat("chess/font_%s_%c.png", patternFromChessRank(RankOf(code)), ArmOf(code) | 0x60);
}

void Chess::setChess(int side, CHESS code) {
  // side_ starts at -1, so the first call with side 0 or 1 makes a plate.
  if (side != side_) {
    side_ = side;
    if (background_) {
      background_->RemoveFromParent();
    }
    background_ = engine::Sprite::Create(KDB_resPathFormat("chess/bg%d.png", side));
    if (background_) {
      background_->SetPosition(kSize.width / 2, kSize.height / 2);
      AddChild(background_);
    }
  }
  if (code != code_) {
    code_ = code;
    if (face_) {
      face_->RemoveFromParent();
    }
    face_ = engine::Sprite::Create(facePicture(code));
    if (face_) {
      face_->SetPosition(kSize.width / 2, kSize.height / 2);
      AddChild(face_, 1);
    }
  }
}

void Chess::setPosition(SMALL_POINT point) {
  point_ = point;
  // A move still running would go on shifting the piece away from the position set here.
  StopActionByTag(kMoveActionTag);
  SetPosition(KDB_convertToCCP(point));
}

void Chess::moveTo(SMALL_POINT point) {
  // The target is recorded before the animation starts, so point() gives the new cell while the
  // piece is still sliding.
  point_ = point;
  StopActionByTag(kMoveActionTag);
  auto move = engine::MoveTo::Create(kMoveSeconds, KDB_convertToCCP(point));
  // The tag is what lets a later setPosition or moveTo find and stop this move.
  move->SetTag(kMoveActionTag);
  RunAction(move);
}

void Chess::setMark(int value) {
  if (markSprite_) {
    markSprite_->RemoveFromParent();
    markSprite_ = nullptr;
  }
  mark_ = value;
  if (value == 0) {
    return;
  }
  markSprite_ = engine::Sprite::Create(KDB_resPathFormat("mark/m_%d.png", value));
  if (markSprite_) {
    markSprite_->SetPosition(kMarkPlace);
    AddChild(markSprite_, 2);
  }
}

}  // namespace Kardombel
