/*
 * Creates nodes already positioned and attached to a parent, and sets up the pop-up veil. The
 * Place functions return plain pointers: once the local reference is gone the parent keeps the
 * node alive, so a caller that needs it beyond that must hold a reference of its own.
 */
#include "lobby/node_helpers.h"

#include "engine/audio/audio_engine.h"
#include "engine/scene/director.h"

namespace lobby {

engine::Size WinSize() {
  return engine::Director::instance().WinSize();
}

engine::Vec2 WinCentre() {
  const engine::Size size = WinSize();
  return {size.width / 2, size.height / 2};
}

engine::Sprite* PlaceSprite(engine::Node* parent, const std::string& file, engine::Vec2 position, engine::Vec2 anchor,
                            int z) {
  // Callers have to test the result before using it, since a picture that cannot be created yields
  // null.
  auto sprite = engine::Sprite::Create(file);
  if (!sprite) {
    return nullptr;
  }
  sprite->SetAnchorPoint(anchor);
  sprite->SetPosition(position);
  parent->AddChild(sprite, z);
  return sprite.get();
}

engine::Label* PlaceLabel(engine::Node* parent, const std::string& text, float size, engine::Vec2 position,
                          engine::Color3B color, engine::Vec2 anchor, int z) {
  auto label = engine::Label::Create(text, "arial", size);
  label->SetColor(color);
  label->SetAnchorPoint(anchor);
  label->SetPosition(position);
  parent->AddChild(label, z);
  return label.get();
}

ui::CButton* PlaceButton(engine::Node* parent, const std::string& file, engine::Vec2 position,
                         std::function<void()> onClick) {
  auto button = ui::CButton::create(file.c_str());
  if (!button) {
    return nullptr;
  }
  button->m_nPressStyle = ui::CButton::kPressShrink;
  button->SetPosition(position);
  // The handler is called without a test, so it must not be empty: calling an empty std::function
  // throws.
  button->setButtonEvent(ui::CButton::kClicked, [onClick = std::move(onClick)](ui::CButton::BtEvent) { onClick(); });
  parent->AddChild(button);
  return button.get();
}

// The layer itself becomes the veil, with no child added. The window size is read once, so a later
// change of size does not reach it.
void MakeVeil(engine::ColorLayer* layer, std::uint8_t alpha) {
  layer->SetColor(engine::kBlack);
  layer->SetOpacity(alpha);
  layer->SetContentSize(WinSize());
  layer->SetAnchorPoint({0, 0});
  layer->SetPosition(0, 0);
}

void PlayEffect(const char* file) {
  // The buttons' own sound switch is asked on each call, so a changed setting applies from the
  // next effect on; one already playing is not stopped.
  if (ui::CButton::IsBtnClickSndEnabled()) {
    engine::AudioEngine::instance().PlayEffect(file);
  }
}

}  // namespace lobby
