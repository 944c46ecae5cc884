/*
 * Moves one fish along the points of its track and gives the rest of the table its place, its hit
 * box and its death. init only records and checks the data; the pictures are made later, by
 * update, once the start delay has run out. From then on update interpolates between neighbouring
 * points, fades the body at the last one and ends in finish, whose event makes FishManager erase
 * the fish. showDead is the other way out: it stops the movement and starts a countdown to the
 * same finish.
 */
#include "games/fish/view/fish.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/sprite_frame_cache.h"
#include "engine/system/log.h"
#include "games/fish/messages.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/world.h"

namespace Fish {
namespace {

constexpr char kBombFrame[] = "bomb_1.png";
constexpr char kBombSound[] = "game/fish/snd/bomb.mp3";
constexpr float kHitSeconds = 0.5f;
constexpr engine::Color3B kHitColor{255, 50, 50};
// Steps a fish takes to fade out at the end of its track.
constexpr float kFadeSteps = 2;

float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

// The hit box's share of the picture: large fish are drawn with fins and tails that do not count.
float HitShare(int kind) {
  // For a picture 200 wide at scale 1, kind 20 gets a box 140 wide, kind 12 one of 180, and kind
  // 11 keeps all 200.
  if (kind > 19) {
    return 0.7f;
  }
  if (kind >= 12) {
    return 0.9f;
  }
  return 1;
}

// The bomb has no animation, so its one frame is looked up directly. For another kind the first
// call also loads the kind's sheet, because FishProfile::find builds the missing profile.
bool HasPicture(int kind) {
  if (kind == kBombKind) {
    return engine::SpriteFrameCache::instance().Find(kBombFrame) != nullptr;
  }
  return FishProfile::find(kind)->hasFrames();
}

}  // namespace

bool Fish::init(engine::Node* parent, int id, int kind, int spriteVariant, int value, int trackId, int startDelay,
                int speed, int offsetX, int offsetY, int angleOffset, int flags) {
  parent_ = parent;
  id_ = id;
  // Noted at birth so that updatePosition can tell when the table has moved on to another stage.
  stage_ = MyData::instance().stage();
  kind_ = kind;
  spriteVariant_ = spriteVariant;
  value_ = value;
  startDelay_ = startDelay;
  speed_ = speed;
  offsetX_ = offsetX;
  offsetY_ = offsetY;
  angleOffset_ = angleOffset;
  flags_ = flags;
  // -1 marks a fish that still waits out its delay without pictures; from 0 up this is the index
  // of the track point last reached.
  segment_ = -1;
  progress_ = 0;
  sprite_.reset();
  finished_ = false;
  deathTime_ = 0;
  track_ = TrackData::find(trackId);
  if (parent_ == nullptr) {
    engine::LogWrite(engine::LogPriority::kError, "fish", "fish %d has no parent", id);
    return false;
  }
  if (!track_ || track_->points.empty()) {
    engine::LogWrite(engine::LogPriority::kError, "fish", "fish %d: track %d is missing or empty", id, trackId);
    return false;
  }
  if (!HasPicture(kind)) {
    engine::LogWrite(engine::LogPriority::kError, "fish", "fish %d: kind %d has no picture", id, kind);
    return false;
  }
  return true;
}

void Fish::update(float dt) {
  if (deathTime_ > 0 && !finished_) {
    checkDead(dt);
    return;
  }
  if (finished_) {
    return;
  }
  // The flash is handled before the move, because updatePosition may finish the fish and nothing
  // may touch the record after that.
  checkColor(dt);
  updatePosition(dt);
}

void Fish::checkDead(float dt) {
  deathTime_ -= dt;
  if (deathTime_ <= 0) {
    finish();
  }
}

void Fish::checkColor(float dt) {
  if (colorTime_ <= 0) {
    return;
  }
  colorTime_ -= dt;
  if (colorTime_ <= 0) {
    colorTime_ = 0;
    if (sprite_ && sprite_->body() != nullptr) {
      sprite_->body()->SetColor(engine::kWhite);
    }
  }
}

void Fish::finish() {
  // Set before the event goes out, since a listener may erase this fish during the call. For the
  // same reason callers return without touching a member.
  finished_ = true;
  RaiseEvent(kEventDeleteFish, id_);
}

void Fish::createSprite() {
  sprite_ = FishSprite::create(parent_, kind_, spriteVariant_);
  if (!sprite_) {
    return;
  }
  // On a track of one point this is the only placement, as updatePosition then goes straight to
  // the fade.
  const TrackPoint& first = track_->points.front();
  sprite_->setPosition(convertPoint({first.x, first.y}));
  sprite_->setRotation(convertAngle(static_cast<float>(first.angle)));
}

void Fish::updatePosition(float dt) {
  if (!track_ || track_->points.empty()) {
    return;
  }
  const float speed = MyData::instance().stage() != stage_
                          ? static_cast<float>(kOldStageSpeedUp) * static_cast<float>(speed_)
                          : static_cast<float>(speed_);
  // Progress counts track steps, not seconds, and so does the delay: at speed 2 a delay of 3 lasts
  // 1.5 seconds. A change of stage also shortens the wait of a fish that has not appeared yet.
  progress_ += dt * speed;
  if (segment_ < 0) {
    if (progress_ < static_cast<float>(startDelay_)) {
      return;
    }
    segment_ = 0;
    // The surplus over the delay is kept, so a long frame does not put the fish behind its track.
    progress_ -= static_cast<float>(startDelay_);
    createSprite();
    if (!sprite_) {
      finish();
      return;
    }
  }
  const auto& points = track_->points;
  const int last = static_cast<int>(points.size()) - 1;
  // One long frame may pass several points: from segment 0, progress 2.5 becomes segment 2 and
  // progress 0.5. The loop stops at the last point, where the remaining progress drives the fade
  // instead.
  while (segment_ < last && progress_ >= 1) {
    ++segment_;
    progress_ -= 1;
  }
  if (segment_ >= last) {
    if (progress_ < kFadeSteps) {
      // Progress 0 gives opacity 255, 1 gives 127, and 2 no longer gets here, which keeps the
      // value from going negative before the cast.
      sprite_->setOpacity(static_cast<std::uint8_t>((kFadeSteps - progress_) * 255 * 0.5f));
      return;
    }
    finish();
    return;
  }
  const TrackPoint& p0 = points[static_cast<std::size_t>(segment_)];
  const TrackPoint& p1 = points[static_cast<std::size_t>(segment_) + 1];
  const float t = progress_;
  const engine::Vec2 at{p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t};
  // Turns the short way round. From 350 to 10 the difference is -340, which becomes 20, so halfway
  // the heading is 360 and not 180.
  int turn = p1.angle - p0.angle;
  if (turn > 180) {
    turn -= 360;
  } else if (turn < -180) {
    turn += 360;
  }
  const float heading = static_cast<float>(p0.angle) + static_cast<float>(turn) * t;
  sprite_->setPosition(convertPoint(at));
  sprite_->setRotation(convertAngle(heading));
}

engine::Vec2 Fish::convertPoint(engine::Vec2 p) const {
  const engine::Vec2 c = PlayCentre();
  float x = p.x;
  float y = p.y;
  if ((flags_ & kMirrorX) != 0) {
    x = c.x - (x - c.x);
  }
  if ((flags_ & kMirrorY) != 0) {
    y = c.y - (y - c.y);
  }
  // The turn comes after the mirroring and goes clockwise about the play centre, with y pointing
  // up: at 90 degrees a point 10 to the right of the centre lands 10 below it. The offset is added
  // last and is therefore never turned or mirrored.
  if (angleOffset_ != 0) {
    const float r = Radians(static_cast<float>(angleOffset_));
    const float s = std::sin(r);
    const float k = std::cos(r);
    const float turnedX = c.x + (y - c.y) * s + (x - c.x) * k;
    const float turnedY = c.y + (y - c.y) * k - (x - c.x) * s;
    x = turnedX;
    y = turnedY;
  }
  return {x + static_cast<float>(offsetX_), y + static_cast<float>(offsetY_)};
}

float Fish::convertAngle(float angle) const {
  // Must follow the same flags and turn as convertPoint, or the fish would not face the way it
  // swims. A heading of 30 gives 210; mirrored in x it is -210, and mirrored in both 390, which is
  // 30 again.
  float r = angle + 180;
  if ((flags_ & kMirrorX) != 0) {
    r = -r;
  }
  if ((flags_ & kMirrorY) != 0) {
    r = 180 - r;
  }
  return r + static_cast<float>(angleOffset_);
}

engine::Rect Fish::getBoundBox() const {
  const engine::Sprite* body = sprite_ ? sprite_->body() : nullptr;
  if (body == nullptr) {
    return {};
  }
  const float f = body->ScaleX() * HitShare(kind_);
  const engine::Size size = body->ContentSize();
  const engine::Vec2 anchor = body->AnchorPointInPoints();
  const engine::Vec2 at = body->Position();
  // Scaling the anchor by the same factor shrinks the box about the body's position, so the margin
  // is lost on all sides and not just at one edge.
  return {at.x - anchor.x * f, at.y - anchor.y * f, size.width * f, size.height * f};
}

bool Fish::hitTest(float x, float y, int& out) const {
  out = 0;
  if (!isTargetable() || sprite_->body() == nullptr) {
    return false;
  }
  const engine::Sprite* body = sprite_->body();
  const engine::Vec2 at = body->Position();
  // Into the fish's own frame: undo its clockwise turn about its position.
  const float r = Radians(body->Rotation());
  const float dx = x - at.x;
  const float dy = y - at.y;
  // The inverse of the clockwise turn: for a body turned by 90 degrees, a point 10 above its
  // position is tested as one 10 to its left.
  const float localX = at.x + dx * std::cos(r) - dy * std::sin(r);
  const float localY = at.y + dx * std::sin(r) + dy * std::cos(r);
  const engine::Rect box = getBoundBox();
  return localX >= box.origin.x && localX <= box.origin.x + box.size.width && localY >= box.origin.y &&
         localY <= box.origin.y + box.size.height;
}

engine::Vec2 Fish::getPosition() const {
  const engine::Sprite* body = sprite_ ? sprite_->body() : nullptr;
  return body != nullptr ? body->Position() : engine::Vec2{};
}

int Fish::getZOrder() const {
  const engine::Sprite* body = sprite_ ? sprite_->body() : nullptr;
  return body != nullptr ? body->LocalZOrder() : 0;
}

void Fish::showHitColor() {
  // A hit during a running flash does not prolong it, so steady fire makes the fish blink instead
  // of leaving it red.
  if (colorTime_ > 0 || !sprite_ || sprite_->body() == nullptr) {
    return;
  }
  sprite_->body()->SetColor(kHitColor);
  colorTime_ = kHitSeconds;
}

void Fish::showDead() {
  // A second capture notice for the same fish neither restarts the countdown nor repeats the
  // sound.
  if (finished_ || deathTime_ > 0) {
    return;
  }
  deathTime_ = kDeathSeconds;
  if (sprite_) {
    sprite_->showDead();
  }
  if (kind_ == kBombKind) {
    PlaySound(kBombSound);
  } else if (kind_ >= 16 && kind_ <= 25) {
    const std::string sound = "game/fish/snd/fishdead" + std::to_string(kind_) + ".mp3";
    PlaySound(sound.c_str());
  }
}

}  // namespace Fish
