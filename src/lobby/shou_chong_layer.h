// The first-charge offer: a dimmed pop-up with glows and twinkling stars and one pay button.
#pragma once

#include "engine/scene/layer.h"
#include "ui/key_back_layer.h"

class CShouChongLayer : public ui::KeyBackLayerT<engine::ColorLayer> {
 public:
  // What the opener is told once the offer has closed.
  using CloseSelector = void (engine::Object::*)();
  static constexpr float kFrameWidth = 790;
  static constexpr float kFrameHeight = 580;
  static constexpr float kCloseSeconds = 0.3f;

  // Null when the panel cannot be built; the opener adds it and may set its close target.
  static engine::Ref<CShouChongLayer> create();
  // a plus a random number modulo |b - a|; b must differ from a.
  static int RandA2B(int a, int b);

  CShouChongLayer();
  virtual bool init();
  void setCloseTarget(engine::Object* target, CloseSelector selector);
  void OnPayClick(engine::Object* sender);
  void OnCloseClick(engine::Object* sender);
  // Every back key closes the offer, even one meant for a dialog above it.
  void keyBackClicked() override;
  void DoClose();
  void OnClosedAction();
  bool touchBegan(const engine::Touch& touch) override { return true; }
  void touchEnded(const engine::Touch& touch) override;

  bool isClosing() const { return closing_; }

 private:
  void AddStars();

  engine::Ref<engine::Layer> content_;
  engine::WeakRef<engine::Object> closeTarget_;
  CloseSelector closeSelector_ = nullptr;
  bool closing_ = false;
};
