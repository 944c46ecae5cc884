// A seat view of the NiuNiu table: the player's head, name, VIP badge and gold, the ready sign, the banker badge and
// highlight, the grab and chip signs, the dealt cards and the revealed hand with its hand-type animation, and a tap on
// the head. The local seat adds its bars and the picking of its hand (CNiuNiuPlayer0); views 1 to 4 differ only in
// their places (seat_layout.h).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/layout/armature.h"
#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/niuniu/rules/niu_hand.h"
#include "games/niuniu/view/niuniu_card.h"
#include "table/table_player.h"
#include "ui/asyn_user_head.h"
#include "ui/game_head_gold.h"

namespace NN {

class CNiuNiuPlayer : public engine::Layer {
 public:
  using CardList = std::vector<engine::Ref<CNiuNiuCard>>;
  using HeadClick = std::function<void(int view)>;

  // 0 makes the local seat, 1 to 4 the others; null for any other view.
  static engine::Ref<CNiuNiuPlayer> create(int view);
  explicit CNiuNiuPlayer(int view);
  virtual bool init();

  // The table's layers the seat's cards fly through and lie in.
  void SetLayers(engine::Node* dealLayer, engine::Node* cardLayer);

  virtual void Reset();
  virtual void OnUserEnter(ITablePlayer* player);
  virtual void OnUserLeave();
  virtual void OnGameStart() { gaming_ = true; }
  virtual void OnGameEnd() { gaming_ = false; }
  // The deal: one card flies from the table centre after `delay` seconds.
  virtual void SendHandCard(std::uint8_t card, float delay, int z);
  // A restore: `count` cards lie in the hand at once.
  virtual void SendHandCard(const Cards& cards, int count);
  // The first four hand cards turn to the given bytes.
  virtual void ShowHandCard(const Cards& cards);
  virtual void StartCallBank() {}
  virtual void OnUserCallBank(int multiple);
  virtual void CleanQiangSign();
  virtual void SetBanker(bool banker);
  virtual bool IsBanker() const { return banker_; }
  virtual void ShowSelectBanker(bool show, bool animate);
  virtual void StartDownChip(int value) {}
  virtual void OnUserDownChip(int bet);
  virtual void CleanDownChip();
  virtual void StartMakeNiu(int handType, const Cards& cards, bool restoring) {}
  virtual void ShowNiu(int handType, const Cards& cards);
  virtual bool IsUserExist() const { return player_ != nullptr; }
  virtual int GetUserId() const;
  virtual int GetViewId() const { return view_; }
  virtual int GetChairId() const;
  virtual bool IsMale() const;
  virtual bool IsVip() const;
  virtual engine::Vec2 GetWinLoseGoldPos() const { return GetHeadBKPos(); }
  virtual bool IsGaming() const { return gaming_; }
  virtual bool HitTestHead(engine::Vec2 world) const;
  virtual void SetIsReady(bool ready);
  virtual void UpdateGold(int gold);
  virtual void SetClickHeadCallback(HeadClick callback) { headClick_ = std::move(callback); }

  virtual engine::Vec2 GetReadyPos() const;
  virtual engine::Vec2 GetHeadBKPos() const;
  virtual engine::Vec2 GetHeadPos() const;
  virtual float GetHandCardScale() const;
  virtual engine::Vec2 GetInitNextHandCardPos() const;
  virtual engine::Vec2 GetNextHandCardPos() const;
  virtual engine::Vec2 GetQiangBankerPos() const;
  virtual engine::Vec2 GetChipInPos() const { return GetQiangBankerPos(); }

  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch&) override {}
  void touchEnded(const engine::Touch& touch) override;

  // What the table and tests read.
  ITablePlayer* player() const { return player_; }
  const CardList& handCards() const { return hand_; }
  engine::Sprite* qiangSign() const { return qiangSign_.get(); }
  engine::Sprite* chipSign() const { return chipSign_.get(); }
  engine::Sprite* readySign() const { return ready_.get(); }
  engine::Sprite* bankerBadge() const { return bankerBadge_.get(); }
  engine::Sprite* bankerHighlight() const { return highlight_.get(); }
  engine::Armature* niuAnimation() const { return niuAnimation_.get(); }
  engine::Label* nameLabel() const { return name_.get(); }
  ui::CGameHeadGold* goldBadge() const { return gold_.get(); }

 protected:
  template <class T>
  static void Drop(engine::Ref<T>& node) {
    if (node) {
      node->RemoveFromParent();
      node = nullptr;
    }
  }
  void ShowSign(engine::Ref<engine::Sprite>& sign, const char* picture);
  void RemoveHand();
  engine::Node* CardLayer() const { return cardLayer_.get(); }

  int view_ = 0;
  ITablePlayer* player_ = nullptr;
  bool banker_ = false;
  bool gaming_ = false;
  CardList hand_;

 private:
  void PlaySendCardEffect();

  engine::Ref<engine::Sprite> highlight_;
  engine::Ref<engine::Sprite> bankerBadge_;
  engine::Ref<engine::Sprite> ready_;
  engine::Ref<engine::Sprite> headBk_;
  engine::Ref<ui::CAsynUserHead> head_;
  engine::Ref<engine::Label> name_;
  engine::Ref<engine::Sprite> vip_;
  engine::Ref<ui::CGameHeadGold> gold_;
  engine::Ref<engine::Sprite> qiangSign_;
  engine::Ref<engine::Sprite> chipSign_;
  engine::Ref<engine::Armature> niuAnimation_;
  engine::WeakRef<engine::Node> dealLayer_;
  engine::WeakRef<engine::Node> cardLayer_;
  bool headTouched_ = false;
  HeadClick headClick_;
};

}  // namespace NN
