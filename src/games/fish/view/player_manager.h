// The four seat views of the fishing table: the panel of the player seated there, or a blinking waiting sign.
#pragma once

#include <array>

#include "engine/scene/ref.h"
#include "engine/widget/sprite.h"
#include "games/fish/view/player_panel.h"
#include "util/event_dispatcher.h"

class CTableBase;

namespace Fish {

class PlayerManager {
 public:
  static constexpr int kZOrder = 9;

  explicit PlayerManager(CTableBase* table);
  ~PlayerManager();
  PlayerManager(const PlayerManager&) = delete;
  PlayerManager& operator=(const PlayerManager&) = delete;

  void onEnterTable();
  void onPlayerEnter(int seat);
  void onPlayerLeave(int seat);
  void onPlayerGoldChanged(int seat, int gold);

  // What tests read, by view 0-3.
  PlayerPanel* panel(int view) const { return panels_[static_cast<std::size_t>(view)].get(); }
  engine::Sprite* waiter(int view) const { return waiters_[static_cast<std::size_t>(view)].get(); }

 private:
  void createWaiter(int view);
  void removeView(int view);

  CTableBase* table_;
  Tavik::EventDispatcher::WeakHost host_;
  std::array<engine::Ref<PlayerPanel>, 4> panels_;
  std::array<engine::Ref<engine::Sprite>, 4> waiters_;
};

}  // namespace Fish
