/*
 * Registers the lobby's handlers with the router and answers them from the user records, tables,
 * private rooms and matches. Login ties a link and a user together in both directions, through
 * user.connection and link.userId, and logout undoes both; the handlers other than login are
 * handed their user by the router. Entering a room goes through Resolve, which only picks a place
 * or a refusal, then Enter, which moves the user, then SendEnterReply, which may hold the reply
 * back. The wheel draws from prizes_, which the constructor fills.
 */
#include "standin/lobby_service.h"

#include <array>
#include <string>

#include "protocol/knockout_match.h"
#include "protocol/private_room.h"
#include "standin/knockout_match_service.h"
#include "standin/private_room_service.h"
#include "standin/result_codes.h"
#include "standin/room_catalogue.h"
#include "standin/standin_server.h"
#include "standin/table_service.h"
#include "standin/user_records.h"

namespace standin {

namespace {

constexpr const char* kGreeting = "欢迎来到茶馆，祝您牌运亨通！";

struct Prize {
  int type;
  int amount;
  int picture;  // the client's prize picture of that number
};
// The order matters: the constructor marks the last entry as the big prize, so a new top prize has
// to stay at the end.
constexpr std::array<Prize, LobbyService::kWheelSlots> kPrizes = {{
    {plovex::kGoodsGold, 100, 1},
    {plovex::kGoodsGold, 200, 1},
    {plovex::kGoodsVoucher, 100, 3},
    {plovex::kGoodsGold, 500, 2},
    {plovex::kGoodsGold, 1000, 2},
    {plovex::kGoodsMembershipDays, 1, 5},
    {plovex::kGoodsGold, 2000, 2},
    {plovex::kGoodsVoucher, 500, 9},
    {plovex::kGoodsGold, 5000, 11},
    {plovex::kGoodsRedPacket, 1, 4},
    {plovex::kGoodsGold, 10000, 11},
    {plovex::kGoodsGold, 50000, 12},
}};
constexpr int kDayGiftPicture = 6;

}  // namespace

// The handlers capture this, so the service has to stay alive for as long as the router can call
// them.
LobbyService::LobbyService(StandinServer& server, TableService& tables, KnockoutMatchService& matches,
                           PrivateRoomService& privateRooms)
    : server_(server), tables_(tables), matches_(matches), privateRooms_(privateRooms) {
  for (std::size_t slot = 0; slot < kPrizes.size(); ++slot) {
    plovex::QVM_GOODS_ITEM item;
    item.type = kPrizes[slot].type;
    item.amount = kPrizes[slot].amount;
    item.bigPrize = slot + 1 == kPrizes.size();
    item.picture = kPrizes[slot].picture;
    prizes_.items.items().push_back(std::move(item));
  }

  MessageRouter& router = server.router();

  router.OnAnyone<plovex::MSG_LOBBY_LOGIN_REQUEST>(
      [this](Request& request, plovex::MSG_LOBBY_LOGIN_REQUEST& login) { Login(request, login); });

  router.On<plovex::MSG_LOBBY_LOGOUT_REQUEST>([this](Request& request, User& user, auto&) {
    request.link.Send(request.path, plovex::MSG_LOBBY_LOGOUT_REPLY());
    // The seat is given up while the user record is still intact; then both halves of the tie
    // between user and link are cleared, so that neither points at the other.
    tables_.Leave(user);
    user.connection = 0;
    request.link.userId = 0;
  });

  router.On<plovex::MSG_LOBBY_ENTER_SCENE_REQUEST>(
      [this](Request& request, User& user, plovex::MSG_LOBBY_ENTER_SCENE_REQUEST& enter) {
        Enter(request, user, enter);
      });
  router.On<plovex::MSG_LOBBY_LEAVE_SCENE_REQUEST>([this](Request& request, User& user, auto&) {
    plovex::MSG_LOBBY_LEAVE_SCENE_REPLY reply;
    const Table* table = tables_.TableOf(user);
    const std::string who = "user " + std::to_string(user.id);
    // A running game keeps the player in the room: the reply carries the refusal and the user
    // record stays as it was.
    if (table != nullptr && table->playing()) {
      reply.result = kResultGameRunning;
      server_.Log(who + " may not leave the room while a game runs");
    } else {
      LeaveRoom(user);
      server_.Log(who + " left the room");
    }
    request.link.Send(request.path, reply);
  });

  router.On<plovex::MSG_LOBBY_ROULETTE_DETAIL_REQUEST>([this](Request& request, User& user, auto&) {
    plovex::MSG_LOBBY_ROULETTE_DETAIL_REPLY reply;
    reply.loginDays = 1;
    reply.turnState = user.rouletteTurnState;
    reply.paidTurnsOffered = 1;
    reply.paidTurnCost = kPaidTurnCost;
    reply.prizes = prizes_;
    for (int day = 1; day <= 5; ++day) {
      plovex::QVM_GOODS_ITEM gift;
      gift.type = plovex::kGoodsGold;
      // The gifts grow by 500 a day: 500 on day 1, 2500 on day 5.
      gift.amount = 500 * day;
      gift.loginDays = day;
      gift.picture = kDayGiftPicture;
      reply.dayGifts->items.items().push_back(std::move(gift));
    }
    request.link.Send(request.path, reply);
  });

  router.On<plovex::MSG_LOBBY_ROULETTE_TURN_REQUEST>([this](Request& request, User& user, auto&) {
    plovex::MSG_LOBBY_ROULETTE_TURN_REPLY reply;
    // State 2 means that the next turn costs gold; in any other state it is free. Each completed
    // turn sets 2, so at most the first turn after another state is free.
    const bool paid = user.rouletteTurnState == 2;
    // Checked before anything changes, so a refused turn costs nothing and draws no prize.
    if (paid && user.gold < kPaidTurnCost) {
      reply.result = kResultNotEnoughGold;
      reply.turnState = user.rouletteTurnState;
      request.link.Send(request.path, reply);
      return;
    }
    if (paid) {
      user.gold = ChangedGold(user.gold, -kPaidTurnCost);
    }
    // Each slot is drawn about equally often, whatever its prize. The cost is already paid here: a
    // paid turn from 1500 gold that wins 200 goes to 500 and then to 700.
    const plovex::QVM_GOODS_ITEM& prize =
        prizes_.items.items()[server_.random()() % static_cast<unsigned>(prizes_.items.items().size())];
    // Only a gold prize changes the user's balance here; prizes of other types are just reported
    // in the reply.
    if (prize.type == plovex::kGoodsGold) {
      user.gold = ChangedGold(user.gold, prize.amount);
    }
    user.rouletteTurnState = 2;
    reply.prizesWon->items.items().push_back(prize);
    reply.turnState = user.rouletteTurnState;
    request.link.Send(request.path, reply);
    server_.SendRoleData(user, {plovex::kRoleDataCoins});
  });
}

void LobbyService::Login(Request& request, plovex::MSG_LOBBY_LOGIN_REQUEST& login) {
  // The user serial wins over the device id, which serves only when the serial is empty. Without
  // either there is nothing to look a user up by, and the login is refused.
  const std::string serial = !login.userSn.empty() ? login.userSn.str() : login.deviceId.str();
  if (serial.empty()) {
    plovex::MSG_LOBBY_LOGIN_REPLY refusal;
    refusal.result = kResultNoIdentity;
    refusal.reason = "缺少用户标识";
    request.link.Send(request.path, refusal);
    return;
  }
  User* found = server_.FindUserBySerial(serial);
  // An unknown serial is not an error: it gets a new user.
  User& user = found != nullptr ? *found : server_.AddUser(serial);

  // One live link a user: the older one hears that the account logged in elsewhere.
  if (user.connection != 0 && user.connection != request.link.id()) {
    if (Connection* older = server_.LinkOf(user)) {
      plovex::MSG_LOBBY_LOGOUT_REPLY elsewhere;
      elsewhere.result = kResultLoggedInElsewhere;
      older->Send(kLobbyPath, elsewhere);
      // The older link loses its user, so it no longer counts as logged in as this one.
      older->userId = 0;
    }
  }
  // The same link may log in again as somebody else. The user it carried before leaves the table
  // and loses the connection, or two users would claim one link.
  if (request.link.userId != 0 && request.link.userId != user.id) {
    if (User* previous = server_.FindUser(request.link.userId)) {
      tables_.Leave(*previous);
      previous->connection = 0;
    }
  }
  user.connection = request.link.id();
  request.link.userId = user.id;
  // A table id can outlast its table; it is cleared before the reply is built from the user
  // record.
  if (user.tableId != 0 && tables_.TableOf(user) == nullptr) {
    user.tableId = 0;
  }
  tables_.MarkOnline(user);
  server_.Log("connection " + std::to_string(request.link.id()) + ": user " + std::to_string(user.id) + " logged in");

  plovex::MSG_LOBBY_LOGIN_REPLY reply;
  reply.userId = user.id;
  reply.serverTime = server_.epochSeconds();
  reply.baseInfo = BaseInfoOf(user);
  reply.coins = CoinsOf(user);
  reply.vip = VipOf(user);
  reply.gameState = GameStateOf(user);
  reply.rooms = RoomCatalogue(server_.games());
  reply.checkin = CheckinOf(user);
  reply.relief = ReliefOf(user);
  reply.flags = FlagsOf(user);
  request.link.Send(request.path, reply);
  // A player who comes back to a table only resets its views: the welcome seats everyone again.
  tables_.Rewelcome(user);
  // The signed-up matches only after the login reply, so that the room catalogue is there to keep them.
  matches_.SendSigned(user);
  plovex::MSG_LOBBY_ANNOUNCE_NOTIFY greeting;
  greeting.text = kGreeting;
  server_.SendTo(user, kLobbyPath, greeting);
}

// The domain id chooses the route: the arena domain looks up a private room by its number, any
// other non-zero id is taken as a match id, and 0 means a catalogue room. Nothing is changed here;
// a non-zero result in the returned place is a refusal.
LobbyService::Place LobbyService::Resolve(const User& user, const plovex::MSG_LOBBY_ENTER_SCENE_REQUEST& enter) const {
  Place place;
  if (enter.domainId == plovex::kArenaDomainId) {
    const PrivateRoom* room = privateRooms_.Find(enter.roomNumber);
    if (room == nullptr) {
      place.result = kResultGameNotFound;
      place.reason = "房间号不存在。";
      return place;
    }
    place.domainId = plovex::kArenaDomainId;
    place.sceneId = room->number;
    place.gameId = room->gameId;
    place.base = room->baseGold;
    return place;
  }
  if (enter.domainId != 0) {
    const KnockoutMatch* match = matches_.Find(enter.domainId);
    if (match == nullptr) {
      place.result = plovex::kKMatchNotFound;
      place.reason = "比赛不存在。";
      return place;
    }
    place.domainId = match->matchId;
    place.sceneId = 1;
    place.gameId = match->gameId;
    place.category = plovex::kSceneKnockoutMatch;
    place.base = 100;
    return place;
  }
  // Grade 0 names no room and lets the quick start choose by the user's gold; otherwise the game
  // and grade must match a catalogue room.
  const plovex::QVM_ROOM* room =
      enter.grade == 0 ? QuickStartRoom(enter.gameId, user.gold) : FindRoom(enter.gameId, enter.grade);
  if (room == nullptr) {
    place.result = kResultGameNotFound;
    place.reason = "没有这个房间。";
    return place;
  }
  // This holds for a quick-start room as well as for a named one. A user with exactly minGold gets
  // in.
  if (user.gold < room->minGold) {
    place.result = kResultNotEnoughGold;
    place.reason = "金币不足。";
    return place;
  }
  // A catalogue room is the scene of its grade inside its game's domain.
  place.domainId = room->gameId;
  place.sceneId = room->grade;
  place.gameId = room->gameId;
  place.category = RoomCategory(room->grade);
  place.base = room->baseScore;
  return place;
}

// Refusals are tried in order: the one set by a test, a game still running, then whatever Resolve
// finds. The old room is left only once the new place is certain, so a refused user stays where
// they were.
void LobbyService::Enter(Request& request, User& user, const plovex::MSG_LOBBY_ENTER_SCENE_REQUEST& enter) {
  plovex::MSG_LOBBY_ENTER_SCENE_REPLY reply;
  const Table* table = tables_.TableOf(user);
  Place place;
  if (enterRefusal_ != 0) {
    place.result = enterRefusal_;
    place.reason = enterRefusalReason_;
  } else if (table != nullptr && table->playing()) {
    place.result = kResultGameRunning;
    place.reason = "请在游戏结束后再进入其他房间。";
  } else {
    place = Resolve(user, enter);
  }
  if (place.result != 0) {
    reply.result = place.result;
    reply.reason = place.reason;
    SendEnterReply(request, reply);
    return;
  }
  // This zeroes the scene fields, so it has to come before they are filled with the new place.
  LeaveRoom(user);
  user.domainId = place.domainId;
  user.sceneId = place.sceneId;
  user.gameId = place.gameId;
  user.sceneCategory = place.category;
  user.sceneBase = place.base;
  reply.domainId = place.domainId;
  reply.sceneId = place.sceneId;
  reply.profile->gameId = place.gameId;
  reply.profile->sceneCategory = place.category;
  reply.profile->tableBase = place.base;
  SendEnterReply(request, reply);
}

// A delay holds back only the reply: by then Enter has already moved the user. The timer outlives
// the request, so it captures the link's id, the path and a copy of the reply rather than
// references to them.
void LobbyService::SendEnterReply(Request& request, const plovex::MSG_LOBBY_ENTER_SCENE_REPLY& reply) {
  if (enterDelayMs_ <= 0) {
    request.link.Send(request.path, reply);
    return;
  }
  server_.After(enterDelayMs_,
                [this, link = request.link.id(), path = request.path, reply] { server_.Script(link, path, reply); });
}

// The seat goes first, while the record still holds the room's fields; after that, all zeroes mean
// that the user is in no room.
void LobbyService::LeaveRoom(User& user) {
  tables_.Unseat(user, 0);
  user.domainId = 0;
  user.sceneId = 0;
  user.tableId = 0;
  user.gameId = 0;
  user.sceneCategory = 0;
  user.sceneBase = 0;
}

}  // namespace standin
