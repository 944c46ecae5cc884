/*
 * Lays half-transparent green squares, as children of the node given, on those layout points the
 * rules allow to an arm. The squares are remembered in tiles_ so that clear can take them off;
 * show clears first, so one arm's squares never mix with another's.
 */
#include "games/army_chess/view/layout_tiles.h"

#include "engine/widget/shape_node.h"
#include "games/army_chess/rules/game_logic.h"
#include "games/army_chess/view/res.h"

namespace Kardombel {

namespace {
constexpr engine::Size kTile{50.9f, 51.9f};
constexpr engine::Color4B kGreen{0, 255, 0, 128};
}  // namespace

void LayoutTiles::show(engine::Node* node, int arm) {
  clear();
  // IsLayable tests a whole piece code, so one is made up from the arm with the platoon rank.
  const CHESS probe = MakeChess(arm, kPlatoon);
  tiles_.reserve(LAYOUT_POINTS.size());
  for (const SMALL_POINT point : LAYOUT_POINTS) {
    if (!GameLogic::IsLayable(point, probe)) {
      continue;
    }
    auto tile = engine::ShapeNode::Create();
    tile->SetContentSize(kTile);
    tile->SetAnchorPoint({0.5f, 0.5f});
    tile->DrawSolidRect({0, 0}, {kTile.width, kTile.height}, kGreen);
    tile->SetPosition(KDB_convertToCCP(point));
    node->AddChild(tile, 1);
    tiles_.push_back(tile);
  }
}

void LayoutTiles::clear() {
  for (const auto& tile : tiles_) {
    tile->RemoveFromParent();
  }
  tiles_.clear();
}

}  // namespace Kardombel
