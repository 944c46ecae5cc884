/*
 * Owns the fish and bullets by id and turns bus events into changes of the two maps. Each frame it
 * moves the fish, then the bullets, and a local bullet that touches a fish raises a capture
 * request and is erased. The fish itself stays alive until a capture notice comes back; onCapture
 * then starts its death, and the fish's own delete event finally erases it. Handlers can run while
 * step walks the maps, so no pointer or iterator into them may be kept across an event.
 */
#include "games/fish/view/fish_manager.h"

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "games/fish/view/bonus_tray.h"
#include "games/fish/view/effects.h"
#include "games/fish/view/fire_manager.h"
#include "games/fish/view/flying_gold.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/world.h"
#include "util/clock.h"

namespace Fish {
namespace {

constexpr char kGoldDropSound[] = "game/fish/snd/goldDrop.mp3";
constexpr char kGoldCollectSound[] = "game/fish/snd/goldCollect.mp3";
constexpr float kCollectDelay = 1.1f;
// Only the maps' starting bucket count; they grow beyond it as needed.
constexpr std::size_t kBucketHint = 10;

}  // namespace

engine::Ref<FishManager> FishManager::create(engine::Node* table) {
  auto manager = engine::MakeRef<FishManager>();
  manager->table_ = table;
  manager->ScheduleUpdate();
  if (table != nullptr) {
    table->AddChild(manager.get(), kZOrder);
  }
  return manager;
}

FishManager::FishManager() : fish_(kBucketHint), bullets_(kBucketHint) {
  lastFrame_ = Tavik::time_milliseconds();
  // Lets other parts of the view reach the manager through world().
  world().fish = this;
  // An event's first long value carries either a plain number or a record, which RecordOf turns
  // into a pointer that is checked before use.
  ListenEvent(bus_, kEventEnterTable, [this](int, int, long long a, long long) { onEnterTable(a != 0); });
  ListenEvent(bus_, kEventPlayerLeave,
              [this](int, int, long long a, long long) { onPlayerLeave(static_cast<int>(a)); });
  ListenEvent(bus_, kEventAddFish, [this](int, int, long long a, long long) {
    if (const auto* notice = RecordOf<MSG_FISH_NOTIFY_ADD_FISH>(a)) {
      onAddFish(*notice);
    }
  });
  ListenEvent(bus_, kEventDeleteFish, [this](int, int, long long a, long long) { onDeleteFish(static_cast<int>(a)); });
  ListenEvent(bus_, kEventFireNotify, [this](int, int, long long a, long long) {
    if (const auto* notice = RecordOf<MSG_FISH_FIRE_NOTIFY>(a)) {
      onFire(*notice);
    }
  });
  ListenEvent(bus_, kEventCaptureNotify, [this](int, int, long long a, long long) {
    if (const auto* notice = RecordOf<MSG_FISH_CAPTURE_NOTIFY>(a)) {
      onCapture(*notice);
    }
  });
}

FishManager::~FishManager() {
  bus_.Unlink();
  // Clears the entry only if it is still this manager's, so that one registered later is not
  // wiped.
  if (world().fish == this) {
    world().fish = nullptr;
  }
}

void FishManager::Update(float) {
  const long long now = Tavik::time_milliseconds();
  const long long elapsed = now - lastFrame_;
  lastFrame_ = now;
  // Milliseconds become seconds, 16 giving 0.016. A clock set back yields 0, so nothing moves
  // backwards.
  step(elapsed > 0 ? static_cast<float>(elapsed) / 1000 : 0);
}

void FishManager::step(float dt) {
  // A fish or a bullet may go while the walk runs (its own end, a capture raised by a listener), so the walk goes by
  // the ids taken before it and looks each one up again.
  walk_.clear();
  for (const auto& entry : fish_) {
    walk_.push_back(entry.first);
  }
  for (const int id : walk_) {
    if (Fish* fish = findFish(id)) {
      fish->update(dt);
    }
  }
  walk_.clear();
  for (const auto& entry : bullets_) {
    walk_.push_back(entry.first);
  }
  for (const int id : walk_) {
    Bullet* bullet = findBullet(id);
    if (bullet == nullptr) {
      continue;
    }
    // Bullets move after the fish, so the hit test below compares positions of the same frame.
    bullet->update(dt);
    if (hitTest(*bullet)) {
      // Erased by id, because the capture request has just gone out and a listener may already
      // have removed the bullet; erasing an absent id does nothing.
      bullets_.erase(id);
    }
  }
}

int FishManager::getBulletNumberOfLocal() const {
  const int local = MyData::instance().localSeat();
  int count = 0;
  for (const auto& entry : bullets_) {
    if (entry.second.seat() == local) {
      ++count;
    }
  }
  return count;
}

bool FishManager::hitTest(Bullet& bullet) {
  const int local = MyData::instance().localSeat();
  // Other players' bullets are only drawn here. Without a local seat no bullet is tested.
  if (local < 0 || bullet.seat() != local) {
    return false;
  }
  const engine::Vec2 at = bullet.position();
  int candidates[kMaxCandidates] = {};
  int found = 0;
  int unused = 0;
  FireManager* fire = world().fire;
  if (Fish* locked = fire != nullptr ? fire->getLocalLockTarget() : nullptr) {
    // While a fish is locked, the bullet passes through all others and can hit only that one.
    if (!locked->hitTest(at.x, at.y, unused)) {
      return false;
    }
    locked->showHitColor();
    candidates[found++] = locked->id();
  } else {
    for (auto& entry : fish_) {
      Fish& fish = entry.second;
      if (!fish.hitTest(at.x, at.y, unused)) {
        continue;
      }
      fish.showHitColor();
      candidates[found++] = fish.id();
      // The fourth and later fish are neither considered nor tinted. Which three come first
      // depends on the map's order, not on distance or layer.
      if (found == kMaxCandidates) {
        break;
      }
    }
    if (found == 0) {
      return false;
    }
  }
  MSG_FISH_CAPTURE_REQUEST request;
  request.bulletId = bullet.id();
  // At least one candidate exists here, so the remainder is defined; with two, the index is 0 or
  // 1.
  request.fishId = candidates[engine::Random::Next() % found];
  request.reserved3 = 0;
  bullet.showNets();
  RaiseRecord(kEventCaptureRequest, request);
  return true;
}

void FishManager::playSoundOfCollectGold() {
  PlaySound(kGoldCollectSound);
}

void FishManager::onEnterTable(bool sameTable) {
  if (!sameTable) {
    fish_.clear();
    bullets_.clear();
    return;
  }
  const int local = MyData::instance().localSeat();
  // Back at the same table the fish and the local player's bullets stay, while the others' bullets
  // end in their nets.
  for (auto it = bullets_.begin(); it != bullets_.end();) {
    if (it->second.seat() != local) {
      it->second.showNets();
      it = bullets_.erase(it);
    } else {
      ++it;
    }
  }
}

void FishManager::onPlayerLeave(int seat) {
  for (auto it = bullets_.begin(); it != bullets_.end();) {
    // erase returns the next entry, so the walk goes on without using the removed one.
    it = it->second.seat() == seat ? bullets_.erase(it) : std::next(it);
  }
}

void FishManager::onAddFish(const MSG_FISH_NOTIFY_ADD_FISH& notice) {
  // Players at seats other than 0 and 1 see the tracks turned by half a circle about the play
  // centre.
  const bool turned = MyData::instance().localSeat() != 0 && MyData::instance().localSeat() != 1;
  for (const auto& item : notice.fish) {
    if (fish_.count(item.fishId) != 0) {
      engine::LogWrite(engine::LogPriority::kError, "fish", "fish id %d is already on the table", item.fishId.value());
      continue;
    }
    Fish fish;
    // Whole turns of the server's angle change nothing.
    const int angle = item.angle % 360 + (turned ? 180 : 0);
    if (!fish.init(this, item.fishId, item.kind, item.variant, item.value, item.trackId, item.delay, item.speed,
                   item.dx, item.dy, angle, item.flags)) {
      continue;
    }
    // Only a fish whose init succeeded enters the map, so step never meets a rejected one.
    fish_.emplace(item.fishId, std::move(fish));
  }
}

void FishManager::onDeleteFish(int fishId) {
  // Can run inside the update of the very fish it destroys, which is why Fish::finish raises its
  // event last.
  fish_.erase(fishId);
}

void FishManager::onFire(const MSG_FISH_FIRE_NOTIFY& notice) {
  if (bullets_.count(notice.bulletId) != 0) {
    engine::LogWrite(engine::LogPriority::kError, "fish", "bullet id %d is already flying", notice.bulletId.value());
    return;
  }
  Bullet& bullet = bullets_[notice.bulletId];
  bullet.init(this, notice.bulletId, notice.seat, notice.size, notice.angle);
}

void FishManager::onCapture(const MSG_FISH_CAPTURE_NOTIFY& notice) {
  // A local bullet that hit is usually gone already, as step erased it after the request; then
  // this does nothing.
  removeBullet(notice.bulletId, true);
  const int seat = notice.seat;
  const bool seated = IsSeat(seat);
  if (seated && notice.ShowsBonusTray()) {
    BonusTray::create(table_, seat, notice.gold);
  }
  bool caught = false;
  for (const auto& item : notice.fish) {
    Fish* fish = findFish(item.fishId);
    if (fish == nullptr) {
      continue;
    }
    caught = true;
    const engine::Vec2 from = fish->getPosition();
    const int value = fish->value();
    const bool shown = fish->hasSprite();
    fish->showDead();
    // A fish still waiting out its delay has no body and reports position (0, 0), so no gold flies
    // from it, though it dies all the same.
    if (seated && shown) {
      FlyingGold::createBatch(table_, seat, ConvertToWorldSpace(from), value, item.gold);
    }
  }
  // A notice whose fish are all unknown here, or that lists none, ends without sound or shaking.
  if (!caught) {
    return;
  }
  PlaySound(kGoldDropSound);
  // The delayed call holds a weak reference, so it neither keeps the manager alive nor uses it
  // once it is gone.
  engine::WeakRef<FishManager> self(this);
  RunAction(engine::Sequence::Create({engine::Delay::Create(kCollectDelay), engine::Call::Create([self] {
                                        if (FishManager* manager = self.get()) {
                                          manager->playSoundOfCollectGold();
                                        }
                                      })}));
  if (notice.ShakesScreen()) {
    effect_shakeScreen(0);
  }
}

// The pointer stays valid while other fish are added, but not once this one is erased.
Fish* FishManager::findFish(int fishId) {
  const auto it = fish_.find(fishId);
  return it != fish_.end() ? &it->second : nullptr;
}

Bullet* FishManager::findBullet(int bulletId) {
  const auto it = bullets_.find(bulletId);
  return it != bullets_.end() ? &it->second : nullptr;
}

void FishManager::removeBullet(int bulletId, bool nets) {
  const auto it = bullets_.find(bulletId);
  if (it == bullets_.end()) {
    return;
  }
  if (nets) {
    it->second.showNets();
  }
  bullets_.erase(it);
}

}  // namespace Fish
