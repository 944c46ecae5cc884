// One mahjong tile in a seat view, as a hand, discard or meld tile, with the marks the tables put on it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/widget/sprite.h"

namespace MJ {

class BaseMJCard : public engine::Sprite {
 public:
  enum CardType : int { kHand = 0, kPush = 1, kOper = 2 };
  // Back colours.
  enum CardStyle : int { kRed = 0, kGreen = 1, kBlue = 2, kPurple = 3, kYellow = 4 };

  // The back colour of the game's tiles.
  virtual int GetCardStyle() const = 0;

  // Builds the background and, for a tile with a face picture, the face.
  virtual bool init();
  // The tile's own opacity, passed on to the background, the face and the wild overlay.
  void SetOpacity(std::uint8_t opacity) override;

  std::string GetCardBgRes() const;
  std::string GetCardStyleResPath() const;
  // Shows the tile face down in place.
  void CloseCard();
  void SetIsLaiZi(bool wild);
  // Adds the bouncing sign over the last discard; the caller removes an earlier one.
  void SetLastSign();
  // Lifts or lowers a hand tile; false when the state is unchanged. The second argument has no effect.
  bool SetIsSelect(bool select, bool flag = false);
  // Adds (or renews) the bouncing ting arrow.
  void ShowTingArrow();
  // How far a selected tile stands above the others: a share of the background's width.
  float Lift() const;

  std::uint8_t m_cbCard = 0;
  int m_nViewId = 0;
  CardType m_eType = kHand;
  int m_nSortKey = 0;
  bool m_bSelected = false;
  bool m_bCanSelect = true;
  bool m_bLaiZi = false;

  engine::Ref<engine::Sprite> m_pBg;
  engine::Ref<engine::Sprite> m_pFace;
  engine::Ref<engine::Sprite> m_pBack;
  engine::Ref<engine::Sprite> m_pLaiZi;
  engine::Ref<engine::Sprite> m_pLastSign;
  engine::Ref<engine::Sprite> m_pTingArrow;

 protected:
  BaseMJCard(std::uint8_t tile, int view, CardType type);

  std::string m_strLaiZiRes = "game/common/mahjong/MJCard/LaiZiHighlight.png";
  std::string m_strLastSignRes = "game/common/mahjong/MJCard/lastSign.png";
  std::string m_strTingArrowRes = "game/common/mahjong/MJCard/TingArrow.png";
  std::string m_strBgFormat = "bg_p%d_%s_%s.png";
  std::string m_strCloseRes = "bg_p0_oper_b.png";
};

// The `create` every game's tile class shares: constructs, runs `init`, null when that fails.
template <typename Card>
engine::Ref<Card> CreateCard(std::uint8_t tile, int view, BaseMJCard::CardType type) {
  auto card = engine::MakeRef<Card>(tile, view, type);
  if (!card->init()) {
    return nullptr;
  }
  return card;
}

}  // namespace MJ
