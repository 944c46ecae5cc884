// The hand flow that the three-seat shedding tables share: the deal into the local hand card by card, a play or a
// pass shown on its seat, the cards left in hand shown after the last play, the end of a hand with its panel and the
// choice made on it, a running hand restored after a reconnect, and the quick phrases. A game gives what differs as
// data (HandLook) and adds its own notices and the reset of its own widgets (OnHandReset).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/common/chair_list.h"
#include "games/shedding/end_panel.h"
#include "games/shedding/seated_table.h"
#include "games/shedding/table_sounds.h"
#include "match/screenshot_share.h"
#include "table/table_environment.h"
#include "ui/phrase_chat_dlg.h"
#include "wire/trivem.h"

namespace shedding {

// What a game's hand flow differs in.
struct HandLook {
  // The most cards a server list may stand for: a longer list is cut, so that it never lays out a sprite a byte.
  std::size_t cardCap;
  const char* shareText;
  std::span<const char* const> phrases;
  // The voice of a quick phrase, by the sender's sex and the phrase index.
  std::string (*phraseVoice)(bool male, int index);
  // The effect sound, voice and animation of a play shown on the table.
  void (*playEffect)(engine::Node* table, bool male, const Cards& cards);
  // A free lead back to the player who made the play just shown keeps that play on the table.
  bool leadKeepsOwnPlay = false;
};

template <class Seat, class Panel>
class HandTableT : public SeatedTableT<Seat> {
 public:
  // Seconds between two dealt cards, and before the cards left in hand show.
  static constexpr float kDealStep = 0.05f;
  static constexpr float kShowCardDelay = 1.0f;

  explicit HandTableT(const HandLook& look) : look_(look) {}

  void startBKMusic(float) override { TableEnvironment().PlayBackgroundMusic(kMusic); }

  // The table is emptied: the panel goes, every seat loses its player and is reset.
  void OnEventResetGame() override {
    StopHandTimers();
    RemoveEndPanel();
    for (const auto& seat : this->seats_) {
      seat->OnUserLeave();
    }
    for (const auto& seat : this->seats_) {
      seat->Reset();
    }
    OnHandReset();
  }

  void OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) override {
    const int view = player->GetViewId();
    if (view < 0 || view >= 3) {
      return;
    }
    PlaySound(look_.phraseVoice(player->IsMale(), phraseId));
    ShowPhraseBubble(*this, view, text);
  }

  void PumpChatDlg() override {
    if (auto dialog = ui::CPhraseChatDlg::create(ui::NumberedPhrases(look_.phrases))) {
      this->AddChild(dialog, CTableBase::kPopupZOrder);
    }
  }

  Panel* endPanel() const { return end_.get(); }

 protected:
  using ChairCards = trivem::MapT<trivem::VariantIntT<int>, trivem::StringField>;

  // The server's cards, cut at the game's cap.
  Cards CardsOf(const trivem::StringField& field) const {
    const std::string_view bytes = field.bytes().substr(0, look_.cardCap);
    return Cards(bytes.begin(), bytes.end());
  }

  // After the seats are reset: the game clears its own widgets (top bar, banners).
  virtual void OnHandReset() {}
  // The deal's last card has reached the local hand.
  virtual void OnDealt() {}

  // A new hand: nobody is ready any more and every seat starts empty.
  void BeginDeal() {
    StopHandTimers();
    for (const auto& seat : this->seats_) {
      seat->SetIsReady(false);
      seat->Reset();
    }
  }
  // Deals the cards to the local seat one by one, replacing what was still to deal.
  void DealToLocalSeat(Cards cards) {
    toDeal_ = std::move(cards);
    this->Schedule(
        kDealTimer, [this](float) { DealNext(); }, kDealStep);
  }

  // Back to an idle table after a hand: the panel goes and every seat is reset.
  void ResetHand() {
    StopHandTimers();
    RemoveEndPanel();
    for (const auto& seat : this->seats_) {
      seat->Reset();
    }
    OnHandReset();
  }

  // A new round: every seat clears its played cards and call sign.
  void ClearPlays() {
    for (const auto& seat : this->seats_) {
      seat->CleanPushCard();
      seat->CleanCallSign();
    }
  }
  // The plays begin on every seat.
  void StartPlays() {
    for (const auto& seat : this->seats_) {
      seat->OnGameStart();
    }
  }

  // A play on its seat with its sound and animation, or, without cards, a pass with its voice.
  void ShowPlay(Seat& seat, const Cards& cards) {
    if (!cards.empty()) {
      seat.PushCard(cards, true, true);
      look_.playEffect(this, seat.IsMale(), cards);
    } else {
      seat.PassCard();
      PlaySound(VoiceLine(seat.IsMale(), "Pass"));
    }
  }

  // A play notice: a new round clears every seat first, the play or pass shows on its seat, and the next player's
  // turn opens with its last play cleared (`flag` is the game's own turn flag). A chair without a seat is skipped.
  void ShowPlayAndTurn(bool clearFirst, int chair, const Cards& cards, int nextChair, bool freeLead, bool flag) {
    if (clearFirst) {
      ClearPlays();
    }
    if (Seat* seat = this->GetPlayerByChairId(chair)) {
      ShowPlay(*seat, cards);
    }
    Seat* next = this->GetPlayerByChairId(nextChair);
    if (next == nullptr) {
      return;
    }
    if (!(look_.leadKeepsOwnPlay && freeLead && nextChair == chair)) {
      next->CleanPushCard();
    }
    next->OnNextPushCard(freeLead, flag);
  }

  // The opponents' cards left in hand show a moment after the last play; the local seat shows its own hand already.
  void ShowRemainingLater(ChairCards&& cardsByChair) {
    remaining_ = std::move(cardsByChair);
    this->ScheduleOnce(
        kShowCardTimer, [this](float) { ShowRemaining(); }, kShowCardDelay);
  }

  void SetSeatAuto(int chair, bool on) {
    if (Seat* seat = this->GetPlayerByChairId(chair)) {
      seat->SetIsAuto(on);
    }
  }

  // The end of a hand on the seats: every clock stops and a seat that lost or broke even clears its last play, so
  // the winner's stays. Returns each view's name and gold change for the panel.
  template <class GoldList>
  GameEndData EndSeats(const GoldList& goldChangeByChair) {
    GameEndData data;
    for (int view = 0; view < 3; ++view) {
      Seat& seat = *this->seats_[view];
      seat.OnGameEnd();
      // A seat without a player, or a chair the list leaves out, changed by nothing.
      const int change = seat.IsUserExist() ? games::AtChair(goldChangeByChair, seat.GetChairId()) : 0;
      if (change <= 0) {
        seat.CleanPushCard();
      }
      data.names[view] = seat.GetNickName();
      data.goldChange[view] = change;
    }
    return data;
  }

  // The result panel, hidden until `data.delay` has passed (at once without a delay), with the win or loss sound;
  // outside a knockout match only. A panel that cannot be made ends the hand without one.
  void ShowEndPanel(const GameEndData& data) {
    if (this->GetGameType() == 1) {
      return;
    }
    RemoveEndPanel();
    end_ = Panel::create();
    if (!end_) {
      return;
    }
    end_->SetGameEnd(data, [this](EndPanel::EventType event) { OnEndEvent(event); });
    end_->SetVisible(data.delay <= 0);
    this->AddChild(end_, CTableBase::kPopupZOrder);
    PlaySound(data.goldChange[0] > 0 ? kWinSound : kLoseSound);
    if (data.delay > 0) {
      this->ScheduleOnce(
          kShowEndTimer, [this](float) { ShowHiddenEndPanel(); }, data.delay);
    }
  }

  // A running hand's hands after a reconnect: the local seat's cards, each opponent's face-down count, and who plays
  // by itself. Nobody shows a ready mark, as after a deal.
  template <class AutoList>
  void RestoreSeats(const trivem::StringField& localCards, std::string_view countByChair, const AutoList& autoByChair) {
    for (const auto& seat : this->seats_) {
      seat->SetIsReady(false);
    }
    for (int chair = 0; chair < 3; ++chair) {
      Seat* seat = this->GetPlayerByChairId(chair);
      if (seat == nullptr) {
        continue;
      }
      if (seat->GetViewId() == 0) {
        seat->SetHandCard(CardsOf(localCards));
      } else {
        const std::size_t count = std::min<std::size_t>(games::ByteAtChair(countByChair, chair), look_.cardCap);
        seat->SetHandCard(Cards(count, 0));
      }
      seat->SetIsAuto(games::AtChair(autoByChair, chair));
    }
  }

  // The play on the table and the turn of a restored hand; what the seats showed before goes.
  void RestoreTurn(const trivem::StringField& lastPlay, int lastPlayChair, int turnChair, bool freeLead) {
    ClearPlays();
    const Cards last = CardsOf(lastPlay);
    if (!last.empty()) {
      if (Seat* seat = this->GetPlayerByChairId(lastPlayChair)) {
        seat->PushCard(last, true, false);
      }
    }
    if (Seat* turn = this->GetPlayerByChairId(turnChair)) {
      turn->OnNextPushCard(freeLead, false);
    }
  }

 private:
  static constexpr char kDealTimer[] = "hand.deal";
  static constexpr char kShowCardTimer[] = "hand.showcard";
  static constexpr char kShowEndTimer[] = "hand.showend";

  void StopHandTimers() {
    this->Unschedule(kDealTimer);
    this->Unschedule(kShowCardTimer);
    this->Unschedule(kShowEndTimer);
    toDeal_.clear();
    remaining_.clear();
  }

  void RemoveEndPanel() {
    if (end_) {
      end_->RemoveFromParent();
      end_ = nullptr;
    }
  }

  void DealNext() {
    if (toDeal_.empty()) {
      this->Unschedule(kDealTimer);
      OnDealt();
      return;
    }
    const std::uint8_t card = toDeal_.front();
    toDeal_.erase(toDeal_.begin());
    this->seats_[0]->AddHandCard({card});
  }

  void ShowRemaining() {
    for (const auto& [chair, cards] : remaining_) {
      Seat* seat = this->GetPlayerByChairId(chair);
      if (seat != nullptr && seat->GetViewId() != 0) {
        seat->PushCard(CardsOf(cards), false, false);
      }
    }
    remaining_.clear();
  }

  void ShowHiddenEndPanel() {
    // A reset may have removed the panel in the meantime.
    if (end_) {
      end_->SetVisible(true);
    }
  }

  void OnEndEvent(EndPanel::EventType event) {
    switch (event) {
      case EndPanel::kContinue:
        if (this->IsLocalPlayerOnTable()) {
          this->SendReadyRequest();
        } else {
          this->SendPeizhuoRequest();
        }
        ResetHand();
        break;
      case EndPanel::kBack:
        this->SendLeaveSceneRequest();
        break;
      case EndPanel::kChangeTable:
        this->SendChangeTableRequest();
        OnEventResetGame();
        break;
      case EndPanel::kShare:
        match::ShareScreenshot(look_.shareText);
        break;
    }
  }

  const HandLook& look_;
  engine::Ref<Panel> end_;
  ChairCards remaining_;
  Cards toDeal_;
};

}  // namespace shedding
