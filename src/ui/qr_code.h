// The modal panel with the player's QR code for inviting friends: a spinner until the host's picture arrives, a fixed
// picture after 2 s without one, and a button that shares the picture.
#pragma once

#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/sprite.h"
#include "ui/key_back_layer.h"
#include "util/event_dispatcher.h"

namespace ui {

class CQRCode : public KeyBackLayerT<engine::ColorLayer> {
 public:
  // The caller adds it to the running scene.
  static engine::Ref<CQRCode> create();
  CQRCode();
  ~CQRCode() override;

  virtual bool init();
  // Modal: every touch that reaches the panel stops here.
  bool touchBegan(const engine::Touch& touch) override { return true; }
  void onBackKeyClicked() override { RemoveFromParent(true); }

  bool IsReceived() const { return received_; }
  const std::string& PicturePath() const { return picturePath_; }

  static constexpr float kPictureSide = 360;
  static constexpr float kTimeout = 2;
  static constexpr const char* kFallback = "platform/qrcode.png";

 private:
  void OnQrCodeFetched(const std::string* path);
  void OnTimeout();
  // Replaces the spinner and any earlier picture.
  void ShowPicture(engine::Sprite* picture);

  Tavik::EventDispatcher::WeakHost weakHost_;
  engine::Ref<engine::Layer> content_;
  engine::Ref<engine::Sprite> spinner_;
  engine::Ref<engine::Sprite> picture_;
  std::string picturePath_;
  bool received_ = false;
};

}  // namespace ui
