// One fish of the fishing table: where it is on its track, how it is drawn turned and mirrored, its hit box, the red
// flash of a hit and its death.
#pragma once

#include <memory>

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"
#include "games/fish/view/fish_sprite.h"
#include "games/fish/view/track_data.h"

namespace Fish {

class Fish {
 public:
  // Seconds a captured fish takes to die before it goes.
  static constexpr float kDeathSeconds = 2;
  // Old fish leave this many times faster once the stage has changed.
  static constexpr int kOldStageSpeedUp = 6;

  // False (logged) when the fish cannot be shown: its track is missing or empty, or its kind has no picture. Such a
  // fish is dropped.
  bool init(engine::Node* parent, int id, int kind, int spriteVariant, int value, int trackId, int startDelay,
            int speed, int offsetX, int offsetY, int angleOffset, int flags);
  // Moves by dt seconds of track time. May raise the fish's removal (event 71) as its last act.
  void update(float dt);
  // Whether the point lies in the fish's turned hit box; out is always set to 0.
  bool hitTest(float x, float y, int& out) const;
  // The unturned hit box about the body's position, shrunk for the large kinds.
  engine::Rect getBoundBox() const;
  engine::Vec2 getPosition() const;
  int getZOrder() const;
  // Tints the body red for half a second, unless a flash runs or the fish has no body yet.
  void showHitColor();
  // A live fish starts dying: it stops, its pictures play their death and it goes after two seconds.
  void showDead();

  // A track point turned into the play area by the fish's mirroring, turn and offset.
  engine::Vec2 convertPoint(engine::Vec2 p) const;
  // A track heading turned into the body's rotation in degrees, clockwise.
  float convertAngle(float angle) const;

  int id() const { return id_; }
  int kind() const { return kind_; }
  int value() const { return value_; }
  int stage() const { return stage_; }
  bool hasSprite() const { return sprite_ != nullptr; }
  const FishSprite* sprite() const { return sprite_.get(); }
  bool isFinished() const { return finished_; }
  bool isDying() const { return deathTime_ > 0; }
  // Alive and on screen: has its pictures and is neither dying nor finished.
  bool isTargetable() const { return sprite_ && !finished_ && deathTime_ <= 0; }
  int segment() const { return segment_; }
  float progress() const { return progress_; }

 private:
  void checkDead(float dt);
  void checkColor(float dt);
  void updatePosition(float dt);
  void createSprite();
  // The fish is done: event 71, after which this record may be gone.
  void finish();

  engine::Node* parent_ = nullptr;
  int id_ = 0;
  int stage_ = 0;
  int kind_ = 0;
  int spriteVariant_ = 0;
  int value_ = 0;
  int startDelay_ = 0;
  int speed_ = 0;
  int offsetX_ = 0;
  int offsetY_ = 0;
  int angleOffset_ = 0;
  int flags_ = 0;
  std::shared_ptr<const TrackData> track_;
  int segment_ = -1;
  float progress_ = 0;
  float colorTime_ = 0;
  std::unique_ptr<FishSprite> sprite_;
  bool finished_ = false;
  float deathTime_ = 0;
};

}  // namespace Fish
