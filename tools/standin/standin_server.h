// The stand-in game server: the loopback listener, its connections and the in-memory world the services share.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "protocol/lobby.h"
#include "standin/connection.h"
#include "standin/game_registry.h"
#include "standin/listener.h"
#include "standin/message_router.h"
#include "standin/table.h"
#include "standin/user.h"

namespace standin {

class BroadcastService;
class KnockoutMatchService;
class KnockoutTables;
class LinkService;
class LobbyService;
class PrivateRoomService;
class RoleService;
class SceneService;
class TableService;
class TimedMatchService;

// Milliseconds of the server's clock; a test passes its own and steps it.
using MillisecondClock = std::function<long long()>;

struct ServerOptions {
  std::uint16_t port = 0;  // 0 picks a free port
  std::uint32_t seed = 1;
  std::string key;             // the 23-character link key
  MillisecondClock clock;      // empty: the system's steady clock
  long long epochSeconds = 0;  // server time at start, seconds since 1970; 0 takes the system's
  GameRegistry games = GameRegistry::BuiltIn();
  // Divides every delay the tables schedule (turn clocks, robots, pauses between hands): 1 plays at the game's own
  // speed. The clocks told to the clients stay as they are.
  double pace = 1;
  std::function<void(const std::string&)> log;  // empty: silent
};

// Where lobby-service pushes travel: the lobby service's own path.
inline constexpr netmsg::PROCPATH kLobbyPath{0, 0, 1003};
inline constexpr netmsg::PROCPATH kRolePath{0, 0, 1013};

class StandinServer {
 public:
  explicit StandinServer(ServerOptions options);
  ~StandinServer();
  StandinServer(const StandinServer&) = delete;
  StandinServer& operator=(const StandinServer&) = delete;

  bool ok() const { return listener_.ok(); }
  const std::string& error() const { return listener_.error(); }
  std::uint16_t port() const { return listener_.port(); }

  // One pass: waits up to timeoutMs for socket activity, accepts, reads and answers, runs the timers that are due,
  // writes what is waiting and closes the links that were cut or lost.
  void Poll(int timeoutMs);
  // Passes until stop is set.
  void Run(const std::atomic<bool>& stop);

  // What tests read and do.
  std::vector<int> ConnectionIds() const;
  Connection* FindConnection(int id);
  // Closes the connection at the end of the current pass (at once outside a pass), as a lost link would.
  void Cut(int connectionId);
  // Sends a message to the client of a connection, or of a user while online; false when there is no such link.
  bool Script(int connectionId, const netmsg::PROCPATH& path, const trivem::MessageWithOpcode& message);
  bool ScriptToUser(unsigned userId, const netmsg::PROCPATH& path, const trivem::MessageWithOpcode& message);
  const std::map<unsigned, User>& users() const { return users_; }
  const std::map<TableKey, std::unique_ptr<Table>>& tables() const { return tables_; }
  // Test hook: requests with these opcodes go unanswered, as from a server that is too busy to reply.
  void Ignore(unsigned opcode, bool ignore) {
    if (ignore) {
      ignored_.insert(opcode);
    } else {
      ignored_.erase(opcode);
    }
  }
  // Messages dropped so far because they were malformed, unknown or came before a login.
  int droppedMessages() const { return dropped_; }

  // What the services share.
  MessageRouter& router() { return router_; }
  // The role service, for tests that push a task's state as the server would.
  RoleService& role() { return *role_; }
  // The games that play here; the login's catalogue offers only these.
  const GameRegistry& games() const { return options_.games; }
  // The lobby service, for the hooks tests use.
  LobbyService& lobby() { return *lobby_; }
  KnockoutMatchService& knockout() { return *knockout_; }
  KnockoutTables& knockoutTables() { return *knockoutTables_; }
  TimedMatchService& timedMatches() { return *timed_; }
  PrivateRoomService& privateRooms() { return *privateRooms_; }
  std::mt19937& random() { return random_; }
  long long nowMs() const;
  // Server time in seconds since 1970, running with the clock.
  unsigned epochSeconds() const;
  double pace() const { return options_.pace; }
  // Runs the call once the clock has moved delayMs on, in a later pass.
  void After(long long delayMs, std::function<void()> call);
  void Log(const std::string& line) const;

  User* FindUser(unsigned id);
  User* FindUserBySerial(const std::string& serial);
  // A new user for an identity never seen before; the role service fills in what a new player starts with.
  User& AddUser(const std::string& serial);
  Connection* LinkOf(const User& user);
  void SendTo(const User& user, const netmsg::PROCPATH& path, const trivem::MessageWithOpcode& message);
  // A role-data notice with the records of the given kinds (plovex::RoleDataKind), coins always complete.
  void SendRoleData(const User& user, std::initializer_list<int> kinds);
  // The gold of a player at the user's table, as a role-data notice about that player (the user's own coins in full).
  void SendGold(const User& user, unsigned aboutUserId, int gold);

  Table* FindTable(const TableKey& key);
  // A new table under the lowest free id, other than the one to avoid (a player changing tables gets a new id).
  Table& AddTable(int domainId, int sceneId, int gameId, int baseGold, int chairCount, int avoidTableId = 0);
  void RemoveTable(const TableKey& key);
  std::vector<Table*> TablesIn(int domainId, int sceneId);
  unsigned NextRobotId() { return nextRobotId_++; }

 private:
  void Accept();
  void Receive(Connection& link);
  void Deliver(Connection& link, const netmsg::PROCPATH& path, const char* body, int length);
  void RunDueTimers();
  void Close(int connectionId);

  ServerOptions options_;
  Tavik::EncryptRC4State key_;
  Listener listener_;
  MessageRouter router_;
  std::mt19937 random_;
  long long clockStart_;

  std::map<int, std::unique_ptr<Connection>> connections_;
  int nextConnectionId_ = 1;
  bool inPass_ = false;

  std::map<unsigned, User> users_;
  std::map<std::string, unsigned> userBySerial_;
  unsigned nextUserId_ = 10001;
  unsigned nextRobotId_ = 900001;

  std::map<TableKey, std::unique_ptr<Table>> tables_;
  long long nextTableSerial_ = 1;

  std::multimap<long long, std::function<void()>> timers_;
  int dropped_ = 0;
  std::set<unsigned> ignored_;

  std::unique_ptr<LinkService> link_;
  std::unique_ptr<RoleService> role_;
  std::unique_ptr<TableService> table_;
  std::unique_ptr<SceneService> scene_;
  std::unique_ptr<KnockoutMatchService> knockout_;
  std::unique_ptr<KnockoutTables> knockoutTables_;
  std::unique_ptr<TimedMatchService> timed_;
  std::unique_ptr<PrivateRoomService> privateRooms_;
  std::unique_ptr<LobbyService> lobby_;
  std::unique_ptr<BroadcastService> broadcasts_;
};

}  // namespace standin
