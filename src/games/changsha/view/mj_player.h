// One seat of the Changsha table: the seated player's head, name, gold and marks, the hand, melds and discards with
// the last-discard sign, the opening-hand wins and the seat's operation animation. The local seat adds its touches
// and buttons (mj_player0.h); the others only place these by their view.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/layout/armature.h"
#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/changsha/messages.h"
#include "games/changsha/view/mj_card.h"
#include "games/changsha/view/mj_op_card.h"
#include "games/changsha/view/seat_layout.h"
#include "games/mahjong/view/cpg_animation.h"
#include "table/table_player.h"
#include "ui/asyn_user_head.h"
#include "ui/game_head_gold.h"

namespace CSMJ {

class GameTable;
using Tiles = std::vector<std::uint8_t>;
using Offers = std::vector<plovex::CSMJ_OPERATE>;

class MJPlayer : public engine::Layer {
 public:
  // The opening-hand wins' pictures and movements, by type - 24.
  static constexpr const char* kOpeningFile = "game/csmj/qishouhuAnimation/qishouhuAnimation.csb";
  static constexpr const char* kOpeningArmature = "qishouhuAnimation";
  static constexpr int kFirstOpeningType = plovex::kCsmjBigFourJoys;
  static constexpr int kOpeningTypes = 4;
  static constexpr float kLaidOpenSeconds = 2.5f;
  static constexpr float kDiscardSignSeconds = 2.0f;

  // The seat of a view 0 to 3; null for any other view.
  static engine::Ref<MJPlayer> create(GameTable* table, int view);
  explicit MJPlayer(int view);

  virtual bool init(GameTable* table);
  virtual void Reset();
  virtual void OnUserEnter(ITablePlayer* player);
  virtual void OnUserLeave();
  virtual void OnGameStart();
  virtual void FirstSetHandCard(const Tiles& tiles);
  // Face-down tiles are zeros; a tile equal to a non-zero wild tile is marked and cannot be picked.
  virtual void SetHandCard(const Tiles& tiles, std::uint8_t wild, bool open);
  virtual void AddHandCard(std::uint8_t tile, std::uint8_t wild, bool open);
  virtual void SetLaiZi(std::uint8_t) {}
  virtual void OnPushCard(std::uint8_t tile);
  virtual void SetPushCard(const Tiles& tiles);
  virtual void OnOtherOper(std::uint8_t tile, bool isGiver);
  virtual void OnNextPushCard(const Offers&) {}
  virtual void OnOperate(int code, std::uint8_t tile);
  virtual void SetOperCard(const Tiles& tiles);
  virtual void SetOperCard(const plovex::CSMJ_OPERATE& op);
  virtual void OnNextOperate(const Offers&) {}
  virtual void OnNextOperateQishouhu(const Offers&) {}
  virtual void OnNextOperateYaoHaidi(const Offers&) {}
  virtual void OnGameEnd() {}
  virtual void showHangCard(const Tiles& tiles);
  virtual void hideHangCard();

  bool IsUserExist() const { return player_ != nullptr; }
  int GetUserId() const;
  std::string GetNickName() const;
  int GetViewId() const { return view_; }
  int GetChairId() const;
  bool IsMale() const;
  bool IsVIP() const;

  virtual void SetIsReady(bool on);
  // While the result sheet is up the ready marks wait beneath it, hidden: their edges would show beside it.
  void SetReadyCovered(bool covered);
  virtual void SetIsOffline(bool) {}
  virtual void SetIsBanker(bool on);
  virtual void SetIsBirdker(bool on);
  virtual void UpdateGold();
  virtual void SetIsAuto(bool on);
  virtual bool HitTestHead(engine::Vec2 point) const;
  // Opening-hand types outside 24 to 27 are dropped and at most four show.
  virtual void SetIsQishouhuTag(const std::vector<int>& types);

  virtual bool RemoveOneHandCard(std::uint8_t tile);
  virtual void ResetHandCardPos(bool gap);
  virtual void ResetPushCardPos();
  virtual void CleanHandCard();
  virtual void CleanPushCard();
  virtual void CleanOperCard();
  virtual void CleanPushCardSign();
  virtual void CloseCard() {}
  virtual void OpenCard() {}
  void SetClickHeadCallback(std::function<void(int)> callback) { clickHead_ = std::move(callback); }

  engine::Vec2 GetReadyPos() const;
  engine::Vec2 GetHeadBKPos() const;
  engine::Vec2 GetHandCardPos() const;
  engine::Vec2 GetOPCardDis() const;
  engine::Vec2 GetHandCardDis(bool gap) const;
  virtual int GetCardDepth(int i) const;
  engine::Vec2 GetPushCardPos(int i) const;
  engine::Vec2 GetPushCardSignPos() const;

  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  void animationEvent(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
  void showQishouhuTag(engine::Node* armature);

  // What the table and tests read.
  const std::vector<engine::Ref<MJCard>>& handCards() const { return hand_; }
  const std::vector<engine::Ref<MJCard>>& pushCards() const { return discards_; }
  const std::vector<engine::Ref<MJOPCard>>& operCards() const { return melds_; }
  ITablePlayer* player() const { return player_; }
  MJ::CPGAnimation* operationAnimation() const { return operation_.get(); }
  engine::Sprite* bankerMark() const { return banker_.get(); }
  engine::Sprite* autoMark() const { return auto_.get(); }
  engine::Sprite* readyMark() const { return ready_.get(); }
  engine::Sprite* firstTag() const { return firstTag_.get(); }
  engine::Sprite* pushCardSign() const { return discardSign_.get(); }

 protected:
  engine::Ref<MJCard> MakeTile(std::uint8_t tile, MJ::BaseMJCard::CardType type);
  // A seat holding the most melds a set makes takes no more.
  bool MeldsFull() const;
  void AddMeld(const engine::Ref<MJOPCard>& meld);
  void SortHand(bool keepDrawn);
  void ShowMark(engine::Ref<engine::Sprite>& mark, bool on, const char* picture, engine::Vec2 at);
  int ShownGold() const;

  GameTable* table_ = nullptr;
  ITablePlayer* player_ = nullptr;
  int view_ = 0;
  engine::Ref<engine::Sprite> ready_;
  engine::Ref<engine::Sprite> headBk_;
  engine::Ref<ui::CAsynUserHead> head_;
  engine::Ref<engine::Label> name_;
  engine::Ref<engine::Sprite> vip_;
  engine::Ref<ui::CGameHeadGold> gold_;
  engine::Ref<engine::Sprite> auto_;
  engine::Ref<MJ::CPGAnimation> operation_;
  engine::Ref<engine::Sprite> banker_;
  engine::Ref<engine::Sprite> discardSign_;
  engine::Ref<engine::Sprite> birder_;
  std::vector<engine::Ref<MJCard>> hand_;
  std::vector<engine::Ref<MJCard>> discards_;
  std::vector<engine::Ref<MJOPCard>> melds_;
  std::vector<int> openingTypes_;
  engine::Ref<engine::Sprite> firstTag_;
  std::function<void(int)> clickHead_;
  bool headTouched_ = false;
  bool readyCovered_ = false;
};

}  // namespace CSMJ
