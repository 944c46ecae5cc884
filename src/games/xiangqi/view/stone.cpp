/*
 * Builds one stone from a picture chosen by type and colour, with the select ring and the shadow
 * as its children. Both factories go through Load, which fails only when the stone's own picture
 * cannot be had; a missing ring or shadow is left out. Load records the cell but does not move the
 * sprite, so the caller still has to place it, for example with PlaceOnCell.
 */
#include "games/xiangqi/view/stone.h"

#include <string>

#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "games/xiangqi/rules/board.h"
#include "games/xiangqi/view/stone_pictures.h"

namespace CCHESS {

namespace {

constexpr const char* kSelectMark = "game/chinesechess/playing/select.png";
constexpr const char* kShadow = "game/chinesechess/touying.png";
constexpr engine::Vec2 kMarkAt{37, 42};
constexpr engine::Vec2 kShadowAt{37, 37};
constexpr float kSelectedScale = 1.2f;
// The shadow lies under the stone's own picture.
constexpr int kShadowZ = -1;

engine::Ref<engine::Sprite> Child(const char* picture, engine::Vec2 at) {
  auto child = engine::Sprite::Create(picture);
  if (child) {
    child->SetPosition(at);
  }
  return child;
}

}  // namespace

// Cells are 76 apart across and 70 apart upwards, measured from the window's middle: with a window
// of 720 by 1280, cell (4, 0) gives (364, 320).
engine::Vec2 Stone::CellPosition(int x, int y) {
  const engine::Size w = engine::Director::instance().WinSize();
  return {w.width / 2 - 300 + 76.0f * x, w.height / 2 - 320 + 70.0f * y};
}

engine::Vec2 Stone::CellCentre(int x, int y) {
  const engine::Size w = engine::Director::instance().WinSize();
  return {w.width / 2 - 303 + 76.0f * x, w.height / 2 - 318 + 70.0f * y};
}

// Takes y before x, unlike the other overload; the two are told apart by whether the bool comes
// last or fourth.
engine::Ref<Stone> Stone::create(int y, int x, int code, int id, bool keep) {
  const auto type = TypeOfCode(code);
  if (!type) {
    return nullptr;
  }
  const bool red = IsRedCode(code) == keep;
  auto stone = engine::MakeRef<Stone>();
  if (!stone->Load(x, y, id, red, *type)) {
    return nullptr;
  }
  return stone;
}

engine::Ref<Stone> Stone::create(int x, int y, int id, bool red, int type) {
  auto stone = engine::MakeRef<Stone>();
  if (!stone->Load(x, y, id, red, type)) {
    return nullptr;
  }
  return stone;
}

bool Stone::Load(int x, int y, int id, bool red, int type) {
  const std::string picture{StonePicture(type, red)};
  if (picture.empty()) {
    return false;
  }
  engine::Texture* texture = engine::TextureCache::instance().Add(picture);
  if (texture == nullptr) {
    return false;
  }
  SetTexture(texture, {0, 0, texture->ContentSize().width, texture->ContentSize().height}, picture);
  x_ = x;
  y_ = y;
  id_ = id;
  red_ = red;
  type_ = type;
  mark_ = Child(kSelectMark, kMarkAt);
  if (mark_) {
    mark_->SetVisible(false);
    AddChild(mark_);
  }
  shadow_ = Child(kShadow, kShadowAt);
  if (shadow_) {
    AddChild(shadow_, kShadowZ);
  }
  return true;
}

bool Stone::SetIsSelect(bool selected) {
  // The z order below moves by one from its present value, so a repeated call must stop here, or
  // selecting twice would raise the stone twice.
  if (selected == selected_) {
    return false;
  }
  selected_ = selected;
  SetScale(selected ? kSelectedScale : 1.0f);
  SetLocalZOrder(LocalZOrder() + (selected ? 1 : -1));
  return true;
}

void Stone::SetSelectShow(bool shown) {
  if (mark_) {
    mark_->SetVisible(shown);
  }
}

bool Stone::IsSelectShown() const {
  return mark_ && mark_->IsVisible();
}

bool Stone::IsTouchInside(engine::Vec2 world) const {
  const engine::Vec2 local = ConvertToNodeSpace(world);
  const engine::Size size = ContentSize();
  // The lower edges count as inside and the upper ones as outside.
  return local.x >= 0 && local.y >= 0 && local.x < size.width && local.y < size.height;
}

}  // namespace CCHESS
