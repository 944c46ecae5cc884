/*
 * Runs the fishing table's life in the scene and links its parts to the server. Entering loads the
 * pictures, resets the shared data, builds the managers and layers, and then subscribes to the
 * event bus; leaving undoes this through tearDown(). The parts do not call the table directly:
 * they raise bus events, and the handlers here open dialogs or send requests. Server replies and
 * player notices go the other way, mostly into MyData. The order of steps in OnEnter() and
 * tearDown() matters, since the parts rely on the bus and the shared data.
 */
#include "games/fish/view/game_table.h"

#include <array>
#include <string_view>

#include "engine/render/animation.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "games/fish/view/dlg_kinds.h"
#include "games/fish/view/dlg_stats.h"
#include "games/fish/view/fire_manager.h"
#include "games/fish/view/fish_manager.h"
#include "games/fish/view/fish_profile.h"
#include "games/fish/view/match_layer.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/my_kmatch.h"
#include "games/fish/view/pao_manager.h"
#include "games/fish/view/player_manager.h"
#include "games/fish/view/stage_manager.h"
#include "games/fish/view/table_area.h"
#include "games/fish/view/texts.h"
#include "games/fish/view/track_data.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "table/table_environment.h"
#include "ui/button.h"
#include "ui/toast.h"
#include "ui/trumpet_panel.h"
#include "ui/voice_chat_bubble.h"

namespace Fish {

namespace {

// OnEnter() loads this list and tearDown() removes the same one, so a sheet added here is handled
// at both ends.
constexpr std::array<std::string_view, 5> kSheets = {
    "game/fish/img/panel.plist",  "game/fish/img/fly_gold.plist", "game/fish/img/misc.plist",
    "game/fish/shot/shot1.plist", "game/fish/img/match.plist",
};
// These animations are cached by name as they are first needed, so tearDown() has to drop them by
// name. The names must match those used where the animations are made.
constexpr std::array<const char*, 3> kAnimations = {"fish_Fire", "fish_FlyingGold", "fish_FlyingSilver"};
constexpr char kMusic[] = "game/fish/snd/bg1.mp3";
constexpr engine::Color3B kTipColour{255, 243, 110};
constexpr float kTipFontSize = 26;
constexpr float kTipSeconds = 2;
constexpr float kTipDrop = 110;
constexpr int kTrumpetZOrder = 12;
constexpr float kTrumpetHeight = 45;
constexpr float kTrumpetFromTop = 170;
constexpr int kVoiceBubbleZOrder = 9;
constexpr engine::Vec2 kVoiceBubbleOffset{40, 20};
constexpr float kVoiceBubbleScale = 0.7f;
// The lobby and the other tables are laid out for this size.

INetManage& Net() {
  return *INetManage::shareNetMgr();
}

}  // namespace

engine::Ref<GameTable> GameTable::create() {
  auto table = engine::MakeRef<GameTable>();
  if (!table->init()) {
    return nullptr;
  }
  return table;
}

// This listener is set up with the table itself, while the listeners for the parts' events wait
// for OnEnter().
GameTable::GameTable() {
  services::Listen<MSG_FISH_KIND_LIST_REPLY>(Host(), [this](auto& m) { onKindListReply(m); });
}

GameTable::~GameTable() {
  // Covers a table destroyed without OnExit(). After an OnExit() it is the second run, so the
  // steps in tearDown() must bear being repeated.
  tearDown();
  // Back to the lobby's size, unless a table that follows has laid itself out already.
  if (IsLastLaidOut()) {
    ApplyDesignSize(kLobbyDesignSize);
  }
}

bool GameTable::init() {
  if (!CTableBase::init(kGameId, kChairs)) {
    return false;
  }
  engine::Director::instance().SetAnimationInterval(1.0 / 60);
  return true;
}

// The sheets come first because the parts make sprites by frame name. The bus is reset before any
// part exists: parts subscribe while they are being built, and a later reset would lose their
// listeners.
void GameTable::OnEnter() {
  CTableBase::OnEnter();
  SetContentSize(TableArea());
  engine::SpriteFrameCache::instance().AddSheets(kSheets);
  MyEvent::instance().reset();
  MyData::instance().init();
  MyKmatch::instance().init();

  stageManager_ = std::make_unique<StageManager>(this);
  playerManager_ = std::make_unique<PlayerManager>(this);
  paoManager_ = std::make_unique<PaoManager>(this);
  fishManager_ = FishManager::create(this);
  fireManager_ = FireManager::create(this);
  matchLayer_ = MatchLayer::create(this);
  initUI();
  // Asks the server for a table at once, as the change-table button does later.
  SendPeizhuoRequest();
  listenToParts();
}

void GameTable::OnExit() {
  CTableBase::OnExit();
  tearDown();
}

void GameTable::tearDown() {
  // The parts may still hear each other while they go: the bus is cleared last.
  stageManager_.reset();
  playerManager_.reset();
  paoManager_.reset();
  // These three are nodes in the scene, so dropping the reference is not enough: the parent holds
  // them too. The null test lets this run again after they have gone.
  for (engine::Node* part :
       {static_cast<engine::Node*>(fishManager_.get()), static_cast<engine::Node*>(fireManager_.get()),
        static_cast<engine::Node*>(matchLayer_.get())}) {
    if (part != nullptr) {
      part->RemoveFromParent();
    }
  }
  fishManager_ = nullptr;
  fireManager_ = nullptr;
  matchLayer_ = nullptr;
  // The shared data goes after the parts that read it.
  TrackData::clear();
  FishProfile::clear();
  MyKmatch::instance().clear();
  MyData::instance().clear();
  MyEvent::instance().reset();
  for (const std::string_view sheet : kSheets) {
    engine::SpriteFrameCache::instance().RemoveSheet(sheet);
  }
  for (const char* animation : kAnimations) {
    engine::AnimationCache::instance().Remove(animation);
  }
  // The cannons switch the buttons' click off; the rest of the client gets it back as the player set it.
  ui::CButton::SetBtnClickSndEnabled(!TableEnvironment().IsSndEffectMute());
}

// Either piece may fail to be created, and the table then goes on without it; onBackKeyClicked()
// tests leftMenu_ for that reason.
void GameTable::initUI() {
  leftMenu_ = LeftMenu::create(this);
  if (leftMenu_) {
    AddChild(leftMenu_, LeftMenu::kZOrder);
  }
  rightMenu_.init(this);
  const engine::Size size = TableArea();
  if (auto trumpet = ui::TrumpetPanel::create({size.width - 400, kTrumpetHeight})) {
    trumpet->SetPosition(TableCentre().x, size.height - kTrumpetFromTop);
    AddChild(trumpet, kTrumpetZOrder);
  }
}

void GameTable::listenToParts() {
  Tavik::EventDispatcher::WeakHost& host = *Host();
  // Bus handlers take two ints and two long longs. The table's handlers need just the first long
  // long, so this adapter drops the rest; what that number means (seat, size, angle, fish id or
  // record address) depends on the event.
  const auto on = [&host](int event, std::function<void(long long a)> handler) {
    ListenEvent(host, event, [handler = std::move(handler)](int, int, long long a, long long) { handler(a); });
  };
  // The first five events are raised by the left menu as kEventClickExit plus the button's index,
  // so their ids must stay consecutive and in the order of the buttons.
  on(kEventClickExit, [this](long long) { onClickExit(); });
  on(kEventClickStats, [this](long long) { OnClickStats(); });
  on(kEventClickKinds, [this](long long) { OnClickKinds(); });
  on(kEventClickSetting, [this](long long) { OnClickSetting(); });
  on(kEventClickPeizhuo, [this](long long) { OnClickPeizhuo(); });
  on(kEventClickPanel, [this](long long seat) { onClickPanel(static_cast<int>(seat)); });
  on(kEventAdjustPaoRequest, [this](long long size) { onAdjustPaoSizeRequest(static_cast<int>(size)); });
  on(kEventFireRequest, [this](long long angle) { onFireRequest(static_cast<int>(angle)); });
  on(kEventCaptureRequest, [this](long long record) { onCaptureRequest(record); });
  on(kEventLockRequest, [this](long long fishId) { onLockRequest(static_cast<int>(fishId)); });
}

// The back key opens or closes the menu; leaving the table takes the exit button in it.
void GameTable::onBackKeyClicked() {
  if (leftMenu_) {
    leftMenu_->switchState();
  }
}

void GameTable::startBKMusic(float) {
  TableEnvironment().PlayBackgroundMusic(kMusic);
}

void GameTable::OnEventUserGoldUpdate(ITablePlayer* player) {
  MyData::instance().onPlayerGoldChanged(player->GetChairId(), BadgeFigure(*player));
}

void GameTable::OnEventAudioChat(ITablePlayer* player, unsigned durationMs) {
  if (!playerManager_) {
    return;
  }
  // The server's chair number is turned into a view position first, since the panels are looked up
  // by view. A result outside 0 to 3 shows no bubble.
  const int view = MyData::instance().viewIdFromSeatId(player->GetChairId());
  PlayerPanel* panel = view >= 0 && view < 4 ? playerManager_->panel(view) : nullptr;
  if (panel == nullptr) {
    return;
  }
  ui::VoiceChatBubbleData data;
  data.side = 0;
  // Whole seconds, rounded down: 2900 ms gives 2, and less than a second gives 0.
  const unsigned seconds = durationMs / 1000;
  data.duration = static_cast<float>(seconds);
  if (auto bubble = ui::CVoiceChatBubble::create(data)) {
    bubble->SetPosition(panel->Position() + kVoiceBubbleOffset);
    bubble->SetScale(kVoiceBubbleScale);
    AddChild(bubble, kVoiceBubbleZOrder);
  }
}

// One point far off the table, whatever the seat.
engine::Vec2 GameTable::GetKMatchScorePos(int) {
  return {-1000, -1000};
}

// The reply to the request sent by OnClickKinds(). The list is stored before the dialog opens, and
// later clicks can then show it without asking the server again.
void GameTable::onKindListReply(const MSG_FISH_KIND_LIST_REPLY& reply) {
  MyData::instance().setFishKinds(reply);
  DlgKinds::createAndShow(this, kDialogZOrder);
}

// The text hangs on the running scene, not on the table, 110 below the table's centre. With no
// scene running the tip is dropped.
void GameTable::showTip(const std::string& text) {
  engine::Node* scene = engine::Director::instance().RunningScene();
  if (scene == nullptr) {
    return;
  }
  const engine::Vec2 at = TableCentre() - engine::Vec2{0, kTipDrop};
  ui::CToast::makeText(scene, text, {}, at, kTipColour, kTipFontSize, 0, ui::CToast::kFadeRising, kTipSeconds);
}

void GameTable::onClickExit() {
  SendLeaveSceneRequest();
}

void GameTable::OnClickStats() {
  DlgStats::createAndShow(this, kDialogZOrder);
}

void GameTable::OnClickKinds() {
  if (MyData::instance().hasFishKinds()) {
    DlgKinds::createAndShow(this, kDialogZOrder);
  } else {
    Net().SendToTable(MSG_FISH_KIND_LIST_REQUEST());
  }
}

void GameTable::OnClickSetting() {
  PumpSettingDlg();
}

void GameTable::OnClickPeizhuo() {
  // Changing tables is refused during a match, and the player gets a tip instead of a request
  // being sent.
  if (MyKmatch::instance().inMatch()) {
    showTip(kNoTableChangeInMatch);
  } else {
    SendPeizhuoRequest();
  }
}

void GameTable::onClickPanel(int seat) {
  // The event carries the chair number, while the user info dialog wants the view position.
  PumpUserInfo(CalcViewId(seat), {0, 0}, true);
}

void GameTable::onAdjustPaoSizeRequest(int size) {
  MSG_FISH_ADJUST_PAO_REQUEST request;
  request.size = size;
  Net().SendToTable(request);
}

void GameTable::onFireRequest(int angle) {
  MSG_FISH_FIRE_REQUEST request;
  request.angle = angle;
  Net().SendToTable(request);
}

// The number is the address of a record owned by whoever raised the event, so that record must
// still be alive here. It is sent on at once and the pointer is not kept; a null record sends
// nothing.
void GameTable::onCaptureRequest(long long recordAddress) {
  if (const auto* request = RecordOf<MSG_FISH_CAPTURE_REQUEST>(recordAddress)) {
    Net().SendToTable(*request);
  }
}

void GameTable::onLockRequest(int fishId) {
  MSG_FISH_LOCK_REPORT report;
  report.fishId = fishId;
  Net().SendToTable(report);
}

}  // namespace Fish
