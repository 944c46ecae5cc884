// The helper pop-up of daily benefits: relief funds, the daily sign-in (the way to the lottery wheel) and membership.
#pragma once

#include "engine/scene/layer.h"
#include "engine/widget/sprite.h"
#include "protocol/role.h"
#include "ui/key_back_layer.h"
#include "util/event_dispatcher.h"

class CZhushouLayer : public ui::KeyBackLayerT<engine::ColorLayer> {
 public:
  using CloseSelector = void (engine::Object::*)();
  static constexpr int kRoleService = 1013;
  static constexpr float kCloseSeconds = 0.3f;
  static constexpr const char* kNoClaimsLeftText = "很遗憾！您已经没有领取救济次数了，是否快速充值？";
  static constexpr const char* kTooRichText = "%d金币以上无法领取救济金，您是否需要快速充值？";

  // Null when the panel cannot be built; the opener adds it and may set its close target.
  static engine::Ref<CZhushouLayer> create();

  CZhushouLayer();
  ~CZhushouLayer() override;
  virtual bool init();
  void updateData();
  engine::Ref<engine::Sprite> createJiuji();
  engine::Ref<engine::Sprite> createQiandao();
  engine::Ref<engine::Sprite> createVip();
  void setCloseTarget(engine::Object* target, CloseSelector selector);

  void OnJiujiClick(engine::Object* sender);
  void OnSignClick(engine::Object* sender);
  void OnVipClick(engine::Object* sender);
  void OnCloseClick(engine::Object* sender);
  void OnJiujiReply(plovex::MSG_ROLE_RELIEF_RECEIVE_REPLY& reply);
  void OnSignReply(plovex::MSG_ROLE_CHECKIN_DO_REPLY& reply);
  void OnTipFlagsChanged(int event, int listener, long long a, long long b);
  void OnSelfCoinChanged(int event, int listener, long long a, long long b);
  void DoClose();
  void OnClosedAction();
  void onBackKeyClicked() override;
  bool touchBegan(const engine::Touch& touch) override { return true; }

  bool isClosing() const { return closing_; }
  engine::Layer* contentLayer() const { return content_.get(); }

 private:
  // The frame, its title and the items: the sign-in item only where the lottery is offered.
  void Build(bool refreshed);
  engine::Ref<engine::Sprite> createItem(const char* icon, const std::string& text);

  Tavik::EventDispatcher::WeakHost weakHost_;
  engine::Ref<engine::Layer> content_;
  engine::WeakRef<engine::Object> closeTarget_;
  CloseSelector closeSelector_ = nullptr;
  bool closing_ = false;
};
