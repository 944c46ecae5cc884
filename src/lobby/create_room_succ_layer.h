// The panel that shows a newly created private room's number, with an invitation to share and the way in.
#pragma once

#include "engine/scene/layer.h"
#include "ui/key_back_layer.h"

class CCreateRoomSuccLayer : public ui::KeyBackLayerT<engine::ColorLayer> {
 public:
  static engine::Ref<CCreateRoomSuccLayer> create(int roomNumber);

  CCreateRoomSuccLayer();
  bool touchBegan(const engine::Touch& touch) override { return true; }
  void onBackKeyClicked() override;
  virtual bool init(int roomNumber);

  void OnInviteClick();
  void OnEnterRoomClick();

  int roomNumber() const { return roomNumber_; }

 private:
  int roomNumber_ = 0;
};
