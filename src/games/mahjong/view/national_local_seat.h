// The local player's seat at the bottom of a national mahjong table: picks, drags and discards hand tiles, shows the
// operation bar for the server's offers and sends the choice, runs the ting mode in which only tiles that leave a
// ready hand can go, and covers the table while automatic play is on. The game supplies its three requests.
#pragma once

#include <functional>

#include "games/mahjong/view/national_bar.h"
#include "games/mahjong/view/national_seat.h"
#include "ui/button.h"
#include "wire/trivem.h"

namespace MJ {

class NationalLocalSeat : public NationalSeat {
 public:
  // A drag whose copy ends above this height (window points, unscaled) discards.
  static constexpr float kDiscardLine = 150;
  // The opacity of a tile that cannot go in ting mode.
  static constexpr std::uint8_t kDimmed = 128;

  // Where requests go; tests replace the network with a sink, an empty sink restores it.
  using RequestSink = std::function<void(const trivem::MessageWithOpcode&)>;
  static void SetRequestSink(RequestSink sink);
  static void Send(const trivem::MessageWithOpcode& record);

  explicit NationalLocalSeat(const NationalTableLook& look);
  void OnExit() override;

  void Reset() override;
  void OnPushCard(std::uint8_t tile) override;
  void OnNextPushCard(const NationalOffers& offers) override;
  void OnOperate(int code, std::uint8_t tile) override;
  void OnNextOperate(const NationalOffers& offers) override;
  void SetIsAuto(bool on) override;
  void ClearHandCard() override;
  void CloseCard() override;
  void OpenCard() override;

  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  void OnAutoClick();
  void ClearOperBtn();
  void ClearTingOpacity();
  void SetTingProcessing(bool on);
  NationalTile* GetHandCardFromPt(engine::Vec2 point) const;
  void OnTingClick();
  void OnTingCancelClick();
  void OnOperBtnClicked(const MJ_OPERATE& choice);

  // What the table and tests read.
  bool canDiscard() const { return canDiscard_; }
  bool tingProcessing() const { return tingProcessing_; }
  NationalBar* bar() const { return bar_.get(); }
  NationalTile* selectedCard() const { return selected_.get(); }
  NationalTile* dragCard() const { return drag_.get(); }
  engine::Sprite* autoCover() const { return autoCover_.get(); }
  ui::CButton* autoButton() const { return autoButton_.get(); }
  const NationalOffers& heldOffers() const { return held_; }

 protected:
  virtual void SendDiscard(std::uint8_t tile, bool ready) const = 0;
  virtual void SendOperation(int code, std::uint8_t tile) const = 0;
  virtual void SendAutoOff() const = 0;

 private:
  void ShowOffers(const NationalOffers& offers);
  void PutBar(const engine::Ref<NationalBar>& bar);
  // Shows the selected tile again and forgets it, and removes the drag copy.
  void ForgetTouch();
  void LowerAll();
  void Discard(std::uint8_t tile);

  bool canDiscard_ = false;
  engine::Ref<NationalBar> bar_;
  engine::Ref<NationalTile> selected_;
  engine::Ref<engine::Sprite> autoCover_;
  engine::Ref<ui::CButton> autoButton_;
  engine::Ref<NationalTile> drag_;
  engine::Vec2 touchOffset_;
  NationalOffers held_;
  bool tingProcessing_ = false;
};

}  // namespace MJ
