// A Hunan mahjong table (Changsha and Yueyang): turns the common notices of a hand, as the game's records give them
// (hunan_records.h), into calls on its four seats, the background, the ready-hand display and the end panel, and
// plays the family's music, voices and effects. A game supplies its looks as data, its seats, background and panels,
// reads its own records and adds the handlers of its own notices.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/common/chair_list.h"
#include "games/mahjong/hunan_messages.h"
#include "games/mahjong/view/cpg_animation.h"
#include "games/mahjong/view/hunan_background.h"
#include "games/mahjong/view/hunan_end_parts.h"
#include "games/mahjong/view/hunan_records.h"
#include "games/mahjong/view/hunan_seat.h"
#include "games/mahjong/view/hunan_voices.h"
#include "games/mahjong/view/mahjong_table.h"
#include "games/mahjong/view/ting_display.h"
#include "protocol/data_records.h"
#include "ui/button.h"

namespace MJ {

using plovex::kHunanEndDrawn;
using plovex::kHunanEndOnDiscard;
using plovex::kHunanEndSelfDrawn;
using plovex::kHunanNoChair;

// What tells the Hunan tables apart.
struct HunanTableLook {
  plovex::PID gameId;
  const char* title;
  const char* rules;
  const char* shareText;
  const char* matchNamePicture;
  // The seats' look.
  const HunanSeatLook* seats;
  // The result sheet's sprite frames, let go when the player leaves from the sheet.
  const char* endSheet;
  // Leaving from the sheet lets its frames go before the leave request (else after it).
  bool framesBeforeLeave;
  // A pass notice clears every other seat's last-discard marks (else it changes nothing).
  bool passClearsMarks;
  // A draw's wall count is also the table's remaining-tile count (else only the game start sets it).
  bool drawKeepsWallCount;
  // A win notice cries and plays the win animation (else the game end does).
  bool winNoticeCries;
  HunanVoices voices;
};

class HunanTable : public MahjongTable {
 public:
  static constexpr int kChairs = 4;
  // The result panel's events, in the panels' numbering.
  enum EndEvent : int { kEndContinue = 0, kEndBack = 1, kEndChangeTable = 2, kEndShare = 3 };

  explicit HunanTable(const HunanTableLook& look);
  ~HunanTable() override;

  using CTableBase::init;
  virtual bool init();
  void OnExit() override;
  void startBKMusic(float dt) override;
  void OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool offline, bool local) override;
  void OnEventUpdateTableBaseGold() override;
  void OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) override;
  void OnEventAudioChat(ITablePlayer* player, unsigned durationMs) override;
  void PumpChatDlg() override;

  // The seat whose player sits on the chair; null for a chair nobody sits on (and for -1).
  HunanSeat* GetPlayerByChairId(int chair) const;

  // The common notices, as the game's records give them.
  void OnHandStart(const HunanStart& start);
  void OnDraw(const HunanDraw& draw);
  void OnDiscard(const HunanDiscard& discard);
  void OnOffer(const HunanOffer& offer);
  void OnOperationDone(const HunanNotice& notice);
  void OnRestore(const HunanRestore& restore);
  void OnAuto(int chair, bool on);

  // The local seat selected a hand tile: its ready-hand panel, when the ting list has one.
  void OnPlayerSelectCard(HunanTile* card);
  // Clears the seats, the background's hand and the end panel and ready-hand display.
  void OnResetGame() override;

  // What tests read.
  HunanSeat* seat(int view) const;
  SeatView* seatView(int view) const override { return seat(view); }
  BaseMJHuPanel* huPanel() const { return ting_.panel(); }
  ui::CButton* tingButton() const { return ting_.button(); }
  CPGAnimation* centreAnimation() const { return centre_.get(); }
  const std::vector<TingDisplay::TingParam>& tingList() const { return ting_.list(); }
  int bankerView() const { return bankerView_; }
  std::uint8_t wildTile() const { return wild_; }
  int remainingTiles() const { return remaining_; }

 protected:
  // The game's parts.
  virtual engine::Ref<HunanBackground> MakeBackground() = 0;
  virtual engine::Ref<HunanSeat> MakeSeat(int view) = 0;
  virtual engine::Ref<BaseMJHuPanel> MakeHuPanel(const TingDisplay::TingParam& param, bool modal) = 0;
  // After the common effect of an operation; Changsha flashes its replacement kongs here.
  virtual void OnOperationEffect(int, int) {}

  // Turn clocks in seconds.
  static constexpr float kTurnClock = 10;

  std::string DealSound() const override;
  void OnDealDone() override { OnSelLaiziAni(); }
  void PlayPushCardSndEffect(int tile, bool male);
  void PlayOperSndEffect(int code, bool male);
  void PlayGameEndSndEffect(int kind, HunanSeat* seat);
  void PlayOperEffect(int code, int view);
  void ApplyTingParamsOnPickCard(std::vector<TingDisplay::TingParam> tings, bool huOffered);
  void ClearTingDisplayInfo();
  void Light(HunanSeat* seat);
  // The first steps of every game end: the framework's hook, the light and countdown off, the ting display gone.
  void BeginGameEnd();
  // Lays a chair's melds and hand open, with the winning tile last (after a bird or at the end).
  void RevealChair(int chair, const Offers& melds, std::string_view hand, int winningTile);
  // Shows a new result panel over the table, in place of any old one, unless the hand is a knockout match's.
  void ShowEndPanel(engine::Ref<engine::Node> panel);
  // Makes the game's result panel of the data and shows it; a knockout match's table (game type 1) shows none.
  template <class Panel, class Data>
  void ShowResult(const Data& data) {
    if (GetGameType() == 1) {
      return;
    }
    auto panel = Panel::create();
    if (panel) {
      panel->SetGameEnd(data, [this](typename Panel::EventType event) { OnEndEvent(static_cast<int>(event)); });
    }
    ShowEndPanel(panel);
  }
  // Fills what both games' result records hold alike: the end kind, the wild tile, the banker, the names and, by
  // view, the value the end notice carries for each chair.
  template <class List>
  void FillEndData(HunanEndData& data, int kind, const List& extraByChair) const {
    data.endKind = kind;
    data.laizi = wild_;
    data.bankerView = bankerView_;
    for (int i = 0; i < kChairs; ++i) {
      data.nickNames[i] = seats_[i]->GetNickName();
    }
    ForEachChairView([&](int chair, int view) { data.extraValue[view] = games::AtChair(extraByChair, chair); });
  }
  // Calls `f(chair, view)` for each chair that has a view, in chair order: the notices' lists stand in chair order,
  // the seats in view order.
  template <class F>
  void ForEachChairView(F&& f) const {
    for (int chair = 0; chair < kChairs; ++chair) {
      const int view = CalcViewId(chair);
      if (IsView(view)) {
        f(chair, view);
      }
    }
  }
  static bool IsView(int view) { return view >= 0 && view < kChairs; }
  void OnEndEvent(int event);
  void CoverReadyMarks(bool covered);

  const HunanTableLook& look_;
  std::array<engine::Ref<HunanSeat>, kChairs> seats_;
  engine::Ref<HunanBackground> background_;
  engine::Ref<engine::Node> end_;
  int bankerView_ = -1;
  std::uint8_t wild_ = 0;
  std::uint8_t second_ = 0;
  int remaining_ = 0;

 private:
  void OnSelLaiziAni();

  TingDisplay ting_;
  engine::Ref<CPGAnimation> centre_;
};

}  // namespace MJ
