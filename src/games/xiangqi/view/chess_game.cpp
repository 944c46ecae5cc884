#include "games/xiangqi/view/chess_game.h"

#include <algorithm>
#include <cstdint>

#include "engine/layout/armature_data.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/common/chair_list.h"
#include "games/xiangqi/rules/puzzles.h"
#include "games/xiangqi/view/chess_player0.h"
#include "games/xiangqi/view/chess_rule_panel.h"
#include "games/xiangqi/view/requests.h"
#include "games/xiangqi/view/screen.h"
#include "games/xiangqi/view/sounds.h"
#include "games/xiangqi/view/texts.h"
#include "services/agent_interface.h"
#include "services/listen.h"
#include "table/table_environment.h"
#include "ui/kz_task_icon.h"
#include "ui/phrase_chat_dlg.h"
#include "ui/text_chat_bubble.h"
#include "ui/trumpet_panel.h"
#include "ui/voice_chat_bubble.h"

namespace CCHESS {

namespace {

constexpr std::array<const char*, 4> kSheets = {
    "game/chinesechess/GameStart/GameStart0.plist",
    "game/chinesechess/GameStart/GameStart1.plist",
    "game/chinesechess/GameStart/GameStart2.plist",
    "game/chinesechess/GameStart/GameStart3.plist",
};
constexpr char kBeginWarFile[] = "game/chinesechess/Ani/BeginWar.csb";
constexpr char kBeginWar[] = "BeginWar";
constexpr char kBeginWarMovement[] = "beginwar";
constexpr char kChiJangFile[] = "game/chinesechess/Ani/ChiJang.csb";
constexpr char kChiJang[] = "ChiJang";
constexpr char kTipsPicture[] = "game/chinesechess/tishidikuang.png";
constexpr engine::Color3B kTipsColour{225, 253, 214};
constexpr float kTipsFontSize = 24;

constexpr char kClearTipsTimer[] = "chess.cleartips";
constexpr char kRemoveRuleTimer[] = "chess.removerule";
constexpr char kShowEndTimer[] = "chess.showend";
constexpr float kClearTipsDelay = 2;
constexpr float kRuleSeconds = 4;
constexpr float kShowEndDelay = 1.5f;
constexpr float kArmatureRemoveDelay = 0.01f;

constexpr int kSeatZ = 5;
constexpr int kTipsZ = 10;
constexpr int kEffectZ = 10;
constexpr int kPopupZ = CTableBase::kPopupZOrder;

constexpr int kChairs = 2;
constexpr int kViews = 2;

using games::AtChair;

}  // namespace

engine::Ref<CChessGame> CChessGame::create() {
  auto table = engine::MakeRef<CChessGame>();
  if (!table->init()) {
    return nullptr;
  }
  return table;
}

CChessGame::CChessGame() {
  for (const char* sheet : kSheets) {
    engine::SpriteFrameCache::instance().AddSheet(sheet);
  }
  engine::ArmatureLibrary::instance().AddFile(kBeginWarFile);
  engine::ArmatureLibrary::instance().AddFile(kChiJangFile);
  using services::Listen;
  Listen<MSG_CHESS_INITSTONE>(Host(), [this](auto& m) { OnInitStoneMsg(m); });
  Listen<MSG_CHESS_SELECT>(Host(), [this](auto& m) { OnSelectColorMsg(m); });
  Listen<MSG_CHESS_GAMESTART>(Host(), [this](auto& m) { OnGameStartMsg(m); });
  Listen<MSG_CHESS_ALLREADY>(Host(), [this](auto& m) { OnAllReadyMsg(m); });
  Listen<MSG_CHESS_MOVESTONE>(Host(), [this](auto& m) { OnMoveStoneMsg(m); });
  Listen<MSG_CHESS_GAMEEND>(Host(), [this](auto& m) { OnGameEndMsg(m); });
  Listen<MSG_CHESS_RECONNECT>(Host(), [this](auto& m) { OnReconnectMsg(m); });
  Listen<MSG_CHESS_GOBACK>(Host(), [this](auto& m) { OnGoBackMsg(m); });
  Listen<MSG_CHESS_PEACE_OR_GIVEUP>(Host(), [this](auto& m) { OnPeaceOrGiveUpMsg(m); });
  Listen<MSG_CHESS_SHOW_MESSAGE>(Host(), [this](auto& m) { OnShowMessageMsg(m); });
  Listen<plovex::MSG_SCENE_PEIZHUO_ABORT_NOTIFY>(Host(), [this](auto& m) { OnUserPeiZhuoMsg(m); });
  Listen<plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY>(Host(), [this](auto& m) { OnUserLeaveMsg(m); });
}

CChessGame::~CChessGame() {
  for (const char* sheet : kSheets) {
    engine::SpriteFrameCache::instance().RemoveSheet(sheet);
  }
}

bool CChessGame::init() {
  const ScreenFrame& frame = GetScreenFrame();
  if (frame.setDesignSize) {
    frame.setDesignSize(kDesignWidth, kDesignHeight);
  }
  if (!CTableBase::init(kGameId, kChairs)) {
    return false;
  }
  SetContentSize(Win());
  InitMenu();
  return true;
}

void CChessGame::OnEnter() {
  CTableBase::OnEnter();
  if (GetScreenFrame().turnScreen) {
    GetScreenFrame().turnScreen(false);
  }
}

void CChessGame::OnExit() {
  CTableBase::OnExit();
  if (GetScreenFrame().turnScreen) {
    GetScreenFrame().turnScreen(true);
  }
}

void CChessGame::startBKMusic(float) {
  TableEnvironment().PlayBackgroundMusic(kMusic);
}

engine::Vec2 CChessGame::GetKMatchScorePos(int viewSeat) {
  const float s = S();
  const engine::Size w = Win();
  switch (viewSeat) {
    case 0:
      return {60 * s, 260 * s};
    case 1:
      return {w.width - 65 * s, w.height - 220 * s};
    case 2:
      return {65 * s, w.height - 220 * s};
    default:
      return {};
  }
}

CChessPlayer* CChessGame::seat(int view) const {
  return view >= 0 && view < kViews ? seats_[view].get() : nullptr;
}

CChessPlayer0* CChessGame::localSeat() const {
  return dynamic_cast<CChessPlayer0*>(seats_[0].get());
}

CChessPlayer* CChessGame::GetPlayerById(int userId) const {
  for (const auto& view : seats_) {
    if (view && view->IsUserExist() && view->GetUserId() == userId) {
      return view.get();
    }
  }
  return nullptr;
}

CChessPlayer* CChessGame::GetPlayerByChairId(int chair) const {
  if (chair < 0) {
    return nullptr;
  }
  for (const auto& view : seats_) {
    if (view && view->IsUserExist() && view->GetChairId() == chair) {
      return view.get();
    }
  }
  return nullptr;
}

int CChessGame::LocalChair() const {
  return seats_[0] ? seats_[0]->GetChairId() : -1;
}

std::string CChessGame::tipText() const {
  if (!tips_) {
    return {};
  }
  for (const auto& child : tips_->Children()) {
    if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
      return label->String();
    }
  }
  return {};
}

// ---- Screens. ----

void CChessGame::LayerBack() {
  const auto drop = [](auto& node) {
    if (node) {
      node->RemoveFromParent();
      node = nullptr;
    }
  };
  if (!built_) {
    drop(bk_);
    drop(taskIcon_);
    drop(trumpet_);
    drop(chatButton_);
    drop(helpButton_);
  }
  drop(start_);
  drop(crack_);
  SetTipsWords(false, {});
  drop(rule_);
  drop(noPuzzle_);
  if (engine::Node* voice = voiceButton_.get()) {
    voice->SetVisible(false);
  }
  ClearBoard();
  gameRunning_ = false;
}

void CChessGame::ClearBoard() {
  board_.fill(kEmptyCell);
  boardEmpty_ = true;
}

void CChessGame::LoadBoard(int index) {
  if (const Board* board = BoardOfIndex(index)) {
    board_ = *board;
    boardEmpty_ = false;
  }
}

void CChessGame::InitMenu() {
  LayerBack();
  mode_ = kModeMenu;
  start_ = CChessGameStart::create();
  start_->SetGameStart([this](CChessGameStart::StartEventType event) {
    switch (event) {
      case CChessGameStart::kCrackList:
        InitCrackList();
        break;
      case CChessGameStart::kChallenge:
        InitGaming(-1);
        break;
      case CChessGameStart::kNormal:
        InitGaming(0);
        break;
      case CChessGameStart::kBack:
        SendLeaveSceneRequest();
        break;
    }
  });
  AddChild(start_);
}

void CChessGame::InitCrackList() {
  LayerBack();
  mode_ = kModeCrackList;
  crack_ = CChessCrack::create(this);
  crack_->SetCarck([this](CChessCrack::CrackEventType event) {
    if (event == CChessCrack::kBack) {
      CrackListBack();
    }
  });
  AddChild(crack_);
}

void CChessGame::CrackListBack() {
  if (crack_) {
    crack_->RemoveFromParent();
    crack_ = nullptr;
  }
  InitMenu();
}

void CChessGame::CreateSeat(int view) {
  if (seats_[view]) {
    return;
  }
  seats_[view] = CChessPlayer::create(view, this);
  seats_[view]->SetClickHeadCallback([this](int clicked) { PumpUserInfo(clicked, {0, 0}, true); });
  AddChild(seats_[view], kSeatZ);
}

void CChessGame::InitGaming(int index) {
  LayerBack();
  // The list removed itself before asking; it is gone from the table too.
  crack_ = nullptr;
  endFlag_ = false;
  mode_ = index == -1 ? kModeChallenge : index == 0 ? kModeNormal : kModeHost;
  if (!built_) {
    built_ = true;
    boardIndex_ = index;
    if (start_) {
      start_->RemoveFromParent();
      start_ = nullptr;
    }
    if (bk_) {
      bk_->RemoveFromParent();
    }
    bk_ = CChessBK::create();
    bk_->SetBkBack([this](CChessBK::BkEventType) {
      if (gameRunning_) {
        NotAllowBack();
      } else {
        InGameBack(mode_);
      }
    });
    AddChild(bk_);
    if (index != -1) {
      bk_->SetTitleWords(std::string(NameOfIndex(index)));
      LoadBoard(index);
    }
    for (int view = 0; view < kViews; ++view) {
      CreateSeat(view);
    }
    if (index != -1) {
      InitDeskIcon(true);
    }
  }
  if (!IsLocalPlayerOnTable()) {
    SendPeizhuoRequest2(index > 0 ? 1 : index == -1 ? 2 : 0);
  }
}

void CChessGame::InitDeskIcon(bool) {
  const float s = S();
  const engine::Size w = Win();
  if (!IAgent::sharedAgent()->IsRWClient() && !helpButton_) {
    helpButton_ = ui::CButton::create("game/chinesechess/tableBtn/help.png");
    if (helpButton_) {
      helpButton_->m_nPressStyle = ui::CButton::kPressShrink;
      helpButton_->SetPosition(155, w.height - 51);
      helpButton_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) {
        if (auto panel = CChessRulePanel::create(kGameTitle, kRulesText)) {
          AddChild(panel, kPopupZ);
        }
      });
      AddChild(helpButton_);
    }
  }
  if (engine::Node* voice = voiceButton_.get()) {
    voice->SetVisible(true);
    voice->SetLocalZOrder(voice->LocalZOrder() + 1);
  } else {
    voiceButton_ = CreateVoiceChatBtn({w.width - 50 * s, 50 * s}, "game/chinesechess/TableChat/voiceChatBtn.png",
                                      "game/chinesechess/TableChat/voiceChatBtn1.png");
  }
  if (!chatButton_) {
    chatButton_ = ui::CButton::create("game/chinesechess/tableBtn/chat.png");
    if (chatButton_) {
      chatButton_->m_nPressStyle = ui::CButton::kPressShrink;
      chatButton_->SetPosition(w.width - 150 * s, 50 * s);
      chatButton_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { PumpChatDlg(); });
      AddChild(chatButton_);
    }
  }
  if (!trumpet_) {
    if (auto trumpet = ui::TrumpetPanel::create({400, 45})) {
      trumpet->SetPosition(w.width / 2, w.height - 100);
      AddChild(trumpet);
      trumpet_ = trumpet;
    }
  }
  if (!taskIcon_) {
    if (auto icon = ui::CKZTaskIcon::create()) {
      icon->SetPosition(55, w.height - 220);
      AddChild(icon);
      taskIcon_ = icon;
    }
  }
}

void CChessGame::InGameBack(int mode) {
  colourToggle_ = 0;
  built_ = false;
  OnEventResetGame();
  SendLeaveTableRequest();
  for (auto& view : seats_) {
    if (view) {
      view->RemoveFromParent();
      view = nullptr;
    }
  }
  if (mode == kModeChallenge || mode == kModeNormal) {
    InitMenu();
  } else if (mode == kModeHost) {
    InitCrackList();
  }
}

void CChessGame::ChangeTable(bool dropNextEnd) {
  endFlag_ = dropNextEnd;
  SendPeizhuoRequest2(mode_ == kModeNormal ? 0 : 2);
  OnEventResetGame();
  if (seats_[0]) {
    seats_[0]->SetStandby(false);
  }
  colourToggle_ = 0;
}

void CChessGame::PairFailBack() {
  built_ = false;
  ResetGame();
  for (auto& view : seats_) {
    if (view) {
      view->RemoveFromParent();
      view = nullptr;
    }
  }
  InitMenu();
}

void CChessGame::onBackKeyClicked() {
  switch (mode_) {
    case kModeMenu:
      SendLeaveSceneRequest();
      return;
    case kModeCrackList:
      CrackListBack();
      return;
    case kModeNoPuzzle:
      RemoveNotice();
      if (noPuzzle_) {
        noPuzzle_->RemoveFromParent();
        noPuzzle_ = nullptr;
      }
      PairFailBack();
      return;
    default:
      break;
  }
  if (end_) {
    InGameBack(mode_);
    return;
  }
  if (seats_[0] && seats_[0]->GetStandby()) {
    if (gameRunning_) {
      NotAllowBack();
    } else {
      InGameBack(mode_);
    }
  }
}

void CChessGame::RemoveNotice() {
  if (notice_) {
    notice_->RemoveFromParent();
    notice_ = nullptr;
  }
}

void CChessGame::NotAllowBack() {
  if (notice_) {
    return;
  }
  notice_ = CChessRequire::create();
  notice_->SetRequire(
      [this](CChessRequire::RequireEventType event) {
        if (event == CChessRequire::kNoticeSure) {
          RemoveNotice();
        }
      },
      CChessRequire::kNotice, kLeaveAfterGameText);
  AddChild(notice_, kPopupZ);
}

void CChessGame::OnEventLocalUserPeizhuoFailed(int code) {
  OnReleasePeizhuoTip();
  if (code != kNoPuzzleWaiting) {
    return;
  }
  mode_ = kModeNoPuzzle;
  if (noPuzzle_) {
    return;
  }
  noPuzzle_ = CChessRequire::create();
  noPuzzle_->SetRequire(
      [this](CChessRequire::RequireEventType event) {
        if (event != CChessRequire::kNoticeSure || !noPuzzle_) {
          return;
        }
        noPuzzle_->RemoveFromParent();
        noPuzzle_ = nullptr;
        PairFailBack();
      },
      CChessRequire::kNotice, kNoPuzzleText);
  AddChild(noPuzzle_, kPopupZ);
}

void CChessGame::SetTipsWords(bool show, const std::string& text) {
  if (!show) {
    if (tips_) {
      tips_->RemoveFromParent();
      tips_ = nullptr;
    }
    return;
  }
  if (tips_) {
    return;
  }
  auto banner = engine::Sprite::Create(kTipsPicture);
  if (!banner) {
    return;
  }
  const engine::Size w = Win();
  banner->SetPosition(w.width / 2, w.height / 2);
  if (auto label = engine::Label::Create(text, "arial", kTipsFontSize * S())) {
    label->SetColor(kTipsColour);
    label->SetPosition(223, 55);
    banner->AddChild(label);
  }
  AddChild(banner, kTipsZ);
  tips_ = banner;
}

void CChessGame::OnClearTipsTimer(float) {
  SetTipsWords(false, {});
  if (seats_[0]) {
    seats_[0]->SetCanClick();
  }
}

void CChessGame::PlayGameEndEffect(bool win) {
  PlaySound(win ? kWinSound : kLoseSound);
}

// ---- Seats and readiness. ----

void CChessGame::OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool, bool local) {
  const int view = player->GetViewId();
  if (view < 0 || view >= kViews) {
    return;
  }
  CreateSeat(view);
  seats_[view]->OnUserEnter(player);
  seats_[view]->SetIsReady(ready);
  if (local && !playing) {
    SendReadyRequest();
  }
}

void CChessGame::OnEventUserLeave(int viewSeat, int) {
  if (CChessPlayer* view = seat(viewSeat)) {
    view->OnUserLeave();
  }
}

void CChessGame::OnEventUserReady(ITablePlayer* player) {
  CChessPlayer* view = GetPlayerById(player->GetUserId());
  if (view == nullptr) {
    return;
  }
  view->SetIsReady(true);
  view->SetStandby(true);
  if (view->GetChairId() == 0 && waitingReady_) {
    waitingReady_ = false;
    SetTipsWords(false, {});
    SendReadyRequest();
  }
}

void CChessGame::OnEventUserGoldUpdate(ITablePlayer* player) {
  if (mode_ < kModeChallenge || mode_ > kModeHost || endFlag_) {
    return;
  }
  if (CChessPlayer* view = GetPlayerById(player->GetUserId())) {
    view->UpdateGold();
  }
}

void CChessGame::RemoveEndPanel() {
  Unschedule(kShowEndTimer);
  if (end_) {
    end_->RemoveFromParent();
    end_ = nullptr;
  }
}

void CChessGame::OnEventResetGame() {
  RemoveEndPanel();
  for (const auto& view : seats_) {
    if (view) {
      view->OnUserLeave();
      view->Reset();
    }
  }
}

void CChessGame::ResetGame() {
  RemoveEndPanel();
  SetTipsWords(false, {});
  if (rule_) {
    rule_->RemoveFromParent();
    rule_ = nullptr;
  }
  for (const auto& view : seats_) {
    if (view) {
      view->Reset();
    }
  }
  chooserChair_ = -1;
  waitingReady_ = false;
}

void CChessGame::OnUserLeaveMsg(plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY& msg) {
  colourToggle_ = 0;
  if (!gameStarted_ || end_) {
    return;
  }
  const int local = LocalChair();
  const int leaving = static_cast<int>(msg.chair.value());
  if (local > 0 && (leaving == local || leaving == 0) && waitingReady_) {
    waitingReady_ = false;
    SetTipsWords(false, {});
    SendPeizhuoRequest2(mode_ == kModeNormal ? 0 : 2);
  }
  if (mode_ == kModeNormal && local == 0 && leaving == 1) {
    SendPeizhuoRequest2(0);
  }
}

// ---- A game. ----

void CChessGame::ClearReadyMarks() {
  for (const auto& view : seats_) {
    if (view) {
      view->SetIsReady(false);
    }
  }
}

void CChessGame::OnAllReadyMsg(MSG_CHESS_ALLREADY& msg) {
  const int chair = msg.chooserChair.value();
  if (chair == kNoChair) {
    return;
  }
  gameRunning_ = true;
  chooserChair_ = chair;
  for (const auto& view : seats_) {
    if (view) {
      view->SetIsReady(false);
    }
  }
  if (chair == 0) {
    SetTipsWords(false, {});
    SetTipsWords(true, kWaitChoiceText);
  }
}

void CChessGame::OnInitStoneMsg(MSG_CHESS_INITSTONE& msg) {
  const int chair = msg.chair.value();
  if (chair == kNoChair) {
    return;
  }
  gameStarted_ = false;
  endFlag_ = false;
  chooserChair_ = chair;
  const int index = msg.board.value();
  if (chair == 0) {
    if (CChessPlayer* view = GetPlayerByChairId(0)) {
      view->InitStone(board_, true);
    }
    SetTipsWords(true, kWaitJoinText);
    MSG_CCHESS_BOARDDATA_REQUEST request;
    std::string bytes;
    if (!boardEmpty_) {
      bytes.reserve(kCells);
      for (const int code : board_) {
        bytes.push_back(static_cast<char>(static_cast<std::int8_t>(code)));
      }
    }
    request.board = bytes;
    request.boardIndex = boardIndex_;
    request.challenge = boardIndex_ == -1;
    SendRequest(request);
  } else {
    if (BoardOfIndex(index) == nullptr) {
      return;
    }
    if (boardEmpty_) {
      if (bk_) {
        bk_->SetTitleWords(std::string(NameOfIndex(index)));
      }
      LoadBoard(index);
      InitDeskIcon(true);
    } else {
      ClearBoard();
      SetTipsWords(false, {});
      if (bk_) {
        bk_->SetTitleWords(std::string(NameOfIndex(index)));
      }
      LoadBoard(index);
    }
    boardIndex_ = index;
    CChessPlayer* view = GetPlayerByChairId(chair);
    if (view != nullptr) {
      view->InitStone(board_, false);
    }
    if (index != 0) {
      if (view != nullptr) {
        view->OnNextCall();
      }
    } else {
      colourToggle_ ^= 1;
      MSG_CHESS_SELECT_REQUEST request;
      request.red = colourToggle_ == 0;
      SendRequest(request);
    }
  }
  for (const auto& view : seats_) {
    if (view) {
      view->SetIsReady(false);
    }
  }
}

void CChessGame::PlayArmature(const char* name, const char* file, const char* movement) {
  engine::ArmatureLibrary::instance().AddFile(file);
  auto armature = engine::Armature::Create(name);
  if (!armature || armature->IsEmpty()) {
    return;
  }
  const engine::Size w = Win();
  armature->SetPosition(w.width / 2, w.height / 2);
  armature->SetScale(S());
  armature->SetMovementListener([this](engine::Armature* played, engine::MovementEvent event,
                                       const std::string& ended) { OnMovement(played, event, ended); });
  AddChild(armature, kEffectZ);
  armature->Play(movement, 0);
}

void CChessGame::OnMovement(engine::Armature* armature, engine::MovementEvent event, const std::string& movement) {
  if (event != engine::MovementEvent::kComplete || armature == nullptr) {
    return;
  }
  if (movement == kBeginWarMovement) {
    if (rule_) {
      rule_->RemoveFromParent();
    }
    rule_ = CChessTop::create();
    rule_->SetRule([this](CChessTop::RuleEventType) { RemoveRule(0); });
    AddChild(rule_, kTipsZ);
    ScheduleOnce(
        kRemoveRuleTimer, [this](float dt) { RemoveRule(dt); }, kRuleSeconds);
  } else if (movement != "chi" && movement != "jiang" && movement != "jiangsi" && movement != "juesha") {
    return;
  }
  engine::WeakRef<engine::Armature> played(armature);
  armature->ScheduleOnce(
      "chess.remove",
      [played](float) {
        if (engine::Armature* node = played.get()) {
          node->RemoveFromParent();
        }
      },
      kArmatureRemoveDelay);
}

void CChessGame::RemoveRule(float) {
  Unschedule(kRemoveRuleTimer);
  if (rule_) {
    rule_->RemoveFromParent();
    rule_ = nullptr;
  }
}

void CChessGame::OnSelectColorMsg(MSG_CHESS_SELECT& msg) {
  RemoveNotice();
  PlayArmature(kBeginWar, kBeginWarFile, kBeginWarMovement);
  const int chair = msg.chair.value();
  CChessPlayer* view = GetPlayerByChairId(chair);
  if (chair != 0) {
    if (msg.lay.value() && view != nullptr) {
      view->InitStone(board_, true);
    }
  } else {
    SetTipsWords(false, {});
    if (msg.lay.value() && view != nullptr) {
      view->InitStone(board_, false);
    }
  }
}

void CChessGame::OnGameStartMsg(MSG_CHESS_GAMESTART& msg) {
  for (const auto& view : seats_) {
    if (view) {
      view->OnGameStart();
      view->OnNextPushCard(false);
    }
  }
  gameStarted_ = true;
  if (CChessPlayer* red = GetPlayerByChairId(msg.redChair.value())) {
    red->SetIsRed(true);
    red->OnMoveStone();
  }
}

void CChessGame::OnMoveStoneMsg(MSG_CHESS_MOVESTONE& msg) {
  const int mover = msg.chair.value();
  const int x1 = msg.x1.value();
  const int y1 = msg.y1.value();
  const int x2 = msg.x2.value();
  const int y2 = msg.y2.value();
  if (!OnBoard(x1, y1) || !OnBoard(x2, y2)) {
    return;
  }
  for (int chair = 0; chair < kChairs; ++chair) {
    CChessPlayer* view = GetPlayerByChairId(chair);
    if (view == nullptr) {
      continue;
    }
    if (chair == mover) {
      view->MoveStone(x1, y1, x2, y2, msg.eat.value(), true);
    } else {
      view->MoveStone(kColumns - 1 - x1, kRows - 1 - y1, kColumns - 1 - x2, kRows - 1 - y2, msg.eat.value(), false);
    }
  }
  CChessPlayer* moving = GetPlayerByChairId(mover);
  const bool male = moving == nullptr || moving->IsMale();
  const char* movement = nullptr;
  if (msg.eat.value()) {
    PlaySound(EatVoice(male));
    movement = "chi";
  }
  if (msg.check.value()) {
    PlaySound(CheckVoice(male));
    movement = "jiang";
  }
  if (msg.checkmate.value()) {
    PlaySound(CheckVoice(male));
    movement = "jiangsi";
  }
  if (msg.decisive.value()) {
    PlaySound(CheckVoice(male));
    movement = "juesha";
  }
  if (movement == nullptr) {
    PlaySound(kGoSound);
  } else {
    PlayArmature(kChiJang, kChiJangFile, movement);
  }
  if (msg.nextChair.value() != kNoChair) {
    if (CChessPlayer* next = GetPlayerByChairId(msg.nextChair.value())) {
      next->OnMoveStone();
    }
  }
}

void CChessGame::OnShowMessageMsg(MSG_CHESS_SHOW_MESSAGE& msg) {
  if (LocalChair() == msg.chair.value()) {
    SetTipsWords(true, kWaitAnswerText);
    return;
  }
  CChessPlayer* local = seats_[0].get();
  if (local == nullptr) {
    return;
  }
  switch (msg.kind.value()) {
    case kRequestGoBack:
      local->OnShowGoBackMsg(true);
      break;
    case kRequestPeace:
      local->OnShowPeaceMsg();
      break;
    case kRequestGiveUp:
      local->OnShowGiveUpMsg();
      break;
    default:
      break;
  }
}

void CChessGame::OnGoBackMsg(MSG_CHESS_GOBACK& msg) {
  CChessPlayer* local = seats_[0].get();
  if (local == nullptr) {
    return;
  }
  const bool answered = LocalChair() == msg.chair.value();
  if (msg.agree.value()) {
    SetTipsWords(false, {});
    local->OnGoBackMove(LocalChair(), msg.twoMoves.value(), msg.moves.bytes());
    // Both clocks switch: the side to move again starts its turn, the other ends it.
    CChessPlayer* other = seats_[1].get();
    if (answered) {
      local->SetGoBack();
      if (other != nullptr && other->IsUserExist()) {
        other->OnMoveStone();
      }
    } else {
      local->OnMoveStone();
      if (other != nullptr) {
        other->SetGoBack();
      }
    }
    return;
  }
  if (answered) {
    local->SetCanClick();
  } else {
    // The waiting banner gives way, or the refusal would never be read.
    SetTipsWords(false, {});
    SetTipsWords(true, kGoBackRefusedText);
    ScheduleOnce(
        kClearTipsTimer, [this](float dt) { OnClearTipsTimer(dt); }, kClearTipsDelay);
  }
}

void CChessGame::OnPeaceOrGiveUpMsg(MSG_CHESS_PEACE_OR_GIVEUP& msg) {
  CChessPlayer* local = seats_[0].get();
  if (local == nullptr) {
    return;
  }
  const int kind = msg.kind.value();
  if (kind == kRequestGiveUp) {
    local->SetGoBack();
    return;
  }
  const bool answered = LocalChair() == msg.chair.value();
  if (msg.agree.value()) {
    if (!answered) {
      SetTipsWords(false, {});
    }
    return;
  }
  if (answered) {
    local->SetCanClick();
  } else {
    SetTipsWords(false, {});
    SetTipsWords(true, kind == kRequestPeace ? kPeaceRefusedText : kGiveUpRefusedText);
    ScheduleOnce(
        kClearTipsTimer, [this](float dt) { OnClearTipsTimer(dt); }, kClearTipsDelay);
  }
}

void CChessGame::OnGameEndMsg(MSG_CHESS_GAMEEND& msg) {
  if (mode_ == kModeMenu || mode_ == kModeCrackList || mode_ == kModeNoPuzzle || endFlag_) {
    return;
  }
  OnGameEnd();
  RemoveNotice();
  gameRunning_ = false;
  SetTipsWords(false, {});
  for (const auto& view : seats_) {
    if (view) {
      view->OnGameEnd();
      view->SetStandby(false);
    }
  }
  const int localScore = AtChair(msg.scoreByChair, LocalChair());
  if (GetGameType() == 1) {
    return;
  }
  GameEndData data;
  data.localName = seats_[0] ? seats_[0]->GetNickName() : std::string();
  data.otherName = seats_[1] ? seats_[1]->GetNickName() : std::string();
  data.localScore = localScore;
  data.boardIndex = msg.board.value();
  RemoveEndPanel();
  end_ = CChessGameEnd::create();
  end_->SetGameEnd(data, [this](CChessGameEnd::EventType event) { OnEndEvent(event); });
  end_->SetVisible(false);
  AddChild(end_, kTipsZ);
  PlayGameEndEffect(localScore >= 1);
  ScheduleOnce(
      kShowEndTimer, [this](float dt) { OnShowGameEnd(dt); }, kShowEndDelay);
}

void CChessGame::OnShowGameEnd(float) {
  // The panel may have gone before its time came.
  if (end_) {
    end_->SetVisible(true);
  }
}

void CChessGame::OnEndEvent(CChessGameEnd::EventType event) {
  switch (event) {
    case CChessGameEnd::kAgainNormal:
      GameEndContinue(0);
      break;
    case CChessGameEnd::kAgainPuzzle:
      GameEndContinue(2);
      break;
    case CChessGameEnd::kBack:
      InGameBack(mode_);
      break;
    case CChessGameEnd::kChangeTable:
      ChangeTable(false);
      break;
  }
}

void CChessGame::GameEndContinue(int matchMode) {
  ResetGame();
  if (LocalChair() != 0) {
    CChessPlayer* host = GetPlayerByChairId(0);
    if (host == nullptr) {
      SendPeizhuoRequest2(matchMode);
      return;
    }
    if (!host->GetStandby()) {
      waitingReady_ = true;
      SetTipsWords(true, kRequestingText);
      return;
    }
  }
  if (IsLocalPlayerOnTable()) {
    SendReadyRequest();
  } else {
    SendPeizhuoRequest2(matchMode);
  }
}

void CChessGame::OnReconnectMsg(MSG_CHESS_RECONNECT& msg) {
  const int state = msg.state.value();
  const int local = LocalChair();
  if (state == kReconnectChoosingColours) {
    const int index = msg.board.value();
    if (BoardOfIndex(index) == nullptr) {
      return;
    }
    if (CChessPlayer* chooser = GetPlayerByChairId(msg.chooserChair.value())) {
      chooser->SetSelectColorTimer(static_cast<float>(msg.step.value()));
    }
    ClearReadyMarks();
    InitGaming(index);
    // Set after the game screen is built, which clears it.
    gameRunning_ = true;
    const std::string_view bytes = msg.boardBytes.bytes();
    if (bytes.size() >= static_cast<std::size_t>(kCells)) {
      for (int i = 0; i < kCells; ++i) {
        board_[i] = games::SignedByteAtChair(bytes, i);
      }
      boardEmpty_ = false;
    } else {
      LoadBoard(index);
    }
    CChessPlayer* view = seats_[0].get();
    if (view == nullptr) {
      return;
    }
    if (local != 0) {
      view->OnNextCall();
      view->InitStone(board_, false);
    } else {
      SetTipsWords(true, kWaitChoiceText);
      view->InitStone(board_, true);
    }
    return;
  }
  if (state != kReconnectPlaying) {
    return;
  }
  const int index = msg.board.value();
  if (BoardOfIndex(index) == nullptr) {
    return;
  }
  StopAllActions();
  ClearReadyMarks();
  if (CChessPlayer* mover = GetPlayerByChairId(msg.moverChair.value())) {
    mover->OnMoveStone();
  }
  InitGaming(index);
  // Set after the game screen is built, which clears it; the desk buttons it hid come back.
  gameRunning_ = true;
  gameStarted_ = true;
  InitDeskIcon(true);
  CChessPlayer* view = seats_[0].get();
  if (view == nullptr) {
    return;
  }
  view->OnNextPushCard(false);
  view->SetRoundAndStepTimer(static_cast<float>(AtChair(msg.clockByChair, local)),
                             static_cast<float>(msg.step.value()));
  if (seats_[1]) {
    seats_[1]->SetRoundAndStepTimer(static_cast<float>(AtChair(msg.clockByChair, 1 - local)), kStepSeconds);
  }
  const bool red = local == msg.redChair.value();
  view->ReconnectInitStone(msg.stones.bytes(), red);
  view->SetIsRed(red);
  if (seats_[1]) {
    seats_[1]->SetIsRed(!red);
  }
  colourToggle_ = (red && local != 1) || (!red && local == 1) ? 1 : 0;
}

// ---- Chat. ----

void CChessGame::AddBubble(const engine::Ref<engine::Node>& bubble, int view) {
  const engine::Size w = Win();
  bubble->SetScale(S());
  if (view == 0) {
    bubble->SetAnchorPoint({0, 0});
    bubble->SetPosition(130, 120);
  } else {
    bubble->SetAnchorPoint({1, 0});
    bubble->SetPosition(w.width - 139, w.height - 230 * S());
  }
  AddChild(bubble, kPopupZ - 1);
}

void CChessGame::OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) {
  const int view = player->GetViewId();
  if (view < 0 || view >= kViews || text == nullptr) {
    return;
  }
  PlaySound(PhraseVoice(player->IsMale(), phraseId));
  ui::ChatBubbleData data;
  data.placement = view == 1 ? 3 : 0;
  data.arrowShown = true;
  data.fade = true;
  data.closeDelay = 1.0f;
  if (auto bubble = ui::CTextChatBubble::create(data, text)) {
    AddBubble(bubble, view);
  }
}

void CChessGame::OnEventAudioChat(ITablePlayer* player, unsigned durationMs) {
  const int view = player->GetViewId();
  if (view < 0 || view >= kViews) {
    return;
  }
  ui::VoiceChatBubbleData data;
  data.side = view == 1 ? 1 : 0;
  data.duration = static_cast<float>(durationMs) / 1000;
  if (auto bubble = ui::CVoiceChatBubble::create(data)) {
    AddBubble(bubble, view);
  }
}

void CChessGame::PumpChatDlg() {
  std::vector<ui::Phrase> phrases;
  phrases.reserve(kPhrases.size());
  for (int id = 0; id < static_cast<int>(kPhrases.size()); ++id) {
    phrases.push_back({id, kPhrases[id]});
  }
  if (auto dialog = ui::CPhraseChatDlg::create(phrases)) {
    AddChild(dialog, kPopupZ);
  }
}

}  // namespace CCHESS
