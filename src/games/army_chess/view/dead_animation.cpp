/*
 * Plays a leader's death as a chain of timers and actions. The hidden piece appears after the
 * delay and grows towards the middle, two strokes cross it out, and the cross then flies to the
 * leader's icon on the panel, which is marked at the end. Each step schedules the next, so the
 * order is fixed: the cross comes 0.6 seconds after the start, leaves at 1.6 and arrives at 1.9.
 * The node holds the panel and the piece throughout and removes itself when done.
 */
#include "games/army_chess/view/dead_animation.h"

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "games/army_chess/view/res.h"
#include "util/string_format.h"

namespace Kardombel {

namespace {
constexpr float kOpponentLeaderY = 810;
constexpr float kOwnLeaderY = 450;
constexpr char kStartTimer[] = "dead.start";
constexpr char kCrossTimer[] = "dead.cross";
constexpr char kSendTimer[] = "dead.send";

// Makes a stroke that grows out of one corner and ends up centred on the cross. A rising stroke of
// 100 by 80 is anchored by its (1, 1) corner at (50, 40), so at full scale it covers -50 to 50 and
// -40 to 40. The other kind does the same from (-50, 40). A missing picture gives null, and the
// cross then does without that stroke.
engine::Ref<engine::Sprite> Stroke(const char* picture, bool rising) {
  auto stroke = engine::Sprite::Create(KDB_resPath(picture));
  if (!stroke) {
    return nullptr;
  }
  const engine::Size size = stroke->ContentSize();
  stroke->SetScale(0);
  if (rising) {
    stroke->SetAnchorPoint({1, 1});
    stroke->SetPosition(size.width / 2, size.height / 2);
  } else {
    stroke->SetAnchorPoint({0, 1});
    stroke->SetPosition(-size.width / 2, size.height / 2);
  }
  return stroke;
}
}  // namespace

engine::Ref<DeadAnimation> DeadAnimation::create(engine::Node* parent, float delay, PlayerNode* panel, int side,
                                                 CHESS code, int x, int y) {
  // The grid check comes before the coordinates are narrowed to bytes, where a negative or large
  // value would wrap round.
  if (parent == nullptr || panel == nullptr || !IsOnGrid(x, y)) {
    return nullptr;
  }
  auto animation = engine::MakeRef<DeadAnimation>();
  if (!animation->init(delay, panel, side, code, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)})) {
    return nullptr;
  }
  parent->AddChild(animation, 2);
  return animation;
}

bool DeadAnimation::init(float delay, PlayerNode* panel, int side, CHESS code, SMALL_POINT point) {
  panel_ = panel;
  side_ = side;
  chess_ = Chess::create(side, code, point);
  chess_->SetVisible(false);
  AddChild(chess_);
  ScheduleOnce(
      kStartTimer, [this](float) { start(); }, delay);
  return true;
}

void DeadAnimation::start() {
  sound_play(Tavik::string_format2_t("leader_dead_%d.mp3", ArmOf(chess_->code())).c_str());
  chess_->SetVisible(true);
  chess_->SetScale(0.5f);
  const engine::Vec2 middle{KDB_centre().x, side_ == 0 ? kOwnLeaderY : kOpponentLeaderY};
  chess_->RunAction(engine::Parallel::Create(
      {engine::ScaleTo::Create(kGrowSeconds, 2.0f), engine::MoveTo::Create(kGrowSeconds, middle)}));
  // Twice the growing time leaves the piece standing at full size for 0.3 seconds before the
  // strokes begin.
  ScheduleOnce(
      kCrossTimer, [this](float) { showCross(); }, kGrowSeconds * 2);
}

void DeadAnimation::showCross() {
  cross_ = engine::Node::Create();
  cross_->SetPosition(chess_->Position());
  // The piece has reached scale 2 by now, so the cross gets scale 3; this relies on the growth
  // having ended.
  cross_->SetScale(chess_->ScaleX() * 1.5f);
  AddChild(cross_, 1);
  if (auto first = Stroke("player/cross1.png", true)) {
    first->RunAction(engine::ScaleTo::Create(0.1f, 1.0f));
    cross_->AddChild(first);
  }
  if (auto second = Stroke("player/cross2.png", false)) {
    // The second stroke waits until the first has finished at 0.1 seconds and is complete at 0.3.
    // The cross then stands still until the rest of kCrossSeconds has passed.
    second->RunAction(engine::Sequence::Create({engine::Delay::Create(0.2f), engine::ScaleTo::Create(0.1f, 1.0f)}));
    cross_->AddChild(second);
  }
  ScheduleOnce(
      kSendTimer, [this](float) { sendCross(); }, kCrossSeconds);
}

void DeadAnimation::sendCross() {
  // Only the node tree lets go of the piece. chess_ still holds it, as its code is needed here and
  // in finish().
  chess_->RemoveFromParent();
  // The cross is a child of this node, so the icon's position has to be converted into this node's
  // space.
  const engine::Vec2 icon = ConvertToNodeSpace(panel_->getLeaderIconPosition(ArmOf(chess_->code())));
  // The callback holds a reference, so the animation still exists when finish() is called even if
  // others have let go of it.
  engine::Ref<DeadAnimation> self(this);
  cross_->RunAction(engine::Sequence::Create({engine::Parallel::Create({engine::ScaleTo::Create(kGrowSeconds, 1.0f),
                                                                        engine::MoveTo::Create(kGrowSeconds, icon)}),
                                              engine::Call::Create([self] { self->finish(); })}));
}

void DeadAnimation::finish() {
  panel_->markDeadOfLeader(ArmOf(chess_->code()));
  RemoveFromParent();
}

}  // namespace Kardombel
