/*
 * Gives a tile its bouncing last-discard sign, a child sprite that a new call replaces and that
 * jumps in place for as long as it lives.
 */
#include "games/mahjong/view/national_tile.h"

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"

namespace MJ {

namespace {

constexpr float kOtherSignRise = 18;
constexpr float kSignJump = 10;
constexpr float kSignJumpSeconds = 1;

}  // namespace

void NationalTile::SetLastSign() {
  if (m_pLastSign) {
    m_pLastSign->RemoveFromParent(true);
  }
  m_pLastSign = engine::Sprite::Create(m_strLastSignRes);
  if (!m_pLastSign) {
    return;
  }
  const engine::Size size = ContentSize();
  m_pLastSign->SetAnchorPoint({0.5f, 0});
  m_pLastSign->SetPosition(size.width / 2, size.height / 2 + (m_nViewId == 0 ? 0 : kOtherSignRise));
  AddChild(m_pLastSign);
  // The jump moves by zero, so each round ends where it began and repeating it forever cannot
  // drift.
  m_pLastSign->RunAction(
      engine::RepeatForever::Create(engine::JumpBy::Create(kSignJumpSeconds, {0, 0}, kSignJump, 1).get()).get());
}

}  // namespace MJ
