// The private-room hub the room page opens for a game: a join tab (a friend's room by number) and a create tab.
#pragma once

#include "engine/scene/layer.h"
#include "engine/widget/sprite.h"
#include "ui/key_back_layer.h"

class CArenaLayer : public ui::KeyBackLayerT<engine::ColorLayer> {
 public:
  enum Tab : int { kTabJoin = 0, kTabCreate = 1 };

  static engine::Ref<CArenaLayer> create(int gameId);

  CArenaLayer();
  bool touchBegan(const engine::Touch& touch) override { return true; }
  void onBackKeyClicked() override;
  virtual bool init(int gameId);

  void OnTabClick(int tab);

  int currentTab() const { return tab_; }
  // The page of the current tab is the only child of this node, at the window centre.
  engine::Node* pageContainer() const { return pages_.get(); }

 private:
  void InitPageContent();

  int gameId_ = 0;
  int tab_ = kTabJoin;
  engine::Sprite* titles_[2] = {nullptr, nullptr};
  engine::Ref<engine::Layer> pages_;
};
