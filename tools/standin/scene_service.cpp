/*
 * Answers the scene requests to join a table, to quit matching and to leave a table, through
 * handlers the constructor registers with the server's router. A join is checked first, answered,
 * and then carried out by the table service, with the knockout tables called before and after the
 * seating. The handlers capture this and use the referenced services later, so all of these must
 * outlive the routing.
 */
#include "standin/scene_service.h"

#include "protocol/scene.h"
#include "standin/knockout_tables.h"
#include "standin/private_room_service.h"
#include "standin/result_codes.h"
#include "standin/standin_server.h"
#include "standin/table_service.h"
#include "standin/timed_match_service.h"
#include "standin/xiangqi_game.h"

namespace standin {

SceneService::SceneService(StandinServer& server, TableService& tables, const PrivateRoomService& privateRooms,
                           const TimedMatchService& timedMatches, KnockoutTables& knockoutTables)
    : tables_(tables), privateRooms_(privateRooms), timedMatches_(timedMatches), knockoutTables_(knockoutTables) {
  MessageRouter& router = server.router();

  // The reply comes first; the welcome follows, and the client's spinner stays until it. A seated player asking
  // again is changing tables: onto another table of the room, unless a game runs at the current one.
  router.On<plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST>([this](Request& request, User& user, auto& ask) {
    // A refusal ends the request here, without a join reply from this handler.
    if (!knockoutTables_.MaySeat(user)) {
      return;
    }
    plovex::MSG_SCENE_PEIZHUO_JOIN_REPLY reply;
    const Table* current = tables_.TableOf(user);
    // The first case that fits decides the result. The xiangqi mode is checked for a player
    // without a table, not for one who is changing tables.
    if (user.domainId == 0) {
      reply.result = kResultNotInRoom;
    } else if (current != nullptr && current->playing()) {
      reply.result = plovex::kSceneAlreadySeated;
    } else if (user.gameId == plovex::kPidChineseChess && current == nullptr) {
      reply.result = XiangqiGame::MatchingRefusal(ask.mode.value());
    }
    request.link.Send(request.path, reply);
    if (reply.result == 0) {
      knockoutTables_.BeforeSeat(user);
      // A player with a table is moved by Reseat, others are seated by Seat; room info and rules
      // then use the path of the resulting table.
      const Table& table = current != nullptr ? tables_.Reseat(user) : tables_.Seat(user, user.sceneBase);
      privateRooms_.SendRoomInfo(user, table.key().path());
      timedMatches_.SendRules(user, table.key().path());
      knockoutTables_.AfterSeat(user);
    }
  });

  router.On<plovex::MSG_SCENE_PEIZHUO_QUIT_REQUEST>(
      [](Request& request, User&, auto&) { request.link.Send(request.path, plovex::MSG_SCENE_PEIZHUO_QUIT_REPLY()); });

  router.On<plovex::MSG_SCENE_TABLE_LEAVE_REQUEST>([this](Request& request, User& user, auto&) {
    plovex::MSG_SCENE_TABLE_LEAVE_REPLY reply;
    const Table* table = tables_.TableOf(user);
    if (table == nullptr) {
      reply.result = kResultNotAtTable;
    } else if (table->playing()) {
      reply.result = kResultGameRunning;
    } else {
      tables_.Unseat(user, 0);
    }
    request.link.Send(request.path, reply);
  });
}

}  // namespace standin
