// The dimmed full-window layer with a spinning wheel and a text, blocking touches while the client waits.
#pragma once

#include <string>

#include "engine/widget/label.h"
#include "ui/base_layer.h"

namespace ui {

class CWaitingLayer : public CBaseLayer {
 public:
  static constexpr const char* kBackground = "common/waitingBK.png";
  static constexpr const char* kSpinner = "common/waitingAni.png";

  static engine::Ref<CWaitingLayer> create(const std::string& text);

  using CBaseLayer::init;
  virtual bool init(const std::string& text);
  void setText(const std::string& text);
  const std::string& text() const;

 private:
  engine::Ref<engine::Label> label_;
};

}  // namespace ui
