// The local player's seat at the bottom of the Changsha table: picks, drags and discards hand tiles, shows the
// operation buttons for the server's offers and sends the choices, and covers the table while auto-play is on.
#pragma once

#include <functional>

#include "games/changsha/view/cpg_button.h"
#include "games/changsha/view/mj_player.h"
#include "ui/button.h"
#include "wire/trivem.h"

namespace CSMJ {

class CMJPlayer0 : public MJPlayer {
 public:
  // A drag whose copy ends above this height (window points, unscaled) discards.
  static constexpr float kDiscardLine = 150;
  static constexpr const char* kAutoCover = "game/csmj/operBtn/autoBg.png";
  static constexpr const char* kAutoButton = "game/csmj/operBtn/auto.png";

  // Where requests go; tests replace the network with a sink, an empty sink restores it.
  using RequestSink = std::function<void(const trivem::MessageWithOpcode&)>;
  static void SetRequestSink(RequestSink sink);

  CMJPlayer0();
  ~CMJPlayer0() override;
  void OnExit() override;

  void Reset() override;
  void OnPushCard(std::uint8_t tile) override;
  void OnNextPushCard(const Offers& offers) override;
  void OnOperate(int code, std::uint8_t tile) override;
  void OnNextOperate(const Offers& offers) override;
  void OnNextOperateQishouhu(const Offers& offers) override;
  void OnNextOperateYaoHaidi(const Offers& offers) override;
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
  MJCard* GetHandCardFromPt(engine::Vec2 point) const;
  void OnAutoClick();

  // What the table and tests read.
  bool canDiscard() const { return canDiscard_; }
  CPGButton* operBar() const { return bar_.get(); }
  MJCard* touchedCard() const { return touched_.get(); }
  MJCard* dragCopy() const { return drag_.get(); }
  engine::Sprite* autoCover() const { return autoCover_.get(); }
  ui::CButton* autoButton() const { return autoButton_.get(); }

 private:
  // Which request a bar's choice goes out as.
  enum class BarKind { kOperate, kOpening, kLastTile };
  void ShowBar(const Offers& offers, int realBits, BarKind kind);
  void NoteDiscardFlag(const Offers& offers);
  void Discard(std::uint8_t tile);
  // Shows the touched tile again and forgets it, and removes the drag copy.
  void ForgetTouch();
  void DeselectAll();

  bool canDiscard_ = false;
  engine::Ref<CPGButton> bar_;
  engine::Ref<MJCard> touched_;
  engine::Ref<engine::Sprite> autoCover_;
  engine::Ref<ui::CButton> autoButton_;
  engine::Ref<MJCard> drag_;
  engine::Vec2 dragOffset_;
  bool tileTouch_ = false;
};

}  // namespace CSMJ
