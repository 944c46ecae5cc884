// One seat of a national mahjong table: the seated player's head, name, gold, VIP, banker and ready marks and flower
// counter; the hand, melds and discards with the last-discard sign; the ready-hand icon, the operation animation and
// the doubling animation. The local seat adds its touches and buttons (national_local_seat.h).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/layout/armature.h"
#include "engine/scene/layer.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/view/cpg_animation.h"
#include "games/mahjong/view/national_look.h"
#include "games/mahjong/view/national_tile.h"
#include "table/table_player.h"
#include "ui/asyn_user_head.h"
#include "ui/game_head_gold.h"

namespace MJ {

class NationalTable;
using NationalTiles = std::vector<std::uint8_t>;
using NationalOffers = std::vector<MJ_OPERATE>;

class NationalSeat : public engine::Layer {
 public:
  static constexpr float kDiscardSignSeconds = 2;
  static constexpr float kDoublingSeconds = 1;

  NationalSeat(const NationalTableLook& look, int view);

  virtual bool init(NationalTable* table);
  virtual void Reset();
  virtual void OnUserEnter(ITablePlayer* player);
  virtual void OnUserLeave();
  virtual void OnGameStart() { SetIsReady(false); }
  // The deal: tiles appended and laid out unsorted.
  virtual void FirstSetHandCard(const NationalTiles& tiles);
  // Shown tiles lie face up as meld tiles.
  virtual void SetHandCard(const NationalTiles& tiles, bool shown);
  virtual void AddHandCard(std::uint8_t tile, bool shown);
  void AddHuaCard();
  // The flower tiles fly into the counter one second apart.
  void AddHuaCard(const NationalTiles& flowers);
  virtual void SetPushCard(const NationalTiles& tiles);
  virtual void OnPushCard(std::uint8_t tile);
  virtual void OnOtherOper(std::uint8_t tile, bool provider);
  virtual void OnNextPushCard(const NationalOffers&) {}
  virtual void OnOperate(int code, std::uint8_t tile);
  // A record whose code lays no tiles is skipped.
  virtual void AddOperCard(const MJ_OPERATE& meld);
  virtual void OnNextOperate(const NationalOffers&) {}
  virtual void SetIsReady(bool ready);
  virtual void SetIsOffline(bool) {}
  virtual void SetIsBanker(bool banker);
  virtual void UpdateGold();
  virtual void SetIsAuto(bool) {}
  virtual bool HitTestHead(engine::Vec2 point) const;
  virtual bool RemoveOneHandCard(std::uint8_t tile);
  virtual void ResetHandCardPos(bool apart);
  virtual void ResetPushCardPos();
  virtual void ClearHandCard();
  virtual void ClearPushCard();
  virtual void ClearOperCard();
  virtual void CleanPushCardPanel();
  virtual void CloseCard() {}
  virtual void OpenCard() {}
  void SetClickHeadCallback(std::function<void(int)> callback) { clickHead_ = std::move(callback); }
  void ShowTingIcon();
  void ShowGuoHuAnimation();

  // A seat without a player answers chair -1, male and not VIP.
  bool IsUserExist() const { return player_ != nullptr; }
  int GetUserId() const;
  int GetChairId() const;
  bool IsMale() const;
  bool IsVIP() const;
  int GetViewId() const { return view_; }

  engine::Vec2 GetHeadBKPos() const;
  engine::Vec2 GetReadyPos() const;
  engine::Vec2 GetHandCardPos() const;
  engine::Vec2 GetOPCardDis() const;
  engine::Vec2 GetHandCardDis(bool apart) const;
  int GetCardDepth(int i) const;
  engine::Vec2 GetPushCardPos(int i) const;
  engine::Vec2 GetPushCardSignPos() const;
  static engine::Vec2 GetTingIconAnchor(const NationalSeatGeometry& geometry) { return geometry.tingAnchor; }
  static engine::Vec2 GetTingIconPos(const NationalSeatGeometry& geometry) { return geometry.tingIcon.At(); }

  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  // What the table and tests read.
  const std::vector<engine::Ref<NationalTile>>& handCards() const { return hand_; }
  const std::vector<engine::Ref<NationalTile>>& pushCards() const { return discards_; }
  const std::vector<engine::Ref<NationalMeld>>& operCards() const { return melds_; }
  const std::vector<engine::Ref<NationalTile>>& flowerCards() const { return flowerTiles_; }
  int flowerCount() const { return flowers_; }
  engine::DigitLabel* flowerLabel() const { return flowerLabel_.get(); }
  bool ting() const { return ting_; }
  void SetTing(bool ting) { ting_ = ting; }
  ITablePlayer* player() const { return player_; }
  CPGAnimation* operationAnimation() const { return operation_.get(); }
  engine::Sprite* readyMark() const { return ready_.get(); }
  engine::Sprite* bankerMark() const { return banker_.get(); }
  engine::Sprite* pushCardSign() const { return discardSign_.get(); }
  engine::Sprite* tingIcon() const { return tingIcon_.get(); }
  engine::Armature* doubling() const { return doubling_.get(); }
  const NationalSeatGeometry& Geometry() const { return look_.views[view_]; }

 protected:
  engine::Ref<NationalTile> MakeTile(std::uint8_t tile, BaseMJCard::CardType type);
  void SortHand(bool keepDrawn);
  engine::Vec2 HeadCorner() const;

  const NationalTableLook& look_;
  bool ting_ = false;
  NationalTable* table_ = nullptr;
  ITablePlayer* player_ = nullptr;
  int view_ = 0;
  engine::Ref<engine::Sprite> ready_;
  engine::Ref<engine::Sprite> headBk_;
  engine::Ref<ui::CAsynUserHead> head_;
  engine::Ref<engine::Label> name_;
  engine::Ref<engine::Sprite> vip_;
  engine::Ref<ui::CGameHeadGold> gold_;
  engine::Ref<engine::Sprite> flowerIcon_;
  engine::Ref<engine::Sprite> flowerTimes_;
  engine::Ref<engine::DigitLabel> flowerLabel_;
  engine::Ref<CPGAnimation> operation_;
  engine::Ref<engine::Sprite> banker_;
  engine::Ref<engine::Sprite> discardSign_;
  std::vector<engine::Ref<NationalTile>> hand_;
  int flowers_ = 0;
  std::vector<engine::Ref<NationalTile>> discards_;
  std::vector<engine::Ref<NationalMeld>> melds_;
  std::vector<engine::Ref<NationalTile>> flowerTiles_;
  engine::Ref<engine::Sprite> tingIcon_;
  engine::Ref<engine::Armature> doubling_;
  std::function<void(int)> clickHead_;
  bool headTouched_ = false;
};

}  // namespace MJ
