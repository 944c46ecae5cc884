// The cannons of the four seats: one for each occupied seat, made and removed as players come and go, resized and
// fired as the server's notices say.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "games/fish/messages.h"
#include "games/fish/view/pao_node.h"
#include "util/event_dispatcher.h"

namespace Fish {

class PaoManager {
 public:
  static constexpr int kZOrder = 8;

  explicit PaoManager(engine::Node* table);
  // Removes the cannons and gives every button its click sound back, as the player's sound settings have it.
  ~PaoManager();
  PaoManager(const PaoManager&) = delete;
  PaoManager& operator=(const PaoManager&) = delete;

  // The cannon of the seat, or null.
  PaoNode* getPao(int seat) const;
  // That cannon's barrel pivot in world points, or (0, 0) without one.
  engine::Vec2 getPaoPosition(int seat) const;

  void onEnterTable();
  void onPlayerEnter(int seat);
  void onPlayerLeave(int seat);
  void onAdjustPaoSizeNotify(int seat, bool animate);
  void onFireNotify(const MSG_FISH_FIRE_NOTIFY& notice);

 private:
  void removeAt(int view);

  engine::Node* table_;
  std::array<engine::Ref<PaoNode>, kSeatCount> cannons_{};
  Tavik::EventDispatcher::WeakHost bus_;
};

}  // namespace Fish
