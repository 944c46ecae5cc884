// A seat view of the TRSX table: the player's head, name, VIP badge and coins, the banker mark and badge, the groups
// the seat reveals one by one with their animations, the stage scores and the "finished" mark; what every banker
// seat does alike is the banker seat's. The local seat adds the arranging (CTieRenPlayer0).
#pragma once

#include "engine/layout/armature.h"
#include "engine/widget/label.h"
#include "games/banker/banker_seat.h"
#include "games/trsx/rules/three_card.h"
#include "ui/asyn_user_head.h"
#include "ui/game_head_gold.h"

namespace TRSX {

// TRSX's cards are the banker tables' card sprite; a picked card is not lifted.
using CTieRenCard = games::CBankerCard;

class CTieRenPlayer : public games::CBankerSeat {
 public:
  // 0 makes the local seat, 1 to 4 the others; null for any other view.
  static engine::Ref<CTieRenPlayer> create(int view);
  explicit CTieRenPlayer(int view);

  void Reset() override;
  void OnUserEnter(ITablePlayer* player) override;
  void OnUserLeave() override;
  // The six hand cards turn to the given bytes; a missing card or byte is skipped.
  virtual void ShowHandCard(const Cards& cards);
  virtual void StartMakeNiu(int cardType, const Cards& cards, bool resumed) {}
  // Reveals group 1, 2 or 3 of the six cards in slot order; group 1 first clears what the seat showed.
  virtual void ShowNiu(int type, const Cards& cards, int group);
  virtual void ShowScoreNum(int score, int stage, int chair);
  virtual void ShowFinish(bool flag);
  virtual void OnTimeOverSendFinish() {}
  virtual void ShowHandReconnect() {}
  void setSpriteGray();
  void setSpriteNormal();

  engine::Vec2 GetWinLoseGoldPos() const override { return GetHeadPos(); }
  engine::Vec2 MarkPlace() const override { return GetHeadPos(); }
  engine::Vec2 GetReadyPos() const override;
  engine::Vec2 GetHeadPos() const;
  float GetHandCardScale() const override;
  // The n-th dealt card's place; asking for it also moves the finished mark beside it.
  engine::Vec2 GetInitNextHandCardPos() const override;
  engine::Vec2 GetNextHandCardPos() const;
  // Where the n-th dealt card lies, without moving the finished mark.
  engine::Vec2 DealtPlace(std::size_t n) const;

  // What the table and tests read.
  engine::Sprite* bankerBadge() const { return bankerBadge_.get(); }
  engine::Sprite* selectMark() const { return selectMark_.get(); }
  engine::Sprite* finishedMark() const { return finished_.get(); }
  engine::Armature* groupAnimation() const { return groupAnimation_.get(); }

 protected:
  engine::Ref<games::CBankerCard> NewCard(std::uint8_t card) const override;
  void AddShownCard(std::uint8_t card, engine::Vec2 offset);

  engine::Ref<engine::Sprite> finished_;

 private:
  engine::Ref<engine::Armature> groupAnimation_;
};

}  // namespace TRSX
