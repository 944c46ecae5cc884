/*
 * Drives a two-player game from two sources, the server's messages and the events that board and
 * dialogs raise on the bus; the constructor registers handlers for both. The handlers change the
 * board, the panels and the turn clock, and updateStatus then works out the banner afresh from the
 * board's mode and the seats. Server chairs become views through CalcViewId, and points are turned
 * with localChair_, which stays -1 until the local player enters. A local move goes the other way,
 * from view to logic coordinates, before it is sent, and the turn passes only when the server's
 * notice comes back.
 */
#include "games/army_chess/view/game_table.h"

#include "games/army_chess/rules/game_logic.h"
#include "games/army_chess/view/dead_animation.h"
#include "games/army_chess/view/event_bus.h"
#include "games/army_chess/view/my_dialog_base.h"
#include "games/army_chess/view/res.h"
#include "games/army_chess/view/result_panel.h"
#include "games/common/request_sink.h"
#include "services/listen.h"
#include "services/user_interface.h"
#include "table/table_environment.h"
#include "ui/trumpet_panel.h"

namespace Kardombel {

namespace {
constexpr int kAllDialogs = 255;

// The pointer of a bus argument that carries a value the raiser keeps alive for the call.
template <class T>
const T* Carried(long long a) {
  // Nothing checks the type here, so the raiser must pass exactly the type the event list names.
  // An argument of 0 becomes null, which the handlers test, and the pointer must not be kept after
  // the handler returns.
  return reinterpret_cast<const T*>(a);
}

}  // namespace

// Static, so a sink set here is not tied to one table; a test has to put null back itself.
void GameTable::SetRequestSink(RequestSink sink) {
  games::SetTableRequestSink(std::move(sink));
}

void GameTable::Send(const trivem::MessageWithOpcode& record) {
  games::SendTableRequest(record);
}

engine::Ref<GameTable> GameTable::create() {
  // The constructor has registered the listeners before init runs. When init fails, the local
  // reference is dropped and the caller gets null.
  auto table = engine::MakeRef<GameTable>();
  if (!table->init()) {
    return nullptr;
  }
  return table;
}

GameTable::GameTable() {
  using services::Listen;
  // The handlers capture this as a plain pointer, so they may run only while the table exists;
  // Host() goes along with each registration.
  Listen<MSG_KDB_READY_NOTIFY>(Host(), [this](auto& m) { OnReadyNotify(m); });
  Listen<MSG_KDB_MOVE_NOTIFY>(Host(), [this](auto& m) { OnMoveNotify(m); });
  Listen<MSG_KDB_MOVE_TIMEOUT>(Host(), [this](auto& m) { OnMoveTimeout(m); });
  Listen<MSG_KDB_DRAW_REPLY>(Host(), [this](auto& m) { OnDrawReply(m); });
  Listen<MSG_KDB_DRAW_ASK>(Host(), [this](auto& m) { OnDrawAsk(m); });
  Listen<MSG_KDB_NOTIFY_BEGIN>(Host(), [this](auto& m) { OnNotifyGameBegin(m); });
  Listen<MSG_KDB_NOTIFY_END>(Host(), [this](auto& m) { OnNotifyGameEnd(m); });
  Listen<MSG_KDB_NOTIFY_LEADER_DEAD>(Host(), [this](auto& m) { OnNotifyLeaderDead(m); });
  Listen<MSG_KDB_NOTIFY_GAME_STATES>(Host(), [this](auto& m) { OnNotifyGameStates(m); });
  Listen<MSG_KDB_NOTIFY_NEED_FIGHT>(Host(), [this](auto& m) { OnNotifyNeedFight(m); });
  Listen<plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY>(Host(), [this](auto& m) { OnPlayerLeaveNotify(m); });
  // A table left before may have left its board's and its own listeners on the bus.
  Bus().reset();
  // Must follow the reset, which would take these handlers off the bus as well. Listeners added
  // later, from initUI on, are kept for the same reason.
  registerBusHandlers();
}

GameTable::~GameTable() = default;

void GameTable::registerBusHandlers() {
  EventD& bus = Bus();
  // Fits a handler of one argument to the bus's four-argument listener: only the event's first
  // value, a, is passed on.
  const auto on = [this, &bus](int event, std::function<void(long long)> fn) {
    bus.AddListener(
        event, [fn = std::move(fn)](int, int, long long a, long long) { fn(a); }, Host(), 0);
  };
  on(kEventLayoutCompleted, [this](long long a) {
    if (const Layout* layout = Carried<Layout>(a)) {
      OnLayoutCompleted(*layout);
    }
  });
  on(kEventMoveCompleted, [this](long long a) {
    if (const auto* path = Carried<std::vector<SMALL_POINT>>(a)) {
      OnMoveCompleted(*path);
    }
  });
  on(kEventExit, [this](long long) { OnClickExit2(); });
  on(kEventPeizhuo, [this](long long) { OnClickPeizhuo(); });
  on(kEventContinue, [this](long long) { OnClickContinue(); });
  on(kEventDraw, [this](long long) { OnClickDraw(); });
  on(kEventDrawConfirm, [this](long long) { OnClickDrawConfirm(); });
  on(kEventDrawAgree, [this](long long) { OnClickDrawAgree(); });
  on(kEventDrawRefuse, [this](long long) { OnClickDrawRefuse(); });
  on(kEventGiveup, [this](long long) { OnClickGiveup(); });
  on(kEventGiveupConfirm, [this](long long) { OnClickGiveupConfirm(); });
  on(kEventHeadClicked, [this](long long a) { PumpUserInfo(static_cast<int>(a), {0, 0}, true); });
}

bool GameTable::init() {
  return CTableBase::init(kGameId, 2);
}

PlayerNode* GameTable::panel(int view) const {
  // Null stands both for a view outside 0 and 1 and for a panel not built yet, so callers need one
  // test. A panel that is returned may still be off the screen, which its Parent() tells.
  return IsView(view) ? panels_[view].get() : nullptr;
}

// ---- The screen ----

void GameTable::OnEnter() {
  CTableBase::OnEnter();
  SetContentSize(KDB_winSize());
  // Entering again repeats the base call and the content size, but must not build the screen and
  // start a layout a second time.
  if (built_) {
    return;
  }
  built_ = true;
  initUI();
  if (board_) {
    board_->Layout_begin(false);
  }
  // Only the local panel is shown at this point; the opponent's follows from OnEventUserEnter or
  // updatePlayer(1).
  showLocalPlayer();
  MyDialogBase::removeByMask(kAllDialogs);
  updateStatus();
  const engine::Size w = KDB_winSize();
  if (auto trumpet = ui::TrumpetPanel::create({w.width - 30, 45})) {
    trumpet->SetPosition(w.width / 2, w.height - 130);
    AddChild(trumpet);
  }
}

void GameTable::OnExit() {
  CTableBase::OnExit();
  // A table that follows at once has turned the screen its own way already.
  if (IsLastLaidOut()) {
    TableEnvironment().ChangeSceenOrientation(true);
  }
}

void GameTable::startBKMusic(float) {
  TableEnvironment().PlayBackgroundMusic(KDB_resPath("sound/bg.mp3").c_str());
}

void GameTable::OnClickExit() {
  SendLeaveSceneRequest();
}

void GameTable::OnClickExit2() {
  OnClickExit();
}

void GameTable::OnClickChat() {
  PumpChatDlg();
}

void GameTable::OnClickSetting() {
  PumpSettingDlg();
}

// ---- Player panels ----

void GameTable::showPlayer(int view, ITablePlayer* player) {
  PlayerNode* node = panel(view);
  if (node == nullptr) {
    return;
  }
  node->reset(player);
  node->setViewId(view);
  // A node already on the table must not be added twice. hidePlayer only detaches it, and the
  // reference in panels_ keeps it alive for the next showing.
  if (node->Parent() == nullptr) {
    AddChild(node, 0);
  }
}

void GameTable::showLocalPlayer() {
  PlayerNode* node = panel(0);
  if (node == nullptr) {
    return;
  }
  // Filled from the shared local user and not from a table seat, so the panel can be shown before
  // any table is joined.
  node->reset(IUser::shareLocalUser());
  if (node->Parent() == nullptr) {
    AddChild(node, 0);
  }
}

void GameTable::hidePlayer(int view) {
  if (PlayerNode* node = panel(view); node != nullptr && node->Parent() != nullptr) {
    // The node outlives its removal and serves the next opponent too, so its clock is stopped here
    // and does not come back with it.
    node->hideCountdown();
    node->RemoveFromParent();
  }
}

void GameTable::updatePlayer(int view) {
  // An empty seat gives null, and the panel is then taken off; otherwise it is refilled from
  // whoever sits there now.
  if (CTablePlayer* player = GetTablePlayerByViewId(view)) {
    showPlayer(view, player);
  } else {
    hidePlayer(view);
  }
}

void GameTable::OnEventUserEnter(ITablePlayer* player, bool, bool playing, bool, bool local) {
  if (player == nullptr) {
    return;
  }
  if (local) {
    // A board still in kModeLayout falls through both branches, so a layout being arranged is not
    // started over. A player who comes back to a running game gets no new layout either;
    // OnNotifyGameStates rebuilds that board.
    if (board_ && board_->mode() == Chessboard::kModeLayoutReady) {
      // A layout declared ready before the local player was seated goes now.
      SendKdbReadyRequest();
    } else if (board_ && !playing && board_->mode() != Chessboard::kModeLayout) {
      board_->Layout_begin(true);
    }
    // Taken at every local entry, since the chair can differ from table to table. All later
    // turning of points reads it; the ready request above does not.
    localChair_ = player->GetChairId();
  }
  showPlayer(player->GetViewId(), player);
  updateStatus();
}

void GameTable::OnEventUserGoldUpdate(ITablePlayer* player) {
  if (PlayerNode* node = panel(player->GetViewId())) {
    node->setGold(player->GetGold());
  }
}

void GameTable::OnPlayerLeaveNotify(plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY& msg) {
  const int view = CalcViewId(msg.chair);
  // An opponent who leaves takes both panel and pieces along. When the local player leaves, only
  // the opponent's panel goes, and the board keeps what it shows.
  if (view == 1) {
    hidePlayer(1);
    if (board_) {
      board_->clearOnesChess(1);
    }
  } else if (view == 0) {
    hidePlayer(1);
  }
  updateStatus();
}

// ---- Layout phase ----

void GameTable::OnLayoutCompleted(const Layout&) {
  // Ready tapped while the last table is still being left: the layout waits for the next table, where entering
  // sends it (OnEventUserEnter).
  if (IsLocalPlayerOnTable() && !IsLeavingTable()) {
    SendKdbReadyRequest();
  } else {
    SendPeizhuoRequest();
  }
  updateStatus();
}

void GameTable::SendKdbReadyRequest() {
  if (!board_) {
    return;
  }
  MSG_KDB_READY_REQUEST request;
  // The layout is read from the board at the moment of sending, not from the completion event, so
  // OnEventUserEnter can send the same request later without a stored copy.
  request.layout = WriteLayout(board_->Layout_getData());
  Send(request);
}

void GameTable::OnReadyNotify(MSG_KDB_READY_NOTIFY& msg) {
  const int view = CalcViewId(msg.chair);
  const std::optional<Layout> layout = ReadLayout(msg.layout.bytes());
  // Bytes that do not read as a layout leave the board unchanged. The notice is taken for either
  // view, so the local player's own layout is put on the board from here too.
  if (IsView(view) && layout && board_) {
    board_->Layout_putData(view, *layout);
  }
  updateStatus();
}

// ---- Game start and moves ----

void GameTable::OnNotifyGameBegin(MSG_KDB_NOTIFY_BEGIN& msg) {
  // No dialog of the last game outlives the new one's start, not even a result still waiting for its delay (a link
  // lost as the last game ended brings the next one within it).
  ResultPanel::cancelDelayedShow();
  MyDialogBase::removeByMask(kAllDialogs);
  showMoveState(msg.chair, msg.seconds);
  showBeginAnimation();
  updateStatus();
}

void GameTable::showMoveState(int chair, int seconds) {
  const int view = CalcViewId(chair);
  // A chair that maps to neither view leaves the clocks and the board's turn as they were.
  if (!IsView(view)) {
    return;
  }
  showCountdown(view, seconds);
  if (board_) {
    board_->Move_begin(view == 0);
  }
}

void GameTable::showCountdown(int view, int seconds) {
  if (PlayerNode* node = panel(view)) {
    node->showCountdown(seconds);
  }
  // The other seat is 1 - view: 1 for view 0 and 0 for view 1. Hiding its clock keeps at most one
  // countdown running.
  if (PlayerNode* other = panel(1 - view)) {
    other->hideCountdown();
  }
}

void GameTable::OnMoveCompleted(const std::vector<SMALL_POINT>& path) {
  std::vector<SMALL_POINT> sent;
  sent.reserve(path.size());
  for (const SMALL_POINT point : path) {
    // The board works in view coordinates and the server in logic ones; OnMoveNotify makes the
    // opposite conversion with the same localChair_.
    sent.push_back(GameLogic::ViewToLogic(localChair_, point));
  }
  MSG_KDB_MOVE_REQUEST request;
  request.path = WritePath(sent);
  Send(request);
}

void GameTable::OnMoveNotify(MSG_KDB_MOVE_NOTIFY& msg) {
  const std::optional<std::vector<SMALL_POINT>> read = ReadPath(msg.path.bytes());
  const int mover = CalcViewId(msg.chair);
  if (!read || !IsView(mover) || !board_) {
    // A move that cannot be shown still passes the turn.
    showMoveState(msg.nextChair, msg.seconds);
    return;
  }
  std::vector<SMALL_POINT> path;
  path.reserve(read->size());
  for (const SMALL_POINT point : *read) {
    path.push_back(GameLogic::LogicToView(localChair_, point));
  }
  // The move goes to the board before showMoveState calls Move_begin for the next turn, so the new
  // turn starts from the position after the move.
  board_->Move_performAndShowPath(mover, path, msg.result);
  showMoveState(msg.nextChair, msg.seconds);
  if (IsBigCamp(path.back())) {
    // The alert belongs to the side whose camp was entered, not to the mover: mover 0 gives view
    // 1, and mover 1 gives view 0.
    showAlert((mover + 1) % 2);
  }
}

void GameTable::OnMoveTimeout(MSG_KDB_MOVE_TIMEOUT& msg) {
  showMoveState(msg.nextChair, msg.seconds);
  showTimeoutTip(CalcViewId(msg.chair), msg.timeouts, kTimeoutLimit);
}

void GameTable::OnNotifyNeedFight(MSG_KDB_NOTIFY_NEED_FIGHT& msg) {
  showNeedFightTip(CalcViewId(msg.chair), msg.moves, kNoContactLimit);
}

void GameTable::OnNotifyLeaderDead(MSG_KDB_NOTIFY_LEADER_DEAD& msg) {
  const int view = CalcViewId(msg.chair);
  const std::optional<SMALL_POINT> point = ReadPoint(msg.column, msg.row);
  const int code = msg.chess;
  // The range test stands before ArmOf and the cast to CHESS, so neither sees a code outside 0 to
  // 255; a code of 256 ends here.
  if (!IsView(view) || !point || code < 0 || code > 0xff || !IsArm(ArmOf(code)) || !board_) {
    return;
  }
  const SMALL_POINT at = GameLogic::LogicToView(localChair_, *point);
  // The notice can arrive while the fight is still being animated, so the time the board still
  // needs is handed over with it.
  DeadAnimation::create(this, board_->Move_getAnimationLeftTime(), panel(view), view, static_cast<CHESS>(code), at.x,
                        at.y);
}

// ---- End of game ----

void GameTable::OnNotifyGameEnd(MSG_KDB_NOTIFY_END& msg) {
  if (auto result = ResultPanel::create(msg.result, msg.reason, msg.kills, msg.losses, msg.score)) {
    result->delayShow(kResultDelay);
  }
  if (board_) {
    board_->Game_end();
  }
  // Both clocks stop, whichever side was to move. The panels themselves stay, so the opponent
  // remains in view beside the result.
  for (const auto& node : panels_) {
    if (node) {
      node->hideCountdown();
    }
  }
  updateStatus();
}

void GameTable::OnClickContinue() {
  showLocalPlayer();
  // The opponent may have left while the result was open, so the panel is brought in line with the
  // seat. No request is sent from here; that waits for the finished layout.
  updatePlayer(1);
  if (board_) {
    board_->Layout_begin(true);
  }
  updateStatus();
}

void GameTable::OnClickPeizhuo() {
  if (board_) {
    board_->clearAllChess();
    board_->Layout_begin(true);
  }
  showLocalPlayer();
  hidePlayer(1);
  // The board is already back in its layout phase when this goes out, so the player can arrange
  // pieces while the table is being left. A layout finished in that time takes the second branch
  // of OnLayoutCompleted.
  SendLeaveTableRequest();
  updateStatus();
}

// ---- Status banner ----

std::string GameTable::statusText() const {
  if (!board_) {
    return {};
  }
  switch (board_->mode()) {
    case Chessboard::kModeLayout:
      return "正在布局。。。";
    case Chessboard::kModeLayoutReady:
      // The tests follow the order of progress: no table yet (an id below 1), no opponent on the
      // screen, the opponent's layout still open. The first that holds picks the text, and when
      // none does the banner goes. The opponent's panel exists even with the seat empty, so its
      // parent is what counts.
      if (IUser::shareLocalUser()->getTableId() < 1) {
        return "正在配桌。。。";
      }
      if (!panels_[1] || panels_[1]->Parent() == nullptr) {
        return "等待对手加入。。。";
      }
      if (!board_->Layout_isCompletedByViewId(1)) {
        return "等待对方完成布局。。。";
      }
      return {};
    default:
      return {};
  }
}

void GameTable::updateStatus() {
  setStatus(statusText());
}

void GameTable::setStatus(const std::string& text) {
  // An empty text removes the tip altogether, and the next text makes a new one. A change from one
  // text to another keeps the same tip.
  if (text.empty()) {
    if (status_) {
      status_->RemoveFromParent();
      status_ = nullptr;
    }
    return;
  }
  if (!status_) {
    status_ = StatusTip::create();
    if (!status_) {
      return;
    }
    AddChild(status_, 1);
  }
  status_->setText(text);
}

}  // namespace Kardombel
