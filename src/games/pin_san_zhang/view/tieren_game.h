// The Pin San Zhang table (game 5014): turns the game server's records into calls on its five seats, keeps the pot,
// the round and the turn pointer, plays the comparison between two players under an overlay that holds every touch,
// counts down to the next hand and restores a running hand; the seats, layers, chat and seat events are the banker
// table's.
#pragma once

#include <array>
#include <cstdint>

#include "engine/layout/armature.h"
#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "games/banker/banker_table.h"
#include "games/common/next_count_down.h"
#include "games/pin_san_zhang/messages.h"
#include "games/pin_san_zhang/view/seat_layout.h"
#include "games/pin_san_zhang/view/tieren_player0.h"
#include "ui/button.h"

namespace PSANZHANG {

// The next-hand countdown, on the table's own plaque.
using games::CNextCountDown;

// The layer that covers the table while a comparison plays: nothing below it reacts.
class PSanZhangCmp : public engine::ColorLayer {
 public:
  static engine::Ref<PSanZhangCmp> create();
  PSanZhangCmp();
  bool touchBegan(const engine::Touch&) override { return true; }
};

class CTieRenGame : public games::CBankerTableOf<CTieRenPlayer> {
 public:
  static constexpr plovex::PID kGameId = static_cast<plovex::PID>(5014);
  static constexpr float kCountdownAfter = 2;
  static constexpr int kCountdownSeconds = 5;

  static engine::Ref<CTieRenGame> create();
  CTieRenGame();

  using CTableBase::init;
  virtual bool init();
  void startBKMusic(float dt) override;
  void OnEventUpdateTableBaseGold() override;

  void TurnToNextPlayer(int view);
  void OnGameEndStart();
  void OnGameStart();

  void OnBankerMsg(MSG_PSANZHANG_BANKER& msg);
  void OnSendCardMsg(MSG_PSANZHANG_SENDCARD& msg);
  void OnGamePlayingMsg(MSG_PSANZHANG_SELECTACT& msg);
  void OnSureActMsg(MSG_PSANZHANG_SUREACT& msg);
  void OnShowCompUserMsg(MSG_PSANZHANG_COMPUSER& msg);
  void OnShowResultMsg(MSG_PSANZHANG_SHOWRESULT& msg);
  void OnShowChipMsg(MSG_PSANZHANG_SHOWRALLCHIP& msg);
  void OnShowFoldMsg(MSG_PSANZHANG_SHOWFOLD& msg);
  void OnShowSeeingMsg(MSG_PSANZHANG_SHOWSEEING& msg);
  void OnShowCardMsg(MSG_PSANZHANG_SHOWCARD& msg);
  void OnBoomMsg(MSG_PSANZHANG_GREAT& msg);
  void OnGameEndMsg(MSG_PSANZHANG_GAMEEND& msg);
  void OnReconnectMsg(MSG_PSANZHANG_RECONNECT& msg);
  void OnGameStateMsg(MSG_PSANZHANG_GAMESTATE& msg);

  // What tests read.
  int round() const { return round_; }
  int total() const { return total_; }
  engine::Label* roundLabel() const { return roundLabel_.get(); }
  engine::Label* totalLabel() const { return totalLabel_.get(); }
  engine::Label* baseGoldLabel() const { return baseGold_.get(); }
  engine::Label* twentyBasesLabel() const { return middleB_.get(); }
  engine::Sprite* turnPointer() const { return pointer_.get(); }
  ui::CButton* changeTableButton() const { return changeTable_; }
  PSanZhangCmp* compareOverlay() const { return compare_.get(); }
  engine::Node* chipLayer() const { return chipLayer_.get(); }
  engine::Node* seatLayer() const { return seatLayer_.get(); }

 private:
  void ClearGameWidgets() override;
  std::string PhraseVoice(bool male, int index) const override;
  void SetRound(int round);
  void SetTotal(int total);
  void EnableChangeTable(bool enabled);
  // The comparison's steps, each on the completion of the movement before.
  void OnCompareMovement(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
  engine::Ref<engine::Armature> AddCompareArmature(const char* movement, engine::Vec2 at);
  void ShowCompareHead(CTieRenPlayer& at, engine::Vec2 point);
  void EndCompare();
  template <class Record>
  void Restore(const Record& msg, bool reconnect);

  engine::Ref<engine::Layer> seatLayer_;
  engine::Ref<engine::Layer> chipLayer_;
  engine::Ref<engine::Label> baseGold_;
  engine::Ref<engine::Label> roundLabel_;
  engine::Ref<engine::Label> middleA_;
  engine::Ref<engine::Label> middleB_;
  engine::Ref<engine::Label> totalLabel_;
  engine::Ref<engine::Sprite> pointer_;
  ui::CButton* changeTable_ = nullptr;
  engine::Ref<PSanZhangCmp> compare_;
  Cards myCards_;
  int round_ = 0;
  int total_ = 0;
  // The comparison playing.
  int askerChair_ = 0;
  int loserChair_ = 0;
  int winnerView_ = 0;
  int loserView_ = 0;
  engine::Vec2 winnerPoint_;
  engine::Vec2 loserPoint_;
};

}  // namespace PSANZHANG
