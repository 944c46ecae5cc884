/*
 * Builds panel pieces as child nodes and hands back plain pointers to them. Each Add function
 * creates a node through a local reference, sets it up and adds it to the parent, so afterwards
 * the parent keeps the node alive and callers must not use the pointer once it is removed.
 * Positions are in the parent's coordinates, and the full-window pieces multiply their sizes and
 * margins by the lobby engine's screen scale. ShrinkAway closes a panel by animation.
 */
#include "lobby/panel_parts.h"

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "lobby/lobby_engine.h"

namespace lobby {

engine::Size WindowSize() {
  return engine::Director::instance().WinSize();
}

engine::Vec2 WindowCentre() {
  const engine::Size size = WindowSize();
  return {size.width / 2, size.height / 2};
}

engine::Sprite* AddPicture(engine::Node* parent, const char* file, engine::Vec2 position, float scale,
                           engine::Vec2 anchor, int z) {
  auto picture = engine::Sprite::Create(file);
  if (!picture) {
    return nullptr;
  }
  picture->SetScale(scale);
  picture->SetAnchorPoint(anchor);
  picture->SetPosition(position);
  parent->AddChild(picture, z);
  return picture.get();
}

engine::Label* AddLabel(engine::Node* parent, const std::string& text, float size, engine::Vec2 position,
                        engine::Vec2 anchor, engine::Color3B color) {
  auto label = engine::Label::Create(text, "arial", size);
  label->SetAnchorPoint(anchor);
  label->SetPosition(position);
  label->SetColor(color);
  parent->AddChild(label);
  return label.get();
}

void AddFullWindowTitle(engine::Node* content, const char* title) {
  ILobbyEngine& facade = LobbyEngine();
  const float s = facade.GetScreenScale();
  const engine::Size window = WindowSize();
  // The background is stretched separately in width and height to cover the window, while the
  // title and glow use one scale and keep their proportions.
  if (auto* background = AddPicture(content, "vip/bk.jpg", WindowCentre())) {
    background->SetScale(facade.GetScreenScaleW(), s);
  }
  const engine::Vec2 top{window.width / 2, window.height};
  if (auto* glow = AddPicture(content, "vip/title_light.png", top, s, {0.5f, 1})) {
    // One pulse takes four seconds: one to fade out, one to return, two at full strength.
    glow->RunAction(engine::RepeatForever::Create(engine::Sequence::Create({
        engine::FadeTo::Create(1, 0),
        engine::FadeTo::Create(1, 255),
        engine::Delay::Create(2),
    })));
  }
  AddPicture(content, title, top, s, {0.5f, 1});
}

ui::CButton* AddBackButton(engine::Node* content, const ui::CButton::Handler& onClick) {
  const float s = LobbyEngine().GetScreenScale();
  return AddButton(content, "vip/back.png", {50 * s, WindowSize().height - 50 * s}, onClick, s);
}

ui::CButton* AddButton(engine::Node* parent, const char* file, engine::Vec2 position,
                       const ui::CButton::Handler& onClick, float scale) {
  auto button = ui::CButton::create(file);
  if (!button) {
    return nullptr;
  }
  button->m_nPressStyle = ui::CButton::kPressShrink;
  button->SetScale(scale);
  button->SetPosition(position);
  // An empty handler leaves the button without a click event.
  if (onClick) {
    button->setButtonEvent(ui::CButton::kClicked, onClick);
  }
  parent->AddChild(button);
  return button.get();
}

void AddButtonGlow(ui::CButton* button, const char* glow) {
  if (button == nullptr) {
    return;
  }
  // As a child with its lower-left corner on the button's own, the glow follows the button's moves
  // and press scaling.
  if (auto* light = AddPicture(button, glow, {0, 0}, 1, {0, 0})) {
    light->RunAction(engine::RepeatForever::Create(engine::Sequence::Create({
        engine::FadeOut::Create(1),
        engine::FadeIn::Create(1),
    })));
  }
}

void ShrinkAway(engine::Node* content, engine::Node* panel, engine::Vec2 target, float seconds,
                std::function<void(engine::Node* panel)> done) {
  // The animation runs on the content, so the panel may go before it ends; the weak reference then
  // yields null and done is skipped. Otherwise done is called unchecked, so it must not be empty.
  engine::WeakRef<engine::Node> self(panel);
  content->RunAction(engine::Sequence::Create({
      engine::Parallel::Create({
          engine::MoveTo::Create(seconds, target),
          engine::ScaleTo::Create(seconds, 0.1f),
      }),
      engine::Call::Create([self, done = std::move(done)] {
        if (engine::Node* still = self.get()) {
          done(still);
        }
      }),
  }));
}

}  // namespace lobby
