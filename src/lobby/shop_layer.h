// The shop: six gold packages and one package of private-room cards, each paid through the host.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/scroll_view.h"
#include "ui/ani_layer.h"
#include "ui/key_back_layer.h"

class CShopLayer : public ui::KeyBackLayerT<ui::AniLayerT<engine::ColorLayer>> {
 public:
  static constexpr int kRowCount = 7;
  static constexpr float kRowPitch = 150;
  // The two values each row hands the host, row 0 (drawn lowest) first.
  static constexpr std::array<std::pair<int, int>, kRowCount> kPayValues = {{
      {300, 300},
      {100, 100},
      {50, 50},
      {20, 20},
      {10, 10},
      {5, 5},
      {10000, 100},
  }};

  // Null when the panel cannot be built; the opener adds it and may set its close callback.
  static engine::Ref<CShopLayer> create();
  // The price and detail pictures of the rows, made on first use.
  static const std::array<const char*, kRowCount>& PricePictures();
  static const std::array<const char*, kRowCount>& DetailPictures();

  CShopLayer();
  bool init() override;
  void OnPayClick(engine::Object* sender);
  void OnCloseClick(engine::Object* sender);
  void onBackKeyClicked() override;
  bool touchBegan(const engine::Touch& touch) override { return true; }

  engine::ScrollView* scrollView() const { return scrollView_; }

 private:
  std::vector<std::pair<int, int>> values_;
  engine::ScrollView* scrollView_ = nullptr;
};
