// Layout fitting: turns a scene's design size into the engine's design resolution for the actual screen, turning the
// screen between landscape and portrait when the design size asks for it.
#pragma once

#include "engine/scene/geometry.h"

class LayoutTraits {
 public:
  // Stretches the design in one direction so that it covers the whole frame undistorted.
  void setDesignSizeAndSceenOrientation(float width, float height);

  engine::Vec2 scale() const { return scale_; }
  engine::Size fittedSize() const { return fitted_; }
  engine::Size requestedSize() const { return requested_; }
  engine::Vec2 centre() const { return centre_; }

 private:
  engine::Vec2 scale_{1, 1};
  engine::Size fitted_{};
  engine::Size requested_{};
  engine::Vec2 centre_{};
};
