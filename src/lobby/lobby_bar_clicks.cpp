// What the lobby's bar buttons open: the panels, each kept by a weak handle while it stands, and the host's pages.
#include "lobby/lobby_panels.h"
#include "lobby/lobby_scene.h"
#include "services/agent_interface.h"
#include "ui/qr_code.h"

void CLobbyScene::OnVexaClick() {
  // Each opener here asks CheckNetActive first and does nothing when it says no.
  if (CheckNetActive()) {
    IAgent::sharedAgent()->OnPlatformButton(0);
  }
}

void CLobbyScene::OnSettingClick() {
  if (CheckNetActive()) {
    AddChild(lobby::CreateSettingLayer());
  }
}

void CLobbyScene::OnHuodongClick() {
  if (CheckNetActive()) {
    AddChild(lobby::CreateHuodongLayer());
  }
}

void CLobbyScene::OnShopClick() {
  if (CheckNetActive()) {
    AddChild(lobby::CreateShopLayer());
  }
}

void CLobbyScene::OnZhuShouClick() {
  if (!CheckNetActive()) {
    return;
  }
  engine::Ref<engine::Node> panel = lobby::CreateZhushouLayer(this);
  AddChild(panel);
  // The local reference ends with this call, so from here on the panel lives by its place among
  // the scene's children. The handle kept here is weak and does not hold it.
  helperPanel_ = panel.get();
}

void CLobbyScene::OnShouChongClick() {
  if (!CheckNetActive()) {
    return;
  }
  engine::Ref<engine::Node> panel = lobby::CreateShouChongLayer(this);
  AddChild(panel);
  shouChongPanel_ = panel.get();
}

void CLobbyScene::OnMissionClick() {
  if (!CheckNetActive()) {
    return;
  }
  // The close callback may outlive the scene, so it captures a weak handle instead of this. When
  // the scene is gone the handle gives null and the callback does nothing.
  engine::WeakRef<engine::Node> self(this);
  engine::Ref<engine::Node> panel = lobby::CreateMissionLayer([self] {
    if (auto* scene = static_cast<CLobbyScene*>(self.get())) {
      scene->missionPanel_.reset();
    }
  });
  AddChild(panel);
  missionPanel_ = panel.get();
}

void CLobbyScene::OnVipClick() {
  if (!CheckNetActive()) {
    return;
  }
  engine::WeakRef<engine::Node> self(this);
  // Same arrangement as the mission panel: the callback clears the handle through a weak reference
  // to the scene.
  engine::Ref<engine::Node> panel = lobby::CreateVipLayer([self] {
    if (auto* scene = static_cast<CLobbyScene*>(self.get())) {
      scene->vipPanel_.reset();
    }
  });
  AddChild(panel);
  vipPanel_ = panel.get();
}

void CLobbyScene::OnQRCodeClick() {
  if (CheckNetActive()) {
    AddChild(ui::CQRCode::create());
  }
}

void CLobbyScene::OnHeadClick() {
  if (CheckNetActive()) {
    AddChild(lobby::CreateUserInfo());
  }
}

// Goes straight to payment, without the CheckNetActive test of the clicks above.
void CLobbyScene::OnAddMoneyClick() {
  IAgent::sharedAgent()->GoPay();
}

// CreateZhushouLayer hands this to the panel as its close selector, so it has to stay convertible
// to that type.
void CLobbyScene::OnZhuShouClosed() {
  helperPanel_.reset();
}

void CLobbyScene::OnShouChongClosed() {
  shouChongPanel_.reset();
}
