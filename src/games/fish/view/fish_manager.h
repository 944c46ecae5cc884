// The node that owns every fish and every bullet of the fishing table: it follows the server's add-fish, fire and
// capture notices, moves everything each frame on the wall clock, tests the local player's bullets against the fish
// and asks the server to capture what they hit.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"
#include "games/fish/messages.h"
#include "games/fish/view/bullet.h"
#include "games/fish/view/fish.h"
#include "util/event_dispatcher.h"

namespace Fish {

class FishManager : public engine::Node {
 public:
  static constexpr int kZOrder = 1;
  // Candidates a bullet chooses its target among, when it touches several fish.
  static constexpr int kMaxCandidates = 3;

  // Made, updating every frame, on the table at z-order 1.
  static engine::Ref<FishManager> create(engine::Node* table);
  FishManager();
  ~FishManager() override;

  // The frame: every fish moves, then every bullet moves and, when it is the local player's, is hit-tested.
  void Update(float dt) override;
  // Moves everything by dt seconds, as a frame of that length does.
  void step(float dt);

  int getBulletNumberOfLocal() const;
  // True when the bullet hit: the capture request is raised, the nets shown, and the bullet must go.
  bool hitTest(Bullet& bullet);
  void playSoundOfCollectGold();

  // The bus events.
  void onEnterTable(bool sameTable);
  void onPlayerLeave(int seat);
  void onAddFish(const MSG_FISH_NOTIFY_ADD_FISH& notice);
  void onDeleteFish(int fishId);
  void onFire(const MSG_FISH_FIRE_NOTIFY& notice);
  void onCapture(const MSG_FISH_CAPTURE_NOTIFY& notice);

  // The fish with the id, or null.
  Fish* findFish(int fishId);
  Bullet* findBullet(int bulletId);
  std::unordered_map<int, Fish>& fishes() { return fish_; }
  const std::unordered_map<int, Fish>& fishes() const { return fish_; }
  const std::unordered_map<int, Bullet>& bullets() const { return bullets_; }

 private:
  void removeBullet(int bulletId, bool nets);

  engine::Node* table_ = nullptr;
  long long lastFrame_ = 0;
  std::unordered_map<int, Fish> fish_;
  std::unordered_map<int, Bullet> bullets_;
  // The ids walked in one frame, kept between frames so that walking allocates nothing.
  std::vector<int> walk_;
  Tavik::EventDispatcher::WeakHost bus_;
};

}  // namespace Fish
