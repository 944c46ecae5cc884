// The pop-up of what the wheel gave: the prizes grow in a row over a burst of light, fly to the top-left corner and
// the pop-up closes itself, telling the wheel so that it can release the held gold.
#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "protocol/data_records.h"
#include "ui/key_back_layer.h"

class CLotteryPrize : public ui::KeyBackLayerT<engine::ColorLayer> {
 public:
  static constexpr char kAnimationFile[] = "lobby/lottery/award/zhuanpanAnimation.csb";
  static constexpr float kLifetime = 2.5f;

  static engine::Ref<CLotteryPrize> create(const plovex::QVM_GOODS_LIST& goods);

  CLotteryPrize();
  ~CLotteryPrize() override;

  bool touchBegan(const engine::Touch& touch) override { return true; }
  // The back key is spent here while the prizes show.
  void onBackKeyClicked() override {}
  virtual bool init(const plovex::QVM_GOODS_LIST& goods);

  void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
  engine::Node* content() const { return content_.get(); }

 private:
  void onCloseEvent();

  std::function<void()> callback_;
  engine::Ref<engine::Node> content_;
  bool animationLoaded_ = false;
};
