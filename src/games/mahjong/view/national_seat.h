// One seat of a national mahjong table: the seated player's head, name, gold, VIP, banker and ready marks and flower
// counter; the hand, melds and discards with the last-discard sign; the ready-hand icon, the operation animation and
// the doubling animation. The local seat adds its touches and buttons (national_local_seat.h).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/layout/armature.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/sprite.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/tile_set.h"
#include "games/mahjong/view/national_look.h"
#include "games/mahjong/view/national_tile.h"
#include "games/mahjong/view/tile_seat.h"

namespace MJ {

class NationalTable;
using NationalTiles = Tiles;
using NationalOffers = Offers;

class NationalSeat : public TileSeat<NationalTile, NationalMeld> {
 public:
  static constexpr float kDoublingSeconds = 1;

  NationalSeat(const NationalTableLook& look, int view);

  virtual bool init(NationalTable* table);
  void Reset() override;
  void OnUserEnter(ITablePlayer* player) override;
  void OnUserLeave() override;
  void FirstSetHandCard(const NationalTiles& tiles) override;
  // Shown tiles lie face up as meld tiles.
  virtual void SetHandCard(const NationalTiles& tiles, bool shown);
  virtual void AddHandCard(std::uint8_t tile, bool shown);
  void AddHuaCard();
  // The flower tiles fly into the counter one second apart.
  void AddHuaCard(const NationalTiles& flowers);
  virtual void SetPushCard(const NationalTiles& tiles);
  virtual void OnPushCard(std::uint8_t tile);
  virtual void OnNextPushCard(const NationalOffers&) {}
  virtual void OnOperate(int code, std::uint8_t tile);
  // A record whose code lays no tiles is skipped.
  virtual void AddOperCard(const MJ_OPERATE& meld);
  virtual void OnNextOperate(const NationalOffers&) {}
  void SetIsReady(bool ready) override;
  void SetIsBanker(bool banker) override;
  virtual void SetIsAuto(bool) {}
  virtual bool RemoveOneHandCard(std::uint8_t tile);
  virtual void ClearHandCard();
  virtual void ClearPushCard();
  virtual void ClearOperCard();
  virtual void CleanPushCardPanel();
  void ShowTingIcon();
  void ShowGuoHuAnimation();

  engine::Vec2 GetHeadBKPos() const;
  engine::Vec2 GetReadyPos() const;
  engine::Vec2 GetHandCardPos() const override;
  engine::Vec2 GetOPCardDis() const override;
  engine::Vec2 GetHandCardDis(bool apart) const override;
  int GetCardDepth(int i) const override;
  engine::Vec2 GetPushCardPos(int i) const override;
  engine::Vec2 GetPushCardSignPos() const;
  static engine::Vec2 GetTingIconAnchor(const NationalSeatGeometry& geometry) { return geometry.tingAnchor; }
  static engine::Vec2 GetTingIconPos(const NationalSeatGeometry& geometry) { return geometry.tingIcon.At(); }

  // What the table and tests read.
  const std::vector<engine::Ref<NationalTile>>& flowerCards() const { return flowerTiles_; }
  int flowerCount() const { return flowers_; }
  engine::DigitLabel* flowerLabel() const { return flowerLabel_.get(); }
  bool ting() const { return ting_; }
  void SetTing(bool ting) { ting_ = ting; }
  engine::Sprite* tingIcon() const { return tingIcon_.get(); }
  engine::Armature* doubling() const { return doubling_.get(); }
  const NationalSeatGeometry& Geometry() const { return look_.views[view_]; }

 protected:
  engine::Ref<NationalTile> MakeTile(std::uint8_t tile, BaseMJCard::CardType type);
  engine::Vec2 HeadCorner() const;

  const NationalTableLook& look_;
  bool ting_ = false;
  NationalTable* table_ = nullptr;
  engine::Ref<engine::Sprite> flowerIcon_;
  engine::Ref<engine::Sprite> flowerTimes_;
  engine::Ref<engine::DigitLabel> flowerLabel_;
  int flowers_ = 0;
  std::vector<engine::Ref<NationalTile>> flowerTiles_;
  engine::Ref<engine::Sprite> tingIcon_;
  engine::Ref<engine::Armature> doubling_;
};

}  // namespace MJ
