// A push button with a small red badge ("something new") that its owner shows or hides.
#pragma once

#include "ui/button.h"

namespace ui {

class CButtonWithRedSign : public CButton {
 public:
  static constexpr const char* kSignPicture = "common/redsign.png";

  static engine::Ref<CButtonWithRedSign> create(const char* normal, const char* selected = nullptr,
                                                const char* disabled = nullptr);
  static engine::Ref<CButtonWithRedSign> createWithSpriteFrameName(const char* normal, const char* selected = nullptr,
                                                                   const char* disabled = nullptr);

  bool init(engine::Sprite* normal, engine::Sprite* selected, engine::Sprite* disabled) override;
  void EnableRedSign(bool show);
  // In the button's own coordinates; the badge stands at the origin until this is called.
  void SetSignPos(engine::Vec2 position);
  void SetSignScale(float scale);
  engine::Sprite* sign() const { return sign_.get(); }

 private:
  engine::Ref<engine::Sprite> sign_;
};

}  // namespace ui
