// What the lobby's flow tests share: the whole client against the stand-in with a few listed games, the lobby
// layer on stage, the player's gold on both sides, and counts of what is on screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "lobby/lobby_scene.h"
#include "protocol/lobby.h"
#include "services/global_data_interface.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "support/client_flow.h"

namespace lobby_test {

// One game of each kind page, two of poker.
inline constexpr int kPoker = 5014;
inline constexpr int kSecondPoker = 5001;
inline constexpr int kMahjong = 6004;
inline constexpr int kCasino = 7002;
// Frames of a page change: it has settled 0.9 s after the tap.
inline constexpr int kSettleFrames = 32;
inline constexpr int kLoginFrames = 400;

// The first child of the running scene of that type, or null.
template <class T>
T* SceneChild() {
  engine::Scene* scene = engine::Director::instance().RunningScene();
  if (scene == nullptr) {
    return nullptr;
  }
  for (const auto& child : scene->Children()) {
    if (auto* found = dynamic_cast<T*>(child.get())) {
      return found;
    }
  }
  return nullptr;
}

// The lobby layer of the running scene, or null.
inline CLobbyScene* Lobby() {
  return SceneChild<CLobbyScene>();
}

// The first node of that type in the lobby's room-button area (a strip, a room page), or null.
template <class T>
T* AreaChild() {
  CLobbyScene* lobby = Lobby();
  if (lobby == nullptr) {
    return nullptr;
  }
  for (const auto& child : lobby->roomButtonArea()->Children()) {
    if (auto* found = dynamic_cast<T*>(child.get())) {
      return found;
    }
  }
  return nullptr;
}

// The client against a stand-in that offers the four games; the lobby's page state starts at home.
inline std::unique_ptr<support::ClientFlow> StartClient(engine::Size window = {1365, 768}) {
  auto flow = std::make_unique<support::ClientFlow>(
      window, support::ClientFlow::ListedGames({kPoker, kSecondPoker, kMahjong, kCasino}));
  // After the client's start, which installs the host bridge the global state reaches; before the lobby is built.
  IGlobalData::sharedGlobalData()->SetLobbyState(kLobbyStateHome);
  IGlobalData::sharedGlobalData()->SetLobbyGameId(static_cast<plovex::PID>(0));
  // Today's wheel counts as shown, so that it does not cover the pages these flows play.
  IGlobalData::sharedGlobalData()->IsPumpSigninToday();
  return flow;
}

inline bool LoggedIn() {
  return Lobby() != nullptr && INetManage::shareNetMgr()->IsLogined() && IUser::shareLocalUser()->getId() != 0;
}

// The server's and therefore the client's gold of the player.
inline void SetGold(support::ClientFlow& flow, int gold) {
  const unsigned id = IUser::shareLocalUser()->getId();
  standin::User* user = flow.server().FindUser(id);
  ASSERT_NE(user, nullptr);
  user->gold = gold;
  flow.server().SendRoleData(*user, {plovex::kRoleDataCoins});
  ASSERT_TRUE(flow.WaitFor([gold] { return IUser::shareLocalUser()->getGold() == gold; }, 30));
}

inline int CountText(support::ClientFlow& flow, std::string_view text) {
  return flow.CountVisible([text](const engine::Node& node) { return node.Text() == text; });
}

inline int CountPicture(support::ClientFlow& flow, std::string_view name) {
  return flow.CountVisible([name](const engine::Node& node) { return node.PictureName() == name; });
}

// A logged-in client in the window size of the parameter, on the home page, with no missing resource at the end.
class LobbyFlowTest : public ::testing::TestWithParam<engine::Size> {
 protected:
  void SetUp() override {
    flow_ = StartClient(GetParam());
    ASSERT_TRUE(flow_->WaitFor(LoggedIn, kLoginFrames));
    flow_->Frames(kSettleFrames);
  }
  void TearDown() override {
    support::ExpectNoMissingResource(*flow_);
    flow_.reset();
  }
  // A screenshot named with the window's width.
  std::string Shot(const std::string& name) {
    return flow_->Screenshot(name + "_" + std::to_string(static_cast<int>(GetParam().width)));
  }

  std::unique_ptr<support::ClientFlow> flow_;
};

inline std::string WindowName(const ::testing::TestParamInfo<engine::Size>& info) {
  return std::to_string(static_cast<int>(info.param.width));
}

}  // namespace lobby_test
