// One seat of a Hunan mahjong table: the seated player's head, name, gold and marks, the hand, melds and discards with
// the last-discard sign, the opening-hand wins where the game has them and the seat's operation animation. The local
// seat adds its touches and buttons (hunan_local_seat.h); the others only place these by their view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/layout/armature.h"
#include "engine/widget/sprite.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/tile_set.h"
#include "games/mahjong/view/hunan_family.h"
#include "games/mahjong/view/hunan_meld.h"
#include "games/mahjong/view/hunan_seat_layout.h"
#include "games/mahjong/view/hunan_tile.h"
#include "games/mahjong/view/tile_seat.h"
#include "table/table_player.h"

namespace MJ {

class HunanTable;

inline constexpr int kOpeningTypes = 4;

// The opening-hand wins a game lays open: their animation file, and by type - the first type the movement and the
// tag left at the head.
struct HunanOpeningLook {
  const char* file;
  const char* armature;
  int firstType;
  std::array<const char*, kOpeningTypes> movements;
  std::array<const char*, kOpeningTypes> tags;
};

// What tells the Hunan games' seats apart: pictures, geometry, the marks a game has and the rules its hand follows.
struct HunanSeatLook {
  const HunanFamily* family;
  const SeatLayouts* layouts;
  const char* headBkLocal;
  const char* headBkOther;
  const char* ready;
  const char* banker;
  const char* autoMark;
  // Null when the game has no such mark or display.
  const char* offline;
  const char* birder;
  const HunanOpeningLook* opening;
  // An empty seat counts as a VIP's.
  bool emptySeatIsVip;
  // A hand tile equal to a non-zero wild tile is marked and cannot be picked.
  bool wildTiles;
  // A reset also takes the ready and offline marks away.
  bool resetClearsMarks;
  // The local seat: the auto-play cover and its button.
  const char* autoCover;
  const char* autoButton;
  // A draw always lets the player discard (else only an offer with the discard flag does).
  bool drawAlwaysDiscards;
  // The offers that put up a bar, after a draw and for an operation.
  int drawBarBits;
  int barBits;
};

class HunanSeat : public TileSeat<HunanTile, HunanMeld> {
 public:
  static constexpr float kLaidOpenSeconds = 2.5f;

  // The seat of a view 0 to 3, `Local` at view 0; null for any other view.
  template <class Local>
  static engine::Ref<HunanSeat> Create(HunanTable* table, const HunanSeatLook& look, int view);
  HunanSeat(const HunanSeatLook& look, int view);

  virtual bool init(HunanTable* table);
  void Reset() override;
  void OnUserEnter(ITablePlayer* player) override;
  // The player's own marks (offline, auto-play) go with the head; the banker mark is the hand's.
  void OnUserLeave() override;
  void FirstSetHandCard(const Tiles& tiles) override;
  // Face-down tiles are zeros; a tile equal to a non-zero wild tile is marked and cannot be picked.
  virtual void SetHandCard(const Tiles& tiles, std::uint8_t wild, bool open);
  virtual void AddHandCard(std::uint8_t tile, std::uint8_t wild, bool open);
  virtual void SetLaiZi(std::uint8_t) {}
  virtual void OnPushCard(std::uint8_t tile);
  virtual void SetPushCard(const Tiles& tiles);
  virtual void OnNextPushCard(const Offers&) {}
  virtual void OnOperate(int code, std::uint8_t tile);
  virtual void SetOperCard(const Tiles& tiles);
  virtual void SetOperCard(const MJ_OPERATE& op);
  virtual void OnNextOperate(const Offers&) {}
  virtual void OnNextOperateQishouhu(const Offers&) {}
  virtual void OnNextOperateYaoHaidi(const Offers&) {}
  virtual void OnGameEnd() {}
  virtual void showHangCard(const Tiles& tiles);
  virtual void hideHangCard();

  void SetIsReady(bool on) override;
  // While the result sheet is up the ready marks wait beneath it, hidden: their edges would show beside it.
  void SetReadyCovered(bool covered);
  void SetIsOffline(bool on) override;
  void SetIsBanker(bool on) override;
  virtual void SetIsBirdker(bool on);
  virtual void SetIsAuto(bool on);
  // Opening-hand types outside 24 to 27 are dropped and at most four show.
  virtual void SetIsQishouhuTag(const std::vector<int>& types);

  virtual bool RemoveOneHandCard(std::uint8_t tile);
  virtual void CleanHandCard();
  virtual void CleanPushCard();
  virtual void CleanOperCard();
  virtual void CleanPushCardSign();

  engine::Vec2 GetReadyPos() const;
  engine::Vec2 GetHeadBKPos() const;
  engine::Vec2 GetHandCardPos() const override;
  engine::Vec2 GetOPCardDis() const override;
  engine::Vec2 GetHandCardDis(bool gap) const override;
  int GetCardDepth(int i) const override;
  engine::Vec2 GetPushCardPos(int i) const override;
  engine::Vec2 GetPushCardSignPos() const;

  void animationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
  void showQishouhuTag(engine::Node* armature);

  // What the table and tests read.
  engine::Sprite* autoMark() const { return auto_.get(); }
  engine::Sprite* offlineMark() const { return offline_.get(); }
  engine::Sprite* firstTag() const { return firstTag_.get(); }

 protected:
  engine::Ref<HunanTile> MakeTile(std::uint8_t tile, BaseMJCard::CardType type);
  const SeatLayout& Layout() const { return LayoutOf(*look_.layouts, view_); }

  const HunanSeatLook& look_;
  HunanTable* table_ = nullptr;
  engine::Ref<engine::Sprite> auto_;
  engine::Ref<engine::Sprite> birder_;
  engine::Ref<engine::Sprite> offline_;
  std::vector<int> openingTypes_;
  engine::Ref<engine::Sprite> firstTag_;
  bool readyCovered_ = false;
};

}  // namespace MJ
