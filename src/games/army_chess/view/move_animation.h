// What the board shows of a move the server carried out: the piece walks its path cell by cell with an arrow a step
// (or flies straight), and at the target the fight's outcome shows as a sword, a shield or skulls.
#pragma once

#include <vector>

#include "engine/action/action.h"
#include "engine/scene/node.h"
#include "games/army_chess/rules/chess.h"
#include "games/army_chess/view/chess.h"

namespace Kardombel {

class Chessboard;

class MoveAnimation : public engine::Node {
 public:
  // Seconds a step takes, and a flight a cell of distance.
  static constexpr float kStepSeconds = 0.05f;
  // Seconds the fight's effect takes after the piece arrived.
  static constexpr float kEffectSeconds = 0.5f;
  // Z orders of the effects on the board.
  static constexpr int kFightZ = 1000002;
  static constexpr int kSmokeZ = 1000003;

  // The path in screen coordinates, start first; the result a MoveResult.
  static engine::Ref<MoveAnimation> create(Chessboard* board, int side, const std::vector<SMALL_POINT>& path,
                                           int result);
  MoveAnimation();
  ~MoveAnimation() override;

  // Finishes at once: the board takes its final state.
  void end();
  float getLeftTime() const;
  bool arrived() const { return arrived_; }
  // A two-point path whose points are not neighbours.
  static bool IsFlight(const std::vector<SMALL_POINT>& path);
  // The arrow's turn for a step, clockwise from straight up (the row growing).
  static float ArrowRotation(SMALL_POINT from, SMALL_POINT to);

 private:
  bool init(Chessboard* board, int side, const std::vector<SMALL_POINT>& path, int result);
  void onOneStep();
  void onArrived();
  void showArrow(SMALL_POINT from, SMALL_POINT to);
  void showShield(engine::Vec2 at);
  void showSword(engine::Vec2 at);
  void showSkull(engine::Vec2 at);
  void stopMove();

  engine::WeakRef<Chessboard> board_;
  engine::Ref<Chess> chess_;
  std::vector<SMALL_POINT> path_;
  std::size_t index_ = 0;
  int result_ = 0;
  engine::Ref<engine::Action> running_;
  bool arrived_ = false;
};

}  // namespace Kardombel
