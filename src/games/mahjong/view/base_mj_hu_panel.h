// The ready-hand panel: for one discard, every tile that would then win, with its fan count and the tiles left.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/scroll_view.h"
#include "games/mahjong/view/base_mj_card.h"
#include "ui/sprite9.h"
#include "wire/number_fields.h"
#include "wire/string_field.h"
#include "wire/vector_field.h"

namespace MJ {

class BaseMJHuPanel : public engine::Layer {
 public:
  // The panel's input; each game converts its own ting record into one. Never sent.
  struct TingParam {
    trivem::VariantIntT<int> discardTile;
    // One tile byte per winning tile, in display order.
    trivem::StringField winningTiles;
    trivem::VectorT<trivem::VariantIntT<int>> fans;
    trivem::VectorT<trivem::VariantIntT<int>> tilesLeft;
  };

  static constexpr int kPageTiles = 7;
  static constexpr float kCell = 110;
  static constexpr float kPagedWidth = 921;
  static constexpr float kHeight = 133;
  static constexpr float kPagedViewWidth = 760;
  static constexpr float kListHeight = 95;

  virtual engine::Ref<BaseMJCard> CreateMJCard(std::uint8_t tile, int view, BaseMJCard::CardType type) const = 0;
  // The unit after a fan count; empty leaves the fan line out.
  virtual std::string GetFanName() const { return "番"; }

  // Modal: swallows every touch and calls the close callback when one ends outside the frame. Otherwise only
  // touches on the frame are taken, and a close button hides the panel.
  bool init(const TingParam& param, bool modal);
  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  // Whether a world point lies on the outer frame.
  bool InsideFrame(engine::Vec2 world) const;
  // The paging arrows' clicks: one view width back or on, held within the list.
  void OnArrowLeft();
  void OnArrowRight();

  std::function<void()> m_fnClose;
  bool m_bModal = false;
  engine::Ref<ui::CSprite9> m_pOuter;
  engine::Ref<ui::CSprite9> m_pInner;
  engine::Ref<engine::ScrollView> m_pScroll;
  TingParam m_stParam;

 protected:
  std::string m_strTitle = "game/common/mahjong/MJHuPanel/hu.png";
  std::string m_strArrowLeft = "game/common/mahjong/MJHuPanel/ArrowLeft.png";
  std::string m_strArrowRight = "game/common/mahjong/MJHuPanel/ArrowRight.png";
  std::string m_strClose = "game/common/mahjong/MJHuPanel/CloseButton.png";
};

}  // namespace MJ
