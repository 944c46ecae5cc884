// A Hunan game's table over its own records and parts: it listens to the family's eight notices under the game's
// opcodes, hands them to the Hunan table, and makes the game's background, seats, ready-hand panels and result panel.
// `Parts` names the game's table class, its records of the notices and its parts:
//   Table, GameStart, Discard, Draw, Offer, Notice, GameEnd, Restore, Auto, LocalSeat, Background, HuPanel, EndPanel.
#pragma once

#include "games/mahjong/view/hunan_side_seat.h"
#include "games/mahjong/view/hunan_table.h"
#include "services/listen.h"

namespace MJ {

template <class Parts>
class HunanTableOf : public HunanTable {
 public:
  using Table = typename Parts::Table;
  using Background = typename Parts::Background;
  using EndPanel = typename Parts::EndPanel;

  static engine::Ref<Table> create() {
    auto table = engine::MakeRef<Table>();
    if (!table->init()) {
      return nullptr;
    }
    return table;
  }

  // The notices of the game server. A game whose start carries more than the family's reads it in its override.
  virtual void OnGameStartMsg(typename Parts::GameStart& msg) { OnHandStart(HunanStart::Of(msg)); }
  void OnPushCardMsg(typename Parts::Discard& msg) { OnDiscard(HunanDiscard::Of(msg)); }
  void OnPickCardMsg(typename Parts::Draw& msg) { OnDraw(HunanDraw::Of(msg)); }
  void OnOperateMsg(typename Parts::Offer& msg) { OnOffer(HunanOffer::Of(msg)); }
  void OnOperateNotifyMsg(typename Parts::Notice& msg) { OnOperationDone(HunanNotice::Of(msg)); }
  virtual void OnGameEndMsg(typename Parts::GameEnd& msg) = 0;
  void OnReconnectMsg(typename Parts::Restore& msg) { OnRestore(HunanRestore::Of(msg)); }
  void OnAutoMsg(typename Parts::Auto& msg) { OnAuto(msg.chair.value(), msg.on.value()); }

  // What tests read.
  Background* background() const { return static_cast<Background*>(background_.get()); }
  EndPanel* endPanel() const { return static_cast<EndPanel*>(end_.get()); }

 protected:
  explicit HunanTableOf(const HunanTableLook& look) : HunanTable(look) {
    using services::Listen;
    Listen<typename Parts::GameStart>(Host(), [this](auto& m) { OnGameStartMsg(m); });
    Listen<typename Parts::Discard>(Host(), [this](auto& m) { OnPushCardMsg(m); });
    Listen<typename Parts::Draw>(Host(), [this](auto& m) { OnPickCardMsg(m); });
    Listen<typename Parts::Offer>(Host(), [this](auto& m) { OnOperateMsg(m); });
    Listen<typename Parts::Notice>(Host(), [this](auto& m) { OnOperateNotifyMsg(m); });
    Listen<typename Parts::GameEnd>(Host(), [this](auto& m) { OnGameEndMsg(m); });
    Listen<typename Parts::Restore>(Host(), [this](auto& m) { OnReconnectMsg(m); });
    Listen<typename Parts::Auto>(Host(), [this](auto& m) { OnAutoMsg(m); });
  }

  engine::Ref<HunanBackground> MakeBackground() override { return Background::create(); }
  engine::Ref<HunanSeat> MakeSeat(int view) override {
    return HunanSeat::Create<typename Parts::LocalSeat>(this, *look_.seats, view);
  }
  engine::Ref<BaseMJHuPanel> MakeHuPanel(const TingDisplay::TingParam& param, bool modal) override {
    return Parts::HuPanel::create(param, modal);
  }
};

}  // namespace MJ
