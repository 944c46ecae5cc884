// The list of the player's private rooms, as the server lists them: game, room number and an invite button that
// shares the number through the host.
#pragma once

#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/scroll_view.h"
#include "engine/widget/sprite.h"
#include "protocol/private_room.h"
#include "ui/key_back_layer.h"
#include "util/event_dispatcher.h"

class CArenaListLayer : public ui::KeyBackLayerT<engine::ColorLayer> {
 public:
  static constexpr float kItemWidth = 400;
  static constexpr float kItemHeight = 45;
  static constexpr char kShareText[] = "房号%d，不服来战！";

  // Listens for the list and asks for it.
  static engine::Ref<CArenaListLayer> create();

  CArenaListLayer();
  virtual bool init();

  bool touchBegan(const engine::Touch& touch) override { return true; }
  void onBackKeyClicked() override;

  void OnArenaListReply(const plovex::MSG_ARENA_LIST_REPLY& reply);
  void OnShareClick(engine::Object* sender);

  const std::vector<engine::Ref<engine::Sprite>>& items() const { return items_; }
  engine::Node* container() const { return container_.get(); }
  engine::ScrollView* scrollView() const { return scroll_.get(); }

 private:
  engine::Ref<engine::Sprite> CreateItem(const plovex::QMV_ARENA_INFO& room);
  void RecalcPos();

  Tavik::EventDispatcher::WeakHost weakHost_;
  std::vector<engine::Ref<engine::Sprite>> items_;
  engine::Ref<engine::Node> container_;
  engine::Ref<engine::ScrollView> scroll_;
};

// The text a private room's invitation shares.
std::string ArenaShareText(int roomNumber);
