// The lobby's openers of its panels and pop-ups: each makes one panel with its close notice set, ready to be added,
// or null when the panel cannot be made.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "protocol/knockout_match.h"

class CLobbyScene;

namespace lobby {

using CloseCallback = std::function<void()>;

engine::Ref<engine::Node> CreateSettingLayer();
engine::Ref<engine::Node> CreateHuodongLayer();
engine::Ref<engine::Node> CreateShopLayer();
engine::Ref<engine::Node> CreateZhushouLayer(CLobbyScene* lobby);
engine::Ref<engine::Node> CreateShouChongLayer(CLobbyScene* lobby);
engine::Ref<engine::Node> CreateMissionLayer(const CloseCallback& closed);
engine::Ref<engine::Node> CreateVipLayer(const CloseCallback& closed);
engine::Ref<engine::Node> CreateUserInfo();
// The user head of the home page's top bar, refreshed; its head opens the user info, its gold the payment page.
engine::Ref<engine::Node> CreateUserHead(CLobbyScene* lobby);
engine::Ref<engine::Node> CreateLottery(const CloseCallback& closed);
engine::Ref<engine::Node> CreatePrizeCoin(int goodsType, int amount);
engine::Ref<engine::Node> CreateCreateRoomSuccLayer(int roomNumber);
engine::Ref<engine::Node> CreateArenaLayer(int game);
engine::Ref<engine::Node> CreateKMatchInfo(const plovex::QVM_KMATCH_ROUND_INFO& info);

}  // namespace lobby
