/*
 * Marks the fish a seat has locked on to, with a marker on the fish and a line of dots from the
 * cannon. change() sets up the lock and its sprites, and update() must be called repeatedly to
 * follow the fish. A fish id of 0 means no lock, and clear() is the common way back to that state.
 */
#include "games/fish/view/lock_node.h"

#include "games/fish/view/fish.h"
#include "games/fish/view/fish_manager.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/pao_manager.h"
#include "games/fish/view/world.h"

namespace Fish {
namespace {

constexpr char kMarkerFrame[] = "lock_point.png";
constexpr char kDotFrame[] = "lock_track.png";

}  // namespace

LockNode::LockNode() {
  ListenEvent(bus_, kEventPlayerLeave,
              [this](int, int, long long a, long long) { onPlayerLeave(static_cast<int>(a)); });
  ListenEvent(bus_, kEventDeleteFish, [this](int, int, long long a, long long) { onDeleteFish(static_cast<int>(a)); });
}

LockNode::~LockNode() {
  // Unlinked first, so that no event reaches the node while its sprites are going.
  bus_.Unlink();
  removeSprites();
}

// The fish is looked up by id at each call instead of being held by pointer, so one that has gone
// gives null.
Fish* LockNode::fish() const {
  FishManager* manager = world().fish;
  return fishId_ != 0 && manager != nullptr ? manager->findFish(fishId_) : nullptr;
}

// The old lock goes first, so a null fish simply unlocks.
void LockNode::change(engine::Node* table, int seat, Fish* fish) {
  clear();
  if (fish == nullptr || table == nullptr) {
    return;
  }
  table_ = table;
  seat_ = seat;
  fishId_ = fish->id();
  PaoManager* cannons = world().pao;
  // The cannon's end of the line is worked out once per lock; update() moves just the other end.
  start_ = table->ConvertToNodeSpace(cannons != nullptr ? cannons->getPaoPosition(seat) : engine::Vec2{});
  marker_ = engine::Sprite::CreateWithFrameName(kMarkerFrame);
  if (marker_) {
    table->AddChild(marker_.get(), kZOrder);
  }
  for (auto& dot : dots_) {
    dot = engine::Sprite::CreateWithFrameName(kDotFrame);
    if (dot) {
      table->AddChild(dot.get(), kZOrder);
    }
  }
  update();
}

void LockNode::update() {
  if (fishId_ == 0) {
    return;
  }
  const Fish* locked = fish();
  // The fish may leave the area by up to two thirds of the marker's width: with a marker 60 wide,
  // x = -39 keeps the lock and x = -40 ends it.
  const float margin = marker_ ? marker_->ContentSize().width * 2 / 3 : 0;
  const engine::Size area = PlaySize();
  if (locked == nullptr || !locked->isTargetable() || table_ == nullptr) {
    clear();
    return;
  }
  const engine::Vec2 p = locked->getPosition();
  if (!(p.x > -margin && p.x < area.width + margin && p.y > -margin && p.y < area.height + margin)) {
    clear();
    return;
  }
  FishManager* manager = world().fish;
  // The fish's position is in the fish manager's space, so it goes through world points to reach
  // the table's.
  const engine::Vec2 at = manager != nullptr ? table_->ConvertToNodeSpace(manager->ConvertToWorldSpace(p)) : p;
  if (marker_) {
    marker_->SetPosition(at);
  }
  for (int i = 0; i < kDots; ++i) {
    if (const auto& dot = dots_[static_cast<std::size_t>(i)]) {
      // Splits the line into kDots + 1 equal parts, so no dot sits on the cannon or the marker.
      const float share = static_cast<float>(i + 1) / (kDots + 1);
      dot->SetPosition(start_.x + (at.x - start_.x) * share, start_.y + (at.y - start_.y) * share);
    }
  }
}

void LockNode::clear() {
  if (fishId_ == 0) {
    return;
  }
  fishId_ = 0;
  removeSprites();
}

void LockNode::removeSprites() {
  if (marker_) {
    marker_->RemoveFromParent();
    marker_.reset();
  }
  for (auto& dot : dots_) {
    if (dot) {
      dot->RemoveFromParent();
      dot.reset();
    }
  }
}

// The lock ends when its own seat leaves, and also when the local player does.
void LockNode::onPlayerLeave(int seat) {
  if (seat == seat_ || seat == MyData::instance().localSeat()) {
    clear();
  }
}

void LockNode::onDeleteFish(int fishId) {
  // The zero test keeps an empty id from matching the "no lock" state.
  if (fishId != 0 && fishId == fishId_) {
    clear();
  }
}

}  // namespace Fish
