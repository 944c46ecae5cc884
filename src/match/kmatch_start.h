// The short full-screen animations at the start of a knockout match's first stage and of its final.
#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "match/match_data.h"
#include "ui/base_layer.h"

namespace match {

// The first stage begins: two halves meet in the middle and burst; takes no touches; removes itself after 1.3 s.
class CKMatchStart : public engine::Layer {
 public:
  static constexpr float kDuration = 1.3f;
  static engine::Ref<CKMatchStart> create();
  virtual bool init();
  void OnAniFinished();
  void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }

 private:
  std::function<void()> callback_;
};

// The final begins: its banner crosses the dimmed window above the stage ladder; removes itself after 2.4 s.
class CKMatchFinalStart : public ui::CBaseLayer {
 public:
  static constexpr float kDuration = 2.4f;
  static engine::Ref<CKMatchFinalStart> create(const KMATCH_STATE& state);
  using ui::CBaseLayer::init;
  virtual bool init(const KMATCH_STATE& state);
  void OnAniFinished();
  void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }

 private:
  std::function<void()> callback_;
};

}  // namespace match
