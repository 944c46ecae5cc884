/*
 * Turns touches, auto fire and locked fish into fire requests for the local seat, and keeps the
 * lock display of each seat. Touch handlers only record the aim and the wish to shoot; Update then
 * decides each frame whether a shot may go out. Shots and locks leave as events, and nothing here
 * creates a bullet. The aim is kept in this layer's own space, so points from the fish manager or
 * a cannon are converted before use.
 */
#include "games/fish/view/fire_manager.h"

#include <cmath>
#include <numbers>

#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "games/fish/view/fish.h"
#include "games/fish/view/fish_manager.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/my_kmatch.h"
#include "games/fish/view/pao_manager.h"
#include "games/fish/view/pao_node.h"
#include "games/fish/view/world.h"
#include "services/agent_interface.h"
#include "ui/tip_dialog.h"
#include "util/clock.h"

namespace Fish {
namespace {

constexpr char kMatchFewBullets[] = "您的子弹不足，请切换\r\n成小炮再试！";
constexpr char kMatchNoBullets[] = "您的子弹已用尽，无法开炮，\r\n请耐心等待比赛结束！";
constexpr char kNoGold[] = "您的金币不足，\r\n是否需要快速充值？";
constexpr int kDialogZOrder = 1000;
constexpr int kDialogTouchOrder = -1000;
constexpr int kDialogWidth = 400;
constexpr int kOkOnly = 0x31;
constexpr int kOkCancel = 0x33;

// Whether the local seat's gold pays for one shot of its cannon; the gold is set when it does not.
bool CanPay(int& gold) {
  const SeatRecord* record = MyData::instance().localRecord();
  if (record == nullptr) {
    gold = 0;
    return false;
  }
  gold = record->gold;
  // A shot costs as much gold as the cannon's size: size 100 can fire with 100 gold but not with
  // 99.
  return record->gold >= record->cannonSize;
}

}  // namespace

engine::Ref<FireManager> FireManager::create(engine::Node* table) {
  auto layer = engine::MakeRef<FireManager>();
  layer->table_ = table;
  layer->ScheduleUpdate();
  if (table != nullptr) {
    table->AddChild(layer.get(), kZOrder);
  }
  return layer;
}

FireManager::FireManager() {
  world().fire = this;
  // The handlers capture this object, so the links must not outlive it.
  ListenEvent(bus_, kEventClickAuto, [this](int, int, long long a, long long) { onClickAuto(a != 0); });
  ListenEvent(bus_, kEventClickSpeed, [this](int, int, long long a, long long) { onClickSpeed(a != 0); });
  ListenEvent(bus_, kEventClickLock, [this](int, int, long long a, long long) { onClickLock(a != 0); });
  ListenEvent(bus_, kEventLockNotify,
              [this](int, int, long long a, long long b) { onLockNotify(static_cast<int>(a), static_cast<int>(b)); });
  ListenEvent(bus_, kEventEnterTable, [this](int, int, long long a, long long) { onEnterTable(a != 0); });
}

FireManager::~FireManager() {
  // Unlinking comes first, so no event can reach an object that is being taken apart.
  bus_.Unlink();
  // Clears the shared pointer only if it still points here; a manager created in the meantime
  // keeps its entry.
  if (world().fire == this) {
    world().fire = nullptr;
  }
}

void FireManager::Update(float) {
  fireCheck();
  for (LockNode& lock : locks_) {
    lock.update();
  }
}

bool FireManager::fireTest() {
  const int local = MyData::instance().localSeat();
  if (local < 0) {
    return false;
  }
  // A locked fish is reason enough to fire, with no touch needed. Its position replaces the
  // touched point each frame, so the aim follows the fish.
  if (const Fish* locked = getLocalLockTarget()) {
    target_ = ConvertToNodeSpace(world().fish->ConvertToWorldSpace(locked->getPosition()));
    return true;
  }
  // The pending flag keeps a short tap alive: a touch that starts and ends between two shots still
  // gets its one shot.
  return autoFire_ || touchHeld_ || shotPending_;
}

void FireManager::fireCheck() {
  if (!fireTest()) {
    return;
  }
  const long long now = Tavik::time_milliseconds();
  // Each refusal from here on returns before the pending flag is cleared, so a tap that comes too
  // early fires once the interval is over.
  if (now - lastShot_ < (fastFire_ ? kFastShotIntervalMs : kShotIntervalMs)) {
    return;
  }
  int gold = 0;
  if (!CanPay(gold)) {
    return;
  }
  FishManager* fish = world().fish;
  // Limits how many of the local player's bullets fly at once; firing goes on when the number
  // drops.
  if (fish != nullptr && fish->getBulletNumberOfLocal() >= kMaxLocalBullets) {
    return;
  }
  // The time and the flag change only after all the tests have passed, so a refused shot neither
  // restarts the interval nor uses up the tap.
  lastShot_ = now;
  shotPending_ = false;
  RaiseEvent(kEventFireRequest, calcAngleAndRotate());
}

int FireManager::calcAngleAndRotate() {
  PaoManager* cannons = world().pao;
  PaoNode* cannon = cannons != nullptr ? cannons->getPao(MyData::instance().localSeat()) : nullptr;
  if (cannon == nullptr) {
    return 0;
  }
  const engine::Vec2 origin = ConvertToNodeSpace(cannon->getOriginPosition());
  const float dy = target_.y - origin.y;
  const float dx = target_.x - origin.x;
  int angle = 0;
  // A target level with the cannon or below it gives a flat shot to its side, which also keeps the
  // division below away from zero. A target with dx of 0 counts as left.
  if (dy < 0.0001f) {
    angle = dx > 0 ? 90 : -90;
  } else {
    // Degrees from straight up, positive to the right, the form Bullet::init takes. The cast cuts
    // off the fraction: dx 50 and dy 100 give 26.57, so 26.
    angle = static_cast<int>(std::atan(dx / dy) * 180 / std::numbers::pi_v<float>);
  }
  // Turning the cannon belongs to the calculation, so touches that fire nothing still move it.
  cannon->rotate(static_cast<float>(angle));
  return angle;
}

void FireManager::tryLockFish(engine::Vec2 point) {
  const MyData& data = MyData::instance();
  FishManager* manager = world().fish;
  if (!lockMode_ || !data.isSeated() || data.localSeat() < 0 || manager == nullptr) {
    return;
  }
  // The point is in this layer's space, while the hit test works in the fish manager's.
  const engine::Vec2 at = manager->ConvertToNodeSpace(ConvertToWorldSpace(point));
  Fish* best = nullptr;
  int unused = 0;
  for (auto& entry : manager->fishes()) {
    Fish& fish = entry.second;
    if (!fish.isTargetable() || !fish.hitTest(at.x, at.y, unused)) {
      continue;
    }
    // Where fish overlap, the one with the highest z order wins; on equal order the first one
    // found stays.
    if (best == nullptr || fish.getZOrder() > best->getZOrder()) {
      best = &fish;
    }
  }
  LockNode& lock = locks_[static_cast<std::size_t>(data.localSeat())];
  // Touching the fish that is already locked sends no second request.
  if (best == nullptr || best->id() == lock.fishId()) {
    return;
  }
  // The local lock changes at once, without waiting for an answer; onLockNotify skips the local
  // seat for this reason.
  lock.change(table_, data.localSeat(), best);
  RaiseEvent(kEventLockRequest, best->id());
}

Fish* FireManager::getLocalLockTarget() const {
  const int local = MyData::instance().localSeat();
  return IsSeat(local) ? locks_[static_cast<std::size_t>(local)].fish() : nullptr;
}

bool FireManager::onInsideClicked(const engine::Touch& touch) {
  const int local = MyData::instance().localSeat();
  if (!IsSeat(local)) {
    // Not seated: the touch is left to whatever lies behind.
    return false;
  }
  int gold = 0;
  // The player is told about missing gold here, at the touch. fireCheck meets the same shortage
  // each frame and stays silent.
  if (!CanPay(gold)) {
    showGoldShortage(gold);
    return false;
  }
  target_ = ConvertTouchToNodeSpace(touch);
  touchHeld_ = true;
  // Set next to the held flag because touchEnded clears only that one, which lets the tap's shot
  // outlast the touch.
  shotPending_ = true;
  calcAngleAndRotate();
  tryLockFish(target_);
  return true;
}

void FireManager::touchMoved(const engine::Touch& touch) {
  // Dragging moves the aim but does not look for a new fish to lock; that happens only when a
  // touch begins.
  target_ = ConvertTouchToNodeSpace(touch);
  calcAngleAndRotate();
}

void FireManager::touchEnded(const engine::Touch& touch) {
  target_ = ConvertTouchToNodeSpace(touch);
  touchHeld_ = false;
}

void FireManager::touchCancelled(const engine::Touch&) {
  touchHeld_ = false;
}

void FireManager::showGoldShortage(int gold) {
  engine::Scene* scene = engine::Director::instance().RunningScene();
  if (scene == nullptr) {
    return;
  }
  ui::CTipDialog::Callback callback;
  const char* text = kNoGold;
  int flags = kOkCancel;
  if (MyKmatch::instance().inMatch()) {
    // In a match gold stands for bullets: with some left a smaller cannon may still fire, with
    // none the player can only wait. Neither case offers a payment.
    text = gold > 0 ? kMatchFewBullets : kMatchNoBullets;
    flags = kOkOnly;
    callback = [](ui::CTipDialog::EventType) {};
  } else {
    callback = [](ui::CTipDialog::EventType event) {
      if (event == ui::CTipDialog::kEventOk) {
        IAgent::sharedAgent()->GoPay();
      }
    };
  }
  ui::CTipDialog::popup(scene, text, static_cast<std::uint16_t>(flags), callback, kDialogZOrder, kDialogTouchOrder,
                        kDialogWidth);
}

void FireManager::onClickLock(bool on) {
  // Switching on only sets the mode, and the next touch on a fish makes the lock. Switching off
  // also drops a lock that is held.
  lockMode_ = on;
  if (on) {
    return;
  }
  const int local = MyData::instance().localSeat();
  if (!IsSeat(local)) {
    return;
  }
  LockNode& lock = locks_[static_cast<std::size_t>(local)];
  if (lock.isLocked()) {
    lock.clear();
    // Fish id 0 in a lock request stands for no fish.
    RaiseEvent(kEventLockRequest, 0);
  }
}

void FireManager::onLockNotify(int seat, int fishId) {
  if (!IsSeat(seat) || seat == MyData::instance().localSeat()) {
    return;
  }
  FishManager* manager = world().fish;
  // A fish that is not found is passed on as null, so the seat's former target does not stay in
  // place.
  locks_[static_cast<std::size_t>(seat)].change(table_, seat, manager != nullptr ? manager->findFish(fishId) : nullptr);
}

void FireManager::onEnterTable(bool sameTable) {
  // Coming back to the same table keeps the locks; another table has other fish, so all seats are
  // cleared.
  if (sameTable) {
    return;
  }
  for (LockNode& lock : locks_) {
    lock.clear();
  }
}

}  // namespace Fish
