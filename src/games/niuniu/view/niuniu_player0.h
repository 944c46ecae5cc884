// The local seat of the NiuNiu table: the grab, bet and declaration bars, their requests, and the picking of three
// cards of the hand by touch or by the VIP hint.
#pragma once

#include "games/common/request_sink.h"
#include "games/niuniu/rules/niu_pick.h"
#include "games/niuniu/view/niuniu_button_bar.h"
#include "games/niuniu/view/niuniu_card_btn.h"
#include "games/niuniu/view/niuniu_player.h"
#include "wire/message.h"

namespace NN {

class CNiuNiuPlayer0 : public CNiuNiuPlayer {
 public:
  // Where the seat's requests go: the table path by default; tests look at the records.
  using RequestSink = games::RequestSink;
  static void SetRequestSink(RequestSink sink) { games::SetTableRequestSink(std::move(sink)); }

  CNiuNiuPlayer0() : CNiuNiuPlayer(0) {}

  void Reset() override;
  void StartCallBank() override;
  void OnUserCallBank(int multiple) override;
  void StartDownChip(int value) override;
  void OnUserDownChip(int bet) override;
  void StartMakeNiu(int handType, const Cards& cards, bool restoring) override;
  void ShowNiu(int handType, const Cards& cards) override;

  bool touchBegan(const engine::Touch& touch) override;

  // A card's points: the rank up to 9, 10 for the ten and the face cards.
  static int GetCardMark(std::uint8_t card) { return CardMark(card); }
  int GetSelHandCardCnt() const { return pick_.PickedCount(); }
  bool IsSelHandCardNiu() const { return pick_.PickedMakeTen(); }
  void GetSelHandCard(Cards& out) const;
  void GetUnselHandCard(Cards& out) const;
  void GetAllHandCard(Cards& out) const;
  // The first card in hand order under the window point; -1 for none.
  int GetHandCardFromPt(engine::Vec2 world) const;
  void UpdateSelCard();
  // Picks the first three cards that make ten; false when picking is off or none do.
  bool OnTipNiuClick();
  void OnMakeNiuBtnClick(const CNiuNiuCardBtn::NiuNiuCardEvent& event);

  // What tests read.
  CNiuNiuCallBtn* callBar() const { return callBar_.get(); }
  CNiuNiuChipinBtn* chipBar() const { return chipBar_.get(); }
  CNiuNiuCardBtn* niuBar() const { return niuBar_.get(); }
  bool picking() const { return picking_; }

 private:
  void OnQiangBtnClick(const CNiuNiuCallBtn::NiuNiuCallBtnEvent& event);
  void OnChipInBtnClick(const CNiuNiuChipinBtn::NiuNiuChipinBtnEvent& event);
  void Send(const trivem::MessageWithOpcode& request);
  void SendDeclaration(const Declaration& declaration);
  // Lifts the hand's cards to match the pick.
  void ShowPick();
  void ShowNotVip();

  engine::Ref<CNiuNiuCallBtn> callBar_;
  engine::Ref<CNiuNiuChipinBtn> chipBar_;
  engine::Ref<CNiuNiuCardBtn> niuBar_;
  NiuPick pick_;
  bool picking_ = false;
};

}  // namespace NN
