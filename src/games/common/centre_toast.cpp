/*
 * Looks up the running scene and lays a fading, rising toast on it, placed from the current window
 * size.
 */
#include "games/common/centre_toast.h"

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "games/common/screen.h"
#include "ui/toast.h"

namespace games {

namespace {

constexpr float kBelowCentre = 110;
constexpr float kFontSize = 26;
constexpr float kSeconds = 2.0f;

}  // namespace

void ShowCentreToast(const std::string& text) {
  engine::Scene* scene = engine::Director::instance().RunningScene();
  if (scene == nullptr) {
    return;
  }
  const engine::Size w = Win();
  // Y grows upwards, so subtracting moves down: in a window 768 high the toast stands at 384 - 110
  // = 274.
  ui::CToast::makeText(scene, text, {0, 0}, {w.width / 2, w.height / 2 - kBelowCentre}, engine::kWhite, kFontSize, 0,
                       ui::CToast::kFadeRising, kSeconds);
}

}  // namespace games
