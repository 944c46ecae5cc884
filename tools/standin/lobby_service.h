// The lobby service (1003): login and logout, entering and leaving game rooms, and the lottery wheel.
#pragma once

#include <string>

#include "protocol/lobby.h"
#include "standin/message_router.h"

namespace standin {

class KnockoutMatchService;
class PrivateRoomService;
class StandinServer;
class TableService;
struct User;

class LobbyService {
 public:
  static constexpr int kWheelSlots = 12;
  static constexpr int kPaidTurnCost = 1000;

  LobbyService(StandinServer& server, TableService& tables, KnockoutMatchService& matches,
               PrivateRoomService& privateRooms);

  // Test hooks: enter replies go out this much later (0: at once), and while a refusal is set every enter request
  // is refused with it (result 0: none).
  void DelayEnterReplies(long long delayMs) { enterDelayMs_ = delayMs; }
  void RefuseEnters(unsigned result, std::string reason) {
    enterRefusal_ = result;
    enterRefusalReason_ = std::move(reason);
  }

 private:
  struct Place {
    unsigned result = 0;
    std::string reason;
    int domainId = 0;
    int sceneId = 0;
    int gameId = 0;
    int category = 0;
    int base = 0;
  };

  void Login(Request& request, plovex::MSG_LOBBY_LOGIN_REQUEST& login);
  // Where an enter request leads, or a refusal.
  Place Resolve(const User& user, const plovex::MSG_LOBBY_ENTER_SCENE_REQUEST& enter) const;
  void LeaveRoom(User& user);
  void Enter(Request& request, User& user, const plovex::MSG_LOBBY_ENTER_SCENE_REQUEST& enter);
  void SendEnterReply(Request& request, const plovex::MSG_LOBBY_ENTER_SCENE_REPLY& reply);

  StandinServer& server_;
  TableService& tables_;
  KnockoutMatchService& matches_;
  PrivateRoomService& privateRooms_;
  plovex::QVM_GOODS_LIST prizes_;
  long long enterDelayMs_ = 0;
  unsigned enterRefusal_ = 0;
  std::string enterRefusalReason_;
};

}  // namespace standin
