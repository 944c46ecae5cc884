#include "panel_host.h"

#include "app/app_delegate.h"
#include "app/game_engine.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"

namespace lobby_test {

namespace {

PanelHost*& CurrentHost() {
  static PanelHost* host = nullptr;
  return host;
}

// Depth first, a parent before its children. A null start gives null, which also covers the case
// of no running scene.
engine::Node* FindIn(engine::Node* node, const std::function<bool(const engine::Node&)>& match) {
  if (node == nullptr) {
    return nullptr;
  }
  if (match(*node)) {
    return node;
  }
  for (const auto& child : node->Children()) {
    if (engine::Node* found = FindIn(child.get(), match)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

PanelHost::PanelHost() {
  CurrentHost() = this;
  ScheduleUpdate();
  INetManage::shareNetMgr()->Start();
}

PanelHost::~PanelHost() {
  // A newer host may already have registered itself, and the old one's end must not clear that
  // entry.
  if (CurrentHost() == this) {
    CurrentHost() = nullptr;
  }
}

void PanelHost::Update(float) {
  INetManage::shareNetMgr()->DealNetMsg();
}

PanelHost* PanelHost::Current() {
  return CurrentHost();
}

PanelHostInstaller::PanelHostInstaller() {
  AppDelegate::SetLobbySceneMaker([] {
    auto scene = engine::Scene::Create();
    scene->AddChild(engine::MakeRef<PanelHost>());
    return scene;
  });
}

PanelHostInstaller::~PanelHostInstaller() {
  AppDelegate::SetLobbySceneMaker(nullptr);
}

bool LogIn(support::ClientFlow& flow) {
  // The facade is made once a process: a flow of another window size than the first needs its scale anew.
  IGameEngine::shareGameEngine()->RecalcScreenScale();
  return flow.WaitFor(
      [&] { return PanelHost::Current() != nullptr && INetManage::shareNetMgr()->IsLogined() && Player(flow); }, 600);
}

engine::Node* Find(const std::function<bool(const engine::Node&)>& match) {
  return FindIn(engine::Director::instance().RunningScene(), match);
}

engine::Node* FindPicture(std::string_view picture) {
  return Find([picture](const engine::Node& node) { return node.PictureName() == picture; });
}

engine::Node* FindText(std::string_view text) {
  return Find([text](const engine::Node& node) { return node.Text() == text; });
}

int CountTextContaining(support::ClientFlow& flow, std::string_view part) {
  return flow.CountVisible(
      [part](const engine::Node& node) { return node.Text().find(part) != std::string_view::npos; });
}

// Null unless the server has exactly one user, which is why LogIn can use it as a condition.
standin::User* Player(support::ClientFlow& flow) {
  const auto& users = flow.server().users();
  if (users.size() != 1) {
    return nullptr;
  }
  return flow.server().FindUser(users.begin()->first);
}

// Dereferences the player unchecked, so call it only after LogIn has returned true.
void PushCoinsAndFlags(support::ClientFlow& flow) {
  flow.server().SendRoleData(*Player(flow), {plovex::kRoleDataCoins, plovex::kRoleDataFlags});
}

}  // namespace lobby_test
