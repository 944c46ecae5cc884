// The banker game's board: the background, the three doors, the chip buttons and the chip layer, the phase status
// picture and its countdown, the banker controls, the bet-limit bar, the dice, the deal and the reveal, the
// settlement's gold flight, the seat ring and the three pop-up panels. The table creates it once and drives it.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/layout/armature.h"
#include "engine/scene/layer.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/sprite.h"
#include "engine/widget/sprite_batch.h"
#include "games/tyg/rules/card_logic.h"
#include "games/tyg/rules/round.h"
#include "games/tyg/view/tyg_user.h"
#include "ui/button.h"

namespace TYG {

class ZhuangList;
class otheruser;
class TongJi;

class CTYGBK : public engine::Layer {
 public:
  // Child tags of the board.
  enum Tag : int {
    kTagTrend = 7,
    kTagRecharge = 9,
    kTagBanker = 11,
    kTagLeaveBanker = 12,
    kTagDie1 = 13,
    kTagDie2 = 14,
    kTagStatus = 15,
    kTagNotice = 16,
    kTagDoorTotal1 = 17,
    kTagOwnStake1 = 20,
    kTagDim = 23,
    kTagLimitBar = 25,
    kTagMarker = 26,
  };
  // Status kinds of setGameStaDate.
  enum StatusKind : int {
    kStatusKeep = 0,
    kStatusFree = 1,
    kStatusBetting = 2,
    kStatusBanking = 3,
    kStatusStopped = 4
  };
  // Round effects of showAnimationEffects.
  enum Effect : int { kEffectPaysAll = 0, kEffectTakesAll = 1, kEffectStartBetting = 2, kEffectStartDealing = 3 };
  static constexpr float kTouchCoolDown = 0.8f;
  static constexpr float kCoolDownStep = 0.1f;
  static constexpr float kDealStep = 0.3f;
  static constexpr int kPanelZ = 1005;

  static engine::Ref<CTYGBK> create();
  CTYGBK();
  ~CTYGBK() override;
  bool init();
  void Update(float dt) override;

  // ---- Layout, status and banker controls. ----
  void SetBaseGold(int) {}
  void StartTimer(float seconds) { timer_ = seconds; }
  void setBanker(int chair) { banker_ = chair; }
  int banker() const { return banker_; }
  void setGameStaDate(int kind, int seconds, bool shown, engine::Vec2 point = {});
  void ResetView();
  void setViewIsBanker(int chair);
  void moveMenToZhuang();
  void moveMenToNoZhuang(int banker);
  void moveIdx(bool atOwnSeat, bool shown);
  void setZhuangButton(bool applied, int chair);
  void setXiaZhuang(bool shown);
  void hideZhuangDate();
  void upBankernotice(int kind);
  void SetShangZhuangDate(const std::vector<std::uint16_t>& queue);
  bool isOnzhuangList(int chair) const;
  void SetTongJiListDate(const TrendTable& types) { trend_ = types; }
  void setChairUser(int seat, int chair);
  void setChangWai();
  void upDateprogress(long long total, bool shown, int ownChair);
  void OnBtnClick(engine::Object* sender);

  // ---- Forwarded to the seat ring. ----
  void addMyself(ITablePlayer* player) { user_->addMyself(player); }
  void addChairDate(ITablePlayer* player, int seat);
  void moverChairDate(int seat) { user_->moverChairDate(seat); }
  engine::Sprite* getChairSpr(int k) const { return user_->getChairSpr(k); }
  engine::Sprite* getMySpr() const { return user_->getMySpr(); }
  engine::Sprite* getZhuangSpr() const { return user_->getZhuangSpr(); }
  void updateAllUserGameGold(const Stakes& stakes, const std::array<int, kSeats>& seats, int ownChair);
  void updateAllUserGole(ITablePlayer* player, int ownChair);

  // ---- Chips and bets. ----
  void setZhuMaVis(bool shown);
  int getZhuMaId() const;
  engine::Vec2 getRandZhuMapos(int doorIndex) const;
  void addMyNoteYards(int door, int chip, int chair, int ownChair);
  void addMyNoteYardsOther(int door, int chip, int chair, int ownChair, float delay);
  void createTimeOutZhuMa(int doorIndex, int chip);
  void addZhuMaSpr(int total1, int total2, int total3);
  void addAllBetxinxi(int total1, int total2, int total3);
  void adduserBetxinxi(int stake1, int stake2, int stake3, bool shown);
  void ResetDate();
  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  // ---- Dice, deal and reveal. ----
  void runTouZi(int dice);
  void showTouZi(int d1, int d2);
  void pickCard(int ignored, const Hand& banker, const Hand& door1, const Hand& door2, const Hand& door3, int ownChair);
  void opCardToZhuang();
  void opCardToNoZhuang(int ignored);
  void setCardDate(const Hand& banker, const Hand& door1, const Hand& door2, const Hand& door3, bool localBanker);
  void clearPickCard();
  void showAnimationEffects(int kind, bool run = true);
  void setDice(int dice) { dice_ = dice; }

  // ---- Settlement. ----
  void setGoldChang(const std::vector<int>& outcomes) { outcomes_ = outcomes; }
  void setAllBet(const Stakes& stakes) { bets_ = stakes; }
  void showMoveGold(const std::vector<std::uint8_t>& list, int ownChair);

  // ---- Panels. ----
  void CreateZhuangList(int ownChair, int phase);
  void setZhuanglistMychair(int chair);
  void CreateUserList(const std::vector<int>& chairs);
  void CreateTjList();
  static void setSzLayerClear();
  static void setCWLayerClear();
  static void setTjLayerClear();
  static ZhuangList* m_shangzhuanglist;
  static TongJi* m_tongjilist;
  static otheruser* m_wanjialist;

  // What the table and tests read.
  TYGUser* user() const { return user_.get(); }
  engine::Sprite* door(int index) const { return doors_[static_cast<std::size_t>(index)].get(); }
  engine::Sprite* chipHighlight() const { return highlight_.get(); }
  ui::CButton* chipButton(int id) const;
  engine::SpriteBatch* chipLayer() const { return chips_.get(); }
  engine::DigitLabel* doorTotal(int index) const;
  engine::Node* statusPicture() const { return ChildByTag(kTagStatus); }
  engine::DigitLabel* timerLabel() const { return timerLabel_.get(); }
  engine::Node* limitBar() const { return limitBar_.get(); }
  float limitPercent() const;
  const std::vector<engine::Ref<engine::Sprite>>& cardSprites() const { return cards_; }
  const std::array<Hand, kHands>& hands() const { return hands_; }
  const std::vector<engine::Ref<engine::Armature>>& effects() const { return effects_; }
  const std::vector<std::uint16_t>& bankerQueue() const { return queue_; }
  const TrendTable& trend() const { return trend_; }
  int dice() const { return dice_; }
  int dealCount() const { return dealCount_; }
  float touchCoolDown() const { return coolDown_; }

 private:
  ui::CButton* AddButton(const char* picture, int tag, engine::Vec2 at, float scale, engine::Vec2 anchor);
  void ShowBankerAt(bool bankerLayout, int bankerChair);
  void MoveDoorsTo(float y, bool animated);
  void PlaceDoorTotals();
  int DoorUnder(engine::Vec2 point) const;
  engine::Vec2 ChipStart(int chip, int chair, int ownChair) const;
  engine::Ref<engine::Sprite> ChipSprite(int chip) const;
  // Adds a chip of a door to the chip layer (and to the own chips when it is the local player's); past kMostDoorChips
  // on that door the one laid first goes.
  void LayChip(int doorIndex, const engine::Ref<engine::Sprite>& sprite, bool own);
  // Stops and removes every chip of the chip layer and forgets the own chips.
  void ClearChips();
  engine::Vec2 CardTarget(int hand, int which, bool bankerView) const;
  engine::Ref<engine::Armature> AddCombination(int hand, engine::Vec2 at);
  void DealNext();
  void TurnStep(int step);
  void BankerSqueeze();
  void ShowResultLabel(long long result, bool hadStake, engine::Vec2 at);
  bool HasAllHands() const;
  void SetFace(int sprite, Card card);
  void AddDim();

  engine::Ref<engine::DigitLabel> timerLabel_;
  float timer_ = 0;
  engine::Ref<engine::Sprite> highlight_;
  std::array<engine::Ref<engine::Sprite>, kDoors> doors_;
  engine::Ref<TYGUser> user_;
  engine::Ref<engine::SpriteBatch> chips_;
  // The doors' totals lie where the chips land, so they ride on their own layer above the chips and follow the doors.
  engine::Ref<engine::Node> totals_;
  engine::Ref<engine::Sprite> limitBar_;
  TrendTable trend_{};
  std::vector<std::uint16_t> queue_;
  int dealCount_ = 0;
  int banker_ = kNoChair;
  std::array<std::vector<engine::Ref<engine::Sprite>>, kDoors> ownChips_;
  // Every chip on each door, in the order laid.
  std::array<std::deque<engine::Ref<engine::Sprite>>, kDoors> doorChips_;
  std::vector<engine::Ref<engine::Sprite>> cards_;
  std::vector<engine::Ref<engine::Armature>> effects_;
  int dice_ = 0;
  std::array<Hand, kHands> hands_{};
  bool hasHands_ = false;
  std::array<int, kSeats> seats_{};
  std::array<int, 2> bankerCards_{};
  float coolDown_ = 0;
  std::vector<int> outcomes_;
  Stakes bets_{};
  bool bankerView_ = false;
};

}  // namespace TYG
