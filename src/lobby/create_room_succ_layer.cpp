/*
 * Puts up the panel for a room that already exists and turns its buttons into actions. The room
 * number arrives through create and is kept in roomNumber_, which the label shows and the two
 * request handlers read later: inviting builds a share text from it, entering sends it to the
 * lobby service. The close button and the back key share one path, onBackKeyClicked.
 */
#include "lobby/create_room_succ_layer.h"

#include "lobby/arena_list_layer.h"
#include "lobby/node_helpers.h"
#include "protocol/lobby.h"
#include "protocol/private_room.h"
#include "services/agent_interface.h"
#include "services/net_manage_interface.h"
#include "util/string_format.h"

namespace {

constexpr int kLobbyService = 1003;

}  // namespace

engine::Ref<CCreateRoomSuccLayer> CCreateRoomSuccLayer::create(int roomNumber) {
  engine::Ref<CCreateRoomSuccLayer> layer(new CCreateRoomSuccLayer());
  return layer->init(roomNumber) ? layer : nullptr;
}

CCreateRoomSuccLayer::CCreateRoomSuccLayer() : KeyBackLayerT(engine::Color4B{0, 0, 0, 150}) {}

bool CCreateRoomSuccLayer::init(int roomNumber) {
  roomNumber_ = roomNumber;
  lobby::MakeVeil(this, 150);
  const engine::Vec2 c = lobby::WinCentre();
  lobby::PlaceSprite(this, "lobby/CreateRoom/createSuccessBg.png", c);
  lobby::PlaceLabel(this, Tavik::string_format2_t("%d", roomNumber), 30, c + engine::Vec2{55, -25}, {133, 57, 15});
  lobby::PlaceButton(this, "lobby/CreateRoom/inviteBtn.png", c + engine::Vec2{-130, -130}, [this] { OnInviteClick(); });
  lobby::PlaceButton(this, "lobby/CreateRoom/enterRoomBtn.png", c + engine::Vec2{130, -130},
                     [this] { OnEnterRoomClick(); });
  lobby::PlaceButton(this, "lobby/CreateRoom/close.png", c + engine::Vec2{250, 170}, [this] { onBackKeyClicked(); });
  // touchBegan accepts every touch, so once touches are enabled the panel claims each one offered
  // to it.
  SetTouchEnabled(true);
  return true;
}

void CCreateRoomSuccLayer::onBackKeyClicked() {
  // Holds the panel until the method returns, since leaving the parent may drop the last reference
  // to it.
  engine::Ref<engine::Node> keep(this);
  RemoveFromParent();
}

void CCreateRoomSuccLayer::OnInviteClick() {
  IAgent::sharedAgent()->Share("", ArenaShareText(roomNumber_).c_str());
}

void CCreateRoomSuccLayer::OnEnterRoomClick() {
  // The panel stays: the lobby's enter-scene reply starts the table.
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.domainId = plovex::kArenaDomainId;
  enter.roomNumber = roomNumber_;
  INetManage::shareNetMgr()->Send(kLobbyService, enter);
}
