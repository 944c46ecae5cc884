// The local seat of the Pin San Zhang table: on each turn notice it offers the actions the server allows (the action
// bar, the raise bar, the look button), sends what the player chooses, calls by itself when automatic calling is on,
// and after a fold or a lost comparison offers to show the cards.
#pragma once

#include "games/pin_san_zhang/view/select_btn.h"
#include "games/pin_san_zhang/view/tieren_player.h"

namespace PSANZHANG {

class CTieRenPlayer0 : public CTieRenPlayer {
 public:
  static constexpr float kAutoDelay = 1;

  CTieRenPlayer0() : CTieRenPlayer(0) {}

  void Reset() override;
  void OnGameStart() override;
  void OnUserSelect(bool myTurn, int last, bool lastLooked, int round, bool autoAct, bool noRaise) override;
  void CleanSelectBtn(bool all) override;
  void ShowButton() override;
  void CleanShowButton() override;
  void ShowSelectMsg(int action, int amount, bool looked) override;
  // The local seat takes every touch, so that nothing beneath it answers one; a tap on the head still opens the
  // player's card.
  bool touchBegan(const engine::Touch& touch) override;

  void OnFoldClick();
  void OnJustFoldClick();
  void OnRaiseClick();
  void OnBatInClick(const CTieRenChipinBtn::TieRenChipinBtnEvent& event);
  void OnBatClick();
  void OnCallClick();
  void OnAutoClick();
  void OnLookClick();
  void OnShowClick();
  void AutoDelay(bool noRaise);

  // The amount the call and compare buttons offer now.
  int CallAmountNow() const;

  // What the table and tests read.
  CPSZSelectBtn* selectBar() const { return bar_.get(); }
  CTieRenChipinBtn* raiseBar() const { return raise_.get(); }
  ui::CButton* lookButton() const { return look_.get(); }
  ui::CButton* showButton() const { return show_.get(); }
  bool shown() const { return shown_; }

 private:
  void SendAct(int action, int amount);
  void CloseRaiseBar();
  ui::CButton* PutButton(engine::Ref<ui::CButton>& slot, const char* picture, void (CTieRenPlayer0::*click)());

  int last_ = 0;
  bool lastLooked_ = false;
  engine::Ref<CPSZSelectBtn> bar_;
  engine::Ref<CTieRenChipinBtn> raise_;
  engine::Ref<ui::CButton> look_;
  engine::Ref<ui::CButton> show_;
};

}  // namespace PSANZHANG
