#include "panel_stage.h"

#include <gtest/gtest.h>

#include "app/app_delegate.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "lobby/create_room_succ_layer.h"
#include "protocol/private_room.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/room_list.h"
#include "util/singleton_object.h"

namespace lobby_test {
namespace {

Stage*& MadeStage() {
  static Stage* stage = nullptr;
  return stage;
}

}  // namespace

Stage::Stage() {
  using namespace plovex;
  services::Listen<MSG_ARENA_SETTING_REPLY>(&weakHost_, [](MSG_ARENA_SETTING_REPLY& reply) {
    // The result is unsigned on the way in; as an int, a code with the top bit set turns negative,
    // which counts as failure.
    if (static_cast<int>(static_cast<unsigned>(reply.result)) >= 0) {
      Tavik::SingletonObjectT<RoomList>::instance().OnReciveArenaSetting(reply.gameId, *reply.setting);
    }
  });
  services::Listen<MSG_ARENA_CREATE_REPLY>(&weakHost_, [this](MSG_ARENA_CREATE_REPLY& reply) {
    if (static_cast<int>(static_cast<unsigned>(reply.result)) < 0) {
      ++createRefusals;
      return;
    }
    AddChild(CCreateRoomSuccLayer::create(reply.roomNumber), 5);
  });
  services::Listen<MSG_LOBBY_ENTER_SCENE_REPLY>(&weakHost_, [this](MSG_LOBBY_ENTER_SCENE_REPLY& reply) {
    if (static_cast<int>(static_cast<unsigned>(reply.result)) >= 0) {
      enteredDomain = reply.domainId;
      enteredScene = reply.sceneId;
    }
  });
  AddChild(engine::ColorLayer::Create({40, 90, 70, 255}), -10);
  ScheduleUpdate();
  INetManage::shareNetMgr()->Start();
}

void Stage::Update(float) {
  INetManage::shareNetMgr()->DealNetMsg();
}

PanelFlow::PanelFlow(engine::Size window) : window_(window) {
  // Clears the stage of an earlier flow, which LogIn would otherwise take for the new one.
  MadeStage() = nullptr;
  AppDelegate::SetLobbySceneMaker([] {
    auto scene = engine::Scene::Create();
    engine::Ref<Stage> stage(new Stage());
    MadeStage() = stage.get();
    scene->AddChild(stage);
    return scene;
  });
  flow_ = std::make_unique<support::ClientFlow>(window);
}

PanelFlow::~PanelFlow() {
  // The client goes first, while the maker it may call is still installed.
  flow_.reset();
  AppDelegate::SetLobbySceneMaker(nullptr);
}

// A non-zero game id also requests that game's room settings and waits until the stage's listener
// has stored them in the room list. False when either wait runs out.
bool PanelFlow::LogIn(int privateRoomGame) {
  if (!flow_->WaitFor([] { return MadeStage() != nullptr && INetManage::shareNetMgr()->IsLogined(); }, 600)) {
    return false;
  }
  stage_ = MadeStage();
  if (privateRoomGame == 0) {
    return true;
  }
  plovex::MSG_ARENA_SETTING_REQUEST ask;
  ask.gameId = privateRoomGame;
  INetManage::shareNetMgr()->Send(plovex::kArenaDomainId, 0, 0, ask);
  return flow_->WaitFor(
      [privateRoomGame] {
        return Tavik::SingletonObjectT<RoomList>::instance().arenaSettings().contains(privateRoomGame);
      },
      100);
}

// Needs a user on the server, so call it only after a successful LogIn.
const standin::User& PanelFlow::Player() {
  return flow_->server().users().begin()->second;
}

bool PanelFlow::WaitSeconds(float seconds, const std::function<bool()>& done) {
  // The cast drops the fraction, so one frame is added: a quotient of 29.9 becomes 29, then 30.
  return flow_->WaitFor(done, static_cast<int>(seconds / support::ClientFlow::kFrameSeconds) + 1);
}

void PanelFlow::Tap(const engine::Node* node) {
  // On a null node the test fails and Tap returns before using it.
  ASSERT_NE(node, nullptr);
  host().Tap(support::ClientFlow::Centre(*node));
  flow_->Frames();
}

std::string PanelFlow::Width() const {
  return std::to_string(static_cast<int>(window_.width));
}

void PanelFlow::Shot(const std::string& name) {
  // The width in the name keeps shots from different window sizes apart.
  EXPECT_FALSE(flow_->Screenshot("lobby_" + name + "_" + Width()).empty());
}

}  // namespace lobby_test
