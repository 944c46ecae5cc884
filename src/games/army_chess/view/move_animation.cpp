/*
 * Moves a piece along its path and then shows how the fight ended. Init looks up the piece at the
 * path's start and either runs one straight flight or enters onOneStep, whose move action ends by
 * calling onOneStep again until the path is used up. Both ways finish in onArrived, which has the
 * board apply the result and then adds the effects. Its work runs once, guarded by arrived_, so
 * end can cut the move short at any time. The effects are children of the board and outlive this
 * node; the arrows are children of this node.
 */
#include "games/army_chess/view/move_animation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/action/animate.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "games/army_chess/view/chessboard.h"
#include "games/army_chess/view/effects.h"
#include "games/army_chess/view/res.h"
#include "util/string_format.h"

namespace Kardombel {

namespace {
// Caps the steps getLeftTime counts, so a walk is reported as at most 50 * 0.05 + 0.5 = 3 seconds.
constexpr std::size_t kMostTimedSteps = 50;
constexpr float kDriftX = 25.881886f;
constexpr float kDriftY = 96.59259f;

float CellDistance(SMALL_POINT a, SMALL_POINT b) {
  const float dx = static_cast<float>(a.x) - static_cast<float>(b.x);
  const float dy = static_cast<float>(a.y) - static_cast<float>(b.y);
  return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

engine::Ref<MoveAnimation> MoveAnimation::create(Chessboard* board, int side, const std::vector<SMALL_POINT>& path,
                                                 int result) {
  auto animation = engine::MakeRef<MoveAnimation>();
  animation->init(board, side, path, result);
  return animation;
}

MoveAnimation::MoveAnimation() = default;

MoveAnimation::~MoveAnimation() {
  // The action runs on the piece, not on this node, so it would go on after this object is gone.
  stopMove();
}

bool MoveAnimation::IsFlight(const std::vector<SMALL_POINT>& path) {
  if (path.size() != 2) {
    return false;
  }
  // A diagonal neighbour is still a step: (0,0) to (1,1) is none, (0,0) to (0,2) is a flight.
  return std::abs(path[0].x - path[1].x) > 1 || std::abs(path[0].y - path[1].y) > 1;
}

float MoveAnimation::ArrowRotation(SMALL_POINT from, SMALL_POINT to) {
  const int dx = (to.x > from.x) - (to.x < from.x);
  const int dy = (to.y > from.y) - (to.y < from.y);
  // Indexed by dx + 1, then dy + 1.
  static constexpr float kTurns[3][3] = {{225, 270, 315}, {180, 0, 0}, {135, 90, 45}};
  // From (2,3) to (5,3) the signs are 1 and 0, which gives kTurns[2][1] = 90, an arrow to the
  // right. Equal points give 0.
  return kTurns[dx + 1][dy + 1];
}

bool MoveAnimation::init(Chessboard* board, int, const std::vector<SMALL_POINT>& path, int result) {
  board_ = board;
  path_ = path;
  index_ = 0;
  result_ = result;
  chess_ = path_.empty() || board == nullptr ? nullptr : board->getChess(path_.front());
  // With no board, an empty path or no piece at its start there is nothing to move. Setting
  // arrived_ also makes a later end do nothing, so the result isn't applied to the board.
  if (!chess_) {
    arrived_ = true;
    return true;
  }
  sound_play(Tavik::string_format2_t("move_%d.mp3", ArmOf(chess_->code())).c_str());
  board->bringChessToTop(chess_);
  if (IsFlight(path_)) {
    // The piece holds the action and this object holds the piece, so a counted reference in the
    // callback would close a cycle for as long as the action runs. The weak one reads as null once
    // the animation is gone.
    engine::WeakRef<MoveAnimation> self(this);
    // Cells 4 columns and 3 rows apart are 5 apart, so the flight takes 0.25 seconds.
    const float seconds = kStepSeconds * CellDistance(path_[0], path_[1]);
    running_ = chess_->RunAction(engine::Sequence::Create(
        {engine::MoveTo::Create(seconds, KDB_convertToCCP(path_[1])), engine::Call::Create([self] {
           if (self) {
             self->onArrived();
           }
         })}));
    return true;
  }
  onOneStep();
  return true;
}

void MoveAnimation::onOneStep() {
  if (arrived_) {
    return;
  }
  // index_ is the cell being walked to. A path of three points runs moves at index 1 and 2 and
  // arrives at 3; a path of one point arrives at once.
  ++index_;
  if (index_ >= path_.size()) {
    onArrived();
    return;
  }
  showArrow(path_[index_ - 1], path_[index_]);
  engine::WeakRef<MoveAnimation> self(this);
  running_ = chess_->RunAction(engine::Sequence::Create(
      {engine::MoveTo::Create(kStepSeconds, KDB_convertToCCP(path_[index_])), engine::Call::Create([self] {
         if (self) {
           self->onOneStep();
         }
       })}));
}

void MoveAnimation::stopMove() {
  if (running_ && chess_) {
    chess_->StopAction(running_);
  }
  running_ = nullptr;
}

void MoveAnimation::onArrived() {
  if (arrived_) {
    return;
  }
  // Set before anything else happens, so that a nested call to end or onArrived returns at once
  // and the result is applied only once.
  arrived_ = true;
  stopMove();
  Chessboard* board = board_.get();
  if (board == nullptr) {
    return;
  }
  // Keeps this object alive to the end of the method, should the board let go of it while applying
  // the result.
  engine::Ref<MoveAnimation> keep(this);
  board->Move_performResult(path_.front(), path_.back(), result_);
  const engine::Vec2 at = KDB_convertToCCP(path_.back());
  // A move to an empty cell matches none of the branches below and shows no effect.
  if (result_ == kAttackerWon || result_ == kAttackerLost) {
    board->AddChild(effect_playSmog(at), kSmokeZ);
  } else if (result_ == kBothFellEven || result_ == kBothFellBomb) {
    board->AddChild(effect_playExplosion(at), kSmokeZ);
  }
  if (result_ == kAttackerLost) {
    showShield(at);
  } else if (result_ == kAttackerWon) {
    showSword(at);
  } else if (result_ == kBothFellEven || result_ == kBothFellBomb) {
    showSkull(at);
  }
}

void MoveAnimation::end() {
  if (!arrived_ && chess_ && !path_.empty()) {
    // A piece stopped between two cells would stay there, so it is put on the target first.
    // onArrived then stops the action.
    chess_->setPosition(path_.back());
  }
  onArrived();
}

float MoveAnimation::getLeftTime() const {
  if (arrived_ || !chess_ || !running_ || path_.empty()) {
    return 0;
  }
  // An air force is timed by the straight distance, and the whole flight is counted however far it
  // has got.
  if (ArmOf(chess_->code()) == kAirForce) {
    return kStepSeconds * CellDistance(path_.front(), path_.back()) + kEffectSeconds;
  }
  // The step under way counts in full: with 5 points and index_ at 2, three steps are left, giving
  // 0.15 + 0.5 = 0.65 seconds.
  const std::size_t left = std::min(path_.size() - index_, kMostTimedSteps);
  return kStepSeconds * static_cast<float>(left) + kEffectSeconds;
}

void MoveAnimation::showArrow(SMALL_POINT from, SMALL_POINT to) {
  auto arrow = engine::Sprite::Create(KDB_resPath(result_ == kMoveToEmpty ? "chess/arrow1.png" : "chess/arrow2.png"));
  if (!arrow) {
    return;
  }
  arrow->SetPosition(KDB_convertToCCP(from));
  arrow->SetRotation(ArrowRotation(from, to));
  AddChild(arrow);
}

void MoveAnimation::showShield(engine::Vec2 at) {
  sound_play("fight_loss.mp3");
  auto shield = engine::Sprite::Create(KDB_resPath("effect/shield.png"));
  Chessboard* board = board_.get();
  if (!shield || board == nullptr) {
    return;
  }
  shield->SetPosition(at);
  shield->SetScale(1.1f);
  shield->SetOpacity(0);
  // Grows and fades in for 0.5 seconds, holds for 0.8 and fades for 0.2, 1.5 in all, then removes
  // itself, so nobody has to keep a reference.
  shield->RunAction(engine::Sequence::Create(
      {engine::Parallel::Create({engine::ScaleTo::Create(0.5f, 1.5f), engine::FadeIn::Create(0.5f)}),
       engine::Delay::Create(0.8f), engine::FadeOut::Create(0.2f), engine::RemoveNode::Create()}));
  board->AddChild(shield, kFightZ);
}

void MoveAnimation::showSword(engine::Vec2 at) {
  sound_play("fight_win.mp3");
  auto sword = engine::Sprite::Create(KDB_resPath("effect/sword.png"));
  Chessboard* board = board_.get();
  if (!sword || board == nullptr) {
    return;
  }
  const engine::Vec2 p{at.x - 5, at.y - 5};
  // With the anchor in the lower left corner the sword swings about the point p it strikes, not
  // about its middle.
  sword->SetAnchorPoint({0, 0});
  sword->SetScale(1.5f);
  sword->SetPosition(p.x + 100, p.y + 200);
  sword->SetOpacity(0);
  // After 0.4 seconds the sword drops to p in 0.05, rocks through five ever smaller turns in 0.25,
  // rests 0.6 and fades in 0.2, which makes 1.5 seconds like the shield.
  sword->RunAction(engine::Sequence::Create(
      {engine::Delay::Create(0.4f),
       engine::Parallel::Create({engine::FadeIn::Create(0.001f), engine::MoveTo::Create(0.05f, p)}),
       engine::RotateTo::Create(0.05f, -20), engine::RotateTo::Create(0.05f, 15), engine::RotateTo::Create(0.05f, -10),
       engine::RotateTo::Create(0.05f, 8), engine::RotateTo::Create(0.05f, 0), engine::Delay::Create(0.6f),
       engine::FadeOut::Create(0.2f), engine::RemoveNode::Create()}));
  board->AddChild(sword, kFightZ);
}

void MoveAnimation::showSkull(engine::Vec2 at) {
  sound_play("fight_draw.mp3");
  Chessboard* board = board_.get();
  if (board == nullptr) {
    return;
  }
  for (int i = 0; i < 2; ++i) {
    engine::Ref<engine::Sprite> skull;
    auto animation = effect_createAnimation(skull, "skull", 1, 10);
    if (!skull) {
      continue;
    }
    animation = engine::Animation::Create(animation->Frames(), 0.05f, 1000);
    animation->SetRestoreOriginalFrame(true);
    // The first skull leans and drifts left, the second right. The drift is 100 long and 15
    // degrees off the vertical, so each skull moves along its own tilt.
    const float side = i == 0 ? -1.0f : 1.0f;
    skull->SetPosition(at);
    skull->SetScale(1.2f);
    skull->SetRotation(15 * side);
    skull->SetOpacity(0);
    if (auto animate = engine::Animate::Create(animation)) {
      skull->RunAction(animate);
    }
    skull->RunAction(engine::Parallel::Create(
        {engine::FadeIn::Create(0.1f), engine::MoveBy::Create(1.5f, {kDriftX * side, kDriftY})}));
    // Runs alongside the frames and the drift. Its 0.9 + 0.6 seconds match the drift's 1.5, so the
    // skull is gone just as it stops.
    skull->RunAction(engine::Sequence::Create(
        {engine::Delay::Create(0.9f), engine::FadeOut::Create(0.6f), engine::RemoveNode::Create()}));
    board->AddChild(skull, kFightZ);
  }
}

}  // namespace Kardombel
