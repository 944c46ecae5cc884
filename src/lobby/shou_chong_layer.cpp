/*
 * Shows the first-charge offer with its looping lights and hands a tap on the pay button to the
 * host. init() builds the pictures under content_ and AddStars() adds the twinkling ones. The
 * close button, a back key and a touch released outside the frame all lead to DoClose(), which
 * runs once and shrinks the content. OnClosedAction() then tells the opener's target and removes
 * the panel.
 */
#include "lobby/shou_chong_layer.h"

#include <cstdlib>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "engine/system/random.h"
#include "lobby/lobby_engine.h"
#include "lobby/panel_parts.h"
#include "services/agent_interface.h"
#include "ui/button.h"
#include "util/string_format.h"

engine::Ref<CShouChongLayer> CShouChongLayer::create() {
  auto panel = engine::MakeRef<CShouChongLayer>();
  if (!panel->init()) {
    return nullptr;
  }
  return panel;
}

int CShouChongLayer::RandA2B(int a, int b) {
  // The remainder is smaller than the distance, so with a below b the result stays below b.
  // RandA2B(1, 4) divides by 3, and a remainder of 2 gives 3, the highest result.
  return a + static_cast<int>(engine::Random::Next() % std::abs(b - a));
}

CShouChongLayer::CShouChongLayer() : KeyBackLayerT(engine::Color4B{0, 0, 0, 150}) {}

bool CShouChongLayer::init() {
  const float s = lobby::LobbyEngine().GetScreenScale();
  const engine::Vec2 c = lobby::WindowCentre();
  // init() clears the close target, so setCloseTarget() has to be called after create().
  closeTarget_ = nullptr;
  closeSelector_ = nullptr;
  closing_ = false;

  content_ = engine::Layer::Create();
  content_->SetAnchorPoint({0.5f, 0.5f});
  AddChild(content_);
  engine::Node* content = content_.get();
  lobby::AddPicture(content, "ShouChong/bk.png", c, s);

  ui::CButton* pay = lobby::AddButton(
      content, "ShouChong/btn.png", {c.x, c.y - 220 * s}, [this](ui::CButton::BtEvent) { OnPayClick(this); }, s);
  if (pay != nullptr) {
    // The glow is a child of the button, so its position is in the button's space and it moves
    // with the button. One fade out and back takes 3 seconds.
    if (auto* glow = lobby::AddPicture(pay, "ShouChong/btn_light.png", {87, 38}, 1, {0.5f, 0.5f}, -1)) {
      glow->RunAction(engine::RepeatForever::Create(engine::Sequence::Create({
          engine::FadeTo::Create(1.5f, 0),
          engine::FadeTo::Create(1.5f, 255),
      })));
    }
  }
  if (auto* titleLight = lobby::AddPicture(content, "ShouChong/title_light.png", c, s)) {
    // Hidden until the first blink shows it. A cycle lasts 2.5 seconds: two blinks in half a
    // second, then a rest of 2.
    titleLight->SetVisible(false);
    titleLight->RunAction(engine::RepeatForever::Create(engine::Sequence::Create({
        engine::Blink::Create(0.5f, 2),
        engine::Delay::Create(2),
    })));
  }
  if (auto* x2 = lobby::AddPicture(content, "ShouChong/x2_light.png", c, s)) {
    x2->RunAction(engine::RepeatForever::Create(engine::Sequence::Create({
        engine::FadeOut::Create(2),
        engine::FadeIn::Create(2),
    })));
  }
  // This cycle takes 2 + 1 + 2 + 0.5 = 5.5 seconds against 4 for the x2 light, so the two drift
  // apart instead of pulsing together.
  if (auto* light = lobby::AddPicture(content, "ShouChong/light.png", c, s)) {
    light->RunAction(engine::RepeatForever::Create(engine::Sequence::Create({
        engine::FadeIn::Create(2),
        engine::Delay::Create(1),
        engine::FadeOut::Create(2),
        engine::Delay::Create(0.5f),
    })));
  }
  lobby::AddButton(
      content, "ShouChong/close.png", {c.x + 378 * s, c.y + 273 * s},
      [this](ui::CButton::BtEvent) { OnCloseClick(this); }, s);
  AddStars();

  SetTouchEnabled(true);
  SetKeypadEnabled(true);
  SetContentSize(lobby::WindowSize());
  SetAnchorPoint({0, 0});
  return true;
}

void CShouChongLayer::AddStars() {
  const float s = lobby::LobbyEngine().GetScreenScale();
  for (int i = 1; i <= 4; ++i) {
    const std::string file = Tavik::string_format2_t("ShouChong/star%d.png", i);
    auto* star = lobby::AddPicture(content_.get(), file.c_str(), lobby::WindowCentre(), s);
    // A star whose picture is missing is skipped and the others still appear.
    if (star == nullptr) {
      continue;
    }
    // Both waits are drawn once per star, so each keeps its own steady rhythm. Waits of 2 and 3
    // seconds plus two fades of 1 second make a cycle of 7.
    const int before = RandA2B(1, 4);
    const int between = RandA2B(1, 4);
    star->RunAction(engine::RepeatForever::Create(engine::Sequence::Create({
        engine::Delay::Create(static_cast<float>(before)),
        engine::FadeTo::Create(1, 0),
        engine::Delay::Create(static_cast<float>(between)),
        engine::FadeTo::Create(1, 255),
    })));
  }
}

// The target is held weakly: the offer does not keep its opener alive, and an opener that is gone
// by closing time is not called.
void CShouChongLayer::setCloseTarget(engine::Object* target, CloseSelector selector) {
  closeTarget_ = target;
  closeSelector_ = selector;
}

void CShouChongLayer::OnPayClick(engine::Object*) {
  IAgent::sharedAgent()->GoPayVip();
}

void CShouChongLayer::OnCloseClick(engine::Object*) {
  DoClose();
}

void CShouChongLayer::keyBackClicked() {
  // The offer closes on any back key, also under a dialog, so the top-layer test of the back-key layer is skipped.
  engine::ColorLayer::keyBackClicked();  // NOLINT(bugprone-parent-virtual-call)
  // Holds the panel until DoClose() has returned.
  engine::Ref<engine::Node> keep(this);
  DoClose();
}

void CShouChongLayer::touchEnded(const engine::Touch& touch) {
  const float s = lobby::LobbyEngine().GetScreenScale();
  const engine::Vec2 c = lobby::WindowCentre();
  const engine::Vec2 p = ConvertTouchToNodeSpace(touch);
  const float halfWidth = kFrameWidth * s / 2;
  const float halfHeight = kFrameHeight * s / 2;
  // The frame is centred on the window and its edges count as inside. At scale 1 with the centre
  // at (512, 384) it spans x 117 to 907 and y 94 to 674, so a release at x 950 closes the offer.
  const bool inside =
      p.x >= c.x - halfWidth && p.x <= c.x + halfWidth && p.y >= c.y - halfHeight && p.y <= c.y + halfHeight;
  if (!inside) {
    DoClose();
  }
}

void CShouChongLayer::DoClose() {
  // Several inputs can ask for closing during the animation; only the first starts it, so the
  // target is told once.
  if (closing_) {
    return;
  }
  closing_ = true;
  const engine::Size window = lobby::WindowSize();
  lobby::ShrinkAway(content_.get(), this, {-window.width / 2, 50}, kCloseSeconds,
                    [](engine::Node* panel) { static_cast<CShouChongLayer*>(panel)->OnClosedAction(); });
}

void CShouChongLayer::OnClosedAction() {
  // The target's method may itself remove this panel, so a reference is held to keep the members
  // and the final removal valid.
  engine::Ref<engine::Node> keep(this);
  const engine::Ref<engine::Object> target = closeTarget_.lock();
  if (target && closeSelector_ != nullptr) {
    (target.get()->*closeSelector_)();
  }
  RemoveFromParent(true);
}
