// The army chess table (game 7001), in portrait: turns the game server's notices into changes of the board, the two
// player panels and the status banner, and sends the local player's layout, moves, draw and give-up requests.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "games/army_chess/messages.h"
#include "games/army_chess/view/chessboard.h"
#include "games/army_chess/view/player_node.h"
#include "games/army_chess/view/res.h"
#include "games/army_chess/view/status_tip.h"
#include "games/common/request_sink.h"
#include "table/table_base.h"

namespace Kardombel {

class GameTable : public CTableBase {
 public:
  static constexpr plovex::PID kGameId = plovex::kPidArmyChess;
  // Seconds between the end notice and the result panel.
  static constexpr float kResultDelay = 0.7f;
  // The limits the server's tips name.
  static constexpr int kTimeoutLimit = 5;
  static constexpr int kNoContactLimit = 25;

  // Where the table's requests go instead of the network manager, for tests; null restores the manager.
  using RequestSink = games::RequestSink;
  static void SetRequestSink(RequestSink sink);

  static engine::Ref<GameTable> create();
  GameTable();
  ~GameTable() override;

  using CTableBase::init;
  virtual bool init();
  engine::Size DesignSize() const override { return {kDesignWidth, kDesignHeight}; }
  void OnEnter() override;
  void OnExit() override;
  void startBKMusic(float dt) override;

  void OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool offline, bool local) override;
  void OnEventUserGoldUpdate(ITablePlayer* player) override;
  void OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) override;
  void OnEventAudioChat(ITablePlayer* player, unsigned durationMs) override;
  void OnEventResetGame() override {}
  void PumpChatDlg() override;

  // The game server's notices.
  void OnReadyNotify(MSG_KDB_READY_NOTIFY& msg);
  void OnMoveNotify(MSG_KDB_MOVE_NOTIFY& msg);
  void OnMoveTimeout(MSG_KDB_MOVE_TIMEOUT& msg);
  void OnDrawReply(MSG_KDB_DRAW_REPLY& msg);
  void OnDrawAsk(MSG_KDB_DRAW_ASK& msg);
  void OnNotifyGameBegin(MSG_KDB_NOTIFY_BEGIN& msg);
  void OnNotifyGameEnd(MSG_KDB_NOTIFY_END& msg);
  void OnNotifyLeaderDead(MSG_KDB_NOTIFY_LEADER_DEAD& msg);
  void OnNotifyGameStates(MSG_KDB_NOTIFY_GAME_STATES& msg);
  void OnNotifyNeedFight(MSG_KDB_NOTIFY_NEED_FIGHT& msg);
  void OnPlayerLeaveNotify(plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY& msg);

  // What the board and the dialogs raise on the bus.
  void OnLayoutCompleted(const Layout& layout);
  void OnMoveCompleted(const std::vector<SMALL_POINT>& path);
  void OnClickExit();
  void OnClickExit2();
  void OnClickChat();
  void OnClickSetting();
  void OnClickDraw();
  void OnClickDrawConfirm();
  void OnClickDrawAgree();
  void OnClickDrawRefuse();
  void OnClickGiveup();
  void OnClickGiveupConfirm();
  void OnClickPeizhuo();
  void OnClickContinue();

  void SendKdbReadyRequest();
  void updateStatus();
  void setStatus(const std::string& text);

  // What tests read.
  Chessboard* board() const { return board_.get(); }
  PlayerNode* panel(int view) const;
  StatusTip* status() const { return status_.get(); }
  int localChair() const { return localChair_; }
  // The status text for the board's mode and the table, empty for none.
  std::string statusText() const;

 private:
  void initUI();
  void createBackgroud();
  void cheateUserHeads();
  void createChessboard();
  void createTopMenu();
  void showPlayer(int view, ITablePlayer* player);
  void showLocalPlayer();
  void hidePlayer(int view);
  void updatePlayer(int view);
  void showMoveState(int chair, int seconds);
  void showCountdown(int view, int seconds);
  void showTimeoutTip(int view, int count, int limit);
  void showNeedFightTip(int view, int count, int limit);
  void showSideTip(int view, const std::string& text);
  void showAlert(int view);
  void showBeginAnimation();
  // Places a chat bubble at the head of the player's panel; false when the player has no panel.
  bool placeBubble(engine::Node* bubble, int view);
  void registerBusHandlers();
  static void Send(const trivem::MessageWithOpcode& record);

  // The level of the effects and bubbles over the board.
  static constexpr int kEffectZ = 2;
  // The two views, 0 (the local player) and 1, that have a panel.
  static bool IsView(int view) { return view == 0 || view == 1; }

  int localChair_ = -1;
  engine::Ref<Chessboard> board_;
  std::array<engine::Ref<PlayerNode>, 2> panels_;
  engine::Ref<StatusTip> status_;
  bool built_ = false;
};

}  // namespace Kardombel
