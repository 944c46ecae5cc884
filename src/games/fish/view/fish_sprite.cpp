/*
 * Builds a fish's body and shadow sprites, puts them on the parent node, and keeps the two in step
 * as the caller moves, turns and fades them. Creation takes one of two set-up paths, the bomb's
 * fixed frame or the frame and swim action of the kind's profile, and attaches the sprites once
 * the set-up has succeeded. Death drops the shadow before the body, so the setters test both
 * pointers. The parent is held as a plain pointer, so it must still exist when an explosion is
 * shown.
 */
#include "games/fish/view/fish_sprite.h"

#include "engine/action/animate.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/system/log.h"
#include "games/fish/messages.h"
#include "games/fish/view/effects.h"

namespace Fish {
namespace {

constexpr char kBombFrame[] = "bomb_1.png";
constexpr char kBombHalo[] = "halo_1.png";
constexpr char kToadHalo[] = "halo_2.png";
constexpr char kVariant2Halo[] = "fish_effect_2.png";
constexpr char kVariant3Halo[] = "fish_effect_1.png";
constexpr int kExplosionZOrder = 9999;
constexpr std::uint8_t kShadowOpacity = 150;
// The shadow is the fish's own frame in black at the shadow's opacity.
constexpr engine::Color3B kShadowTint{0, 0, 0};
constexpr int kFullOpacity = 255;
constexpr float kFadeIn = 0.4f;
constexpr float kDeadSwimSpeed = 3;

}  // namespace

// The constructor is private, hence the plain new. profile_ may be null here: the bomb can live
// with that, while another kind then fails its set-up and the half-built sprite is destroyed
// before anything was attached.
std::unique_ptr<FishSprite> FishSprite::create(engine::Node* parent, int kind, int spriteVariant) {
  std::unique_ptr<FishSprite> sprite(new FishSprite(parent, kind));
  sprite->profile_ = FishProfile::find(kind);
  const bool made = kind == kBombKind ? sprite->initScreenBoom() : sprite->initNormal(spriteVariant);
  if (!made) {
    engine::LogWrite(engine::LogPriority::kError, "fish", "fish kind %d has no picture", kind);
    return nullptr;
  }
  // Comes after the check because addToParent() uses body_ and shadow_ without testing them.
  sprite->addToParent();
  return sprite;
}

FishSprite::~FishSprite() {
  if (body_) {
    body_->RemoveFromParent();
  }
  if (shadow_) {
    shadow_->RemoveFromParent();
  }
}

bool FishSprite::initScreenBoom() {
  body_ = engine::Sprite::CreateWithFrameName(kBombFrame);
  shadow_ = engine::Sprite::CreateWithFrameName(kBombFrame);
  if (!body_ || !shadow_) {
    return false;
  }
  body_->SetScale(kScale);
  shadow_->SetScale(kScale);
  addHalo(kBombHalo, 2);
  return true;
}

// Body and shadow start from the same first frame and run separate copies of the swim action, so
// they show the same pose. The body's action alone is kept, because showDead() has to stop it; the
// shadow is simply removed there.
bool FishSprite::initNormal(int spriteVariant) {
  engine::SpriteFrame* first = profile_ ? profile_->firstFrame() : nullptr;
  if (first == nullptr) {
    return false;
  }
  body_ = engine::Sprite::CreateWithFrame(first);
  body_->SetScale(kScale);
  if (auto swim = profile_->createSwimAction()) {
    swimAction_ = swim;
    body_->RunAction(swim.get());
  }
  if (spriteVariant == 2) {
    addHalo(kVariant2Halo, 5);
  } else if (spriteVariant == 3) {
    addHalo(kVariant3Halo, 5);
  }
  if (kind_ == FishProfile::kToadKind) {
    addHalo(kToadHalo, 10);
  }
  shadow_ = engine::Sprite::CreateWithFrame(first);
  shadow_->SetScale(kScale);
  if (auto swim = profile_->createSwimAction()) {
    shadow_->RunAction(swim.get());
  }
  return true;
}

// One full turn of 360 degrees per secondsPerTurn, repeated for as long as the halo lives. A
// missing frame leaves the fish without a halo but does not fail its creation. body_ must already
// exist.
void FishSprite::addHalo(const char* frame, float secondsPerTurn) {
  auto halo = engine::Sprite::CreateWithFrameName(frame);
  if (!halo) {
    return;
  }
  // Behind its own body and no other: a child beneath it, so that it lies over the fish drawn before its body.
  const engine::Size size = body_->ContentSize();
  halo->SetPosition(size.width / 2, size.height / 2);
  halo->RunAction(engine::RepeatForever::Create(engine::RotateBy::Create(secondsPerTurn, 360)));
  body_->AddChild(halo.get(), kHaloZOrder);
}

void FishSprite::addToParent() {
  if (parent_ == nullptr) {
    return;
  }
  // Without a profile the kind sets the depth: kind 12 gives its body 120 and its shadow 119, just
  // beneath.
  const int bodyZ = profile_ ? profile_->bodyZOrder : kind_ * 10;
  const int shadowZ = profile_ ? profile_->shadowZOrder : kind_ * 10 - 1;
  parent_->AddChild(body_.get(), bodyZ);
  parent_->AddChild(shadow_.get(), shadowZ);
  body_->SetOpacity(0);
  body_->RunAction(engine::FadeTo::Create(kFadeIn, 255));
  shadow_->SetColor(kShadowTint);
  shadow_->SetOpacity(0);
  shadow_->RunAction(engine::FadeTo::Create(kFadeIn, kShadowOpacity));
}

void FishSprite::setPosition(engine::Vec2 position) {
  if (body_) {
    body_->SetPosition(position);
  }
  if (shadow_) {
    const float dx = profile_ ? static_cast<float>(profile_->shadowOffsetX) : 50;
    const float dy = profile_ ? static_cast<float>(profile_->shadowOffsetY) : -40;
    shadow_->SetPosition(position.x + dx, position.y + dy);
  }
}

void FishSprite::setRotation(float degrees) {
  if (body_) {
    body_->SetRotation(degrees);
  }
  if (shadow_) {
    shadow_->SetRotation(degrees);
  }
}

void FishSprite::setOpacity(std::uint8_t opacity) {
  if (body_) {
    body_->SetOpacity(opacity);
  }
  // The shadow fades with the body from its own opacity down, so it never grows darker as the fish goes.
  if (shadow_) {
    // The product is worked out as int before the cast, so it cannot overflow a byte: 255 gives
    // 150, and 128 gives 19200 / 255 = 75.
    shadow_->SetOpacity(static_cast<std::uint8_t>(opacity * kShadowOpacity / kFullOpacity));
  }
}

void FishSprite::showDead() {
  if (shadow_) {
    shadow_->RemoveFromParent();
    shadow_.reset();
  }
  if (!body_) {
    return;
  }
  // A kept swim action implies a profile, since initNormal() is what sets both to use; the bomb
  // has none and skips this. The old action must stop first, or two swims would drive the same
  // body.
  if (swimAction_) {
    body_->StopAction(swimAction_.get());
    swimAction_.reset();
    if (auto swim = profile_->createSwimAction()) {
      swimAction_ = engine::Speed::Create(swim.get(), kDeadSwimSpeed);
      body_->RunAction(swimAction_.get());
    }
  }
  body_->RunAction(engine::Sequence::Create({engine::Delay::Create(1.2f), engine::FadeOut::Create(0.3f)}));
  // The halos fade on their own, from the start and over 1 s, so they are gone before the body
  // begins its fade at 1.2 s.
  for (const auto& child : body_->Children()) {
    child->RunAction(engine::FadeOut::Create(1));
  }
  if (kind_ == kBombKind) {
    showExplosion();
  }
}

// The explosion is a child of the parent, not of the body, so the body's fade and removal do not
// touch it. It takes the body's position once and does not follow it.
void FishSprite::showExplosion() {
  if (parent_ == nullptr || !body_) {
    return;
  }
  engine::Ref<engine::Node> explosion = effect_playExplosionOnce();
  if (!explosion) {
    return;
  }
  explosion->SetPosition(body_->Position());
  explosion->SetScale(5);
  parent_->AddChild(explosion.get(), kExplosionZOrder);
}

}  // namespace Fish
