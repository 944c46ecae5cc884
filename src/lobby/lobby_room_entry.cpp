// The lobby's talk with the servers: the login follow-up, entering rooms and starting matches, and the handlers of
// the messages the lobby listens to.
#include <array>

#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "lobby/lobby_frame.h"
#include "lobby/lobby_panels.h"
#include "lobby/lobby_scene.h"
#include "services/agent_interface.h"
#include "services/global_data_interface.h"
#include "services/net_manage_interface.h"
#include "services/room_list.h"
#include "services/user_interface.h"
#include "ui/tip_dialog.h"
#include "util/singleton_object.h"
#include "util/string_format.h"

namespace {

constexpr int kLobbyService = 1003;
constexpr int kKnockoutCategory = 9;
constexpr char kEnterTimeoutKey[] = "enterSceneTimeout";
// The notice's dialog: OK, dimmed, removing itself.
constexpr std::uint16_t kNoticeFlags = 49;

struct CreateFailure {
  unsigned int code;
  const char* text;
};

// Each text opens with a comma because it is appended to kCreateFailed to make one sentence.
constexpr std::array<CreateFailure, 6> kCreateFailures = {{
    {0x8234003e, "，服务器包间爆满。"},
    {0x83031002, "，房卡不足。"},
    {0x8303100a, "，没有找到此游戏。"},
    {0x83031c01, "，这个游戏不能开启包厢。"},
    {0x83031c02, "，配置选择错误。"},
    {0x83031c03, "，房卡选择错误。"},
}};

// The one RoomList shared through the singleton, so what is stored here is seen by its other users
// too.
RoomList& Catalogue() {
  return Tavik::SingletonObjectT<RoomList>::instance();
}

// A result is a failure when its top bit is set, which makes it negative as an int: 0x83031002
// fails, while 0 and small positive codes pass.
bool Failed(unsigned int result) {
  return static_cast<int>(result) < 0;
}

}  // namespace

// Refreshes what depends on the user's flags, then settles where the user was left. A non-zero
// domain means that the server still has the user in a scene.
void CLobbyScene::OnLoginSuccess(int, int, long long, long long) {
  IGlobalData::sharedGlobalData()->SetGameState(kGameStateLoggedIn);
  UpdateShouChongState();
  UpdateButtonSignState();
  IUser* user = IUser::shareLocalUser();
  INetManage* net = INetManage::shareNetMgr();
  if (user->getDomainId() != 0) {
    // With a table, or in the knockout category even without one, the user goes straight back to
    // the game. In any other scene there is nothing to resume, so the server is asked to let the
    // user leave it.
    if (user->getTableId() != 0 || user->getSceneCategory() == kKnockoutCategory) {
      net->Pause();
      StartGame(static_cast<plovex::PID>(user->getGameId()));
    } else {
      net->SendToLobby(plovex::MSG_LOBBY_LEAVE_SCENE_REQUEST{});
    }
  }
  if (user->getCanSign() && !IGlobalData::sharedGlobalData()->IsPumpSigninToday() &&
      IAgent::sharedAgent()->IsSupportLottery()) {
    PumpLottery();
  }
}

// Opens the wheel and, when it closes, may go on to the first-charge panel. That goes through
// OnShouChongClick, so the network test and the panel's handle work as for a click.
void CLobbyScene::PumpLottery() {
  engine::WeakRef<engine::Node> self(this);
  AddChild(lobby::CreateLottery([self] {
    auto* scene = static_cast<CLobbyScene*>(self.get());
    if (scene != nullptr && IUser::shareLocalUser()->getTipFlags().firstChargeOpen &&
        !IGlobalData::sharedGlobalData()->IsPumpShowchongToday()) {
      scene->OnShouChongClick();
    }
  }));
}

// Checks the user's gold against the room and then asks the server for a seat. The answer arrives
// in OnEnterSceneReply; until then the waiting layer stands, or the timeout ends the wait.
void CLobbyScene::EnterRoom(plovex::PID game, plovex::SceneGrade grade) {
  if (!CheckNetActive()) {
    return;
  }
  const plovex::QVM_ROOM* room = Catalogue().GetGameInfoFromId(game, grade);
  // A room that the catalogue does not know is not checked here. Its request goes out with a base
  // score of 0 and the server's reply decides.
  if (room != nullptr) {
    const int gold = IUser::shareLocalUser()->getGold();
    if (gold < room->minGold) {
      ui::CTipDialog::popupWithOKCancel(
          this, kTooLittleGold,
          [](ui::CTipDialog::EventType event) {
            if (event == ui::CTipDialog::kEventOk) {
              IAgent::sharedAgent()->GoPay();
            }
          },
          0, 0, kDialogWidth);
      return;
    }
    // A maximum of 0 means no upper limit. Both bounds are inclusive: with 1000 and 5000, 999 is
    // offered the payment page, 1000 and 5000 go in, and 5001 is told that it is too much.
    if (room->maxGold != 0 && gold > room->maxGold) {
      ui::CTipDialog::popupWithOK(this, kTooMuchGold, nullptr, 0, 0, kDialogWidth);
      return;
    }
  }
  lobbyGameId_ = game;
  IGlobalData::sharedGlobalData()->SetGameState(kGameStateInRoom);
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST request;
  request.gameId = game;
  request.grade = grade;
  request.baseScore = room != nullptr ? static_cast<int>(room->baseScore) : 0;
  SendEnterRequest(request);
}

// The common end of EnterRoom and of a match that starts, so both get the same waiting layer and
// timeout.
void CLobbyScene::SendEnterRequest(const plovex::MSG_LOBBY_ENTER_SCENE_REQUEST& request) {
  INetManage::shareNetMgr()->Send(kLobbyService, request);
  ShowEnterWaiting();
}

void CLobbyScene::ShowEnterWaiting() {
  // One pending entry has one waiting layer: a second request (a match starting) replaces it, or the first one
  // would stay once nobody holds it.
  RemoveEnterWaiting();
  engine::Ref<ui::CWaitingLayer> waiting = ui::CWaitingLayer::create(kEntering);
  AddChild(waiting);
  waitingLayer_ = waiting.get();
  // Scheduled under a key so that OnEnterSceneReply can cancel it by name.
  ScheduleOnce(
      kEnterTimeoutKey, [this](float dt) { OnEnterSceneTimeout(dt); }, kEnterTimeout);
}

// May be called with no layer standing; the handle is then empty and nothing is removed.
void CLobbyScene::RemoveEnterWaiting() {
  if (ui::CWaitingLayer* waiting = waitingLayer_.get()) {
    waiting->RemoveFromParent(true);
  }
  waitingLayer_.reset();
}

// Takes the same way as a pick on the room page, gold checks included, with the grade fixed at 0.
void CLobbyScene::OnQuickStartClick() {
  EnterRoom(IGlobalData::sharedGlobalData()->GetQuickStartRoom(), static_cast<plovex::SceneGrade>(0));
}

void CLobbyScene::OnEnterSceneTimeout(float) {
  RemoveEnterWaiting();
  ui::CTipDialog::popupWithOK(this, kEnterTimedOut, nullptr, 0, 0, kDialogWidth);
}

void CLobbyScene::OnEnterSceneReply(plovex::MSG_LOBBY_ENTER_SCENE_REPLY& reply) {
  // Cancelled before the result is looked at, so that neither a refusal nor an entry is followed
  // by the timeout's dialog.
  Unschedule(kEnterTimeoutKey);
  if (Failed(reply.result)) {
    RemoveEnterWaiting();
    ui::CTipDialog::popupWithOK(this, Tavik::string_format2_t("%s%s", kEnterRefused, reply.reason.str().c_str()),
                                nullptr, 0, 0, kDialogWidth);
    return;
  }
  // The profile is read only after the failure check has passed.
  const auto game = static_cast<plovex::PID>(static_cast<int>(reply.profile->gameId));
  IGlobalData* global = IGlobalData::sharedGlobalData();
  // The game just entered becomes the next quick start.
  global->SetQuickStartRoom(game);
  global->IncreaseGameTimes(game);
  // The net is paused before StartGame, here as in OnLoginSuccess; a new way to a table should
  // keep that order.
  INetManage::shareNetMgr()->Pause();
  StartGame(game);
}

void CLobbyScene::StartGame(plovex::PID game) {
  // Replacing the scene can drop the last reference to this one while its own method is still
  // running, so it is held until the end.
  engine::Ref<CLobbyScene> keep(this);
  // The children go first because their textures count as used while they exist. RemoveUnused can
  // then free them before the table scene, created in the last line, loads its own.
  RemoveAllChildren(true);
  waitingLayer_.reset();
  auto& textures = engine::TextureCache::instance();
  textures.RemoveUnused();
  textures.DumpToLog();
  engine::Director::instance().ReplaceScene(lobby::Frame().tableScene(game));
}

// A match begins: its sign-up is taken off the catalogue and the seat is asked for by match id as
// the domain. Gold is not checked here, and grade and base score keep the request's defaults.
void CLobbyScene::OnKMatchNotifyPrompt(plovex::MSG_KMATCH_NOTIFY_PROMPT& prompt) {
  Catalogue().MatchSignoff(prompt.gameId, prompt.matchId);
  lobbyGameId_ = prompt.gameId;
  IGlobalData::sharedGlobalData()->SetGameState(kGameStateInRoom);
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST request;
  request.domainId = prompt.matchId;
  request.gameId = prompt.gameId;
  SendEnterRequest(request);
}

void CLobbyScene::OnKMatchRoundInfoReply(plovex::MSG_KMATCH_ROUND_INFO_REPLY& reply) {
  // One match's details at a time: a later reply, asked twice or sent unasked, takes the open dialog's place
  // instead of stacking another one behind it for the back key to go through.
  if (engine::Ref<engine::Node> open = kmatchInfo_.lock()) {
    // Held by a strong reference, so the dialog stays valid while it is being removed.
    open->RemoveFromParent(true);
  }
  if (engine::Ref<engine::Node> info = lobby::CreateKMatchInfo(*reply.info)) {
    AddChild(info);
    kmatchInfo_ = info.get();
  }
}

// Compares whole codes and falls back to a general text. A result of 0x83031002, for instance,
// gives kCreateFailed followed by the text about room cards.
std::string CLobbyScene::CreateRoomFailureText(unsigned int code) {
  for (const CreateFailure& failure : kCreateFailures) {
    if (failure.code == code) {
      return failure.text;
    }
  }
  return "，未知错误。";
}

void CLobbyScene::OnCreateRoomSuccess(plovex::MSG_ARENA_CREATE_REPLY& reply) {
  if (Failed(reply.result)) {
    ui::CTipDialog::popupWithOK(this, kCreateFailed + CreateRoomFailureText(reply.result), nullptr, 0, 0, kDialogWidth);
    return;
  }
  AddChild(lobby::CreateCreateRoomSuccLayer(reply.roomNumber));
}

// Asks only for settings that the catalogue lacks, so it can be called whenever a game's settings
// are wanted.
void CLobbyScene::RequestArenaSetting(plovex::PID game) {
  if (Catalogue().arenaSettings().contains(game)) {
    return;
  }
  plovex::MSG_ARENA_SETTING_REQUEST request;
  request.gameId = game;
  INetManage::shareNetMgr()->Send(plovex::kArenaDomainId, 0, 0, request);
}

void CLobbyScene::OnArenaSettingReply(plovex::MSG_ARENA_SETTING_REPLY& reply) {
  // A failure stores nothing, so the catalogue still lacks the game and the next
  // RequestArenaSetting asks again.
  if (Failed(reply.result)) {
    return;
  }
  Catalogue().OnReciveArenaSetting(reply.gameId, *reply.setting);
}

void CLobbyScene::OnLobbyNoticeNotify(plovex::MSG_LOBBY_NOTICE_NOTIFY& notice) {
  AddChild(ui::CTipDialog::create(notice.text.str(), kNoticeFlags, kDialogWidth));
}

void CLobbyScene::OnLobbyNoticeDropCoin(plovex::MSG_LOBBY_DROP_COIN_NOTIFY& drop) {
  // The coins go on the running scene, which need not be this one. With no scene running the
  // notice is dropped.
  if (engine::Scene* scene = engine::Director::instance().RunningScene()) {
    scene->AddChild(lobby::CreatePrizeCoin(drop.goodsType, drop.amount));
  }
}
