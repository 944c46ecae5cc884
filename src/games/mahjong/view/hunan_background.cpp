/*
 * Feeds the shared mahjong background from one game's look record: the places go to the base
 * constructor, the pictures are looked up by folder.
 */
#include "games/mahjong/view/hunan_background.h"

#include "games/mahjong/view/hunan_tile.h"
#include "games/mahjong/view/screen.h"

namespace MJ {

namespace {

BackgroundPlaces PlacesOf(const HunanBackgroundLook& look) {
  BackgroundPlaces places;
  places.sidesAtFoot = true;
  places.timerFrameRise = 47;
  places.timerScale = 0.8f;
  places.lightDistance = 45;
  places.wallX = look.wallX;
  places.countsWholeSeconds = true;
  places.clearsCountdown = look.clearsCountdown;
  return places;
}

}  // namespace

// Only a reference to the look is kept, so the record must outlive the background.
HunanBackground::HunanBackground(const HunanBackgroundLook& look) : BaseMJBK(PlacesOf(look)), look_(look) {
  m_strRemainRes = Picture("remainCard/num.png");
}

std::string HunanBackground::Picture(const char* name) const {
  return std::string(look_.folder) + name;
}

engine::Ref<BaseMJCard> HunanBackground::CreateMJCard(std::uint8_t tile, int view, BaseMJCard::CardType type) const {
  return HunanTile::create(tile, view, type);
}

// Only the offset is scaled: with `S()` at 0.5, an offset of 40 lies 20 from the window's centre.
engine::Vec2 HunanBackground::PosBaseGold() const {
  const engine::Size w = Win();
  return engine::Vec2{w.width / 2, w.height / 2} + look_.baseGold * S();
}

}  // namespace MJ
