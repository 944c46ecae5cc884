#include "games/army_chess/view/game_table.h"

#include <algorithm>

#include "engine/action/animate.h"
#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/army_chess/rules/game_logic.h"
#include "games/army_chess/view/dead_animation.h"
#include "games/army_chess/view/effects.h"
#include "games/army_chess/view/event_bus.h"
#include "games/army_chess/view/my_dialog.h"
#include "games/army_chess/view/res.h"
#include "games/army_chess/view/result_panel.h"
#include "games/army_chess/view/ui_button.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "table/table_environment.h"
#include "ui/button.h"
#include "ui/phrase_chat_dlg.h"
#include "ui/text_chat_bubble.h"
#include "ui/toast.h"
#include "ui/trumpet_panel.h"
#include "ui/voice_chat_bubble.h"
#include "util/string_format.h"

namespace Kardombel {

namespace {
constexpr int kDialogZ = 3;
constexpr int kEffectZ = 2;
constexpr int kAllDialogs = 255;
// The most pieces a restored board can hold: two full layouts.
constexpr int kMostPieces = 2 * kPiecesPerSide;
constexpr engine::Color3B kTipYellow{255, 255, 0};
constexpr engine::Color3B kAlertRed{255, 0, 0};

constexpr std::array<const char*, 10> kPhrases{
    "首长好，很高兴见到各位!",
    "快点吧，坦克没油了吗？",
    "打的真好，你的军队出神入化！",
    "我们联盟吧，能告诉我你的联系方式吗？",
    "不好意思，后勤除了问题我要离开一会儿。",
    "又断线了，雷达信号怎么这么差啊！",
    "你是女兵，还是男兵？",
    "下次再战吧，我要撤兵了。",
    "再见了，我的战友。",
    "不要走打光最后一颗子弹！",
};

bool IsView(int view) {
  return view == 0 || view == 1;
}

// The pointer of a bus argument that carries a value the raiser keeps alive for the call.
template <class T>
const T* Carried(long long a) {
  return reinterpret_cast<const T*>(a);
}
}  // namespace

namespace {
GameTable::RequestSink& Sink() {
  static GameTable::RequestSink sink;
  return sink;
}
}  // namespace

void GameTable::SetRequestSink(RequestSink sink) {
  Sink() = std::move(sink);
}

void GameTable::Send(const trivem::MessageWithOpcode& record) {
  if (Sink()) {
    Sink()(record);
  } else {
    INetManage::shareNetMgr()->SendToTable(record);
  }
}

engine::Ref<GameTable> GameTable::create() {
  auto table = engine::MakeRef<GameTable>();
  if (!table->init()) {
    return nullptr;
  }
  return table;
}

GameTable::GameTable() {
  using services::Listen;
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
  registerBusHandlers();
}

GameTable::~GameTable() = default;

void GameTable::registerBusHandlers() {
  EventD& bus = Bus();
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
  return IsView(view) ? panels_[view].get() : nullptr;
}

// ---- The screen ----

void GameTable::OnEnter() {
  CTableBase::OnEnter();
  TableEnvironment().SetDesignSize(kDesignWidth, kDesignHeight);
  SetContentSize(KDB_winSize());
  if (built_) {
    return;
  }
  built_ = true;
  initUI();
  if (board_) {
    board_->Layout_begin(false);
  }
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
  TableEnvironment().ChangeSceenOrientation(true);
}

void GameTable::startBKMusic(float) {
  TableEnvironment().PlayBackgroundMusic(KDB_resPath("sound/bg.mp3").c_str());
}

void GameTable::initUI() {
  createBackgroud();
  cheateUserHeads();
  createChessboard();
  createTopMenu();
  const engine::Size w = KDB_winSize();
  const engine::Vec2 c = KDB_centre();
  CreateVoiceChatBtn({w.width - (40 + (c.x - 240 - 80) / 2), c.y - 320});
}

void GameTable::createBackgroud() {
  auto ground = engine::Sprite::Create(KDB_resPath("bg.jpg"));
  if (!ground) {
    return;
  }
  const engine::Size w = KDB_winSize();
  const engine::Size size = ground->ContentSize();
  ground->SetAnchorPoint({0, 0});
  ground->SetPosition(0, 0);
  ground->SetScale(w.width / size.width, w.height / size.height);
  AddChild(ground);
}

void GameTable::cheateUserHeads() {
  const engine::Size w = KDB_winSize();
  const engine::Vec2 c = KDB_centre();
  for (auto& panel : panels_) {
    panel = PlayerNode::create();
  }
  if (!panels_[0] || !panels_[1]) {
    return;
  }
  const float width = PlayerNode::kSize.width;
  panels_[0]->SetPosition(width / 2 + (c.x - 192 - width) / 2, c.y - 477);
  panels_[0]->setViewId(0);
  panels_[1]->SetPosition(w.width - (width / 2 + (c.x - 200 - width) / 2), c.y + 230);
  panels_[1]->setViewId(1);
}

void GameTable::createChessboard() {
  board_ = Chessboard::create();
  AddChild(board_, 1);
}

void GameTable::createTopMenu() {
  const engine::Size w = KDB_winSize();
  struct TopButton {
    const char* picture;
    engine::Vec2 at;
    void (GameTable::*click)();
  };
  const std::array<TopButton, 3> buttons{{
      {"menu/exit.png", {72, w.height - 64}, &GameTable::OnClickExit},
      {"menu/chat.png", {w.width - 72, w.height - 64}, &GameTable::OnClickChat},
      {"menu/setting.png", {w.width - 189, w.height - 64}, &GameTable::OnClickSetting},
  }};
  for (const TopButton& look : buttons) {
    auto button = ui::CButton::create(KDB_resPath(look.picture).c_str());
    if (!button) {
      continue;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetPosition(look.at);
    const auto click = look.click;
    button->setButtonEvent(ui::CButton::kClicked, [this, click](ui::CButton::BtEvent) { (this->*click)(); });
    AddChild(button, 2);
  }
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
  if (node->Parent() == nullptr) {
    AddChild(node, 0);
  }
}

void GameTable::showLocalPlayer() {
  PlayerNode* node = panel(0);
  if (node == nullptr) {
    return;
  }
  node->reset(IUser::shareLocalUser());
  if (node->Parent() == nullptr) {
    AddChild(node, 0);
  }
}

void GameTable::hidePlayer(int view) {
  if (PlayerNode* node = panel(view); node != nullptr && node->Parent() != nullptr) {
    node->hideCountdown();
    node->RemoveFromParent();
  }
}

void GameTable::updatePlayer(int view) {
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
    if (board_ && board_->mode() == Chessboard::kModeLayoutReady) {
      // A layout declared ready before the local player was seated goes now.
      SendKdbReadyRequest();
    } else if (board_ && !playing && board_->mode() != Chessboard::kModeLayout) {
      board_->Layout_begin(true);
    }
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
  request.layout = WriteLayout(board_->Layout_getData());
  Send(request);
}

void GameTable::OnReadyNotify(MSG_KDB_READY_NOTIFY& msg) {
  const int view = CalcViewId(msg.chair);
  const std::optional<Layout> layout = ReadLayout(msg.layout.bytes());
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
  if (PlayerNode* other = panel(1 - view)) {
    other->hideCountdown();
  }
}

void GameTable::OnMoveCompleted(const std::vector<SMALL_POINT>& path) {
  std::vector<SMALL_POINT> sent;
  sent.reserve(path.size());
  for (const SMALL_POINT point : path) {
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
  board_->Move_performAndShowPath(mover, path, msg.result);
  showMoveState(msg.nextChair, msg.seconds);
  if ((TraitOf(path.back()) & kBigCamp) != 0) {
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
  if (!IsView(view) || !point || code < 0 || code > 0xff || !IsArm(ArmOf(code)) || !board_) {
    return;
  }
  const SMALL_POINT at = GameLogic::LogicToView(localChair_, *point);
  DeadAnimation::create(this, board_->Move_getAnimationLeftTime(), panel(view), view, static_cast<CHESS>(code), at.x,
                        at.y);
}

// ---- Draw and give-up ----

void GameTable::OnClickDraw() {
  if (auto dialog = MyDialog::create()) {
    dialog->setText("您是否要向对方请求和局？");
    dialog->addButton("ui/cancel.png", kButtonGreen, 0);
    dialog->addButton("ui/ok.png", kButtonOrange, kEventDrawConfirm);
    AddChild(dialog, kDialogZ);
  }
}

void GameTable::OnClickGiveup() {
  if (auto dialog = MyDialog::create()) {
    dialog->setText("您是否要认输？");
    dialog->addButton("ui/cancel.png", kButtonGreen, 0);
    dialog->addButton("ui/ok.png", kButtonOrange, kEventGiveupConfirm);
    AddChild(dialog, kDialogZ);
  }
}

void GameTable::OnDrawAsk(MSG_KDB_DRAW_ASK& msg) {
  if (auto dialog = MyDialog::create()) {
    dialog->setText(Tavik::string_format2_t("%s 请求和局，您是否同意？", msg.name.str().c_str()));
    dialog->addButton("ui/refuse.png", kButtonGreen, kEventDrawRefuse);
    dialog->addButton("ui/agree.png", kButtonOrange, kEventDrawAgree);
    AddChild(dialog, kDialogZ);
  }
}

void GameTable::OnDrawReply(MSG_KDB_DRAW_REPLY& msg) {
  if (msg.accepted) {
    return;
  }
  if (auto dialog = MyDialog::create()) {
    dialog->setText("对方拒绝和局！");
    dialog->addButton("ui/ok.png", kButtonOrange, 0);
    AddChild(dialog, kDialogZ);
  }
}

void GameTable::OnClickDrawConfirm() {
  Send(MSG_KDB_DRAW_REQUEST{});
  if (board_) {
    board_->hideAllButtion();
  }
}

void GameTable::OnClickGiveupConfirm() {
  Send(MSG_KDB_GIVEUP_REQUEST{});
  if (board_) {
    board_->hideAllButtion();
  }
}

void GameTable::OnClickDrawAgree() {
  MSG_KDB_DRAW_ANSWER answer;
  answer.agree = true;
  Send(answer);
}

void GameTable::OnClickDrawRefuse() {
  MSG_KDB_DRAW_ANSWER answer;
  answer.agree = false;
  Send(answer);
}

// ---- End of game ----

void GameTable::OnNotifyGameEnd(MSG_KDB_NOTIFY_END& msg) {
  if (auto result = ResultPanel::create(msg.result, msg.reason, msg.kills, msg.losses, msg.score)) {
    result->delayShow(kResultDelay);
  }
  if (board_) {
    board_->Game_end();
  }
  for (const auto& node : panels_) {
    if (node) {
      node->hideCountdown();
    }
  }
  updateStatus();
}

void GameTable::OnClickContinue() {
  showLocalPlayer();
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
  SendLeaveTableRequest();
  updateStatus();
}

// ---- Restoring a running game ----

void GameTable::OnNotifyGameStates(MSG_KDB_NOTIFY_GAME_STATES& msg) {
  updatePlayer(1);
  showLocalPlayer();
  if (!board_) {
    return;
  }
  board_->clearAllChess();
  int put = 0;
  for (std::size_t chair = 0; chair < msg.seats.size(); ++chair) {
    const int view = CalcViewId(static_cast<int>(chair));
    if (!IsView(view)) {
      continue;
    }
    const MSG_KDB_NOTIFY_GAME_STATES_SeatInfo& seat = msg.seats[chair];
    for (std::size_t i = 0; i < seat.pieces.size() && put < kMostPieces; ++i) {
      const MSG_KDB_NOTIFY_GAME_STATES_ChessInfo& piece = seat.pieces[i];
      const std::optional<SMALL_POINT> point = ReadPoint(piece.column, piece.row);
      const int code = piece.chess;
      if (!point || code < 0 || code > 0xff) {
        continue;
      }
      if (board_->putChess(view, GameLogic::LogicToView(localChair_, *point), static_cast<CHESS>(code)) != nullptr) {
        ++put;
      }
    }
    const std::string_view dead = seat.deadLeaders.bytes();
    for (std::size_t arm = 0; arm < dead.size() && arm < 3; ++arm) {
      if (dead[arm] != 0) {
        panels_[view]->markDeadOfLeader(static_cast<int>(arm) + 1);
      }
    }
  }
  showMoveState(msg.chair, msg.seconds);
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

// ---- Tips and effects ----

void GameTable::showSideTip(int view, const std::string& text) {
  const engine::Vec2 c = KDB_centre();
  const engine::Vec2 at{c.x, view == 0 ? c.y - 100 : c.y + 100};
  // Above the board, which would hide a tip at the table's own level.
  ui::CToast::makeText(this, text, {0, 0}, at, kTipYellow, 30, kEffectZ, ui::CToast::kFadeRising, 2.0f);
}

void GameTable::showTimeoutTip(int view, int count, int limit) {
  showSideTip(view, Tavik::string_format2_t("%s已超时%d次，超时%d次自动认输", view == 0 ? "您" : "对方", count, limit));
}

void GameTable::showNeedFightTip(int view, int count, int limit) {
  showSideTip(view, Tavik::string_format2_t("%s已连续%d步没有碰到对方的棋子，连续%d步则自动认输",
                                            view == 0 ? "您" : "对方", count, limit));
}

void GameTable::showAlert(int view) {
  const engine::Vec2 c = KDB_centre();
  const engine::Size w = KDB_winSize();
  const float x = view == 0 ? c.x + 269 : c.x - 269;
  const float y = view == 0 ? c.y - 409 : c.y + 409;
  const auto fadeAway = [] {
    return engine::Sequence::Create(
        {engine::Delay::Create(5.0f), engine::FadeOut::Create(0.5f), engine::RemoveNode::Create()});
  };
  engine::Ref<engine::Sprite> light;
  auto animation = effect_createAnimation(light, "alert", 1, 5);
  if (light) {
    animation = engine::Animation::Create(animation->Frames(), 0.1f, 1000);
    animation->SetRestoreOriginalFrame(true);
    light->SetPosition(x, y);
    if (auto animate = engine::Animate::Create(animation)) {
      light->RunAction(animate);
    }
    light->RunAction(fadeAway());
    AddChild(light, kEffectZ);
  }
  if (auto label = engine::Label::Create("警报！敌方入侵！", "arial", 26)) {
    label->SetColor(kAlertRed);
    // Kept inside the window: the light stands near its edge.
    const float half = label->ContentSize().width / 2;
    label->SetPosition(std::clamp(x, half + 8, w.width - half - 8), view == 0 ? c.y - 452 : c.y + 452);
    label->RunAction(fadeAway());
    AddChild(label, kEffectZ);
  }
  sound_play("alert.mp3");
  ScheduleOnce(
      "kardombel.alert", [](float) { sound_play("alert.mp3"); }, 2.5f);
}

void GameTable::showBeginAnimation() {
  sound_play("game_begin.mp3");
  const engine::Vec2 c = KDB_centre();
  if (auto strip = engine::Sprite::Create(KDB_resPath("effect/strip.png"))) {
    strip->SetPosition(c);
    strip->RunAction(engine::Sequence::Create(
        {engine::Delay::Create(1.0f),
         engine::Parallel::Create({engine::ScaleTo::Create(0.3f, 0.7f), engine::FadeOut::Create(0.3f)}),
         engine::RemoveNode::Create()}));
    AddChild(strip, kEffectZ);
  }
  if (auto title = engine::Sprite::Create(KDB_resPath("effect/begin.png"))) {
    title->SetPosition(c);
    title->SetScale(0);
    title->RunAction(engine::Sequence::Create(
        {engine::Ease::ElasticOut(engine::ScaleTo::Create(0.7f, 1.0f)), engine::Delay::Create(0.3f),
         engine::Parallel::Create({engine::ScaleTo::Create(0.3f, 0.7f), engine::FadeOut::Create(0.3f)}),
         engine::RemoveNode::Create()}));
    AddChild(title, kEffectZ);
  }
}

// ---- Chat ----

void GameTable::PumpChatDlg() {
  if (auto dialog = ui::CPhraseChatDlg::create(ui::NumberedPhrases(kPhrases, 1))) {
    AddChild(dialog, kPopupZOrder);
  }
}

bool GameTable::placeBubble(engine::Node* bubble, int view) {
  PlayerNode* node = panel(view);
  if (node == nullptr || node->Parent() == nullptr) {
    return false;
  }
  const float side = 15 + node->headFrame()->ContentSize().width / 2;
  const engine::Vec2 head = ConvertToNodeSpace(node->getHeadPosition());
  bubble->SetAnchorPoint({view == 0 ? 0.0f : 1.0f, 0.5f});
  bubble->SetPosition(view == 0 ? head.x + side : head.x - side, head.y);
  AddChild(bubble, kEffectZ);
  return true;
}

void GameTable::OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) {
  const int view = player->GetViewId();
  if (!IsView(view)) {
    return;
  }
  const ui::ChatBubbleData data = ui::TablePhraseBubble(view == 1 ? 3 : 0);
  if (auto bubble = ui::CTextChatBubble::create(data, text)) {
    placeBubble(bubble, view);
  }
  if (phraseId >= 1 && phraseId <= static_cast<int>(kPhrases.size())) {
    sound_play(Tavik::string_format2_t("phrase_%d_%d.mp3", player->IsMale() ? 2 : 1, phraseId).c_str());
  }
}

void GameTable::OnEventAudioChat(ITablePlayer* player, unsigned durationMs) {
  const int view = player->GetViewId();
  if (!IsView(view)) {
    return;
  }
  ui::VoiceChatBubbleData data;
  data.side = view == 1 ? 1 : 0;
  data.duration = static_cast<float>(durationMs) / 1000;
  if (auto bubble = ui::CVoiceChatBubble::create(data)) {
    placeBubble(bubble, view);
  }
}

}  // namespace Kardombel
