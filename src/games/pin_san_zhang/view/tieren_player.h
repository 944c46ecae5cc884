// A seat view of the Pin San Zhang table: the head group with its shadow, the turn ring, the banker mark, the looked
// and fold marks, the bubble that reports an action, the chips the seat bets and the pot flying to a winner, its
// three cards and their hand type, and the compare head group and target frame. The local seat adds the betting
// controls (CTieRenPlayer0).
#pragma once

#include <vector>

#include "engine/layout/armature.h"
#include "engine/scene/layer.h"
#include "engine/widget/progress_timer.h"
#include "engine/widget/sprite.h"
#include "games/banker/banker_seat.h"
#include "games/pin_san_zhang/rules/betting.h"
#include "games/pin_san_zhang/rules/hand_type.h"
#include "ui/button.h"

namespace PSANZHANG {

// A card of the table: the banker tables' sprite with a shadow that greys it when its seat is out.
class CTieRenCard : public games::CBankerCard {
 public:
  static engine::Ref<CTieRenCard> CreateCard(std::uint8_t card, bool flag);
  bool Init(std::uint8_t card, bool flag) override;
  void showShadow();
  void hideShadow();
  bool shadowShown() const;

 private:
  engine::Ref<engine::ColorLayer> shadow_;
};

class CTieRenPlayer : public games::CBankerSeat {
 public:
  static constexpr float kTurnSeconds = 12;

  // 0 makes the local seat, 1 to 4 the others; null for any other view.
  static engine::Ref<CTieRenPlayer> create(int view);
  explicit CTieRenPlayer(int view);

  void Reset() override;
  void OnUserEnter(ITablePlayer* player) override;
  void OnUserLeave() override;
  void OnGameStart() override;
  void SetIsReady(bool) override {}
  // The player's gold from the server; what the seat has bet since is taken off it again as it bets.
  void UpdateGold(int gold) override;
  // The hand settled: the gold the seat showed before its bets, changed by `delta`.
  void ShowSettledGold(int delta);
  int shownGold() const { return ShownGold(); }
  // The three cards turn up in display order; a missing card or byte is left alone.
  virtual void ShowHandCard(const Cards& cards);
  // Restored cards: the bytes in display order, `count` of them laid at once.
  void SendHandCard(const Cards& cards, int count) override;
  using games::CBankerSeat::SendHandCard;
  // The seat's cards leave the table, as before a restore lays them again.
  void RemoveCards() { RemoveHand(); }
  void SetMyHandCard(const Cards& cards);
  const Cards& MyHandCard() const { return bytes_; }

  // The betting controls, which only the local seat has; nothing here.
  virtual void OnUserSelect(bool myTurn, int last, bool lastLooked, int round, bool autoAct, bool noRaise) {}
  virtual void CleanSelectBtn(bool all) {}
  virtual void ShowButton() {}
  virtual void CleanShowButton() {}
  // The report of an action: a bubble, the chips and the marks.
  virtual void ShowSelectMsg(int action, int amount, bool looked);
  void ShowSeeSign(bool show);
  void ShowFoldSign(bool show);
  void ShowCardType(int type);
  void GetWinChips();
  void SetUserLose();
  bool IsStillIn() const { return inHand_; }

  // The turn ring: the whole 12 s, or what is left of them, running out in the time given.
  void StartTimer();
  void StartTimer(int seconds);
  void StopTimer();
  void Update(float dt) override;

  // Chips from the head into the pot; the ante also sets the seat's unit.
  void PutChipMove(int amount, int unit, bool isAnte);
  void ReconnectCreatChips(int total, int unit);
  int chipUnit() const { return unit_; }
  void SetChipUnit(int unit) { unit_ = unit; }
  void SetChipLayer(engine::Node* layer) { chipLayer_ = layer; }

  // Comparison targets.
  void ShowSelUserBtn(bool show);
  void SetSelArr(const std::vector<CTieRenPlayer*>& list, int value);
  void CleanSelectUser();
  void OnSelectUser();
  engine::Node* GetHeadLayer() const { return compareHead_.get(); }
  ui::CButton* GetSelBtn() const { return selBtn_.get(); }
  // The compare head group's grey shadow.
  void ShowCompareShadow(bool show);

  void SetLooked(bool looked) { looked_ = looked; }
  bool IsLooked() const { return looked_; }
  void SetAutoCall(bool on) { autoCall_ = on; }
  bool IsAutoCall() const { return autoCall_; }
  void ClearHandFlags();

  engine::Vec2 GetWinLoseGoldPos() const override { return GetHeadBKPos(); }
  engine::Vec2 MarkPlace() const override { return GetHeadBKPos(); }
  engine::Vec2 GetReadyPos() const override { return GetHeadBKPos(); }
  engine::Vec2 GetHeadBKPos() const;
  engine::Vec2 GetHeadPos() const;
  float GetHandCardScale() const override;
  engine::Vec2 GetInitNextHandCardPos() const override;
  void FitSideCardType(engine::Armature& word) const;

  // What the table and tests read.
  engine::Sprite* headShadow() const { return shadow_.get(); }
  engine::ProgressTimer* timerRing() const { return ring_.get(); }
  engine::Sprite* bankerMark() const { return bankerBadge_.get(); }
  engine::Sprite* lookedMark() const { return lookedMark_.get(); }
  engine::Sprite* foldMark() const { return foldMark_.get(); }
  engine::Node* speaker() const { return speaker_.get(); }
  engine::Node* chipLayer() const { return chipLayer_.get(); }

 protected:
  engine::Ref<games::CBankerCard> NewCard(std::uint8_t card) const override;
  // A chip sprite with its worth written on it, in the chip layer at the point.
  engine::Sprite* AddChip(Chip chip, int worth, engine::Vec2 at, float scale);
  void ShowShadow(bool show);
  // An amount the seat has put in the pot, taken off the gold it shows.
  void TakeFromGold(int amount);

  Cards bytes_;
  bool looked_ = false;
  bool autoCall_ = false;
  bool shown_ = false;

 private:
  void InitCompareHeadLayer();
  int ShownGold() const;

  int unit_ = 0;
  // The last gold the server gave the player, and what the seat has put in the pot since.
  long long goldBase_ = 0;
  long long paid_ = 0;
  int compareValue_ = 0;
  bool inHand_ = false;
  std::vector<engine::WeakRef<CTieRenPlayer>> candidates_;
  engine::Ref<engine::Sprite> shadow_;
  engine::Ref<engine::ProgressTimer> ring_;
  engine::Ref<ui::CButton> selBtn_;
  engine::Ref<engine::Node> compareHead_;
  engine::Ref<engine::Sprite> lookedMark_;
  engine::Ref<engine::Sprite> foldMark_;
  engine::Ref<engine::Node> speaker_;
  engine::WeakRef<engine::Node> chipLayer_;
};

}  // namespace PSANZHANG
