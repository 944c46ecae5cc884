/*
 * Builds the seat layouts the national tables share, as plain values a game completes in its own
 * copy. Both start zeroed, so a place not set here stays at zero until the game fills it.
 */
#include "games/mahjong/view/national_look.h"

namespace MJ {

NationalSeatGeometry NationalLocalGeometry() {
  NationalSeatGeometry g{};
  g.lookView = 0;
  g.headBk = {Scaled(0, 53), Scaled(0, 211)};
  g.ready = {Scaled(0.5f, 0), Scaled(0.5f, -100)};
  g.hand = {Scaled(0.5f, -473), Scaled(0, 56)};
  g.meldStep = {{215, 0}, {0, 0}};
  g.handStep = {{70, 0}, {0, 0}};
  g.gapStep = {{70, 0}, {10, 0}};
  // Row 1, column 2 lands at x -167 + 37 x 3 = -56 and y 177 + 45 = 222 before scaling, at depth
  // 30 + 2 - 10 = 22, behind row 0.
  g.discard = {Scaled(0.5f, -167), Scaled(0, 177)};
  g.discardPerRow = {0, 45};
  g.discardPerRowCol = {37, 0};
  g.depthBase = 30;
  g.depthRowStep = 10;
  g.discardSign = {Scaled(0.5f, 0), Scaled(0, 200)};
  g.flowerIcon = {116, -123};
  g.flowerTimes = {149, -130};
  g.tingAnchor = {0.5f, 0};
  g.operation = {Scaled(0.5f, 0), Scaled(0, 230)};
  return g;
}

NationalSeatGeometry NationalTopGeometry() {
  NationalSeatGeometry g{};
  g.lookView = 2;
  g.ready = {Scaled(0.5f, 0), Scaled(1, -150)};
  g.handStep = {{-37, 0}, {0, 0}};
  g.gapStep = {{-42, 0}, {0, 0}};
  g.discard = {Scaled(0.5f, 165), Scaled(1, -126)};
  g.discardPerRow = {0, -45};
  g.discardPerRowCol = {-37, 0};
  g.discardSign = {Scaled(0.5f, 0), Scaled(1, -130)};
  g.flowerIcon = {-34, -26};
  g.flowerTimes = {-32, -54};
  return g;
}

}  // namespace MJ
