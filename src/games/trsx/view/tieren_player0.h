// The local seat of the TRSX table: the arranging of the six dealt cards into the single card, the pair and the
// three-card group within the countdown, by dragging cards between the hand and six slots or by the hint; a completed
// pair and group are put in their shown order, and the arrangement is sent once, by the finish button or when the
// countdown runs out.
#pragma once

#include <array>

#include "games/common/request_sink.h"
#include "games/trsx/rules/arrangement.h"
#include "games/trsx/view/tieren_card_btn.h"
#include "games/trsx/view/tieren_player.h"
#include "wire/message.h"

namespace TRSX {

class CTieRenPlayer0 : public CTieRenPlayer {
 public:
  // Where the seat's requests go: the table path by default; tests look at the records.
  using RequestSink = games::RequestSink;
  static void SetRequestSink(RequestSink sink) { games::SetTableRequestSink(std::move(sink)); }

  static constexpr float kSlotMoveSeconds = 0.2f;
  static constexpr float kHintMoveSeconds = 0.5f;

  CTieRenPlayer0() : CTieRenPlayer(0) {}

  void Reset() override;
  // The six cards turn up and the hand is laid out highest first.
  void ShowHandCard(const Cards& cards) override;
  void StartMakeNiu(int cardType, const Cards& cards, bool resumed) override;
  void ShowNiu(int type, const Cards& cards, int group) override;
  void ShowFinish(bool flag) override;
  void OnTimeOverSendFinish() override;
  void ShowHandReconnect() override;

  void OnMakeNiuBtnClick(const CTieRenCardBtn::TieRenCardEvent& event);
  // The hint; returns whether the seat is arranging.
  bool OnTipNiuClick();
  void SortPutCard();
  void SortHandCard();

  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  // What the table and tests read.
  using Slots = std::array<engine::Ref<games::CBankerCard>, kSlotCount>;
  const Slots& slots() const { return slots_; }
  bool arranging() const { return arranging_; }
  bool sent() const { return sent_; }
  int typeValue() const { return type_; }
  const Cards& handBytes() const { return bytes_; }
  CTieRenCardBtn* buttonBar() const { return bar_.get(); }
  engine::Sprite* slotMarker(int slot) const { return markers_[static_cast<std::size_t>(slot)].get(); }
  engine::Sprite* slotBoard() const { return frame_.get(); }
  engine::Vec2 SlotPosition(int slot) const;

 private:
  void Send();
  void RemoveArrangingWidgets();
  void RemoveSlotCards();
  void MoveToSlot(games::CBankerCard& card, int slot, float seconds) const;
  void ExchangeSlots(int a, int b);
  // The first hand card, then the first slot card, under the window point.
  games::CBankerCard* CardAt(engine::Vec2 world, int& source, int& slot) const;
  int DropSlot(const games::CBankerCard& card) const;
  int FirstEmptySlot() const;
  // The hand by card byte, highest first.
  void SortByCard();
  // The sorted hand in the places it was dealt to, before arranging has stored them.
  void LayOutDealtHand();
  void RemoveFromHand(const games::CBankerCard* card);

  engine::Ref<CTieRenCardBtn> bar_;
  engine::Ref<engine::Sprite> frame_;
  std::array<engine::Ref<engine::Sprite>, kSlotCount> markers_;
  Slots slots_;
  bool slotsOpen_ = false;
  std::array<engine::Vec2, kHandSize> handPositions_{};
  Cards bytes_;
  int type_ = kJhNone;
  bool arranging_ = false;
  bool dragging_ = false;
  bool sent_ = false;
  bool revealed_ = false;
  engine::Ref<games::CBankerCard> dragged_;
  int dragSource_ = -1;
  int dragSlot_ = -1;
  engine::Vec2 touchStart_{};
  engine::Vec2 touchAt_{};
};

}  // namespace TRSX
