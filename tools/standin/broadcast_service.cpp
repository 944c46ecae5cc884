/*
 * Sends the connected users one of three lobby broadcasts at each interval, the kinds taking turns
 * by turn_. The constructor arms the first timer and Next arms the following one after sending.
 * The timers hold a bare this, so the service must outlive them.
 */
#include "standin/broadcast_service.h"

#include "protocol/lobby.h"
#include "standin/standin_server.h"

namespace standin {

BroadcastService::BroadcastService(StandinServer& server) : server_(server) {
  server_.After(kIntervalMs, [this] { Next(); });
}

void BroadcastService::Next() {
  plovex::MSG_LOBBY_TRUMPET_NOTIFY trumpet;
  trumpet.senderName = "茶馆小二";
  trumpet.text = "新客人到，快来一起打牌吧！";
  plovex::MSG_LOBBY_ANNOUNCE_NOTIFY plain;
  plain.text = "文明游戏，快乐每一天。";
  plovex::MSG_LOBBY_ANNOUNCE_NOTIFY2 coloured;
  coloured.markup =
      "<msg><Yellow>今日推荐：</Yellow><text c=\"#ff8000\">斗地主新手场</text><White>开桌啦</White></msg>";

  const trivem::MessageWithOpcode* const kinds[] = {&trumpet, &plain, &coloured};
  const trivem::MessageWithOpcode& broadcast = *kinds[turn_ % 3];
  ++turn_;
  for (const auto& [id, user] : server_.users()) {
    // A user with connection 0 is passed over, and the broadcast is not kept for later.
    if (user.connection != 0) {
      server_.SendTo(user, kLobbyPath, broadcast);
    }
  }
  server_.After(kIntervalMs, [this] { Next(); });
}

}  // namespace standin
