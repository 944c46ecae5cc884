// The activities panel: the operator's promotions from the configuration, one banner each, newest list entry on top.
#pragma once

#include "engine/scene/layer.h"
#include "engine/widget/scroll_view.h"
#include "ui/ani_layer.h"
#include "ui/key_back_layer.h"

class CHuodongLayer : public ui::KeyBackLayerT<ui::AniLayerT<engine::Layer>> {
 public:
  static constexpr float kBannerPitch = 150;

  // Null when the panel cannot be built; the opener adds it.
  static engine::Ref<CHuodongLayer> create();

  bool init() override;
  void OnCloseClick(engine::Object* sender);
  void onBackKeyClicked() override;
  bool touchBegan(const engine::Touch& touch) override { return true; }

  engine::ScrollView* scrollView() const { return scrollView_; }

 private:
  engine::ScrollView* scrollView_ = nullptr;
};
