// The local player's seat at the bottom of a Hunan table: picks, drags and discards hand tiles, shows the operation
// buttons for the server's offers and sends the choices (each game's requests, through its overrides), and covers
// the table while auto-play is on.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "games/mahjong/view/hunan_operation_bar.h"
#include "games/mahjong/view/hunan_seat.h"
#include "games/mahjong/view/local_seat.h"

namespace MJ {

class HunanLocalSeat : public LocalSeat<HunanSeat, HunanTile> {
 public:
  explicit HunanLocalSeat(const HunanSeatLook& look);
  ~HunanLocalSeat() override;

  void OnNextPushCard(const Offers& offers) override;
  void OnNextOperate(const Offers& offers) override;
  void CleanHandCard() override;
  int GetCardDepth(int i) const override;

  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  void CleanOperBtn();

  // What the table and tests read.
  HunanOperationBar* bar() const { return bar_.get(); }
  HunanTile* touchedCard() const { return touched_.get(); }
  HunanTile* dragCopy() const { return drag_.get(); }

 protected:
  // The game's operation bar over the offers, and its requests.
  virtual engine::Ref<HunanOperationBar> MakeBar(const std::vector<MJ_OPERATE>& offers) const = 0;
  virtual void SendDiscard(std::uint8_t tile) const = 0;
  virtual void SendOperation(int code, std::uint8_t tile) const = 0;
  void DropBar() override { CleanOperBtn(); }
  // Puts up a bar when an offer has one of `realBits`; a choice goes out through `send`.
  void ShowBar(const Offers& offers, int realBits, std::function<void(int code, std::uint8_t tile)> send);
  const char* AutoCoverPicture() const override { return look_.autoCover; }
  const char* AutoButtonPicture() const override { return look_.autoButton; }
  engine::Ref<HunanTile> MakeDragCopy(const HunanTile& card) const override {
    return HunanTile::create(card.m_cbCard, 0, BaseMJCard::kHand);
  }

 private:
  void NoteDiscardFlag(const Offers& offers);

  engine::Ref<HunanOperationBar> bar_;
};

// A game's local seat: its operation bar over the offers, and its discard, choice and auto-play requests.
template <class Bar, class DiscardRequest, class ChoiceRequest, class AutoRequest>
class HunanLocalSeatOf : public HunanLocalSeat {
 public:
  using HunanLocalSeat::HunanLocalSeat;

  Bar* operBar() const { return static_cast<Bar*>(bar()); }

 protected:
  engine::Ref<HunanOperationBar> MakeBar(const std::vector<MJ_OPERATE>& offers) const override {
    return Bar::create(offers);
  }
  void SendDiscard(std::uint8_t tile) const override {
    DiscardRequest request;
    request.tile = tile;
    Send(request);
  }
  void SendOperation(int code, std::uint8_t tile) const override { SendChoice<ChoiceRequest>(code, tile); }
  void SendAutoOff() const override {
    AutoRequest request;
    request.on = false;
    Send(request);
  }
  // Sends a choice of code and tile in a request of that kind.
  template <class Request>
  static void SendChoice(int code, std::uint8_t tile) {
    Request request;
    request.code = code;
    request.tile = tile;
    Send(request);
  }
};

}  // namespace MJ
