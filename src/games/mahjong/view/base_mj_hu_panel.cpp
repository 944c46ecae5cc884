/*
 * Builds a horizontal strip of winning tiles in a frame, each tile with its fan count and tiles
 * left beside it. `init` sizes the frames from the number of tiles, fills the scroll list and adds
 * arrows when the list needs paging. The arrow handlers then shift the scroll offset, so they need
 * the scroll view `init` made. The touch handlers ask `InsideFrame` whether a touch belongs to the
 * panel or should close it.
 */
#include "games/mahjong/view/base_mj_hu_panel.h"

#include <algorithm>
#include <cstdio>

#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/widget/label.h"
#include "games/mahjong/rules/tile_set.h"
#include "games/mahjong/view/screen.h"
#include "games/mahjong/view/tip_frame.h"
#include "ui/button.h"

namespace MJ {

namespace {

constexpr engine::Color3B kTextColour{125, 74, 55};
constexpr float kTextSize = 20;

void AddText(engine::Node* parent, const std::string& text, engine::Vec2 position) {
  auto label = engine::Label::Create(text, "arial", kTextSize);
  if (!label) {
    return;
  }
  label->SetAnchorPoint({0, 0});
  label->SetPosition(position);
  label->SetColor(kTextColour);
  parent->AddChild(label.get());
}

// Returns null when the picture gives no button; `init` ignores the result, so the panel then
// simply lacks that button.
engine::Ref<ui::CButton> AddButton(engine::Node* parent, const std::string& picture, engine::Vec2 position, int z,
                                   const std::function<void()>& click) {
  auto button = ui::CButton::create(picture.c_str());
  if (!button) {
    return nullptr;
  }
  button->m_nPressStyle = ui::CButton::kPressShrink;
  button->SetPosition(position);
  button->setButtonEvent(ui::CButton::kClicked, [click](ui::CButton::BtEvent) { click(); });
  parent->AddChild(button.get(), z);
  return button;
}

}  // namespace

bool BaseMJHuPanel::init(const TingParam& param, bool modal) {
  m_bModal = modal;
  m_stParam.discardTile = param.discardTile;
  m_stParam.winningTiles = param.winningTiles;
  m_stParam.fans = param.fans;
  m_stParam.tilesLeft = param.tilesLeft;

  const std::string_view tiles = m_stParam.winningTiles.bytes().substr(0, kMostTiles);
  const std::size_t n = tiles.size();
  // Up to 7 tiles the frames grow with the list: 3 tiles give an outer width of 459, an inner of
  // 342 and a view of 330. From 8 tiles on the widths are fixed and the list scrolls.
  const bool paging = n > kPageTiles;
  const float outerWidth = paging ? kPagedWidth : n * kCell + 129;
  const float innerWidth = paging ? 804 : n * kCell + 12;
  const float viewWidth = paging ? kPagedViewWidth : n * kCell;

  m_pOuter = MakeTipFrame(kTipFrame, outerWidth, kHeight);
  if (!m_pOuter) {
    return false;
  }
  m_pOuter->SetIgnoreAnchorPointForPosition(false);
  m_pOuter->SetAnchorPoint({0.5f, 0});
  m_pOuter->SetPosition(Win().width / 2, 150 * S());
  AddChild(m_pOuter.get());

  if (auto title = engine::Sprite::Create(m_strTitle)) {
    title->SetAnchorPoint({0, 0});
    title->SetPosition(23, 40);
    m_pOuter->AddChild(title.get());
  }
  m_pInner = MakeTipFrame(kTipInnerFrame, innerWidth, kListHeight);
  if (m_pInner) {
    m_pInner->SetPosition(83, 19);
    m_pOuter->AddChild(m_pInner.get(), 0);
  }

  // The list hangs in the inner frame, or straight in the outer one when the inner frame could not
  // be made.
  m_pScroll = engine::ScrollView::Create({viewWidth, kListHeight});
  m_pScroll->SetDirection(engine::ScrollView::Direction::kHorizontal);
  m_pScroll->SetAnchorPoint({0, 0});
  m_pScroll->SetPosition(paging ? 23 : 12, 0);
  m_pScroll->SetBounceable(false);
  (m_pInner ? static_cast<engine::Node*>(m_pInner.get()) : m_pOuter.get())->AddChild(m_pScroll.get(), 0);

  if (paging) {
    AddButton(m_pOuter.get(), m_strArrowLeft, {96, 68}, 1, [this] { OnArrowLeft(); });
    AddButton(m_pOuter.get(), m_strArrowRight, {outerWidth - 46, 68}, 1, [this] { OnArrowRight(); });
  }

  engine::Node* list = m_pScroll->Container();
  const std::string unit = GetFanName();
  for (std::size_t i = 0; i < n; ++i) {
    const float x = i * kCell;
    if (auto card = CreateMJCard(static_cast<std::uint8_t>(tiles[i]), 0, BaseMJCard::kHand)) {
      card->SetAnchorPoint({0, 0});
      card->SetPosition(x, 6);
      card->SetScale(0.8f);
      list->AddChild(card.get());
    }
    char text[32];
    // A list shorter than the tiles leaves the missing labels out.
    if (!unit.empty() && i < m_stParam.fans.size()) {
      // A fan count of 8 with the default unit reads "8番"; `snprintf` cuts a longer unit to fit
      // the buffer.
      std::snprintf(text, sizeof text, "%d%s", m_stParam.fans[i].value(), unit.c_str());
      AddText(list, text, {x + 62, 53});
    }
    if (i < m_stParam.tilesLeft.size()) {
      std::snprintf(text, sizeof text, "%d张", m_stParam.tilesLeft[i].value());
      AddText(list, text, {x + 62, 19});
    }
  }
  m_pScroll->SetContentSize({n * kCell, kListHeight});

  // Closing only hides the panel, which stays a child of its parent; `touchBegan` therefore has to
  // check visibility.
  if (!modal) {
    AddButton(m_pOuter.get(), m_strClose, {outerWidth - 5, kHeight - 5}, 1, [this] { SetVisible(false); });
  }
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  return true;
}

bool BaseMJHuPanel::InsideFrame(engine::Vec2 world) const {
  if (!m_pOuter) {
    return false;
  }
  return games::ScaledBox(*m_pOuter, S()).ContainsPoint(ConvertToNodeSpace(world));
}

// A hidden panel refuses the touch even when modal, or it would go on blocking whatever lies
// below.
bool BaseMJHuPanel::touchBegan(const engine::Touch& touch) {
  if (!IsVisibleOnScreen()) {
    return false;
  }
  return m_bModal || InsideFrame(touch.Location());
}

void BaseMJHuPanel::touchEnded(const engine::Touch& touch) {
  if (m_bModal && m_fnClose && !InsideFrame(touch.Location())) {
    m_fnClose();
  }
}

// Offsets run from 0 at the list's start down to negative values, so going back adds a view width
// and stops at 0.
void BaseMJHuPanel::OnArrowLeft() {
  engine::Vec2 offset = m_pScroll->ContentOffset();
  offset.x = std::min(0.0f, offset.x + m_pScroll->ViewSize().width);
  m_pScroll->SetContentOffset(offset, true);
}

// The lowest offset brings the list's end to the view's right edge. Nine tiles are 990 wide in a
// 760 view, so the first click stops at -230 instead of -760. Arrows exist only from 8 tiles (880
// wide), which keeps this limit below 0.
void BaseMJHuPanel::OnArrowRight() {
  engine::Vec2 offset = m_pScroll->ContentOffset();
  const float least = -(m_pScroll->ScrollContentSize().width - m_pScroll->ViewSize().width);
  offset.x = std::max(least, offset.x - m_pScroll->ViewSize().width);
  m_pScroll->SetContentOffset(offset, true);
}

}  // namespace MJ
