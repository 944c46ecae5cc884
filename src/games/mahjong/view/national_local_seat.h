// The local player's seat at the bottom of a national mahjong table: picks, drags and discards hand tiles, shows the
// operation bar for the server's offers and sends the choice, runs the ting mode in which only tiles that leave a
// ready hand can go, and covers the table while automatic play is on. The game supplies its three requests, or names
// its records for them (NationalRequestSeat).
#pragma once

#include "games/mahjong/view/local_seat.h"
#include "games/mahjong/view/national_bar.h"
#include "games/mahjong/view/national_seat.h"

namespace MJ {

class NationalLocalSeat : public LocalSeat<NationalSeat, NationalTile> {
 public:
  // The opacity of a tile that cannot go in ting mode.
  static constexpr std::uint8_t kDimmed = 128;

  explicit NationalLocalSeat(const NationalTableLook& look);

  void Reset() override;
  void OnPushCard(std::uint8_t tile) override;
  void OnNextPushCard(const NationalOffers& offers) override;
  void OnNextOperate(const NationalOffers& offers) override;
  void ClearHandCard() override;

  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  void ClearOperBtn();
  void ClearTingOpacity();
  void SetTingProcessing(bool on);
  void OnTingClick();
  void OnTingCancelClick();
  void OnOperBtnClicked(const MJ_OPERATE& choice);

  // What the table and tests read.
  bool tingProcessing() const { return tingProcessing_; }
  NationalBar* bar() const { return bar_.get(); }
  NationalTile* selectedCard() const { return touched_.get(); }
  NationalTile* dragCard() const { return drag_.get(); }
  const NationalOffers& heldOffers() const { return held_; }

 protected:
  virtual void SendDiscard(std::uint8_t tile, bool ready) const = 0;
  virtual void SendOperation(int code, std::uint8_t tile) const = 0;
  void DropBar() override { ClearOperBtn(); }
  const char* AutoCoverPicture() const override { return look_.seat.autoCover; }
  const char* AutoButtonPicture() const override { return look_.seat.autoButton; }
  engine::Ref<NationalTile> MakeDragCopy(const NationalTile& card) const override {
    return NationalTile::create(card.m_cbCard, 0, BaseMJCard::kHand, look_.tileStyle);
  }

 private:
  void ShowOffers(const NationalOffers& offers);
  void PutBar(const engine::Ref<NationalBar>& bar);
  void Discard(std::uint8_t tile);

  engine::Ref<NationalBar> bar_;
  NationalOffers held_;
  bool tingProcessing_ = false;
};

// The local seat whose discard, operation and automatic-play requests go as a game's records.
template <class DiscardRequest, class OperationRequest, class AutoRequest>
class NationalRequestSeat : public NationalLocalSeat {
 public:
  using NationalLocalSeat::NationalLocalSeat;

 protected:
  void SendDiscard(std::uint8_t tile, bool ready) const override {
    DiscardRequest request;
    request.tile = tile;
    // A game without a ting mode has no field for it: its discard never declares a ready hand.
    if constexpr (requires { request.ready; }) {
      request.ready = ready;
    }
    Send(request);
  }
  void SendOperation(int code, std::uint8_t tile) const override {
    OperationRequest request;
    request.code = code;
    request.tile = tile;
    Send(request);
  }
  void SendAutoOff() const override {
    AutoRequest request;
    request.on = false;
    Send(request);
  }
};

}  // namespace MJ
