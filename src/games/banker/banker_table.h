// The part of a five-seat banker table that every such game plays alike: five seat views, the deal, card and effect
// layers, the settlement (coins between the banker and the others, the rising scores, the end buttons and what they
// clear), the chat bubbles beside the heads and the table events of seated players. A game fills it in with its
// pictures and places (BankerTableStyle), makes its seats and layers, and adds its own records and steps.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "games/banker/banker_seat.h"
#include "games/common/chair_list.h"
#include "games/common/chat_bubbles.h"
#include "games/common/end_buttons.h"
#include "games/common/score_text.h"
#include "games/common/table_button.h"
#include "table/table_base.h"

namespace games {

// Where a chat bubble of a view stands from the seat's head, which way it points and where its tail is.
struct BankerBubbleLook {
  engine::Vec2 fromHead;  // times s
  engine::Vec2 anchor;
  int placement;
  int voiceSide;
};

// The chat bubbles of tables whose side heads keep their bubbles on the window's side: the top-right views point left.
inline constexpr std::array<BankerBubbleLook, kBankerViews> kBubblesBesideHeads{{
    {{65, 65}, {0, 0.5f}, 0, 0},
    {{-70, 65}, {1, 0.5f}, 3, 1},
    {{-70, 65}, {1, 0.5f}, 3, 1},
    {{70, 65}, {0, 0.5f}, 0, 0},
    {{65, 65}, {0, 0.5f}, 0, 0},
}};

// The base score's label: our own prefix before the figure, its font size (times s), colour and anchor, and its place
// from the window's middle (times s).
struct BaseScoreLook {
  const char* prefix;
  float fontSize;
  engine::Color3B colour;
  engine::Vec2 anchor;
  engine::Vec2 fromMiddle;
};

// What stands around a banker table's play: the corner pictures, the edge buttons, the voice button, the task icon,
// the timed-match panel and the marquee.
struct BankerChrome {
  std::array<const char*, 4> corners;  // top left, bottom left, top right, bottom right
  float cornerScale;                   // times s
  EdgeButton back;
  EdgeButton help;
  EdgeButton chat;
  const char* voice[2];
  float voiceBelowMiddle;  // not scaled
  engine::Vec2 taskIcon;   // x from the left, y from the top when `taskFromTop`, else from the bottom
  bool taskFromTop;
  const char* matchName;
  const char* title;
  bool taskBelowMiddle = false;  // the task icon's y counts down from the window's middle instead
};

// How a view's settlement score stands against its seat's head point: the score's corner or middle `anchor` (in its
// own size) lies `gap` points (times s) off the point, so that the figure clears the seat's plate, badge and cards.
struct ScoreStand {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 gap{0, 0};
};

struct BankerTableStyle {
  const char* coinPicture;
  const char* coinSound;
  ScoreTextLook scoreLook;
  EndButtonLook endButtonLook;
  float endButtonsY;    // the buttons' height inside their node, which stands 100 s below the middle
  float scoreRise;      // how far the settlement's scores rise in a second, times s
  bool goldOnlyInHand;  // a gold update shows only while the seat is in the hand
  const char* shareText;
  std::array<BankerBubbleLook, kBankerViews> bubbles;
  // The skeletal animations loaded while the table is on stage.
  std::span<const char* const> animationFiles;
  // The quick phrases of the chat dialog, numbered from 0.
  std::span<const char* const> phrases;
  // Centred on the head point unless a game stands its scores clear of the seats.
  std::array<ScoreStand, kBankerViews> scoreStands{};
  // The background music; a game that picks among several plays its own.
  const char* music = nullptr;
};

// A rising figure of a banker table: the score text, except that a hand neither won nor lost shows a plain 0, with no
// minus sign before it.
engine::Ref<engine::Layer> BankerScoreText(int value, const ScoreTextLook& look, float digitsX = kScoreGlyphWidth);

class CBankerTable : public CTableBase {
 public:
  static constexpr int kChairs = 5;
  // A round of coins: 15 from each loser to the banker, 10 from the banker to each winner, 0.8 s a round.
  static constexpr float kCoinRoundSeconds = 0.8f;
  static constexpr int kLoseCoins = 15;
  static constexpr int kWinCoins = 10;
  // The deal: the first card's delay, the step between cards, and when the local cards turn after the last one.
  static constexpr float kFirstCardDelay = 1.0f;
  static constexpr float kCardStep = 0.1f;
  static constexpr float kShowMyCardAfter = 0.15f;

  explicit CBankerTable(const BankerTableStyle& style) : style_(style) {}

  void OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool offline, bool local) override;
  void OnEventUserLeave(int viewSeat, int reserved) override;
  void OnEventUserGoldUpdate(ITablePlayer* player) override;
  void OnEventUserReady(ITablePlayer* player) override;
  void OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) override;
  void OnEventAudioChat(ITablePlayer* player, unsigned durationMs) override;
  void OnEventResetGame() override;
  void PumpChatDlg() override;
  void OnEnter() override;
  void OnExit() override;
  void startBKMusic(float dt) override;
  // Shows the new base score on the base-score label, when the table has one.
  void OnEventUpdateTableBaseGold() override;

  // The seat view whose player has the user id or the chair, in view order; null when none.
  CBankerSeat* BankerSeatById(int userId) const;
  CBankerSeat* BankerSeatByChair(int chair) const;
  // The seat of a server chair through CalcViewId; null for a chair that maps to no view.
  CBankerSeat* BankerSeatOfChair(int chair) const;
  CBankerSeat* BankerSeat(int view) const;
  // The seat of a view as the game's own seat class: every seat of a game is made by that game.
  template <class Seat>
  Seat* SeatAs(int view) const {
    return static_cast<Seat*>(BankerSeat(view));
  }
  template <class Seat>
  std::array<Seat*, kBankerViews> SeatsAs() const {
    std::array<Seat*, kBankerViews> seats{};
    for (int view = 0; view < kBankerViews; ++view) {
      seats[static_cast<std::size_t>(view)] = SeatAs<Seat>(view);
    }
    return seats;
  }

  // The settlement: each returns when the next part starts, in seconds from now.
  float DoLoseGold(float startTime, const std::vector<int>& deltas, int bankerChair);
  float DoWinGold(float startTime, const std::vector<int>& deltas, int bankerChair);
  void DoGameEndGoldText(const std::vector<int>& deltas);
  // The settlement after the game's own end animation: the losers' coins from `startTime`, then the winners', the
  // scores at once, and the end buttons when the coins have flown.
  void SettleHand(float startTime, const std::vector<int>& deltas, int bankerChair);
  // The five entries of a per-chair list of score changes; a missing entry is 0.
  template <class List>
  static std::vector<int> DeltasByChair(const List& list) {
    std::vector<int> deltas(kChairs, 0);
    for (int chair = 0; chair < kChairs; ++chair) {
      deltas[static_cast<std::size_t>(chair)] = AtChair(list, chair);
    }
    return deltas;
  }
  void PlayGoldSnd();
  void OnGameEndStart();
  void OnStartClick();
  void OnChangeTableClick();
  void OnShareClick();

  // What tests read.
  engine::Label* baseScoreLabel() const { return baseScore_.get(); }
  games::CEndButtons* endButtons() const { return endButtons_.get(); }
  engine::Node* effectLayer() const { return effectLayer_.get(); }
  engine::Node* cardLayer() const { return cardLayer_.get(); }
  engine::Node* dealLayer() const { return dealLayer_.get(); }

 protected:
  // Makes the seat of each view, gives it the layers and the head tap, and adds it to `parent`.
  void InstallSeats(const std::function<engine::Ref<CBankerSeat>(int view)>& make, engine::Node& parent, int z);
  void AddCorners(const BankerChrome& chrome);
  // The edge buttons (help with the rules text), the voice button, the task icon, the match panel and the marquee;
  // a player who is not on a table yet asks for one.
  void AddChrome(const BankerChrome& chrome, std::string rules);
  // The deal's first step: every occupied seat drops its ready sign and last hand and joins the new one; then
  // `cards` passes of face-down cards fly to the seats in the hand, `step` seconds apart from `firstDelay`, each
  // pass in view order. Returns how many cards flew.
  int DealFaceDown(int cards, float firstDelay, float step);
  // The passes alone: `cards` face-down cards to each seat in the hand, the first at z `z` and each next one lower.
  int DealPasses(int cards, float firstDelay, float step, int z);
  // The deal at the family's pace: `cards` passes of face-down cards, then `turnLocal` when the local cards should
  // turn up.
  void DealThenTurnLocal(int cards, std::function<void()> turnLocal);
  // The base-score label, added to the table and showing the score.
  void AddBaseScore(const BaseScoreLook& look);
  // Resets every seat for the hand and returns the seat of the banker's chair; null when no seated player has it.
  CBankerSeat* ResetSeatsForBanker(int bankerChair);
  // The settlement of a record that carries the banker and each chair's change: `endAnimation` plays for the local
  // player's change (0 for a watcher, who has no chair) and says when the coins start.
  template <class Record, class EndAnimation>
  void SettleRecord(const Record& msg, EndAnimation endAnimation) {
    const int local = AtChair(msg.goldChangeByChair, BankerSeat(0)->GetChairId());
    SettleHand(endAnimation(local), DeltasByChair(msg.goldChangeByChair), msg.bankerChair.value());
  }
  // A rising score above each seat in the hand, its value from a per-chair list.
  template <class List>
  void ShowRisingScores(const List& valueByChair, engine::Node& parent, int z) {
    for (int chair = 0; chair < kChairs; ++chair) {
      const CBankerSeat* at = BankerSeatOfChair(chair);
      if (at != nullptr && at->IsUserExist() && at->IsGaming()) {
        ShowRisingScore(AtChair(valueByChair, chair), at->GetWinLoseGoldPos(), parent, z);
      }
    }
  }
  // A score text of the hand rising from a seat by 100 s in a second, then removed.
  void ShowRisingScore(int value, engine::Vec2 at, engine::Node& parent, int z);
  // A win, draw or lose animation of that name, played once in the effect layer just above the middle.
  void PlayEndAnimation(const char* name);
  // Runs a step after some seconds, as an action of the table, so that a reset stops it.
  void After(float seconds, std::function<void()> step);
  // Clears the seats and layers for the next hand (start, change table).
  void ClearForNextHand();
  // What a game clears beside the seats and layers, on a reset or before the next hand.
  virtual void ClearGameWidgets() {}
  // The voice of a quick phrase; empty plays none.
  virtual std::string PhraseVoice(bool male, int index) const = 0;
  void RemoveEndButtons();
  void ClearLayers();

  std::array<engine::Ref<CBankerSeat>, kBankerViews> seats_;
  engine::Ref<games::CEndButtons> endButtons_;
  engine::Ref<engine::Layer> dealLayer_;
  engine::Ref<engine::Layer> cardLayer_;
  engine::Ref<engine::Layer> effectLayer_;

 private:
  std::string BaseScoreText() const;

  float FlyRound(float startTime, const std::vector<int>& deltas, int bankerChair, bool losers);
  games::BubbleSpot BubbleOf(int view) const;

  BankerTableStyle style_;
  engine::Ref<engine::Label> baseScore_;
  const char* baseScorePrefix_ = "";
};

// A banker table whose seats are all of one game's seat class, answering with that class.
template <class Seat>
class CBankerTableOf : public CBankerTable {
 public:
  using CBankerTable::CBankerTable;

  Seat* seat(int view) const { return SeatAs<Seat>(view); }
  // The seat view whose player has the user id or the chair, in view order; null when none.
  Seat* GetPlayerById(int userId) const { return static_cast<Seat*>(BankerSeatById(userId)); }
  Seat* GetPlayerByChairId(int chair) const { return static_cast<Seat*>(BankerSeatByChair(chair)); }
  // The seat of a server chair through CalcViewId; null for a chair that maps to no view.
  Seat* SeatOfChair(int chair) const { return static_cast<Seat*>(BankerSeatOfChair(chair)); }

 protected:
  // The five seats in view order.
  std::array<Seat*, kBankerViews> Seats() const { return SeatsAs<Seat>(); }
  // A restore: each seated player that a per-chair list puts in the running hand shows it as after its deal (no ready
  // sign, in the hand), and then `step(chair, seat)` restores the rest.
  template <class List, class Step>
  void ForEachRestoredSeat(const List& playingByChair, Step step) {
    for (int chair = 0; chair < kChairs; ++chair) {
      Seat* at = SeatOfChair(chair);
      if (at == nullptr || !at->IsUserExist() || !AtChair(playingByChair, chair)) {
        continue;
      }
      at->SetIsReady(false);
      at->OnGameStart();
      step(chair, *at);
    }
  }
};

// A banker table of a game, made and initialised; null when it does not initialise.
template <class Table>
engine::Ref<Table> CreateBankerTable() {
  auto table = engine::MakeRef<Table>();
  if (!table->init()) {
    return nullptr;
  }
  return table;
}

}  // namespace games
