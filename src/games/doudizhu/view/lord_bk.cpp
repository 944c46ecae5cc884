#include "games/doudizhu/view/lord_bk.h"

#include "engine/widget/sprite.h"
#include "games/common/tiled_sprite.h"
#include "games/doudizhu/view/screen.h"

namespace DDZ {

namespace {

void Place(engine::Node* parent, engine::Sprite* sprite, engine::Vec2 anchor, engine::Vec2 position) {
  if (sprite == nullptr) {
    return;
  }
  sprite->SetAnchorPoint(anchor);
  sprite->SetPosition(position);
  parent->AddChild(sprite);
}

}  // namespace

engine::Ref<CLordBK> CLordBK::create() {
  auto background = engine::MakeRef<CLordBK>();
  if (!background->init()) {
    return nullptr;
  }
  return background;
}

bool CLordBK::init() {
  const float s = S();
  const engine::Size w = Win();
  Place(this, games::TiledSprite("game/Lord/bk/tableBK.png", {0, 0, w.width, w.height}, engine::Texture::Wrap::kRepeat),
        {0, 0}, {0, 0});

  auto logo = engine::Sprite::Create("game/Lord/bk/table_logo.png");
  if (logo) {
    logo->SetScale(s);
  }
  Place(this, logo, {0.5f, 0.5f}, {w.width / 2, w.height / 2});

  auto top = games::TiledSprite("game/Lord/bk/table_top.png", {0, 0, w.width, 32}, engine::Texture::Wrap::kClamp);
  if (top) {
    top->SetScaleY(s);
  }
  Place(this, top, {0, 1}, {0, w.height});

  for (const bool mirrored : {false, true}) {
    auto corner = engine::Sprite::Create("game/Lord/bk/table_left.png");
    if (!corner) {
      continue;
    }
    corner->SetScale(s);
    corner->SetFlippedX(mirrored);
    Place(this, corner, {mirrored ? 1.0f : 0.0f, 1}, {mirrored ? w.width : 0, w.height});
  }

  auto middle = engine::Sprite::Create("game/Lord/bk/table_mid.png");
  if (middle) {
    middle->SetScale(s);
  }
  Place(this, middle, {0.5f, 0}, {w.width / 2, w.height - 72 * s});
  return true;
}

}  // namespace DDZ
