// A seat view of the Dou Di Zhu table: the player's head, name, gold, marks, turn clock, call and pass signs, an
// opponent's card count and the cards a player has just played. The local seat adds its hand (CLordPlayer0).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/doudizhu/rules/card.h"
#include "games/doudizhu/view/lord_card.h"
#include "table/table_player.h"
#include "ui/asyn_user_head.h"
#include "ui/game_head_gold.h"

namespace DDZ {

// How a list of card sprites is ordered: 0 by card byte, 1 larger groups first.
enum CARD_SORT_TYPE : int {
  kSortByCard = 0,
  kSortByGroup = 1,
};

class CLordPlayer : public engine::Layer {
 public:
  using CardList = std::vector<engine::Ref<CLordCard>>;
  using HeadClick = std::function<void(int view)>;
  // Seconds a turn or a call offer shows on the clock.
  static constexpr float kTurnSeconds = 15;

  // 0 the local seat, 1 right, 2 left; null for any other view.
  static engine::Ref<CLordPlayer> create(int view);
  // Orders the cards highest key first, giving each its key by the sort type; null entries are skipped.
  static void SortCard(CardList& cards, int type);
  // The order of card sprites by key, highest first.
  struct COMP_POKER {
    bool operator()(const engine::Ref<CLordCard>& a, const engine::Ref<CLordCard>& b) const {
      return a->sortKey() > b->sortKey();
    }
  };

  explicit CLordPlayer(int view);
  virtual bool init();

  virtual void Reset();
  virtual void OnUserEnter(ITablePlayer* player);
  virtual void OnUserLeave();
  virtual void OnGameStart();
  virtual void OnUserCall(bool called, int kind);
  virtual void OnNextCall(int kind);
  virtual void OnNextPushCard(bool freeLead, bool cannotBeat);
  virtual void SetHandCard(const Cards& cards);
  virtual void AddHandCard(const Cards& cards);
  // A play shown at the seat; `fromHand` takes the cards off the seat's count. The first flag is not used.
  virtual void PushCard(const Cards& cards, bool first, bool fromHand);
  virtual void PassCard();
  virtual void SetIsAuto(bool on);
  virtual void OnGameEnd();
  virtual bool IsUserExist() const;
  virtual int GetUserId() const;
  virtual int GetViewId() const { return view_; }
  virtual int GetChairId() const;
  virtual bool IsMale() const;
  virtual std::string GetNickName() const;
  virtual void UpdateGold();
  virtual bool HitTestHead(engine::Vec2 world) const;
  virtual void SetIsReady(bool ready);
  virtual void SetIsLord(bool lord);
  virtual void StartTimer(float seconds);
  virtual void CleanTimer();
  virtual void ResetPushCardPos();
  virtual void CleanCallSign();
  virtual void CleanHandCard();
  virtual void CleanPushCard();
  virtual void SetClickHeadCallback(HeadClick callback) { headClick_ = std::move(callback); }

  virtual engine::Vec2 GetReadyPos() const;
  virtual engine::Vec2 GetHeadBKPos() const;
  virtual engine::Vec2 GetHeadPos() const;
  virtual engine::Vec2 GetHandCardPos() const;
  virtual engine::Vec2 GetPushCardPos() const;
  virtual engine::Vec2 GetPassCardPos() const;
  virtual engine::Vec2 GetCallSignPos() const;

  // Takes a node off its parent and adds it here again, in front.
  void ReAddChild(engine::Node* node);

  void Update(float dt) override;
  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override {}
  void touchEnded(const engine::Touch& touch) override;

  // What the table and tests read.
  ITablePlayer* player() const { return player_; }
  int cardCount() const { return cardCount_; }
  const CardList& handCards() const { return handCards_; }
  const CardList& pushCards() const { return pushCards_; }
  float secondsLeft() const { return seconds_; }
  engine::Sprite* clock() const { return clock_.get(); }
  engine::DigitLabel* clockDigits() const { return clockDigits_.get(); }
  engine::Sprite* callSign() const { return callSign_.get(); }
  engine::Sprite* passMark() const { return pass_.get(); }
  engine::Sprite* readyMark() const { return ready_.get(); }
  engine::Sprite* lordHat() const { return lord_.get(); }
  engine::DigitLabel* cardCountLabel() const { return cardCountLabel_.get(); }
  ui::CGameHeadGold* goldBadge() const { return gold_.get(); }
  engine::Label* nameLabel() const { return name_.get(); }

 protected:
  // A face-up card sprite of the byte at the scale and point; null when the byte has no picture.
  static engine::Ref<CLordCard> MakeCard(std::uint8_t card, float scale, engine::Vec2 at);
  // Removes a node of this seat and clears the handle.
  template <class T>
  static void Drop(engine::Ref<T>& node) {
    if (node) {
      node->RemoveFromParent();
      node = nullptr;
    }
  }
  // Shows a sign picture at a point, replacing the one in the handle.
  void ShowSign(engine::Ref<engine::Sprite>& sign, const char* picture, engine::Vec2 at);
  void RemoveHeadWidgets();
  int ShownGold() const;

  ITablePlayer* player_ = nullptr;
  int view_ = 0;
  engine::Ref<engine::Sprite> clock_;
  engine::Ref<engine::Sprite> ready_;
  engine::Ref<engine::Sprite> goldBk_;
  engine::Ref<engine::Sprite> headBk_;
  engine::Ref<ui::CAsynUserHead> head_;
  engine::Ref<engine::DigitLabel> clockDigits_;
  engine::Ref<engine::Label> name_;
  engine::Ref<engine::Sprite> vip_;
  engine::Ref<ui::CGameHeadGold> gold_;
  engine::Ref<engine::Sprite> lord_;
  engine::Ref<CLordCard> cardBack_;
  engine::Ref<engine::DigitLabel> cardCountLabel_;
  int cardCount_ = 0;
  CardList handCards_;
  CardList pushCards_;
  engine::Ref<engine::Sprite> pass_;
  engine::Ref<engine::Sprite> callSign_;
  float seconds_ = 0;
  int shownSeconds_ = 0;
  HeadClick headClick_;
};

}  // namespace DDZ
