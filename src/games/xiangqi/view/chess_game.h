// The Chinese chess table (game 7002), in portrait: the start menu, the puzzle list, table matching, the colour
// choice, the server's moves passed to both seat views, undo, draw and resign requests, a restored game after a
// reconnect, and the result panel.
#pragma once

#include <array>
#include <string>

#include "engine/layout/armature.h"
#include "engine/scene/ref.h"
#include "games/xiangqi/messages.h"
#include "games/xiangqi/rules/board.h"
#include "games/xiangqi/view/chess_bk.h"
#include "games/xiangqi/view/chess_crack.h"
#include "games/xiangqi/view/chess_game_end.h"
#include "games/xiangqi/view/chess_game_start.h"
#include "games/xiangqi/view/chess_player.h"
#include "games/xiangqi/view/chess_require.h"
#include "games/xiangqi/view/chess_top.h"
#include "games/xiangqi/view/screen.h"
#include "table/table_base.h"
#include "ui/button.h"

namespace CCHESS {

// Declares the table that ties the game together: events from the table base, notices from the
// game server and choices made on the screens all arrive at one object, which holds the state of
// the game and the views that show it. The constructor subscribes to the notices and init opens
// the menu, so create is the way to get a usable table. Views are held by counted references, and
// an empty one means that the view is absent.
class CChessPlayer0;

// As an ICrackHost it can be called by the puzzle list without the list knowing this class. The
// list keeps only a plain pointer to its host, so the table has to outlive the list's last tap.
class CChessGame : public CTableBase, public ICrackHost {
 public:
  // init passes this number to the base class as the identity of the game.
  static constexpr plovex::PID kGameId = plovex::kPidChineseChess;
  // The values are plain integers, and mode_ is stored and returned as int, so they can be passed
  // where a method takes an int mode.
  enum Mode : int {
    kModeMenu = 0,
    kModeCrackList = 1,
    kModeChallenge = 2,
    kModeNormal = 3,
    kModeHost = 4,
    kModeNoPuzzle = 5,
  };
  // The matching failure that says no hosted puzzle waits for a challenger.
  static constexpr int kNoPuzzleWaiting = static_cast<int>(0x82340010);

  // Gives null when init fails, so the result has to be tested before use.
  static engine::Ref<CChessGame> create();
  CChessGame();
  ~CChessGame() override;

  using CTableBase::init;
  // Declaring this name would hide the base class's init with its game and chair arguments; the
  // using declaration above keeps both callable.
  virtual bool init();
  engine::Size DesignSize() const override { return {kDesignWidth, kDesignHeight}; }
  // Through the client frame's own hook.
  void ApplyDesignSize(engine::Size size) override;
  void OnEnter() override;
  void OnExit() override;
  void onBackKeyClicked() override;
  void startBKMusic(float dt) override;
  void OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool offline, bool local) override;
  void OnEventUserLeave(int viewSeat, int reserved) override;
  void OnEventUserGoldUpdate(ITablePlayer* player) override;
  void OnEventUserReady(ITablePlayer* player) override;
  void OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) override;
  void OnEventAudioChat(ITablePlayer* player, unsigned durationMs) override;
  void OnEventResetGame() override;
  void OnEventLocalUserPeizhuoFailed(int code) override;
  void PumpChatDlg() override;
  // Takes a view, not a server chair; the position scales with the window and is computed afresh
  // on each call.
  engine::Vec2 GetKMatchScorePos(int viewSeat) override;

  // ---- Screens. ----
  void InitMenu();
  void InitCrackList();
  void CrackListBack();
  // The index is that of the board tables, where 0 is the opening position. The puzzle list calls
  // this with 1 to 151, after it has left its own parent.
  void InitGaming(int index) override;
  void InitDeskIcon(bool shown);
  void InGameBack(int mode);
  void ChangeTable(bool dropNextEnd);
  void PairFailBack();
  void NotAllowBack();
  void GameEndContinue(int matchMode);
  void ResetGame();
  // With `show` false the text is ignored and the banner is removed; calling it with no banner up
  // does nothing.
  void SetTipsWords(bool show, const std::string& text);
  // Besides hiding the tip, this lets the local seat take clicks again, so dropping the timer
  // would affect more than the banner.
  void OnClearTipsTimer(float dt);
  void PlayGameEndEffect(bool win);

  CChessPlayer* GetPlayerById(int userId) const;
  CChessPlayer* GetPlayerByChairId(int chair) const;

  // ---- The game server's notices. ----
  void OnInitStoneMsg(MSG_CHESS_INITSTONE& msg);
  void OnSelectColorMsg(MSG_CHESS_SELECT& msg);
  void OnGameStartMsg(MSG_CHESS_GAMESTART& msg);
  void OnAllReadyMsg(MSG_CHESS_ALLREADY& msg);
  void OnMoveStoneMsg(MSG_CHESS_MOVESTONE& msg);
  void OnGameEndMsg(MSG_CHESS_GAMEEND& msg);
  void OnReconnectMsg(MSG_CHESS_RECONNECT& msg);
  void OnGoBackMsg(MSG_CHESS_GOBACK& msg);
  void OnPeaceOrGiveUpMsg(MSG_CHESS_PEACE_OR_GIVEUP& msg);
  void OnShowMessageMsg(MSG_CHESS_SHOW_MESSAGE& msg);
  // The constructor subscribes to this notice too, but its empty body leaves the table's state as
  // it is.
  void OnUserPeiZhuoMsg(plovex::MSG_SCENE_PEIZHUO_ABORT_NOTIFY&) {}
  void OnUserLeaveMsg(plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY& msg);

  // What tests read.
  int mode() const { return mode_; }
  int boardIndex() const { return boardIndex_; }
  bool built() const { return built_; }
  bool gameRunning() const { return gameRunning_; }
  bool gameStarted() const { return gameStarted_; }
  int colourToggle() const { return colourToggle_; }
  // A reference to the table's own board, not a copy: it changes with the game and is valid only
  // while the table lives.
  const Board& board() const { return board_; }
  CChessPlayer* seat(int view) const;
  CChessPlayer0* localSeat() const;
  // This getter and those for the other panels lend a plain pointer without sharing ownership. It
  // is null while the panel does not exist, and must not be kept past the panel's removal.
  CChessGameStart* startMenu() const { return start_.get(); }
  CChessCrack* crackList() const { return crack_.get(); }
  CChessBK* background() const { return bk_.get(); }
  CChessGameEnd* endPanel() const { return end_.get(); }
  CChessTop* ruleBanner() const { return rule_.get(); }
  CChessRequire* notice() const { return notice_.get(); }
  CChessRequire* noPuzzleNotice() const { return noPuzzle_.get(); }
  engine::Node* tipBanner() const { return tips_.get(); }
  std::string tipText() const;

 private:
  void LayerBack();
  // A game in progress shows no ready marks.
  void ClearReadyMarks();
  void CreateSeat(int view);
  void LoadBoard(int index);
  void ClearBoard();
  void RemoveEndPanel();
  void RemoveNotice();
  void RemoveRule(float dt);
  void OnShowGameEnd(float dt);
  void OnEndEvent(CChessGameEnd::EventType event);
  void PlayArmature(const char* name, const char* file, const char* movement);
  void OnMovement(engine::Armature* armature, engine::MovementEvent event, const std::string& movement);
  // Asks the seat in view 0 on each call, so the answer follows that seat; -1 when it is empty.
  int LocalChair() const;
  void AddBubble(const engine::Ref<engine::Node>& bubble, int view);

  int mode_ = kModeMenu;
  // -1 means no board, since 0 is already a valid index, the opening position.
  int boardIndex_ = -1;
  bool built_ = false;
  bool endFlag_ = false;
  bool waitingReady_ = false;
  bool gameStarted_ = false;
  bool gameRunning_ = false;
  int colourToggle_ = 0;
  // Chairs count from 0, so -1 can mark that nobody is choosing.
  int chooserChair_ = -1;
  Board board_{};
  bool boardEmpty_ = true;
  // Indexed by view: 0 is the local player at the bottom. A server chair must go through
  // GetPlayerByChairId, as chair 1 may well sit in view 0.
  std::array<engine::Ref<CChessPlayer>, 2> seats_;
  engine::Ref<CChessGameEnd> end_;
  engine::Ref<CChessBK> bk_;
  // Unlike the references around it, this one does not keep its node alive, so it can become empty
  // by itself and needs a test at each use.
  engine::WeakRef<engine::Node> voiceButton_;
  engine::Ref<CChessGameStart> start_;
  // Doubles as the flag that a tip is showing: SetTipsWords refuses a second banner while it is
  // set.
  engine::Ref<engine::Node> tips_;
  engine::Ref<CChessTop> rule_;
  // The list removes itself from its parent on a tap, so a reference held here does not prove that
  // the list is on the screen.
  engine::Ref<CChessCrack> crack_;
  engine::Ref<engine::Node> taskIcon_;
  engine::Ref<engine::Node> trumpet_;
  engine::Ref<ui::CButton> chatButton_;
  engine::Ref<ui::CButton> helpButton_;
  // Kept apart from the general notice below, so the two can be shown, tested and removed
  // independently.
  engine::Ref<CChessRequire> noPuzzle_;
  engine::Ref<CChessRequire> notice_;
  // A spare record nothing reads.
  MSG_CHESS_GOBACK spareGoBack_;
};

}  // namespace CCHESS
