/*
 * Answers the option, create and list requests for private rooms and keeps score as hands end at
 * their tables. The constructor registers the request handlers with the router and an end-of-game
 * observer with the tables. A created room goes into rooms_ under its number, which is also its
 * scene id, and a table finds its room again by that id. plays_ uses the same number as its key;
 * its entry appears when the room's first hand ends and goes after the last one.
 */
#include "standin/private_room_service.h"

#include <algorithm>
#include <array>

#include "protocol/private_room.h"
#include "standin/result_codes.h"
#include "standin/room_catalogue.h"
#include "standin/standin_server.h"
#include "standin/table_service.h"

namespace standin {

namespace {

constexpr netmsg::PROCPATH kPrivateRoomPath{plovex::kArenaDomainId, 0, 0};
constexpr int kModePoints = 1;
constexpr int kModeGold = 2;
// Bounds the random search for a number, so that a crowded range ends in a refusal instead of a
// long loop.
constexpr int kNumberTries = 64;

// The client picks a length by its card cost, not by its hands, so the costs in kLengths have to
// differ from each other.
struct LengthOption {
  int cardCost;
  int hands;
};
constexpr std::array<LengthOption, 3> kLengths = {{{1, 8}, {2, 16}, {3, 24}}};
constexpr std::array<int, 3> kBaseGolds = {100, 500, 1000};

plovex::QMV_ARENA_SETTING SettingOf(const PlayableGame& game) {
  plovex::QMV_ARENA_SETTING setting;
  setting.open = game.privateRooms;
  // A game without private rooms gets only the closed flag, with no modes, lengths or base amounts
  // added.
  if (!game.privateRooms) {
    return setting;
  }
  setting.modes.items() = {kModePoints, kModeGold};
  for (const LengthOption& length : kLengths) {
    plovex::QMV_ARENA_CARD_ROUND option;
    option.cardCost = length.cardCost;
    option.hands = length.hands;
    setting.lengths.items().push_back(option);
  }
  for (const int gold : kBaseGolds) {
    setting.baseGolds.items().push_back(gold);
  }
  return setting;
}

plovex::QMV_ARENA_INFO InfoOf(const PrivateRoom& room) {
  plovex::QMV_ARENA_INFO info;
  info.roomNumber = room.number;
  info.gameId = room.gameId;
  info.handsLeft = room.hands;
  info.handsTotal = room.hands;
  return info;
}

}  // namespace

// The handlers and the observer hold this object's address, so the service must stay alive and in
// place for as long as the server or the tables can call them.
PrivateRoomService::PrivateRoomService(StandinServer& server, TableService& tables) : server_(server) {
  tables.AddGameEndObserver(
      [this](Table& table, const std::map<int, int>& goldByChair) { OnGameEnd(table, goldByChair); });
  MessageRouter& router = server.router();

  router.On<plovex::MSG_ARENA_SETTING_REQUEST>([](Request& request, User&, plovex::MSG_ARENA_SETTING_REQUEST& ask) {
    plovex::MSG_ARENA_SETTING_REPLY reply;
    reply.gameId = ask.gameId;
    if (const PlayableGame* game = FindPlayableGame(ask.gameId)) {
      reply.setting = SettingOf(*game);
    } else {
      reply.result = kResultGameNotFound;
    }
    request.link.Send(request.path, reply);
  });

  router.On<plovex::MSG_ARENA_CREATE_REQUEST>(
      [this](Request& request, User& user, plovex::MSG_ARENA_CREATE_REQUEST& ask) {
        plovex::MSG_ARENA_CREATE_REPLY reply;
        const PlayableGame* game = FindPlayableGame(ask.gameId);
        const LengthOption* length = nullptr;
        // A cost of 2 finds the 16-hand option; a cost of 5 matches nothing and leaves length
        // null, which is refused below.
        for (const LengthOption& option : kLengths) {
          length = option.cardCost == ask.cardCost ? &option : length;
        }
        bool baseOffered = false;
        for (const int gold : kBaseGolds) {
          baseOffered = baseOffered || gold == ask.baseGold;
        }
        int number = 0;
        // The order matters: the game is known before its privateRooms flag is read, and the
        // length before its cost is read. A number is drawn last, only for a request that has
        // passed the other checks.
        if (game == nullptr) {
          reply.result = kResultGameNotFound;
        } else if (!game->privateRooms) {
          reply.result = kResultNoPrivateRooms;
        } else if ((ask.mode != kModePoints && ask.mode != kModeGold) || (ask.mode == kModeGold && !baseOffered)) {
          reply.result = kResultWrongOption;
        } else if (length == nullptr) {
          reply.result = kResultWrongLengthOption;
        } else if (user.arenaCards < length->cardCost) {
          reply.result = kResultNotEnoughArenaCards;
        } else if ((number = FreeNumber()) == 0) {
          reply.result = kResultNoFreePrivateRoom;
        }
        if (reply.result != 0) {
          request.link.Send(request.path, reply);
          return;
        }
        // Cards are taken only once a number is found, so a refused request costs nothing.
        user.arenaCards -= length->cardCost;
        // The base amount was checked in gold mode only; in points mode whatever the client sent
        // is ignored and 1 is stored.
        const int base = ask.mode == kModeGold ? static_cast<int>(ask.baseGold) : 1;
        const PrivateRoom& room = rooms_[number] = {number, game->gameId, user.id, ask.mode, length->hands, base};
        reply.roomNumber = number;
        request.link.Send(request.path, reply);
        plovex::MSG_ARENA_CREATE_NOTIFY created;
        created.room = InfoOf(room);
        server_.SendTo(user, kPrivateRoomPath, created);
        server_.SendRoleData(user, {plovex::kRoleDataCoins});
      });

  router.On<plovex::MSG_ARENA_LIST_REQUEST>([this](Request& request, User& user, auto&) {
    plovex::MSG_ARENA_LIST_REPLY reply;
    for (const auto& [number, room] : rooms_) {
      if (room.owner == user.id) {
        reply.rooms.items().push_back(InfoOf(room));
      }
    }
    request.link.Send(request.path, reply);
  });
}

// Takes the game and the hands as given, without the checks of the create handler, and makes a
// points room with base 1.
int PrivateRoomService::CreateRoom(unsigned owner, int gameId, int hands) {
  const int number = FreeNumber();
  if (number != 0) {
    rooms_[number] = {number, gameId, owner, kModePoints, hands, 1};
  }
  return number;
}

// The pointer leads into the map's own entry, which stays in place while other rooms are added.
const PrivateRoom* PrivateRoomService::Find(int number) const {
  const auto found = rooms_.find(number);
  return found == rooms_.end() ? nullptr : &found->second;
}

void PrivateRoomService::SendRoomInfo(const User& user, const netmsg::PROCPATH& table) const {
  // A scene id is a room number only inside the private-room domain, so the domain is checked
  // before the lookup.
  const PrivateRoom* room = user.domainId == plovex::kArenaDomainId ? Find(user.sceneId) : nullptr;
  if (room != nullptr) {
    plovex::MSG_ARENA_INFO_NOTIFY notice;
    notice.room = InfoOf(*room);
    server_.SendTo(user, table, notice);
  }
}

int PrivateRoomService::FreeNumber() {
  constexpr unsigned kSpan = kLastNumber - kFirstNumber + 1;
  for (int attempt = 0; attempt < kNumberTries; ++attempt) {
    // The span is 900000, so the remainder runs from 0 to 899999 and the number from 100000 to
    // 999999. A draw of 1234567 leaves 334567 and gives room 434567.
    const int number = kFirstNumber + static_cast<int>(server_.random()() % kSpan);
    if (!rooms_.contains(number)) {
      return number;
    }
  }
  return 0;
}

void PrivateRoomService::OnGameEnd(Table& table, const std::map<int, int>& goldByChair) {
  if (table.key().domainId != plovex::kArenaDomainId) {
    return;
  }
  const PrivateRoom* room = Find(table.key().sceneId);
  if (room == nullptr) {
    return;
  }
  // The first hand to end in a room creates its entry here, with no hands played and no scores.
  Play& play = plays_[room->number];
  ++play.played;
  for (int chair = 0; chair < table.chairCount(); ++chair) {
    const SeatedPlayer* player = table.At(chair);
    if (player == nullptr) {
      continue;
    }
    const auto change = goldByChair.find(chair);
    // A seated player without an entry in the map counts as a change of 0 and is still listed.
    const int delta = change == goldByChair.end() ? 0 : change->second;
    // Scores follow the name and not the chair, so a player who changes chairs between hands keeps
    // the total. One who has left stays in the list with the last score.
    auto entry = std::find_if(play.scores.begin(), play.scores.end(),
                              [player](const auto& score) { return score.first == player->name; });
    if (entry == play.scores.end()) {
      play.scores.emplace_back(player->name, delta);
    } else {
      entry->second += delta;
    }
  }
  plovex::MSG_ARENA_SCORE_NOTIFY progress;
  progress.handsTotal = room->hands;
  // After the first of 8 hands this gives 8, after the eighth 1; the lower bound keeps it at 1
  // should more hands be counted than the room has.
  progress.handsLeft = std::max(1, room->hands - play.played + 1);
  plovex::MSG_ARENA_ROUND_ENDED_NOTIFY ended;
  for (const auto& [name, score] : play.scores) {
    plovex::QMV_ARENA_GAMBLER_INFO info;
    info.name = name;
    info.score = score;
    progress.scores.items().push_back(info);
    ended.scores.items().push_back(info);
  }
  const bool last = play.played >= room->hands;
  for (int chair = 0; chair < table.chairCount(); ++chair) {
    const SeatedPlayer* player = table.At(chair);
    // Robots are scored like the others but are sent nothing, and neither is a player the server
    // no longer finds.
    const User* user = player == nullptr || player->robot ? nullptr : server_.FindUser(player->userId);
    if (user == nullptr) {
      continue;
    }
    server_.SendTo(*user, table.key().path(), progress);
    if (last) {
      server_.SendTo(*user, table.key().path(), ended);
    }
  }
  if (last) {
    // This has to come last, since play refers to the erased entry.
    plays_.erase(room->number);
  }
}

}  // namespace standin
