// The membership panel: whether the player is a member and until when, the six privileges, and buy or renew.
#pragma once

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "ui/ani_layer.h"
#include "ui/button.h"
#include "ui/key_back_layer.h"

class CVipLayer : public ui::KeyBackLayerT<ui::AniLayerT<engine::ColorLayer>> {
 public:
  static constexpr const char* kMemberText = "您的会员将在%s到期。\n每充值1元即可享受1天会员特权！";
  static constexpr const char* kNonMemberText =
      "好可惜您还不是会员，不能享受以下特权！\n每充值1元即可享受1天会员特权！";

  // Null when the panel cannot be built. The opener adds it and may set its close callback.
  static engine::Ref<CVipLayer> create();

  CVipLayer();
  bool init() override;
  void OnPayClick(engine::Object* sender);
  void OnCloseClick(engine::Object* sender);
  void onBackKeyClicked() override;
  bool touchBegan(const engine::Touch& touch) override { return true; }

 private:
  void AddPrivileges(float s);

  engine::Label* stateLabel_ = nullptr;
  ui::CButton* payButton_ = nullptr;
};
