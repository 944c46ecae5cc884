/*
 * Keeps the concrete panel classes out of the rest of the lobby: callers get plain nodes and need
 * only the header's forward declarations. Each function makes its panel and, where the lobby wants
 * to hear of the closing, sets the notice before handing the panel over. Adding it to a parent and
 * keeping a handle to it is left to the caller.
 */
#include "lobby/lobby_panels.h"

#include "lobby/arena_layer.h"
#include "lobby/create_room_succ_layer.h"
#include "lobby/huodong_layer.h"
#include "lobby/lobby_scene.h"
#include "lobby/lottery.h"
#include "lobby/mission_layer.h"
#include "lobby/prize_coin.h"
#include "lobby/setting_layer.h"
#include "lobby/shop_layer.h"
#include "lobby/shou_chong_layer.h"
#include "lobby/user_head.h"
#include "lobby/user_info.h"
#include "lobby/vip_layer.h"
#include "lobby/zhushou_layer.h"
#include "match/kmatch_info.h"

namespace lobby {

engine::Ref<engine::Node> CreateSettingLayer() {
  return CSettingLayer::create();
}

engine::Ref<engine::Node> CreateHuodongLayer() {
  return CHuodongLayer::create();
}

engine::Ref<engine::Node> CreateShopLayer() {
  return CShopLayer::create();
}

engine::Ref<engine::Node> CreateZhushouLayer(CLobbyScene* lobby) {
  engine::Ref<CZhushouLayer> panel = CZhushouLayer::create();
  if (panel) {
    // The cast turns a CLobbyScene member into the panel's general selector type. That is sound
    // only because the target passed beside it is a CLobbyScene; a different target would need its
    // own selector.
    panel->setCloseTarget(lobby, static_cast<CZhushouLayer::CloseSelector>(&CLobbyScene::OnZhuShouClosed));
  }
  return panel;
}

engine::Ref<engine::Node> CreateShouChongLayer(CLobbyScene* lobby) {
  engine::Ref<CShouChongLayer> panel = CShouChongLayer::create();
  if (panel) {
    panel->setCloseTarget(lobby, static_cast<CShouChongLayer::CloseSelector>(&CLobbyScene::OnShouChongClosed));
  }
  return panel;
}

// The callback is handed to the panel, which may call it long after this returns. Whatever it
// captures must therefore stay valid or, like the scene's weak handle in OnMissionClick, be able
// to tell that it is gone.
engine::Ref<engine::Node> CreateMissionLayer(const CloseCallback& closed) {
  engine::Ref<CMissionLayer> panel = CMissionLayer::create();
  if (panel) {
    panel->setCloseCallback(closed);
  }
  return panel;
}

engine::Ref<engine::Node> CreateVipLayer(const CloseCallback& closed) {
  engine::Ref<CVipLayer> panel = CVipLayer::create();
  if (panel) {
    panel->setCloseCallback(closed);
  }
  return panel;
}

engine::Ref<engine::Node> CreateUserInfo() {
  return CUserInfo::create();
}

// The head is no panel with a close notice but a part of the top bar, so it reports two separate
// clicks to the scene instead.
engine::Ref<engine::Node> CreateUserHead(CLobbyScene* lobby) {
  engine::Ref<CUserHead> head = CUserHead::create();
  if (head) {
    head->setEvent(CUserHead::kEventHead, lobby, &CLobbyScene::OnHeadClick);
    head->setEvent(CUserHead::kEventNameAndGold, lobby, &CLobbyScene::OnAddMoneyClick);
    // Filled here, so the caller can add the head without a refresh of its own.
    head->update();
  }
  return head;
}

// PumpLottery uses the close notice to go on to the first-charge panel.
engine::Ref<engine::Node> CreateLottery(const CloseCallback& closed) {
  engine::Ref<CLottery> wheel = CLottery::create();
  if (wheel) {
    wheel->setCallback(closed);
  }
  return wheel;
}

engine::Ref<engine::Node> CreatePrizeCoin(int goodsType, int amount) {
  return CPrizeCoin::create(goodsType, amount, nullptr);
}

engine::Ref<engine::Node> CreateCreateRoomSuccLayer(int roomNumber) {
  return CCreateRoomSuccLayer::create(roomNumber);
}

engine::Ref<engine::Node> CreateArenaLayer(int game) {
  return CArenaLayer::create(game);
}

engine::Ref<engine::Node> CreateKMatchInfo(const plovex::QVM_KMATCH_ROUND_INFO& info) {
  return match::CKMatchInfo::create(info);
}

}  // namespace lobby
