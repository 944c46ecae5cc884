// A short four-picture flash over a seat that removes itself after 1.4 s.
#pragma once

#include <array>

#include "engine/widget/sprite.h"

namespace MJ {

class BaseMJEffect : public engine::Sprite {
 public:
  static constexpr float kLifetime = 1.4f;

  // A picture name with one "%d", filled with 1 to 4.
  virtual const char* ResPathFormat() const = 0;

  bool init();
  // Places the effect over a seat view; any other view leaves it where it is.
  void ApplyDefaultPosition(int view);
  void OnAniFinished();

 private:
  std::array<engine::Ref<engine::Sprite>, 4> m_pPictures;
};

// The `create` every derived flash shares.
template <typename Effect>
engine::Ref<Effect> CreateEffect() {
  auto effect = engine::MakeRef<Effect>();
  if (!effect->init()) {
    return nullptr;
  }
  return effect;
}

}  // namespace MJ
