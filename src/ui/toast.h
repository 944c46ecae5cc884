// A short text or picture shown over the screen that goes away by itself.
#pragma once

#include <string>

#include "engine/widget/sprite.h"

namespace ui {

class CToast : public engine::Sprite {
 public:
  // What the toast does once the delay given with the mode has passed.
  enum ReleaseMode : int {
    kStay = 0,         // until its parent removes it
    kVanish = 1,       // at once
    kFadeRising = 2,   // fades while rising by 50 x the screen scale
    kFadeSinking = 3,  // fades while sinking by as much
    kFadeInPlace = 4,
  };
  static constexpr float kFramePadding = 12;

  // A zero size fits the frame to the text (or picture) plus the padding.
  static engine::Ref<CToast> create(const std::string& text, engine::Size size, engine::Color3B colour, float fontSize);
  static engine::Ref<CToast> create(engine::Sprite* sprite, bool withFrame, engine::Size size);
  // Creates a toast, releases it by the mode after the delay, and adds it to the parent; null (and nothing added)
  // when it cannot be created.
  static CToast* makeText(engine::Node* parent, const std::string& text, engine::Size size, engine::Vec2 position,
                          engine::Color3B colour, float fontSize, int z, int mode, float delay);
  static CToast* makeSprite(engine::Node* parent, engine::Sprite* sprite, engine::Size size, engine::Vec2 position,
                            bool withFrame, int z, int mode, float delay);

  virtual bool init(const std::string& text, engine::Size size, engine::Color3B colour, float fontSize);
  virtual bool init(engine::Sprite* sprite, bool withFrame, engine::Size size);
  // Starts over: whatever release was under way stops.
  void SetReleaseMode(int mode, float delay);

 protected:
  virtual void OnRemoveTimer();

 private:
  static CToast* Show(const engine::Ref<CToast>& toast, engine::Node* parent, engine::Vec2 position, int z, int mode,
                      float delay);
  bool Frame(engine::Node* content, bool withFrame, engine::Size size);

  float moveDistance_ = 50;
  float fadeDuration_ = 0.5f;
};

}  // namespace ui
