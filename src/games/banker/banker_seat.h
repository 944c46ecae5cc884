// A seat view of a five-seat banker table, as far as every such table draws it alike: the seated player and the
// answers about them, the ready sign, the tap on the head plate, the cards dealt to the seat from the table centre or
// laid out at once, and the flags of the banker and of a seat in the hand. Each game supplies its pictures by data and
// its places, head and signs by overrides.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/banker/banker_card.h"
#include "games/banker/table_place.h"
#include "table/table_player.h"
#include "ui/asyn_user_head.h"
#include "ui/game_head_gold.h"

namespace games {

inline constexpr int kBankerViews = 5;

// A mark beside the seat's head: the banker badge or the banker-selection mark.
struct BankerMarkLook {
  const char* picture;
  engine::Vec2 fromPlace;  // times s
  int z;
  bool onTable;  // added to the seat's parent (above every seat) rather than to the seat
};

// What a game's seats differ in beside their places.
struct BankerSeatStyle {
  const char* readyPicture;
  float readyScale;  // times s
  float dealScale;   // a card leaving the table centre, times s
  float dealRise;    // the centre's height above the window's middle, times s
  const char* dealSound;
  float flySeconds = CBankerCard::kMoveTime;  // a dealt card's flight to the hand
  bool flySpins = false;                      // turning once on the way
  BankerMarkLook bankerBadge{};
  BankerMarkLook selectMark{};
  bool selectionNamesBanker = false;  // the selection animation makes the seat the banker when it has played
};

// How a game draws the seated player: the plate behind the head (also the head tap's area), the head picture, the VIP
// badge, the coins and the name, placed from the head's point.
struct BankerHeadLook {
  const char* plate;
  const char* vipBadge;
  float headScale;            // not times s
  engine::Vec2 vipFromHead;   // times s
  float goldScale;            // times s
  int goldAlign;              // a CHeadGold alignment
  engine::Vec2 goldFromHead;  // times s
  engine::Vec2 nameFromHead;  // times s
  engine::Vec2 nameAnchor;
  engine::Color3B nameColour;  // a VIP's name is red
  float plateScale = 1;        // times s
  bool headScaleTimesS = false;
};

// The sprites of a head drawn into a node.
struct DrawnHead {
  engine::Ref<engine::Sprite> plate;
  engine::Ref<ui::CAsynUserHead> head;
  engine::Ref<engine::Sprite> vip;
  engine::Ref<ui::CGameHeadGold> gold;
  engine::Ref<engine::Label> name;
};

// Draws a player's head into `node` as `look` gives it: the plate at `plateAt`, then the head picture, the VIP badge,
// the coins and the name placed from `headAt`.
DrawnHead DrawHead(engine::Node& node, ITablePlayer& player, const BankerHeadLook& look, engine::Vec2 plateAt,
                   engine::Vec2 headAt);

class CBankerSeat : public engine::Layer {
 public:
  using Cards = std::vector<std::uint8_t>;
  using CardList = std::vector<engine::Ref<CBankerCard>>;
  using HeadClick = std::function<void(int view)>;

  CBankerSeat(int view, const BankerSeatStyle& style) : view_(view), style_(style) {}
  virtual bool init();

  // The table's layers the seat's cards fly through and lie in.
  void SetLayers(engine::Node* dealLayer, engine::Node* cardLayer);

  virtual void Reset();
  virtual void OnUserEnter(ITablePlayer* player) = 0;
  virtual void OnUserLeave();
  virtual void OnGameStart() { gaming_ = true; }
  virtual void OnGameEnd() { gaming_ = false; }
  // The deal: one card flies from the table centre after `delay` seconds.
  virtual void SendHandCard(std::uint8_t card, float delay, int z);
  // A restore: `count` cards lie in the hand at once.
  virtual void SendHandCard(const Cards& cards, int count);
  // The flag and the banker badge by the mark place.
  virtual void SetBanker(bool banker);
  // The banker-selection mark shown or hidden by the mark place, with the selection animation over it.
  virtual void ShowSelectBanker(bool show, bool animate);
  virtual bool IsBanker() const { return banker_; }
  virtual bool IsUserExist() const { return player_ != nullptr; }
  virtual int GetUserId() const;
  virtual int GetViewId() const { return view_; }
  virtual int GetChairId() const;
  virtual bool IsMale() const;
  virtual bool IsVip() const;
  virtual bool IsGaming() const { return gaming_; }
  virtual bool HitTestHead(engine::Vec2 world) const;
  virtual void SetIsReady(bool ready);
  virtual void UpdateGold(int gold);
  virtual void SetClickHeadCallback(HeadClick callback) { headClick_ = std::move(callback); }

  virtual engine::Vec2 GetWinLoseGoldPos() const = 0;
  virtual engine::Vec2 GetReadyPos() const = 0;
  virtual float GetHandCardScale() const = 0;
  // The point the banker badge, the selection mark and the selection animation stand by.
  virtual engine::Vec2 MarkPlace() const = 0;
  virtual engine::Vec2 GetInitNextHandCardPos() const = 0;

  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch&) override {}
  void touchEnded(const engine::Touch& touch) override;

  // What the table and tests read.
  ITablePlayer* player() const { return player_; }
  const CardList& handCards() const { return hand_; }
  engine::Sprite* readySign() const { return ready_.get(); }
  engine::Label* nameLabel() const { return name_.get(); }
  ui::CGameHeadGold* goldBadge() const { return gold_.get(); }
  engine::Sprite* headPlate() const { return headBk_.get(); }

 protected:
  template <class T>
  static void Drop(engine::Ref<T>& node) {
    if (node) {
      node->RemoveFromParent();
      node = nullptr;
    }
  }
  // A card sprite of the game; null when its picture is missing.
  virtual engine::Ref<CBankerCard> NewCard(std::uint8_t card) const;
  void RemoveHand();
  // The place of the next card of a row that starts at `first` and steps `step` points (times s) right for each card
  // already in the hand.
  engine::Vec2 NextInRow(const TablePlace& first, float step) const;
  // Seats the player and draws the head: the plate at `plateAt`, the rest from `headAt`. A seat taken again drops the
  // old player's sprites first.
  void ShowHead(ITablePlayer* player, const BankerHeadLook& look, engine::Vec2 plateAt, engine::Vec2 headAt);
  // The head picture and the VIP badge, which some tables dim while the seat's groups are shown.
  ui::CAsynUserHead* headPicture() const { return head_.get(); }
  engine::Sprite* vipBadge() const { return vip_.get(); }
  engine::Node* CardLayer() const { return cardLayer_.get(); }
  // The banker badge at `place`, made once while the seat is the banker and dropped when it is not.
  void ShowBankerBadge(bool banker, const BankerMarkLook& look, engine::Vec2 place);
  // The banker-selection mark at `place`, made once and then shown or hidden.
  void ShowSelectMark(bool show, const BankerMarkLook& look, engine::Vec2 place);
  // The banker-selection animation over `at`, removed when it has played; `thenBanker` makes the seat the banker then.
  void PlaySelectBankerAnimation(engine::Vec2 at, bool thenBanker);
  // Colours the plate, the head, the VIP badge and the banker badge (grey while a seat's groups are compared).
  void TintHead(engine::Color3B colour);
  // The plate a tap on the head is tested against; set by the game's OnUserEnter.
  engine::Ref<engine::Sprite> headBk_;
  engine::Ref<engine::Sprite> bankerBadge_;
  engine::Ref<engine::Sprite> selectMark_;

  int view_ = 0;
  ITablePlayer* player_ = nullptr;
  bool banker_ = false;
  bool gaming_ = false;
  CardList hand_;

 private:
  void PlaySendCardEffect();

  BankerSeatStyle style_;
  engine::Ref<engine::Sprite> ready_;
  engine::Ref<ui::CAsynUserHead> head_;
  engine::Ref<engine::Label> name_;
  engine::Ref<engine::Sprite> vip_;
  engine::Ref<ui::CGameHeadGold> gold_;
  engine::WeakRef<engine::Node> dealLayer_;
  engine::WeakRef<engine::Node> cardLayer_;
  bool headTouched_ = false;
  HeadClick headClick_;
};

// A game's seat of a view: its local seat class at view 0, its seat class at the others; null for a view outside the
// table or a seat that does not initialise.
template <class Seat, class LocalSeat>
engine::Ref<Seat> CreateBankerSeat(int view) {
  if (view < 0 || view >= kBankerViews) {
    return nullptr;
  }
  engine::Ref<Seat> seat = view == 0 ? engine::Ref<Seat>(engine::MakeRef<LocalSeat>()) : engine::MakeRef<Seat>(view);
  if (!seat->init()) {
    return nullptr;
  }
  return seat;
}

}  // namespace games
