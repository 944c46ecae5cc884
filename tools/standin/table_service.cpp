/*
 * Seats users at tables, fills the other chairs with robots, relays the common table messages and
 * carries a table's game from ready to begin to end. Requests come in through the router; those no
 * common handler takes go to the game of the sender's table, which acts back on the table through
 * a short-lived Host. The link between user and table is kept on both sides, the user's tableId
 * and the chair's player, and TableOf accepts it only when both agree. A person's gold lives in
 * the user record and the chair holds a copy, so changes are made to the user first. Delayed work
 * looks its table up again by key and serial.
 */
#include "standin/table_service.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "protocol/data_records.h"
#include "protocol/scene.h"
#include "protocol/table.h"
#include "standin/connection.h"
#include "standin/role_service.h"
#include "standin/room_catalogue.h"
#include "standin/standin_server.h"

namespace standin {

namespace {

constexpr std::array<const char*, 12> kRobotNames = {
    "茶客阿福", "清风", "小蝶", "老周", "竹影", "明月", "石头", "青禾", "云舒", "阿宝", "远山", "桂花",
};

// How the log names a table.
std::string LogName(const TableKey& key) {
  return "table " + std::to_string(key.domainId) + "/" + std::to_string(key.sceneId) + "/" +
         std::to_string(key.tableId);
}

}  // namespace

// What a game may do at its table, found again by key and serial so that a late call reaches no other table.
class TableService::Host final : public TableHost {
 public:
  // Keeps the key and serial, not the table's address, so each call finds the table afresh or does
  // nothing once it has gone.
  Host(TableService& service, Table& table) : service_(service), key_(table.key()), serial_(table.serial()) {}

  void SendToChair(int chair, const trivem::MessageWithOpcode& message) override {
    Table* table = Find();
    const SeatedPlayer* player = table == nullptr ? nullptr : table->At(chair);
    // Robots have no client, so a message for a robot's chair is dropped.
    if (player != nullptr && !player->robot) {
      if (const User* user = service_.server_.FindUser(player->userId)) {
        service_.server_.SendTo(*user, key_.path(), message);
      }
    }
  }
  void SendToAll(const trivem::MessageWithOpcode& message) override {
    if (Table* table = Find()) {
      service_.SendToPlayers(*table, message);
    }
  }
  void SendBodyToChair(int chair, const void* body, int length) override {
    Table* table = Find();
    const SeatedPlayer* player = table == nullptr ? nullptr : table->At(chair);
    if (player != nullptr && !player->robot) {
      if (const User* user = service_.server_.FindUser(player->userId)) {
        // A seated player may have no link at the moment; the body is then dropped, not kept for
        // later.
        if (Connection* link = service_.server_.LinkOf(*user)) {
          link->SendBody(key_.path(), body, length);
        }
      }
    }
  }
  void BeginGame() override {
    Table* table = Find();
    // A second call during a running game does nothing, so the begin notice and OnBegin are not
    // repeated.
    if (table != nullptr && !table->playing()) {
      service_.Begin(*table);
    }
  }
  void EndGame(const std::map<int, int>& goldByChair) override {
    if (Table* table = Find()) {
      service_.EndGame(*table, goldByChair);
    }
  }
  void After(long long delayMs, std::function<void()> call) override {
    TableService& service = service_;
    const TableKey key = key_;
    const long long serial = serial_;
    // Captures the service, key and serial, not this: the Host is usually a local of the calling
    // function and is gone when the timer runs.
    service.Schedule(delayMs, [&service, key, serial, call = std::move(call)] {
      const Table* table = service.server_.FindTable(key);
      if (table != nullptr && table->serial() == serial) {
        call();
      }
    });
  }
  void Later(long long delayMs, std::function<void(TableHost&, Table&)> call) override {
    TableService& service = service_;
    const TableKey key = key_;
    const long long serial = serial_;
    service.Schedule(delayMs, [&service, key, serial, call = std::move(call)] {
      Table* table = service.server_.FindTable(key);
      if (table != nullptr && table->serial() == serial) {
        // The game gets a new Host made for this call, valid only until the call returns. A game
        // that wants another step later calls Later again on it.
        Host host(service, *table);
        call(host, *table);
      }
    });
  }
  std::mt19937& random() override { return service_.server_.random(); }
  long long nowMs() override { return service_.server_.nowMs(); }
  void Log(const std::string& line) override { service_.server_.Log(LogName(key_) + ": " + line); }
  int GoldOf(int chair) override {
    Table* table = Find();
    const SeatedPlayer* player = table == nullptr ? nullptr : table->At(chair);
    return player == nullptr ? 0 : player->gold;
  }
  void ChangeGold(int chair, long long delta) override {
    Table* table = Find();
    SeatedPlayer* player = table == nullptr ? nullptr : table->At(chair);
    if (player == nullptr) {
      return;
    }
    // A robot has no user record, so its gold exists only on the chair. For a person the delta
    // goes to the user's gold and the chair takes the result, even if the two had drifted apart.
    User* user = player->robot ? nullptr : service_.server_.FindUser(player->userId);
    if (user != nullptr) {
      user->gold = ChangedGold(user->gold, delta);
      player->gold = user->gold;
    } else {
      player->gold = ChangedGold(player->gold, delta);
    }
    service_.SendGoldToPlayers(*table, *player);
  }
  void ChangeUserGold(unsigned userId, long long delta) override {
    User* user = service_.server_.FindUser(userId);
    if (user == nullptr) {
      return;
    }
    // Done before the table is looked up, so a person who has left, or whose table has gone, still
    // gets the gold.
    user->gold = ChangedGold(user->gold, delta);
    Table* table = Find();
    // ChairOf gives -1 for someone not seated here and At(-1) is null, so the one null check below
    // covers both cases.
    SeatedPlayer* player = table == nullptr ? nullptr : table->At(table->ChairOf(userId));
    if (player != nullptr) {
      player->gold = user->gold;
      service_.SendGoldToPlayers(*table, *player);
    } else {
      service_.server_.SendGold(*user, user->id, user->gold);
    }
  }
  bool InKnockoutMatch() override {
    Table* table = Find();
    if (table == nullptr) {
      return false;
    }
    for (const unsigned id : table->HumanIds()) {
      if (const User* user = service_.server_.FindUser(id)) {
        // The first human whose user record is found answers for the whole table.
        return user->sceneCategory == plovex::kSceneKnockoutMatch;
      }
    }
    return false;
  }

 private:
  Table* Find() {
    Table* table = service_.server_.FindTable(key_);
    // A table id can be given out again after its table is removed. The serial then differs and
    // the old Host finds nothing.
    return table != nullptr && table->serial() == serial_ ? table : nullptr;
  }

  TableService& service_;
  TableKey key_;
  long long serial_;
};

// The handlers capture this, so the router must not dispatch to them once the service is gone.
TableService::TableService(StandinServer& server, RoleService& role) : server_(server), role_(role) {
  MessageRouter& router = server.router();

  router.On<plovex::MSG_TABLE_READY_REQUEST>([this](Request&, User& user, auto&) {
    if (Table* table = TableOf(user)) {
      // TableOf has checked that the user sits here, so ChairOf cannot be -1.
      Ready(*table, table->ChairOf(user.id));
    }
  });

  router.On<plovex::MSG_TABLE_PHRASE_REQUEST>([this](Request&, User& user, plovex::MSG_TABLE_PHRASE_REQUEST& phrase) {
    if (Table* table = TableOf(user)) {
      plovex::MSG_TABLE_PHRASE_NOTIFY notice;
      notice.userId = user.id;
      notice.phraseId = phrase.phraseId;
      notice.text = phrase.text.str();
      SendToPlayers(*table, notice);
    }
  });

  // The speaker plays its own message at once, so the voice goes to the others only.
  router.On<plovex::MSG_TABLE_SPEAK_REQUEST>([this](Request&, User& user, plovex::MSG_TABLE_SPEAK_REQUEST& speak) {
    if (Table* table = TableOf(user)) {
      plovex::MSG_TABLE_SPEAK_NOTIFY notice;
      notice.userId = user.id;
      notice.packet = std::string(speak.packet.bytes());
      SendToPlayers(*table, notice, user.id);
    }
  });

  router.On<plovex::MSG_TABLE_CHAT_REQUEST>([this](Request&, User& user, plovex::MSG_TABLE_CHAT_REQUEST& chat) {
    if (Table* table = TableOf(user)) {
      plovex::MSG_TABLE_CHAT_NOTIFY notice;
      notice.userId = user.id;
      notice.text = chat.text.str();
      SendToPlayers(*table, notice);
    }
  });

  router.On<plovex::MSG_TABLE_EXPRESSION_REQUEST>(
      [this](Request&, User& user, plovex::MSG_TABLE_EXPRESSION_REQUEST& expression) {
        if (Table* table = TableOf(user)) {
          plovex::MSG_TABLE_EXPRESSION_NOTIFY notice;
          notice.userId = user.id;
          notice.expression = expression.reserved1;
          SendToPlayers(*table, notice);
        }
      });

  // Anything else from a seated player belongs to the game of the player's table.
  router.OnOthers([this](Request& request, const char* body, int length) {
    if (request.user == nullptr) {
      return MessageRouter::Outcome::kNotLoggedIn;
    }
    Table* table = TableOf(*request.user);
    // Without a table or a game there is nobody to know the opcode, so it counts as unknown.
    if (table == nullptr || table->game() == nullptr) {
      return MessageRouter::Outcome::kUnknown;
    }
    Host host(*this, *table);
    const bool known =
        table->game()->OnMessage(host, *table, table->ChairOf(request.user->id), request.opcode, body, length);
    return known ? MessageRouter::Outcome::kHandled : MessageRouter::Outcome::kUnknown;
  });
}

Table* TableService::TableOf(const User& user) {
  // Table id 0 stands for not seated.
  if (user.tableId == 0) {
    return nullptr;
  }
  Table* table = server_.FindTable(TableKey{user.domainId, user.sceneId, user.tableId});
  // The chair is checked as well as the id, since the user's fields may name a table where the
  // user no longer sits. Callers rely on this and use the chair without a further check.
  return table != nullptr && table->ChairOf(user.id) >= 0 ? table : nullptr;
}

Table& TableService::Seat(User& user, int baseGold) {
  return SeatAvoiding(user, baseGold, nullptr);
}

Table& TableService::Reseat(User& user) {
  // The user must be seated. The key is copied because Unseat removes the table when the user was
  // its last human.
  const TableKey previous = TableOf(user)->key();
  Unseat(user, 0);
  // Unseat clears only the table id, so the search runs in the same domain and scene, with the
  // scene's base gold for a new table.
  return SeatAvoiding(user, user.sceneBase, &previous);
}

// Sends a seated user the table as it now stands and lets the game bring the user up to date,
// without touching the chair or telling the others.
void TableService::Rewelcome(User& user) {
  Table* table = TableOf(user);
  if (table == nullptr) {
    return;
  }
  SendWelcome(user, *table);
  if (table->game() != nullptr) {
    Host host(*this, *table);
    table->game()->OnSeated(host, *table, table->ChairOf(user.id));
  }
}

void TableService::SendWelcome(const User& user, Table& table) {
  plovex::MSG_TABLE_WELCOME_NOTIFY welcome;
  welcome.tableId = table.key().tableId;
  welcome.baseGold = table.baseGold();
  for (int seat = 0; seat < table.chairCount(); ++seat) {
    if (const SeatedPlayer* seated = table.At(seat)) {
      // Records are keyed by user id, robots' ids included; empty chairs are left out.
      welcome.players[seated->userId] = table.Describe(seat);
    }
  }
  server_.SendTo(user, table.key().path(), welcome);
}

// Takes the first table of the scene that is between games and has an empty or a robot's chair, or
// else opens a new one. The order after that matters: chair and tableId are set first, then the
// others hear of the newcomer, then the newcomer gets the welcome, and the game comes last, when
// the client already knows the table.
Table& TableService::SeatAvoiding(User& user, int baseGold, const TableKey* avoid) {
  Table* table = nullptr;
  for (Table* candidate : server_.TablesIn(user.domainId, user.sceneId)) {
    if (avoid != nullptr && candidate->key() == *avoid) {
      continue;
    }
    // A running game is not joined, even if it has a free chair or a robot to replace.
    if (!candidate->playing() && candidate->ChairForNewcomer() >= 0) {
      table = candidate;
      break;
    }
  }
  int chair = 0;
  if (table == nullptr) {
    const PlayableGame* game = FindPlayableGame(user.gameId);
    // A game id that is not among the playable games still gets a table, with two chairs.
    const int chairs = game != nullptr ? game->chairs : 2;
    table = &server_.AddTable(user.domainId, user.sceneId, user.gameId, baseGold, chairs,
                              avoid != nullptr ? avoid->tableId : 0);
    // The newcomer's chair on a new table is drawn at random: with 4 chairs a draw of 10 gives
    // chair 2, and robots take 0, 1 and 3.
    chair = static_cast<int>(server_.random()() % static_cast<unsigned>(chairs));
    // Robots first, while nobody is there to be told: the newcomer meets them in the welcome.
    for (int other = 0; other < chairs; ++other) {
      if (other != chair) {
        SeatRobot(*table, other);
      }
    }
  } else {
    chair = table->ChairForNewcomer();
    // The robot's id must be read and the notice built before Empty, which destroys the record
    // this pointer refers to.
    if (const SeatedPlayer* robot = table->At(chair)) {
      plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY leave;
      leave.chair = chair;
      leave.userId = robot->userId;
      SendToPlayers(*table, leave);
      table->Empty(chair);
    }
  }

  SeatedPlayer player;
  player.userId = user.id;
  player.name = user.name;
  player.sex = user.sex;
  player.headAddress = user.headAddress;
  player.gold = user.gold;
  player.vipLevel = user.vipLevel;
  // The newcomer sits down with state 0, not ready, so the robots' readiness alone cannot start a
  // game.
  table->Seat(chair, std::move(player));
  user.tableId = table->key().tableId;

  plovex::MSG_TABLE_PLAYER_ENTER_NOTIFY enter;
  enter.player = table->Describe(chair);
  // The newcomer is left out here because the welcome describes every taken chair, the newcomer's
  // own among them.
  SendToPlayers(*table, enter, user.id);

  SendWelcome(user, *table);
  role_.PushTableTask(user);
  if (table->game() != nullptr) {
    Host host(*this, *table);
    table->game()->OnSeated(host, *table, chair);
  }
  return *table;
}

void TableService::SeatRobot(Table& table, int chair) {
  std::mt19937& random = server_.random();
  SeatedPlayer robot;
  robot.userId = server_.NextRobotId();
  robot.robot = true;
  // Robots sit down ready, so a fresh table waits only for its human.
  robot.state = plovex::kTablePlayerReady;
  // A name nobody at the table has yet, while there is one.
  std::vector<const char*> unused;
  for (const char* name : kRobotNames) {
    bool taken = false;
    for (int other = 0; other < table.chairCount(); ++other) {
      const SeatedPlayer* seated = table.At(other);
      taken = taken || (seated != nullptr && seated->name == name);
    }
    if (!taken) {
      unused.push_back(name);
    }
  }
  // Once all the names are at the table, one of them is used twice.
  robot.name = unused.empty() ? kRobotNames[random() % kRobotNames.size()] : unused[random() % unused.size()];
  robot.sex = random() % 2 == 0 ? plovex::kUserSexFemale : plovex::kUserSexMale;
  robot.level = 1 + static_cast<int>(random() % 20);
  // Between 50 and 249 times the base gold: at a base of 100, from 5000 to 24900.
  robot.gold = table.baseGold() * (50 + static_cast<int>(random() % 200));
  table.Seat(chair, std::move(robot));
  plovex::MSG_TABLE_PLAYER_ENTER_NOTIFY enter;
  enter.player = table.Describe(chair);
  SendToPlayers(table, enter);
}

// Takes the user off the chair at once, even in the middle of a game; Leave is the gentler way
// that may keep the chair.
void TableService::Unseat(User& user, unsigned reason) {
  Table* table = TableOf(user);
  // Cleared after TableOf, which reads it, and before the early return, so an id that no longer
  // leads to a chair is dropped too.
  user.tableId = 0;
  if (table == nullptr) {
    return;
  }
  const int chair = table->ChairOf(user.id);
  plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY leave;
  leave.chair = chair;
  leave.userId = user.id;
  leave.reason = reason;
  // Sent while the user still sits here, so the leaver is among the humans who are told.
  SendToPlayers(*table, leave);
  table->Empty(chair);
  if (table->game() != nullptr) {
    Host host(*this, *table);
    // The chair is already empty when the game hears of it, so At on it gives null inside OnLeave.
    table->game()->OnLeave(host, *table, chair);
  }
  // Robots do not keep a table alive. When the last human goes, the table goes with its game, and
  // timers still waiting for it find no matching serial.
  if (table->HumanCount() == 0) {
    server_.RemoveTable(table->key());
    return;
  }
  // During a game the chair stays empty, as a robot put in now would have no part in the hand
  // being played.
  if (!table->playing()) {
    SeatRobot(*table, chair);
  }
}

void TableService::Leave(User& user) {
  Table* table = TableOf(user);
  if (table == nullptr) {
    return;
  }
  const int chair = table->ChairOf(user.id);
  // The chair is given up only when no framework game runs and the table's game does not want to
  // keep the player. Otherwise the player stays seated, marked offline, and the seat still counts
  // as human.
  if (!table->playing() && (table->game() == nullptr || !table->game()->KeepsChair(*table, chair))) {
    Unseat(user, 0);
    return;
  }
  table->At(chair)->state |= plovex::kTablePlayerOffline;
}

void TableService::MarkOnline(const User& user) {
  if (Table* table = TableOf(user)) {
    // Clears the offline bit alone; ready and playing stay as they were when the link was lost.
    table->At(table->ChairOf(user.id))->state &= ~plovex::kTablePlayerOffline;
  }
}

void TableService::Ready(Table& table, int chair) {
  SeatedPlayer* player = table.At(chair);
  // Ignored during a game, so a late ready from a client or from the robots' timer cannot mark a
  // player ready for the next one.
  if (player == nullptr || table.playing()) {
    return;
  }
  player->state |= plovex::kTablePlayerReady;
  plovex::MSG_TABLE_READY_NOTIFY notice;
  notice.userId = player->userId;
  SendToPlayers(table, notice);
  // Only a game of this build plays; a table without one seats and chats.
  if (table.game() != nullptr && table.AllReady()) {
    Begin(table);
  }
}

// Needs a table with a game, which is called without a check. Both ways in provide it: Ready tests
// for it, and BeginGame is called by a game.
void TableService::Begin(Table& table) {
  // Set before OnBegin, because EndGame returns at once unless the table is playing; a game may
  // thus end inside its own OnBegin.
  table.setPlaying(true);
  for (int chair = 0; chair < table.chairCount(); ++chair) {
    if (SeatedPlayer* player = table.At(chair)) {
      player->state |= plovex::kTablePlayerPlaying;
    }
  }
  // Goes out before OnBegin, so clients see the begin notice ahead of anything the game sends.
  SendToPlayers(table, plovex::MSG_TABLE_GAME_BEGIN_NOTIFY());
  std::string players;
  for (const unsigned id : table.HumanIds()) {
    players += " " + std::to_string(id);
  }
  server_.Log(LogName(table.key()) + ": a game begins with user" + players);
  Host host(*this, table);
  table.game()->OnBegin(host, table);
}

void TableService::Schedule(long long delayMs, std::function<void()> call) {
  // At pace 4 a delay of 2000 ms becomes 500; a pace below 1 makes it longer. The result is
  // rounded to the nearest millisecond, so 1001 at pace 2 gives 501.
  server_.After(std::llround(static_cast<double>(delayMs) / server_.pace()), std::move(call));
}

// Settles a game in a fixed order: result observers, end notice, gold and state by chair, the
// other observers, then the timer that readies the robots.
void TableService::EndGame(Table& table, const std::map<int, int>& goldByChair) {
  if (!table.playing()) {
    return;
  }
  // Cleared first, so a second EndGame for the same game returns above and the gold is applied
  // once.
  table.setPlaying(false);
  for (const GameEndObserver& observer : resultObservers_) {
    // These observers see the chairs with the gold from before the changes; those called after the
    // loop see it settled.
    observer(table, goldByChair);
  }
  SendToPlayers(table, plovex::MSG_TABLE_GAME_END_NOTIFY());
  server_.Log(LogName(table.key()) + ": the game ends");
  for (int chair = 0; chair < table.chairCount(); ++chair) {
    SeatedPlayer* player = table.At(chair);
    if (player == nullptr) {
      continue;
    }
    // The offline bit is kept, so a player who lost the link during the game is still marked so
    // afterwards.
    player->state &= ~(plovex::kTablePlayerReady | plovex::kTablePlayerPlaying);
    const auto change = goldByChair.find(chair);
    // A chair missing from the map changes by 0 but still gets its gold notice and, for a person,
    // a counted game.
    const int delta = change == goldByChair.end() ? 0 : change->second;
    User* user = player->robot ? nullptr : server_.FindUser(player->userId);
    if (user == nullptr) {
      player->gold = ChangedGold(player->gold, delta);
    } else {
      // The user's own gold may have moved while seated (a task, the wheel): the change applies to it.
      user->gold = ChangedGold(user->gold, delta);
      player->gold = user->gold;
    }
    // Every seat's badge follows: the players hear of the robots' and each other's gold as of their own.
    SendGoldToPlayers(table, *player);
    if (user != nullptr) {
      role_.CountGame(*user);
    }
  }
  for (const GameEndObserver& observer : observers_) {
    observer(table, goldByChair);
  }
  const TableKey key = table.key();
  const long long serial = table.serial();
  // The pause leaves time between games and is shortened by pace like the other delays. Humans
  // have to ready themselves.
  Schedule(kRobotReadyDelayMs, [this, key, serial] {
    Table* again = server_.FindTable(key);
    if (again == nullptr || again->serial() != serial) {
      return;
    }
    for (int chair = 0; chair < again->chairCount(); ++chair) {
      const SeatedPlayer* player = again->At(chair);
      if (player != nullptr && player->robot) {
        // If the humans were ready first, the last robot's ready begins the next game inside this
        // loop; Ready then ignores any chair that is left.
        Ready(*again, chair);
      }
    }
  });
}

void TableService::SendGoldToPlayers(Table& table, const SeatedPlayer& player) {
  for (const unsigned id : table.HumanIds()) {
    if (const User* to = server_.FindUser(id)) {
      // Every human at the table is told, the player concerned included.
      server_.SendGold(*to, player.userId, player.gold);
    }
  }
}

void TableService::SendToPlayers(Table& table, const trivem::MessageWithOpcode& message, unsigned except) {
  // HumanIds returns a copy, so the loop does not depend on the chairs while messages go out. Ids
  // without a user record are skipped.
  for (const unsigned id : table.HumanIds()) {
    const User* user = id == except ? nullptr : server_.FindUser(id);
    if (user != nullptr) {
      server_.SendTo(*user, table.key().path(), message);
    }
  }
}

}  // namespace standin
