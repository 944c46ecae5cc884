/*
 * Assembles a resizable frame from nine pictures: fixed corners, with edges and a centre that
 * repeat to fill the rest. Loading creates the pieces once, and every later change of content size
 * lays them out again. The layout needs all nine pieces and otherwise leaves them untouched.
 */
#include "ui/sprite9.h"

#include <algorithm>

namespace ui {

SPRITE9_INFO SPRITE9_INFO::FromFolder(const std::string& folder, const std::array<const char*, 9>& pieces, float width,
                                      float height) {
  SPRITE9_INFO info;
  info.width = width;
  info.height = height;
  // The order is row by row from the top left, and the caller's piece names must follow it.
  std::string* names[9] = {&info.topLeft,     &info.topMiddle,  &info.topRight,     &info.middleLeft, &info.centre,
                           &info.middleRight, &info.bottomLeft, &info.bottomMiddle, &info.bottomRight};
  for (std::size_t i = 0; i < 9; ++i) {
    *names[i] = folder + "/" + pieces[i] + ".png";
  }
  return info;
}

engine::Ref<CSprite9> CSprite9::create(const SPRITE9_INFO* info) {
  auto sprite = engine::MakeRef<CSprite9>();
  if (!sprite->init(info)) {
    return nullptr;
  }
  return sprite;
}

CSprite9::CSprite9() {
  // Placed by its anchor point, unlike a plain layer.
  SetIgnoreAnchorPointForPosition(false);
  SetAnchorPoint({0, 0});
  // Calls the base version directly, since there are no pieces to lay out yet.
  engine::Layer::SetContentSize({0, 0});
}

bool CSprite9::init(const SPRITE9_INFO* info) {
  if (info == nullptr) {
    return false;
  }
  SetCascadeOpacityEnabled(true);
  SetCascadeColorEnabled(true);
  mode_ = info->mode;
  // The pieces are later looked up by their Piece value, so this order has to agree with that
  // enum.
  const std::string* names[9] = {&info->topLeft,    &info->topMiddle,    &info->topRight,
                                 &info->middleLeft, &info->centre,       &info->middleRight,
                                 &info->bottomLeft, &info->bottomMiddle, &info->bottomRight};
  for (std::size_t i = 0; i < 9; ++i) {
    pieces_[i] = engine::Sprite::Create(*names[i]);
    // A picture that fails to load does not fail init; its slot stays null.
    if (pieces_[i]) {
      AddChild(pieces_[i]);
    }
  }
  // Must follow the loading loop, because setting the size is what places the pieces.
  SetContentSize({info->width, info->height});
  return true;
}

void CSprite9::SetContentSize(engine::Size size) {
  updateSz(size.width, size.height);
  engine::Layer::SetContentSize(size);
}

void CSprite9::updateSz(float width, float height) {
  for (const auto& piece : pieces_) {
    if (!piece) {
      // One missing piece stops the whole layout, though the caller still records the new size.
      return;
    }
  }
  // Every corner is taken to have the bottom-left corner's size.
  const engine::Size corner = pieces_[kBottomLeft]->GetTexture()->ContentSize();
  const float a = corner.width;
  const float d = corner.height;
  // Only mode 0 is laid out here; with any other value the pieces keep their places and texture
  // areas.
  if (mode_ != 0) {
    return;
  }
  struct Layout {
    Piece piece;
    engine::Vec2 anchor;
    engine::Vec2 position;
  };
  // Each piece is anchored at the frame edge it belongs to. With corners 40 wide and a frame 650
  // wide, the bottom middle starts at x = 40 and the bottom right ends at x = 650.
  const Layout layout[9] = {
      {kBottomLeft, {0, 0}, {0, 0}},   {kBottomMiddle, {0, 0}, {a, 0}},   {kBottomRight, {1, 0}, {width, 0}},
      {kMiddleLeft, {0, 0}, {0, d}},   {kCentre, {0, 0}, {a, d}},         {kMiddleRight, {1, 0}, {width, d}},
      {kTopLeft, {0, 1}, {0, height}}, {kTopMiddle, {0, 1}, {a, height}}, {kTopRight, {1, 1}, {width, height}},
  };
  for (const Layout& l : layout) {
    pieces_[l.piece]->SetAnchorPoint(l.anchor);
    pieces_[l.piece]->SetPosition(l.position);
  }
  using Wrap = engine::Texture::Wrap;
  // A frame smaller than its corners has empty strips rather than strips of negative size.
  const float middleWidth = std::max(0.0f, width - 2 * a);
  // With 40 by 40 corners, a 650 by 450 frame leaves a middle of 570 by 370, while a frame 60 high
  // would give -20 and is held at 0.
  const float middleHeight = std::max(0.0f, height - 2 * d);
  // The edges and the centre repeat their pictures across the stretched area instead of stretching them.
  auto tile = [](engine::Sprite* sprite, Wrap horizontal, Wrap vertical, engine::Rect rect) {
    engine::Texture* texture = sprite->GetTexture();
    texture->SetLinearFilter(true);
    texture->SetWrap(horizontal, vertical);
    // The area may be larger than the picture, and the repeat wrap fills it: a picture 32 wide in
    // a strip of 570 shows almost 18 times.
    sprite->SetTextureRect(rect);
  };
  tile(pieces_[kBottomMiddle].get(), Wrap::kRepeat, Wrap::kClamp, {0, 0, middleWidth, d});
  tile(pieces_[kTopMiddle].get(), Wrap::kRepeat, Wrap::kClamp, {0, 0, middleWidth, d});
  tile(pieces_[kMiddleLeft].get(), Wrap::kClamp, Wrap::kRepeat, {0, 0, a, middleHeight});
  tile(pieces_[kMiddleRight].get(), Wrap::kClamp, Wrap::kRepeat, {0, 0, a, middleHeight});
  // The centre grows both ways and so repeats on both axes, while each edge repeats only along its
  // length.
  tile(pieces_[kCentre].get(), Wrap::kRepeat, Wrap::kRepeat, {0, 0, middleWidth, middleHeight});
}

}  // namespace ui
