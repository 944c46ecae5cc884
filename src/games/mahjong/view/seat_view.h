// What every mahjong seat view shows of the player sitting there, whatever the family: the head with its frame, name,
// gold and VIP mark, the ready and banker marks, the seat's operation animation on the table and the sign that shows
// the last discard large; a touch on the head reports the view. The families place these by their own geometry and
// add the tiles (tile_seat.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/mahjong/view/base_mj_card.h"
#include "games/mahjong/view/cpg_animation.h"
#include "table/table_player.h"
#include "ui/asyn_user_head.h"
#include "ui/game_head_gold.h"

namespace MJ {

// Where a seat puts the parts of the seated player's head, in window points.
struct HeadPlaces {
  const char* frame;
  engine::Vec2 frameAt;
  engine::Vec2 headAt;
  float headScale;
  engine::Vec2 vipAt;
  engine::Vec2 goldAt;
  // The gold's corner (not its centre) stands at its place.
  bool goldFromCorner;
  // The gold and the name run to the right from their places (the local seat of a Hunan table).
  bool leftAligned;
  engine::Vec2 nameAt;
  engine::Color3B nameColour;
  engine::Color3B vipNameColour;
  // The operation animation, added to the table.
  engine::Vec2 operationAt;
};

class SeatView : public engine::Layer {
 public:
  static constexpr float kDiscardSignSeconds = 2;

  SeatView(int view, bool emptySeatIsVip) : view_(view), emptySeatIsVip_(emptySeatIsVip) {}

  // Clears the seat for the next hand.
  virtual void Reset() = 0;
  virtual void OnUserEnter(ITablePlayer* player) = 0;
  // The player left: the head, its marks and the operation animation go.
  virtual void OnUserLeave();
  virtual void OnGameStart() { SetIsReady(false); }
  // The deal: tiles appended to the hand and laid out (the national seats as dealt, the Hunan ones sorted).
  virtual void FirstSetHandCard(const std::vector<std::uint8_t>& tiles) = 0;
  virtual void ResetHandCardPos(bool gap) = 0;
  // The hand's faces at the end of the deal: turned down, then up again, sorted.
  virtual void CloseCard() {}
  virtual void OpenCard() {}
  virtual void SetIsReady(bool on) = 0;
  virtual void SetIsOffline(bool) {}
  virtual void SetIsBanker(bool on) = 0;
  virtual void UpdateGold();
  virtual bool HitTestHead(engine::Vec2 point) const;

  // A seat without a player answers user 0, chair -1 and male.
  bool IsUserExist() const { return player_ != nullptr; }
  int GetUserId() const;
  std::string GetNickName() const;
  int GetViewId() const { return view_; }
  int GetChairId() const;
  bool IsMale() const;
  bool IsVIP() const;
  void SetClickHeadCallback(std::function<void(int)> callback) { clickHead_ = std::move(callback); }

  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  // What the table and tests read.
  ITablePlayer* player() const { return player_; }
  CPGAnimation* operationAnimation() const { return operation_.get(); }
  engine::Sprite* readyMark() const { return ready_.get(); }
  engine::Sprite* bankerMark() const { return banker_.get(); }
  engine::Sprite* pushCardSign() const { return discardSign_.get(); }

 protected:
  // Takes the touches that reach the seat.
  void TakeTouches();
  // Shows the seated player's head, name, gold and VIP mark, and puts the operation animation on the table.
  void ShowHead(const HeadPlaces& places, engine::Node* table);
  // Creates a mark once while on, and removes it when off.
  void ShowMark(engine::Ref<engine::Sprite>& mark, bool on, const char* picture, engine::Vec2 at,
                engine::Vec2 anchor = {0.5f, 0.5f}, int z = 0);
  // The last discard shown large on the parent for two seconds, the tile on the sign's face.
  void ShowDiscardSign(engine::Node* parent, int z, const engine::Ref<BaseMJCard>& shown, engine::Vec2 at);
  void DropDiscardSign();

  ITablePlayer* player_ = nullptr;
  int view_ = 0;
  engine::Ref<engine::Sprite> ready_;
  engine::Ref<engine::Sprite> headBk_;
  engine::Ref<ui::CAsynUserHead> head_;
  engine::Ref<engine::Label> name_;
  engine::Ref<engine::Sprite> vip_;
  engine::Ref<ui::CGameHeadGold> gold_;
  engine::Ref<CPGAnimation> operation_;
  engine::Ref<engine::Sprite> banker_;
  engine::Ref<engine::Sprite> discardSign_;

 private:
  bool emptySeatIsVip_ = false;
  std::function<void(int)> clickHead_;
  bool headTouched_ = false;
};

}  // namespace MJ
