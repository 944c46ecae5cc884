// A national mahjong table (the two-player game, and the four-seat one after it): turns the notices of a hand, as the
// game's records give them as plain values, into calls on its seats, the background and the ready-hand display, and
// plays the family's voices and effects. A game supplies its looks as data, its background, ready-hand panel and
// result panel, reads its own records and adds the handlers of its own notices.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/mahjong/view/base_mj_bk.h"
#include "games/mahjong/view/base_mj_hu_panel.h"
#include "games/mahjong/view/mahjong_table.h"
#include "games/mahjong/view/national_local_seat.h"
#include "games/mahjong/view/national_look.h"
#include "games/mahjong/view/national_seat.h"
#include "games/mahjong/view/ting_display.h"
#include "ui/button.h"

namespace MJ {

using NationalTing = BaseMJHuPanel::TingParam;
using NationalTings = std::vector<NationalTing>;

struct NationalStart {
  int bankerChair = -1;
  int wallCount = 0;
  NationalTiles hand;
};

struct NationalDraw {
  int chair = -1;
  int tile = 0;
  int wallCount = 0;
  NationalOffers offers;
  NationalTings tings;
  int passWinFan = 0;
  bool noDouble = false;
  int flowers = 0;  // laid aside before the drawn tile comes
};

struct NationalDiscard {
  int chair = -1;
  int tile = 0;
  NationalTing ting;
};

struct NationalOffer {
  int chair = -1;
  NationalOffers offers;
  NationalTings tings;
  int passWinFan = 0;
  bool noDouble = false;
};

struct NationalNotice {
  int fromChair = -1;  // whose discard was taken
  int chair = -1;      // who acted
  int code = 0;
  int tile = 0;
};

// The winner's tiles at the end of a hand.
struct NationalReveal {
  int kind = 0;  // 0 drawn, 1 on a discard, 2 self-drawn
  int winnerChair = -1;
  NationalOffers melds;
  NationalTiles hand;
  int winningTile = 0;
};

// The state of a running hand; the per-chair lists hold what the server sent, no more.
struct NationalRestore {
  struct Chair {
    NationalTiles discards;
    NationalOffers melds;
    NationalTiles hand;
    int flowers = 0;
    bool ready = false;
  };
  int bankerChair = -1;
  int wallCount = 0;
  std::vector<bool> autoPlayByChair;
  std::vector<Chair> cardsByChair;
  int turnChair = -1;
  bool mustDiscard = false;
  NationalOffers offers;
  NationalTings tings;
  int passWinFan = 0;
  bool noDouble = false;
};

class NationalTable : public MahjongTable {
 public:
  static constexpr float kTurnClock = 10;
  static constexpr float kEndPanelDelay = 2;
  // The ting button's picture before the ready hand, and after it is declared.
  static constexpr const char* kTingButtonPicture = "game/common/mahjong/MJHuPanel/TingButton.png";
  static constexpr const char* kTingIconPicture = "game/common/mahjong/MJHuPanel/TingIcon.png";
  enum EndEvent : int { kEndContinue = 0, kEndBack = 1, kEndChangeTable = 2, kEndShare = 3 };

  explicit NationalTable(const NationalTableLook& look);
  ~NationalTable() override;

  // Makes a game's table and starts it; null when it cannot start.
  template <class Table>
  static engine::Ref<Table> Create() {
    auto table = engine::MakeRef<Table>();
    if (!table->init()) {
      return nullptr;
    }
    return table;
  }

  using CTableBase::init;
  virtual bool init();
  void OnExit() override;
  void startBKMusic(float dt) override;
  void OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool offline, bool local) override;
  void OnEventUpdateTableBaseGold() override;
  void OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) override;
  void OnEventAudioChat(ITablePlayer* player, unsigned durationMs) override;
  void PumpChatDlg() override;

  // The seat whose player sits on the chair; null for a chair nobody sits on, and for -1 (nobody).
  NationalSeat* GetPlayerByChairId(int chair) const;
  NationalSeat* GetPlayerById(unsigned userId) const;
  NationalSeat* seat(int view) const;
  // The local player's chair; -1 without a local seat.
  int localChair() const;
  SeatView* seatView(int view) const override { return seat(view); }
  NationalLocalSeat* localSeat() const;

  // The common notices.
  void OnHandStart(const NationalStart& start);
  void OnDraw(const NationalDraw& draw);
  void OnDiscard(const NationalDiscard& discard);
  void OnOffer(const NationalOffer& offer);
  void OnOperationDone(const NationalNotice& notice);
  void OnFlowersReplaced(int chair, const NationalTiles& hand, int count);
  void OnFlowersDrawn(int chair, const NationalTiles& flowers);
  void OnAuto(int chair, bool on);
  void OnRestore(const NationalRestore& restore);
  // The first steps of a game end: light and clock off, the ting display and the local buttons gone, the winner's
  // tiles laid open with its cry.
  void OnHandEnd(const NationalReveal& reveal);

  // The ready-hand display.
  void ApplyTingParamsOnPickCard(NationalTings tings, bool hasHu);
  void ClearTingDisplayInfo(bool keepButton);
  void SetTingButtonAvailable(bool available);
  void ChangeTingButtonIcon();
  void OnTingButtonClicked();
  void OnHuPanelClicked();
  void OnPlayerSelectCard(NationalTile* card);
  const NationalTings& tingList() const { return ting_.list(); }
  BaseMJHuPanel* tingPanel() const { return ting_.panel(); }
  ui::CButton* tingButton() const { return tingButton_.get(); }

  // The pass-win panel lives in the games that have one.
  virtual void ClearGuoHuPanel() {}
  void OnResetGame() override;

  int bankerView() const { return bankerView_; }
  BaseMJBK* backgroundLayer() const { return background_.get(); }
  engine::Node* endPanelNode() const { return end_.get(); }

 protected:
  virtual engine::Ref<BaseMJBK> MakeBackground() = 0;
  virtual engine::Ref<NationalLocalSeat> MakeLocalSeat() = 0;
  virtual engine::Ref<BaseMJHuPanel> MakeHuPanel(const NationalTing& ting, bool modal) = 0;
  // A possible win that the player may pass to double: true when the game showed its panel for it.
  virtual bool OfferPassWin(NationalSeat*, const NationalOffers&, int, bool, bool) { return false; }

  std::string DealSound() const override { return look_.dealSound; }
  void OnDealDone() override;
  void OnDealLaid() override;
  void PlayPushCardSndEffect(int tile, bool male);
  void PlayOperSndEffect(int code, bool male);
  void PlayGameEndSndEffect(int kind, NationalSeat* seat);
  void PlayOperEffect(int code, int view);
  void Light(NationalSeat* seat);
  // Keeps a result panel, hidden, and shows it after a delay; a knockout hand gets none.
  void ShowEndPanel(const engine::Ref<engine::Node>& panel);
  void OnEndEvent(int event);
  engine::Ref<ui::CButton> MakeTingButton(const char* picture, bool visible);

  const NationalTableLook& look_;
  std::vector<engine::Ref<NationalSeat>> seats_;
  engine::Ref<BaseMJBK> background_;
  engine::Ref<engine::Node> end_;
  int bankerView_ = -1;

 private:
  void OnShowGameEnd();

  int startValue_ = 0;
  // The local hand after its flowers were replaced, waiting for the deal to lay its last tiles.
  std::optional<NationalTiles> handAfterFlowers_;
  TingDisplay ting_;
  engine::Ref<ui::CButton> tingButton_;
};

// A game's table over its own local seat, ready-hand panel and background.
template <class LocalSeat, class HuPanel, class Background>
class NationalTableOf : public NationalTable {
 public:
  using NationalTable::NationalTable;

  // What tests read.
  Background* background() const { return static_cast<Background*>(background_.get()); }

 protected:
  engine::Ref<BaseMJBK> MakeBackground() override { return Background::create(); }
  engine::Ref<NationalLocalSeat> MakeLocalSeat() override { return engine::MakeRef<LocalSeat>(look_); }
  engine::Ref<BaseMJHuPanel> MakeHuPanel(const NationalTing& ting, bool modal) override {
    return HuPanel::create(ting, modal);
  }
};

}  // namespace MJ
