/*
 * Fits a design size to the real frame by widening or heightening it until both have the same
 * aspect.
 */
#include "app/layout_traits.h"

#include "app/game_engine.h"
#include "engine/scene/director.h"
#include "engine/system/log.h"

void LayoutTraits::setDesignSizeAndSceenOrientation(float width, float height) {
  if (width <= 0 || height <= 0) {
    engine::LogWrite(engine::LogPriority::kError, "teahouse", "%s function:%s line:%d", __FILE__, __func__, __LINE__);
  }
  // The turn comes before the frame is read, since it can change the frame size; a square design
  // leaves the orientation alone.
  IGameEngine* facade = IGameEngine::shareGameEngine();
  if (width != height) {
    facade->ChangeSceenOrientation(width > height);
  }
  requested_ = {width, height};
  auto& director = engine::Director::instance();
  const engine::Size frame = director.FrameSize();
  const float frameAspect = frame.width / frame.height;
  const float designAspect = width / height;
  // For a 1024x768 design, a 1920x1080 frame gives scale {1.333, 1} and about 1365x768; a
  // 1280x1024 frame gives {1, 1.067} and 1024x819.2.
  if (frameAspect > designAspect) {
    scale_ = {frameAspect * height / width, 1};
  } else {
    scale_ = {1, width / frameAspect / height};
  }
  fitted_ = {width * scale_.x, height * scale_.y};
  centre_ = {fitted_.width / 2, fitted_.height / 2};
  director.SetDesignResolutionSize(fitted_);
  facade->RecalcScreenScale();
}
