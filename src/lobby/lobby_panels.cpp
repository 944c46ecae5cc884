#include "lobby/lobby_panels.h"

#include "engine/system/log.h"

namespace lobby {
namespace {

engine::Ref<engine::Node> Missing(const char* panel) {
  engine::Log("lobby panel %s is not part of this build", panel);
  return nullptr;
}

}  // namespace

engine::Ref<engine::Node> CreateSettingLayer() {
  return Missing("settings");
}

engine::Ref<engine::Node> CreateHuodongLayer() {
  return Missing("activities");
}

engine::Ref<engine::Node> CreateShopLayer() {
  return Missing("shop");
}

engine::Ref<engine::Node> CreateZhushouLayer(CLobbyScene*) {
  return Missing("helper");
}

engine::Ref<engine::Node> CreateShouChongLayer(CLobbyScene*) {
  return Missing("first charge");
}

engine::Ref<engine::Node> CreateMissionLayer(const CloseCallback&) {
  return Missing("missions");
}

engine::Ref<engine::Node> CreateVipLayer(const CloseCallback&) {
  return Missing("membership");
}

engine::Ref<engine::Node> CreateUserInfo() {
  return Missing("user info");
}

engine::Ref<engine::Node> CreateUserHead(const std::function<void()>&, const std::function<void()>&) {
  return Missing("user head");
}

engine::Ref<engine::Node> CreateLottery(const CloseCallback&) {
  return Missing("lottery wheel");
}

engine::Ref<engine::Node> CreatePrizeCoin(int, int) {
  return Missing("prize pop-up");
}

engine::Ref<engine::Node> CreateCreateRoomSuccLayer(int) {
  return Missing("private room created");
}

engine::Ref<engine::Node> CreateArenaLayer(int) {
  return Missing("private rooms");
}

engine::Ref<engine::Node> CreateKMatchInfo(const plovex::QVM_KMATCH_ROUND_INFO&) {
  return Missing("knockout sign-up");
}

}  // namespace lobby
