// The local player's seat at the bottom of a Hunan table: picks, drags and discards hand tiles, shows the operation
// buttons for the server's offers and sends the choices (each game's requests, through its overrides), and covers
// the table while auto-play is on.
#pragma once

#include <functional>

#include "games/mahjong/view/hunan_operation_bar.h"
#include "games/mahjong/view/hunan_seat.h"
#include "ui/button.h"
#include "wire/trivem.h"

namespace MJ {

class HunanLocalSeat : public HunanSeat {
 public:
  // A drag whose copy ends above this height (window points, unscaled) discards.
  static constexpr float kDiscardLine = 150;

  // Where requests go; tests replace the network with a sink, an empty sink restores it.
  using RequestSink = std::function<void(const trivem::MessageWithOpcode&)>;
  static void SetRequestSink(RequestSink sink);

  explicit HunanLocalSeat(const HunanSeatLook& look);
  ~HunanLocalSeat() override;
  void OnExit() override;

  void Reset() override;
  void OnPushCard(std::uint8_t tile) override;
  void OnNextPushCard(const Offers& offers) override;
  void OnOperate(int code, std::uint8_t tile) override;
  void OnNextOperate(const Offers& offers) override;
  void SetIsAuto(bool on) override;
  void CleanHandCard() override;
  void CloseCard() override;
  void OpenCard() override;
  int GetCardDepth(int i) const override;

  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  void CleanOperBtn();
  // The first hand tile whose own rectangle holds the window point; null when none.
  HunanTile* GetHandCardFromPt(engine::Vec2 point) const;
  void OnAutoClick();

  // What the table and tests read.
  bool canDiscard() const { return canDiscard_; }
  HunanOperationBar* bar() const { return bar_.get(); }
  HunanTile* touchedCard() const { return touched_.get(); }
  HunanTile* dragCopy() const { return drag_.get(); }
  engine::Sprite* autoCover() const { return autoCover_.get(); }
  ui::CButton* autoButton() const { return autoButton_.get(); }

  // Sends a request through the sink, or to the table's server.
  static void Send(const trivem::MessageWithOpcode& record);

 protected:
  // The game's operation bar over the offers, and its requests.
  virtual engine::Ref<HunanOperationBar> MakeBar(const std::vector<MJ_OPERATE>& offers) const = 0;
  virtual void SendDiscard(std::uint8_t tile) const = 0;
  virtual void SendOperation(int code, std::uint8_t tile) const = 0;
  virtual void SendAutoOff() const = 0;
  // Puts up a bar when an offer has one of `realBits`; a choice goes out through `send`.
  void ShowBar(const Offers& offers, int realBits, std::function<void(int code, std::uint8_t tile)> send);

 private:
  void NoteDiscardFlag(const Offers& offers);
  // Shows the touched tile again and forgets it, and removes the drag copy.
  void ForgetTouch();
  void DeselectAll();

  bool canDiscard_ = false;
  engine::Ref<HunanOperationBar> bar_;
  engine::Ref<HunanTile> touched_;
  engine::Ref<engine::Sprite> autoCover_;
  engine::Ref<ui::CButton> autoButton_;
  engine::Ref<HunanTile> drag_;
  engine::Vec2 dragOffset_;
  bool tileTouch_ = false;
};

}  // namespace MJ
