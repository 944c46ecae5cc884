#include "ui/base_layer.h"

#include "engine/input/touch.h"
#include "engine/scene/director.h"

namespace ui {

engine::Ref<CBaseLayer> CBaseLayer::create() {
  return CreateInitialised<CBaseLayer>();
}

CBaseLayer::CBaseLayer() : engine::ColorLayer({0, 0, 0, 0}) {}

bool CBaseLayer::init() {
  SetColor(engine::kBlack);
  SetOpacity(0);
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  SetContentSize(engine::Director::instance().WinSize());
  SetIgnoreAnchorPointForPosition(false);
  SetAnchorPoint({0, 0});
  return true;
}

bool CBaseLayer::touchBegan(const engine::Touch& touch) {
  if (!IsVisibleOnScreen()) {
    return false;
  }
  const engine::Vec2 p = ConvertTouchToNodeSpace(touch);
  return engine::Rect(0, 0, ContentSize().width, ContentSize().height).ContainsPoint(p);
}

}  // namespace ui
