// A Hunan game's table over its own records and parts: it listens to the family's eight notices under the game's
// opcodes, hands them to the Hunan table, and makes the game's background, seats, ready-hand panels and result panel.
// `Table` is the game's table class and `Notices` names the game's records of the eight notices (GameStart, Discard,
// Draw, Offer, Notice, GameEnd, Restore, Auto); the others are the game's parts.
#pragma once

#include "games/mahjong/view/hunan_side_seat.h"
#include "games/mahjong/view/hunan_table.h"
#include "services/listen.h"

namespace MJ {

template <class Table, class Notices, class LocalSeat, class Background, class HuPanel, class EndPanel>
class HunanTableOf : public HunanTable {
 public:
  static engine::Ref<Table> create() {
    auto table = engine::MakeRef<Table>();
    if (!table->init()) {
      return nullptr;
    }
    return table;
  }

  // The notices of the game server. A game whose start carries more than the family's reads it in its override.
  virtual void OnGameStartMsg(typename Notices::GameStart& msg) { OnHandStart(HunanStart::Of(msg)); }
  void OnPushCardMsg(typename Notices::Discard& msg) { OnDiscard(HunanDiscard::Of(msg)); }
  void OnPickCardMsg(typename Notices::Draw& msg) { OnDraw(HunanDraw::Of(msg)); }
  void OnOperateMsg(typename Notices::Offer& msg) { OnOffer(HunanOffer::Of(msg)); }
  void OnOperateNotifyMsg(typename Notices::Notice& msg) { OnOperationDone(HunanNotice::Of(msg)); }
  virtual void OnGameEndMsg(typename Notices::GameEnd& msg) = 0;
  void OnReconnectMsg(typename Notices::Restore& msg) { OnRestore(HunanRestore::Of(msg)); }
  void OnAutoMsg(typename Notices::Auto& msg) { OnAuto(msg.chair.value(), msg.on.value()); }

  // What tests read.
  Background* background() const { return static_cast<Background*>(background_.get()); }
  EndPanel* endPanel() const { return static_cast<EndPanel*>(end_.get()); }

 protected:
  explicit HunanTableOf(const HunanTableLook& look) : HunanTable(look) {
    using services::Listen;
    Listen<typename Notices::GameStart>(Host(), [this](auto& m) { OnGameStartMsg(m); });
    Listen<typename Notices::Discard>(Host(), [this](auto& m) { OnPushCardMsg(m); });
    Listen<typename Notices::Draw>(Host(), [this](auto& m) { OnPickCardMsg(m); });
    Listen<typename Notices::Offer>(Host(), [this](auto& m) { OnOperateMsg(m); });
    Listen<typename Notices::Notice>(Host(), [this](auto& m) { OnOperateNotifyMsg(m); });
    Listen<typename Notices::GameEnd>(Host(), [this](auto& m) { OnGameEndMsg(m); });
    Listen<typename Notices::Restore>(Host(), [this](auto& m) { OnReconnectMsg(m); });
    Listen<typename Notices::Auto>(Host(), [this](auto& m) { OnAutoMsg(m); });
  }

  engine::Ref<HunanBackground> MakeBackground() override { return Background::create(); }
  engine::Ref<HunanSeat> MakeSeat(int view) override { return HunanSeat::Create<LocalSeat>(this, *look_.seats, view); }
  engine::Ref<BaseMJHuPanel> MakeHuPanel(const TingDisplay::TingParam& param, bool modal) override {
    return HuPanel::create(param, modal);
  }
};

}  // namespace MJ
