// One seat of the Hold'em ring: the empty-seat sign or the player's head, name or action, chips and timer ring,
// the cards held, the dealer mark, and the bet chips and label it keeps in the table layer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/progress_timer.h"
#include "engine/widget/sprite.h"
#include "games/holdem/messages.h"
#include "games/holdem/view/holdem_card.h"
#include "table/table_player.h"
#include "ui/asyn_user_head.h"
#include "ui/game_head_gold.h"

namespace Holdem {

// What the name label shows.
enum HOLDEM_PLAYER_STATE : int {
  kStateName = 0,
  kStateWaiting = 1,
  kStateBigBlind = 2,
  kStateSmallBlind = 3,
  kStateBet = 4,
  kStateCall = 5,
  kStateRaise = 6,
  kStateCheck = 7,
  kStateFold = 8,
  kStateAllIn = 9,
  kStateWin = 10,
  kStateKeep = 11,
};

class CHoldemPlayer : public engine::Layer {
 public:
  using ClickHeadFn = std::function<void(int seat)>;

  static constexpr float kTurnSeconds = 12;

  static engine::Ref<CHoldemPlayer> create(int seat, engine::Node* table);

  bool init(int seat, engine::Node* table);
  void SetClickHeadCallback(ClickHeadFn fn) { clickHead_ = std::move(fn); }

  void OnUserEnter(ITablePlayer* player);
  void OnUserLeave();
  void Reset();
  void UpdateGold(int chips);
  void SetHandCardValue(const HoleCards& cards) { hole_ = cards; }
  void SetPlayerCardType(const std::string& text);
  void SetPlayerState(int state);
  void OnStartGame();
  void SetBanker(bool on);
  void StartTimer();
  void StopTimer();
  void SetViewId(int view);

  // Deals a card from the deck pile to this seat.
  void SendHandCard(CHoldemCard* card, float delay);
  // Places the cards at once (a running hand redrawn).
  void SendHandCard(const std::vector<engine::Ref<CHoldemCard>>& cards);
  void ShowHandCard(const HoleCards& cards);
  void Fold();
  void OnUserDownChip(int amount, bool animate);
  void OnUserDownChipFinished();
  void CleanDownChip(bool remove);

  void Update(float dt) override;
  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  std::uint32_t GetUserId() const { return userId_; }
  int GetChairId() const { return seat_; }
  int GetViewId() const { return view_; }
  bool IsMale() const { return male_; }
  bool IsVip() const { return vip_; }
  bool IsLocalPlayer() const;
  // The bet chips' world-free position in the table layer: where chip k of the spot goes.
  engine::Vec2 BetChipPosition(int k) const;
  engine::Vec2 SeatPosition() const;
  engine::Vec2 HandCardPosition(int index) const;

  // What tests read.
  int betTotal() const { return betTotal_; }
  const std::vector<engine::Ref<engine::Sprite>>& betChips() const { return betChips_; }
  const std::vector<engine::Ref<CHoldemCard>>& handCards() const { return handCards_; }
  const std::vector<engine::Ref<CHoldemCard>>& shownCards() const { return shownCards_; }
  engine::Label* nameLabel() const { return name_.get(); }
  engine::Label* betLabel() const { return betLabel_.get(); }
  engine::ProgressTimer* timer() const { return timer_.get(); }
  engine::Sprite* shade() const { return shade_.get(); }
  engine::Sprite* banker() const { return banker_.get(); }
  ui::CGameHeadGold* goldBadge() const { return gold_.get(); }

 private:
  // How long a card or a chip takes to fly to its place.
  static constexpr float kMoveSeconds = 0.3f;

  void UpdateMyPos();
  void SwapHeadBk(const char* picture);
  void TiltCards();
  void ClearCards();

  int seat_ = 0;
  int view_ = 0;
  engine::Node* table_ = nullptr;  // the table layer that owns this view; it outlives it
  std::uint32_t userId_ = 0;
  std::string nick_;
  bool male_ = true;
  bool vip_ = false;
  HoleCards hole_{};
  int betTotal_ = 0;
  ClickHeadFn clickHead_;
  bool touching_ = false;

  engine::Ref<engine::Sprite> headBk_;
  engine::Ref<engine::Sprite> sitBk_;
  engine::Ref<engine::ProgressTimer> timer_;
  engine::Ref<engine::Sprite> shade_;
  engine::Ref<ui::CAsynUserHead> head_;
  engine::Ref<engine::Sprite> vipBadge_;
  engine::Ref<ui::CGameHeadGold> gold_;
  engine::Ref<engine::Label> name_;
  engine::Ref<engine::Sprite> banker_;
  std::vector<engine::Ref<CHoldemCard>> handCards_;
  std::vector<engine::Ref<CHoldemCard>> shownCards_;
  std::vector<engine::Ref<engine::Sprite>> betChips_;
  engine::Ref<engine::Label> betLabel_;
};

}  // namespace Holdem
