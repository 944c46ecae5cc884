#include "games/national/view/game_table.h"

#include "games/common/screen.h"
#include "games/national/view/game_end_panel.h"
#include "games/national/view/look.h"
#include "services/listen.h"

namespace GBMJ {

namespace {

constexpr int kAnimationZ = 1;
constexpr const char* kNoWinnerVoice = "GameSound/Mahjong/male/hu.mp3";

}  // namespace

GameTable::GameTable() : NationalTableOf(TableLook()) {
  using services::Listen;
  using namespace plovex;
  Listen<MSG_GBMJ_GAMESTART>(Host(), [this](auto& m) { OnGameStartMsg(m); });
  Listen<MSG_GBMJ_BUHUA>(Host(), [this](auto& m) { OnBuHuaMsg(m); });
  Listen<MSG_GBMJ_PUSHCARD>(Host(), [this](auto& m) { OnPushCardMsg(m); });
  Listen<MSG_GBMJ_PICKCARD>(Host(), [this](auto& m) { OnPickCardMsg(m); });
  Listen<MSG_GBMJ_OPERATE>(Host(), [this](auto& m) { OnOperateMsg(m); });
  Listen<MSG_GBMJ_OPERATE_NOTIFY>(Host(), [this](auto& m) { OnOperateNotifyMsg(m); });
  Listen<MSG_GBMJ_GAMEEND>(Host(), [this](auto& m) { OnGameEndMsg(m); });
  Listen<MSG_GBMJ_RECONNECT>(Host(), [this](auto& m) { OnReconnectMsg(m); });
  Listen<MSG_GBMJ_AUTO>(Host(), [this](auto& m) { OnAutoMsg(m); });
}

bool GameTable::init() {
  if (!NationalTable::init()) {
    return false;
  }
  // The seat winds show from the first game start on.
  background()->HideMenFeng();
  animation_ = MJ::CPGAnimation::create();
  if (animation_) {
    const engine::Size w = games::Win();
    animation_->SetPosition(w.width / 2, w.height / 2);
    AddChild(animation_.get(), kAnimationZ);
  }
  return true;
}

GameEndPanel* GameTable::endPanel() const {
  return static_cast<GameEndPanel*>(end_.get());
}

void GameTable::Update(float dt) {
  NationalTableOf::Update(dt);
  // The top corners frame a private room's header; outside one they would stand empty.
  background()->ShowCorners(ArenaLabel() != nullptr);
}

void GameTable::OnResetGame() {
  NationalTable::OnResetGame();
  background()->ClearQuanFeng();
}

void GameTable::PlaceWinds(int bankerChair, int roundWind) {
  // Without a banker on the table's chairs the seat winds stay as they are.
  if (const int bankerView = ViewOfChair(bankerChair); bankerView >= 0) {
    background()->SetDirect(bankerView);
  }
  background()->ShowQuanFeng(roundWind);
}

void GameTable::OnGameStartMsg(plovex::MSG_GBMJ_GAMESTART& msg) {
  OnHandStart(MJ::StartOf(msg));
  PlaceWinds(msg.bankerChair.value(), msg.roundWind.value());
}

void GameTable::OnGameEndMsg(plovex::MSG_GBMJ_GAMEEND& msg) {
  const MJ::NationalReveal reveal = MJ::RevealOf(msg);
  OnHandEnd(reveal);
  // Any end but a win on a discard or a self-drawn one is a drawn hand, and nobody cries out for it.
  if (reveal.kind != plovex::kGbmjEndOnDiscard && reveal.kind != plovex::kGbmjEndSelfDrawn) {
    if (animation_) {
      animation_->Play(MJ::CPGAnimation::kHuangZhuang);
    }
  } else if (GetPlayerByChairId(reveal.winnerChair) == nullptr) {
    // A winner nobody sits as still cries out, in the male voice and without an animation.
    PlaySound(kNoWinnerVoice);
  }
  if (GetGameType() == 1) {
    return;
  }
  auto panel = GameEndPanel::create();
  if (!panel) {
    return;
  }
  panel->SetGameEnd(msg, localChair(), this, [this](GameEndPanel::EventType event) {
    if (event == GameEndPanel::kChangeTable) {
      background()->HideMenFeng();
    }
    OnEndEvent(event);
  });
  ShowEndPanel(panel);
}

void GameTable::OnReconnectMsg(plovex::MSG_GBMJ_RECONNECT& msg) {
  MJ::NationalRestore restore = MJ::RestoreOf(msg, kChairs);
  // A chair the record leaves out has no tiles.
  restore.cardsByChair.resize(kChairs);
  OnRestore(restore);
  PlaceWinds(msg.bankerChair.value(), msg.roundWind.value());
}

}  // namespace GBMJ
