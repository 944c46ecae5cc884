// What every mahjong table does alike, whatever the family: the seat events of the table framework on its seat views,
// the deal of a new hand (a few tiles a seat a step, then the local hand turned down and up again sorted), the
// reset when the framework clears the table, and playing a sound. A family adds its seats, background and notices.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "games/mahjong/view/seat_view.h"
#include "table/table_base.h"

namespace MJ {

class MahjongTable : public CTableBase {
 public:
  // The deal's step, and each of the closing steps after it.
  static constexpr float kDealStep = 0.3f;
  static constexpr float kCloseStep = 0.3f;
  // The most seats a table has.
  static constexpr int kMostSeats = 4;

  void OnEventUserLeave(int viewSeat, int reserved) override;
  void OnEventUserDisconnect(ITablePlayer* player) override;
  void OnEventUserReconnect(ITablePlayer* player) override;
  void OnEventUserGoldUpdate(ITablePlayer* player) override;
  void OnEventUserReady(ITablePlayer* player) override;
  // Clears the table and lets every player go, and stops a deal under way.
  void OnEventResetGame() override;

  // Clears the seats and what lies on the table for the next hand.
  virtual void OnResetGame() = 0;
  // The seat of a view; null for a view the table does not have.
  virtual SeatView* seatView(int view) const = 0;

  bool dealing() const;
  // The view of a chair; -1 for a chair outside the table's chairs (-1 is the servers' "nobody"), which the
  // framework's turning would wrap onto a real view.
  int ViewOfChair(int chair) const { return chair >= 0 && chair < ChairCount() ? CalcViewId(chair) : -1; }
  // The deal still has tiles to lay out (its closing steps are not counted).
  bool dealLaying() const;

 protected:
  void PlaySound(const std::string& file);
  // A speaker's phrase in a bubble of the arrow kind, and a voice message's bubble of a side, at a place.
  void ShowPhraseBubble(int arrowKind, const char* text, engine::Vec2 anchor, engine::Vec2 at);
  void ShowVoiceBubble(int side, unsigned durationMs, engine::Vec2 anchor, engine::Vec2 at);
  // The chat dialog over the table, with the phrases numbered from 0.
  void ShowPhraseDialog(std::span<const char* const> phrases);
  // Lets every seat's player go: the framework deletes the seated players as the table leaves.
  void LeaveSeats();
  // Deals the local hand, and as many backs to each other seat, a few a step.
  void StartDeal(const std::vector<std::uint8_t>& hand, int otherTiles);
  void StopDeal();
  // The deal's step sound, and what follows the deal once the local hand is shown.
  virtual std::string DealSound() const = 0;
  virtual void OnDealDone() = 0;
  // The deal has laid its last tiles; the hand is turned down and up next.
  virtual void OnDealLaid() {}

 private:
  void OnSendHandCardTimer(float dt);
  void OnMyCardClosed();
  void OnMyCardOpend();

  std::vector<std::uint8_t> dealQueue_;
  std::vector<int> dealLeft_;
};

}  // namespace MJ
