#include "ui/waiting_layer.h"

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "ui/screen_scale.h"

namespace ui {

engine::Ref<CWaitingLayer> CWaitingLayer::create(const std::string& text) {
  auto layer = engine::MakeRef<CWaitingLayer>();
  if (!layer->init(text)) {
    return nullptr;
  }
  return layer;
}

bool CWaitingLayer::init(const std::string& text) {
  if (!CBaseLayer::init()) {
    return false;
  }
  SetColor(engine::kBlack);
  SetOpacity(60);
  const float s = ScreenScale();
  const engine::Size window = engine::Director::instance().WinSize();
  const engine::Vec2 centre(window.width / 2, window.height / 2);
  if (auto background = engine::Sprite::Create(kBackground)) {
    background->SetScale(s);
    background->SetPosition(centre);
    AddChild(background);
  }
  if (auto spinner = engine::Sprite::Create(kSpinner)) {
    spinner->SetScale(s);
    spinner->SetPosition(centre);
    spinner->RunAction(engine::RepeatForever::Create(engine::RotateBy::Create(2, 360)));
    AddChild(spinner);
  }
  label_ = engine::Label::Create(text, "arial", 22 * s);
  label_->SetAnchorPoint({0.5f, 0.5f});
  label_->SetPosition(centre.x, centre.y - 70 * s);
  label_->SetColor({1, 173, 255});
  AddChild(label_);
  return true;
}

void CWaitingLayer::setText(const std::string& text) {
  label_->SetString(text);
}

const std::string& CWaitingLayer::text() const {
  return label_->String();
}

}  // namespace ui
