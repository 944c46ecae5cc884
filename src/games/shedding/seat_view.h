// A seat view of a three-seat shedding table: the player's head, name, gold, ready mark, turn clock, pass and call
// signs, an opponent's face-down stack with its count, and the cards a player has just played. The Look names the
// game's picture folder; each game adds its own marks, and its local seat adds the hand (HandSeatT).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/common/screen.h"
#include "games/shedding/card_sprite.h"
#include "games/shedding/seat_points.h"
#include "games/shedding/table_sounds.h"
#include "table/table_player.h"
#include "ui/asyn_user_head.h"
#include "ui/game_head_gold.h"
#include "util/short_name.h"

namespace shedding {

using Cards = std::vector<std::uint8_t>;

// How a list of card sprites is ordered: 0 by card byte, 1 larger groups first.
enum CARD_SORT_TYPE : int {
  kSortByCard = 0,
  kSortByGroup = 1,
};

template <class Look>
class SeatViewT : public engine::Layer {
 public:
  using Card = CardSpriteT<Look>;
  using CardList = std::vector<engine::Ref<Card>>;
  using HeadClick = std::function<void(int view)>;
  // Seconds a turn shows on the clock.
  static constexpr float kTurnSeconds = 15;

  // Orders the cards highest key first, giving each its key by the sort type; null entries are dropped.
  static void SortCard(CardList& cards, int type);
  // The order of card sprites by key, highest first.
  struct COMP_POKER {
    bool operator()(const engine::Ref<Card>& a, const engine::Ref<Card>& b) const {
      return a->sortKey() > b->sortKey();
    }
  };

  explicit SeatViewT(int view) : view_(view) {}
  virtual bool init() {
    SetTouchEnabled(true);
    SetSwallowsTouches(true);
    return true;
  }

  virtual void Reset();
  virtual void OnUserEnter(ITablePlayer* player);
  virtual void OnUserLeave();
  virtual void OnGameStart() { CleanCallSign(); }
  virtual void OnNextPushCard(bool freeLead, bool flag);
  virtual void SetHandCard(const Cards& cards);
  virtual void AddHandCard(const Cards& cards);
  // A play shown at the seat; `fromHand` takes the cards off the seat's count. The first flag is not used.
  virtual void PushCard(const Cards& cards, bool first, bool fromHand);
  virtual void PassCard();
  virtual void SetIsAuto(bool) {}
  virtual void OnGameEnd() { CleanTimer(); }
  virtual bool IsUserExist() const { return player_ != nullptr; }
  virtual int GetUserId() const { return player_ != nullptr ? player_->GetUserId() : 0; }
  virtual int GetViewId() const { return view_; }
  virtual int GetChairId() const { return player_ != nullptr ? player_->GetChairId() : -1; }
  virtual bool IsMale() const { return player_ != nullptr ? player_->IsMale() : true; }
  virtual std::string GetNickName() const { return player_ != nullptr ? player_->GetNickName() : std::string(); }
  virtual void UpdateGold() {
    if (gold_) {
      gold_->SetNum(ShownGold());
    }
  }
  virtual bool HitTestHead(engine::Vec2 world) const;
  virtual void SetIsReady(bool ready);
  virtual void SetIsLord(bool) {}
  virtual void StartTimer(float seconds);
  virtual void CleanTimer();
  virtual void ResetPushCardPos() {}
  virtual void CleanCallSign() { Drop(callSign_); }
  virtual void CleanHandCard() {
    Drop(cardBack_);
    Drop(cardCountLabel_);
  }
  virtual void CleanPushCard();
  virtual void SetClickHeadCallback(HeadClick callback) { headClick_ = std::move(callback); }

  virtual engine::Vec2 GetReadyPos() const { return SeatPoint(kReadyPoints, view_); }
  virtual engine::Vec2 GetHeadBKPos() const { return SeatPoint(kHeadPoints, view_); }
  virtual engine::Vec2 GetHeadPos() const { return SeatPoint(kHeadPoints, view_); }
  virtual engine::Vec2 GetHandCardPos() const { return SeatPoint(kHandCardPoints, view_); }
  virtual engine::Vec2 GetPushCardPos() const { return SeatPoint(kPushCardPoints, view_); }
  virtual engine::Vec2 GetPassCardPos() const { return SeatPoint(kPassPoints, view_); }
  virtual engine::Vec2 GetCallSignPos() const { return SeatPoint(kCallSignPoints, view_); }

  // Takes a node off its parent and adds it here again, in front.
  void ReAddChild(engine::Node* node);

  void Update(float dt) override;
  // A touch that begins on the head is claimed; it is a head tap when it also ends there.
  bool touchBegan(const engine::Touch& touch) override {
    headTouch_ = HitTestHead(touch.Location());
    return headTouch_;
  }
  void touchMoved(const engine::Touch&) override {}
  void touchEnded(const engine::Touch& touch) override {
    if (headTouch_ && HitTestHead(touch.Location()) && headClick_) {
      headClick_(view_);
    }
  }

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
  Card* cardBack() const { return cardBack_.get(); }
  engine::DigitLabel* cardCountLabel() const { return cardCountLabel_.get(); }
  ui::CGameHeadGold* goldBadge() const { return gold_.get(); }
  engine::Label* nameLabel() const { return name_.get(); }

 protected:
  // A picture of the game's folder.
  static std::string Picture(const char* name) { return std::string(Look::kFolder) + name; }
  // A face-up card sprite of the byte at the scale and point; null when the byte has no picture.
  static engine::Ref<Card> MakeCard(std::uint8_t card, float scale, engine::Vec2 at);
  // Removes a node of this seat and clears the handle.
  template <class T>
  static void Drop(engine::Ref<T>& node) {
    if (node) {
      node->RemoveFromParent();
      node = nullptr;
    }
  }
  // Shows a sign picture at a point, replacing the one in the handle; none for an empty picture.
  void ShowSign(engine::Ref<engine::Sprite>& sign, const std::string& picture, engine::Vec2 at);
  // The widgets of a seated player go; a game's own head widgets go with them.
  virtual void RemoveHeadWidgets();
  // The count on the stack changed by a shown play: how a game shows it (the label, a warning).
  virtual void OnCountChanged(bool) {}
  // A play shown at an opponent seat: the game's play checker takes it as the play to beat.
  virtual void OnShownPlay(const Cards&) {}
  int ShownGold() const { return player_ == nullptr ? 0 : BadgeFigure(*player_); }
  void ShowCount();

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
  engine::Ref<Card> cardBack_;
  engine::Ref<engine::DigitLabel> cardCountLabel_;
  int cardCount_ = 0;
  CardList handCards_;
  CardList pushCards_;
  engine::Ref<engine::Sprite> pass_;
  engine::Ref<engine::Sprite> callSign_;
  float seconds_ = 0;
  int shownSeconds_ = 0;
  HeadClick headClick_;
  // The touch under way began on the head.
  bool headTouch_ = false;
};

// A game's seat view of a view: Local for 0, Right for 1, Left for 2, initialised; null for any other view or when
// its init fails.
template <class Seat, class Local, class Right, class Left>
engine::Ref<Seat> MakeSeatView(int view) {
  engine::Ref<Seat> seat;
  if (view == 0) {
    seat = engine::MakeRef<Local>();
  } else if (view == 1) {
    seat = engine::MakeRef<Right>();
  } else if (view == 2) {
    seat = engine::MakeRef<Left>();
  }
  if (!seat || !seat->init()) {
    return nullptr;
  }
  return seat;
}

namespace seat_detail {

inline constexpr engine::Color3B kNameColour{255, 240, 190};
inline constexpr engine::Color3B kVipNameColour{255, 0, 0};
inline constexpr float kNameFontSize = 22;
inline constexpr float kHeadScale = 0.7f;
inline constexpr float kGoldScale = 0.8f;
inline constexpr float kCardBackScale = 0.3f;
inline constexpr float kShownCardScale = 0.5f;
inline constexpr int kClockZ = 100;
// An opponent's ready mark is anchored this far below its foot, so it clears the shown cards' first row.
inline constexpr float kSideReadyAnchorY = -1.2f;

// The clock's wiggle when three seconds are left: 12 degrees either way, for as long as it runs.
inline engine::Ref<engine::Action> Wiggle() {
  return engine::RepeatForever::Create(engine::Sequence::Create({
      engine::RotateBy::Create(0.04f, 12),
      engine::RotateBy::Create(0.04f, -12),
      engine::RotateBy::Create(0.04f, -12),
      engine::RotateBy::Create(0.04f, 12),
  }));
}

}  // namespace seat_detail

template <class Look>
void SeatViewT<Look>::SortCard(CardList& cards, int type) {
  std::erase_if(cards, [](const engine::Ref<Card>& card) { return !card; });
  for (const auto& card : cards) {
    if (type == kSortByCard) {
      card->setSortKey(card->card());
    } else if (type == kSortByGroup) {
      const int rank = CardRank(card->card());
      const auto group = std::count_if(cards.begin(), cards.end(), [rank](const engine::Ref<Card>& other) {
        return CardRank(other->card()) == rank;
      });
      card->setSortKey(card->card() + 1000 * static_cast<int>(group));
    }
  }
  std::sort(cards.begin(), cards.end(), COMP_POKER());
}

template <class Look>
engine::Ref<CardSpriteT<Look>> SeatViewT<Look>::MakeCard(std::uint8_t card, float scale, engine::Vec2 at) {
  auto sprite = Card::CreateCard(card);
  if (sprite) {
    sprite->SetScale(scale);
    sprite->SetPosition(at);
  }
  return sprite;
}

template <class Look>
void SeatViewT<Look>::ShowSign(engine::Ref<engine::Sprite>& sign, const std::string& picture, engine::Vec2 at) {
  Drop(sign);
  if (picture.empty()) {
    return;
  }
  sign = engine::Sprite::Create(picture);
  if (sign) {
    sign->SetScale(games::S());
    sign->SetPosition(at);
    AddChild(sign);
  }
}

template <class Look>
void SeatViewT<Look>::Reset() {
  CleanHandCard();
  CleanPushCard();
  CleanCallSign();
  SetIsLord(false);
}

template <class Look>
void SeatViewT<Look>::OnUserEnter(ITablePlayer* player) {
  using namespace seat_detail;
  // A seat taken again drops the old player's widgets first.
  RemoveHeadWidgets();
  player_ = player;
  if (player_ == nullptr) {
    return;
  }
  const float s = games::S();
  const engine::Vec2 head = GetHeadPos();
  headBk_ = engine::Sprite::Create(Picture(view_ == 0 ? "head_bk_0.png" : "head_bk_1.png"));
  if (headBk_) {
    headBk_->SetScale(s);
    headBk_->SetPosition(GetHeadBKPos());
    AddChild(headBk_);
  }
  head_ = ui::CAsynUserHead::create(player_->GetHead(),
                                    player_->GetLocalHead().empty() ? nullptr : player_->GetLocalHead().c_str());
  if (head_) {
    head_->SetScale(kHeadScale);
    head_->SetPosition(head);
    AddChild(head_);
  }
  clock_ = engine::Sprite::Create(Picture("clock.png"));
  if (clock_) {
    clock_->SetScale(s);
    clock_->SetVisible(false);
    clock_->SetPosition(head.x + kClockOffsetX[view_] * s, head.y - 20 * s);
    AddChild(clock_, kClockZ);
    clockDigits_ = engine::DigitLabel::Create("00", Picture("timerRes.png"), 25, 37, '0');
    if (clockDigits_) {
      clockDigits_->SetAnchorPoint({0, 0});
      clockDigits_->SetPosition(20, 25);
      clock_->AddChild(clockDigits_);
    }
  }
  vip_ = engine::Sprite::Create(Picture("head_vip.png"));
  if (vip_) {
    vip_->SetScale(s);
    vip_->SetPosition(head.x - 25 * s, head.y + 39 * s);
    vip_->SetVisible(player_->IsVip());
    AddChild(vip_);
  }
  goldBk_ = engine::Sprite::Create(Picture("goldground.png"));
  if (goldBk_) {
    goldBk_->SetScale(s);
    goldBk_->SetPosition(head.x, head.y - 80 * s);
    AddChild(goldBk_);
  }
  gold_ = ui::CGameHeadGold::create();
  if (gold_) {
    // A window-sized layer centred on its origin: it scales about that point.
    gold_->SetAnchorPoint({0, 0});
    gold_->SetScale(kGoldScale * s);
    gold_->SetPosition(head.x, head.y - 80 * s);
    if (BadgeShowsScore(*player_)) {
      gold_->SetShowCoinType(1);
    }
    gold_->SetNum(ShownGold(), true);
    AddChild(gold_);
  }
  name_ = engine::Label::Create(NameToShortName(player_->GetNickName().c_str()), "arial", kNameFontSize * s);
  name_->SetColor(player_->IsVip() ? kVipNameColour : kNameColour);
  name_->SetPosition(head.x, head.y + 75 * s);
  AddChild(name_);
  ScheduleUpdate();
}

template <class Look>
void SeatViewT<Look>::OnUserLeave() {
  player_ = nullptr;
  UnscheduleUpdate();
  RemoveHeadWidgets();
}

template <class Look>
void SeatViewT<Look>::RemoveHeadWidgets() {
  Drop(headBk_);
  Drop(head_);
  clockDigits_ = nullptr;
  Drop(clock_);
  Drop(vip_);
  Drop(goldBk_);
  Drop(gold_);
  Drop(name_);
  Drop(ready_);
  seconds_ = 0;
}

template <class Look>
void SeatViewT<Look>::OnNextPushCard(bool freeLead, bool) {
  StartTimer(kTurnSeconds);
  if (!freeLead) {
    CleanPushCard();
  }
}

template <class Look>
void SeatViewT<Look>::SetHandCard(const Cards& cards) {
  CleanHandCard();
  cardCount_ = static_cast<int>(cards.size());
  const float s = games::S();
  cardBack_ = MakeCard(kFaceDown, seat_detail::kCardBackScale * s, GetHandCardPos());
  if (cardBack_) {
    AddChild(cardBack_);
  }
  cardCountLabel_ = engine::DigitLabel::Create(std::to_string(cardCount_), Picture("head_goldnum.png"), 15, 19, '0');
  if (cardCountLabel_) {
    cardCountLabel_->SetAnchorPoint({0.5f, 0.5f});
    cardCountLabel_->SetScale(s);
    cardCountLabel_->SetPosition(GetHandCardPos());
    AddChild(cardCountLabel_);
  }
}

template <class Look>
void SeatViewT<Look>::ShowCount() {
  if (cardCountLabel_) {
    cardCountLabel_->SetString(std::to_string(cardCount_));
  }
}

template <class Look>
void SeatViewT<Look>::AddHandCard(const Cards& cards) {
  cardCount_ += static_cast<int>(cards.size());
  ShowCount();
}

template <class Look>
void SeatViewT<Look>::PushCard(const Cards& cards, bool, bool fromHand) {
  CleanTimer();
  if (fromHand) {
    cardCount_ = std::max(0, cardCount_ - static_cast<int>(cards.size()));
    ShowCount();
  }
  OnCountChanged(fromHand);
  const float scale = seat_detail::kShownCardScale * games::S();
  for (const std::uint8_t byte : cards) {
    if (auto card = MakeCard(byte, scale, GetPushCardPos())) {
      AddChild(card);
      pushCards_.push_back(card);
    }
  }
  SortCard(pushCards_, kSortByGroup);
  ResetPushCardPos();
  OnShownPlay(cards);
}

template <class Look>
void SeatViewT<Look>::PassCard() {
  CleanPushCard();
  CleanTimer();
  ShowSign(pass_, Picture("tip/pass_card.png"), GetPassCardPos());
}

template <class Look>
bool SeatViewT<Look>::HitTestHead(engine::Vec2 world) const {
  if (player_ == nullptr || !headBk_) {
    return false;
  }
  return games::ScaledBox(*headBk_, games::S()).ContainsPoint(ConvertToNodeSpace(world));
}

template <class Look>
void SeatViewT<Look>::SetIsReady(bool ready) {
  if (!ready) {
    Drop(ready_);
    return;
  }
  if (!ready_) {
    ShowSign(ready_, Picture("head_ok.png"), GetReadyPos());
    // An opponent's mark stands above its point, over the rows where the last hand's cards still lie face up.
    if (ready_ && view_ != 0) {
      ready_->SetAnchorPoint({0.5f, seat_detail::kSideReadyAnchorY});
    }
  }
}

template <class Look>
void SeatViewT<Look>::StartTimer(float seconds) {
  seconds_ = seconds;
  shownSeconds_ = static_cast<int>(seconds);
  if (clockDigits_) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", shownSeconds_);
    clockDigits_->SetString(text);
  }
  if (clock_) {
    clock_->SetVisible(true);
  }
}

template <class Look>
void SeatViewT<Look>::CleanTimer() {
  seconds_ = 0;
  if (clock_) {
    clock_->SetRotation(0);
    clock_->StopAllActions();
    clock_->SetVisible(false);
  }
}

template <class Look>
void SeatViewT<Look>::Update(float dt) {
  if (seconds_ <= 0) {
    return;
  }
  seconds_ -= dt;
  if (seconds_ < 0) {
    seconds_ = 0;
    if (clock_) {
      clock_->SetRotation(0);
      clock_->StopAllActions();
    }
  }
  const int whole = static_cast<int>(seconds_);
  if (whole == shownSeconds_) {
    return;
  }
  const int before = shownSeconds_;
  shownSeconds_ = whole;
  if (clockDigits_) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", whole);
    clockDigits_->SetString(text);
  }
  // The last three seconds begin when the whole seconds fall from 4 or more to 3 or fewer, however long the frame
  // that took them there: the clock wiggles while time is left, and the warning sounds then and at the next two
  // changes.
  const bool lastThree = before >= 4 && whole <= 3;
  if (lastThree && whole > 0 && clock_) {
    clock_->RunAction(seat_detail::Wiggle());
  }
  if (lastThree || before == 3 || before == 2) {
    PlaySound(kLastSecondsSound);
  }
}

template <class Look>
void SeatViewT<Look>::CleanPushCard() {
  Drop(pass_);
  for (auto& card : pushCards_) {
    card->RemoveFromParent();
  }
  pushCards_.clear();
}

template <class Look>
void SeatViewT<Look>::ReAddChild(engine::Node* node) {
  if (node == nullptr) {
    return;
  }
  engine::Ref<engine::Node> keep(node);
  node->RemoveFromParent(false);
  AddChild(node);
}

}  // namespace shedding
