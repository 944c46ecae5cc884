#include "standin/standin_server.h"

#include <poll.h>

#include <chrono>
#include <ctime>
#include <exception>

#include "protocol/lobby.h"
#include "session/little_endian.h"
#include "standin/broadcast_service.h"
#include "standin/knockout_match_service.h"
#include "standin/knockout_tables.h"
#include "standin/link_service.h"
#include "standin/lobby_service.h"
#include "standin/private_room_service.h"
#include "standin/role_service.h"
#include "standin/scene_service.h"
#include "standin/table_service.h"
#include "standin/timed_match_service.h"
#include "standin/user_records.h"
#include "util/serializer.h"

namespace standin {

namespace {

// The steady clock does not jump when the system time is set, so timers keep their distance.
long long SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

const char* OutcomeText(MessageRouter::Outcome outcome) {
  switch (outcome) {
    case MessageRouter::Outcome::kUnknown:
      return "no handler";
    case MessageRouter::Outcome::kMalformed:
      return "malformed record";
    case MessageRouter::Outcome::kNotLoggedIn:
      return "not logged in";
    case MessageRouter::Outcome::kHandled:
      break;
  }
  return "handled";
}

// Packs a record into the byte string that a role data notice carries for one kind.
template <class R>
std::string EncodeFields(const R& record) {
  Tavik::Serializer out;
  record.SerializeWithSR(out);
  return std::string(reinterpret_cast<const char*>(out.begin()), static_cast<std::size_t>(out.offset()));
}

}  // namespace

// The options are moved into options_, which listener_ and random_ then read, so options_ must be
// declared before both in the class.
StandinServer::StandinServer(ServerOptions options)
    : options_(std::move(options)), listener_(options_.port), random_(options_.seed) {
  if (!options_.clock) {
    options_.clock = SteadyMilliseconds;
  }
  // Kept as the zero point for epochSeconds, so the clock must be chosen before this line.
  clockStart_ = options_.clock();
  if (options_.epochSeconds == 0) {
    options_.epochSeconds = static_cast<long long>(std::time(nullptr));
  }
  key_.SetKey(options_.key.data(), static_cast<int>(options_.key.size()));
  // The order matters: later services are given references to earlier ones, such as the table
  // service that needs the role service, so those must exist already.
  link_ = std::make_unique<LinkService>(*this);
  role_ = std::make_unique<RoleService>(*this);
  table_ = std::make_unique<TableService>(*this, *role_);
  privateRooms_ = std::make_unique<PrivateRoomService>(*this, *table_);
  timed_ = std::make_unique<TimedMatchService>(*this, *table_);
  knockout_ = std::make_unique<KnockoutMatchService>(*this);
  knockoutTables_ = std::make_unique<KnockoutTables>(*this, *table_, *knockout_);
  scene_ = std::make_unique<SceneService>(*this, *table_, *privateRooms_, *timed_, *knockoutTables_);
  lobby_ = std::make_unique<LobbyService>(*this, *table_, *knockout_, *privateRooms_);
  broadcasts_ = std::make_unique<BroadcastService>(*this);
}

// Defined here, where the service headers are included, because a unique_ptr needs the complete
// type to destroy what it owns.
StandinServer::~StandinServer() = default;

long long StandinServer::nowMs() const {
  return options_.clock();
}

unsigned StandinServer::epochSeconds() const {
  // Wall time is the start value plus whole seconds elapsed: 2500 ms after a start at 1000 gives
  // 1002. With a clock from the options it follows that clock.
  return static_cast<unsigned>(options_.epochSeconds + (nowMs() - clockStart_) / 1000);
}

void StandinServer::Log(const std::string& line) const {
  if (options_.log) {
    options_.log(line);
  }
}

void StandinServer::Poll(int timeoutMs) {
  // The wait is cut short for the earliest timer: one due in 50 ms turns a timeout of 200 into 50,
  // and an overdue one turns it into 0.
  if (!timers_.empty()) {
    const long long untilTimer = timers_.begin()->first - nowMs();
    if (untilTimer < timeoutMs) {
      timeoutMs = static_cast<int>(untilTimer < 0 ? 0 : untilTimer);
    }
  }
  std::vector<pollfd> fds;
  std::vector<int> ids;
  if (listener_.ok()) {
    fds.push_back({listener_.fd(), POLLIN, 0});
  }
  for (const auto& [id, link] : connections_) {
    // Write readiness is asked for only when data waits; otherwise an idle writable socket would
    // wake the poll at once, every time.
    const short events = static_cast<short>(POLLIN | (link->HasUnsent() ? POLLOUT : 0));
    fds.push_back({link->fd(), events, 0});
    ids.push_back(id);
  }
  ::poll(fds.data(), static_cast<nfds_t>(fds.size()), timeoutMs < 0 ? 0 : timeoutMs);

  // While this is set, Cut merely marks a connection. Erasing it would pull it from under the
  // reads and loops below.
  inPass_ = true;
  std::size_t at = 0;
  if (listener_.ok()) {
    if ((fds[0].revents & POLLIN) != 0) {
      Accept();
    }
    // The listener, when open, takes the first slot, so connection k is found at index k + 1.
    // Connections accepted just now are not in ids and are first read in the next pass.
    at = 1;
  }
  for (std::size_t k = 0; k < ids.size(); ++k) {
    const short revents = fds[at + k].revents;
    if ((revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
      continue;
    }
    // Looked up again because an earlier handler in this pass may have cut it.
    Connection* link = FindConnection(ids[k]);
    if (link != nullptr && !link->cut()) {
      Receive(*link);
    }
  }
  // Timers run before the flush, so what they send leaves in the same pass.
  RunDueTimers();
  std::vector<int> gone;
  for (const auto& [id, link] : connections_) {
    if (!link->cut() && !link->Flush()) {
      link->Cut();
    }
    if (link->cut()) {
      // Close erases from connections_, which would break this loop, so the ids are collected
      // first and closed after it.
      gone.push_back(id);
    }
  }
  inPass_ = false;
  for (const int id : gone) {
    Close(id);
  }
}

void StandinServer::Run(const std::atomic<bool>& stop) {
  while (!stop.load()) {
    // The timeout bounds how long an idle server takes to notice the stop flag.
    Poll(200);
  }
}

void StandinServer::Accept() {
  // Takes every waiting connection until the listener returns a negative descriptor.
  for (int fd = listener_.Accept(); fd >= 0; fd = listener_.Accept()) {
    const int id = nextConnectionId_++;
    connections_[id] = std::make_unique<Connection>(id, fd, key_);
    Log("connection " + std::to_string(id) + " opened");
  }
}

void StandinServer::Receive(Connection& link) {
  const bool open = link.Read([this, &link](const netmsg::PROCPATH& path, char* body, int length) {
    Deliver(link, path, body, length);
    // A handler may cut its own connection; returning false then stops further bodies of it from
    // being delivered.
    return !link.cut();
  });
  if (!open) {
    link.Cut();
  }
}

void StandinServer::Deliver(Connection& link, const netmsg::PROCPATH& path, const char* body, int length) {
  // The first four bytes are the opcode, lowest byte first: 01 02 00 00 reads as 513. A shorter
  // body has none and is counted as dropped.
  if (length < 4) {
    ++dropped_;
    Log("connection " + std::to_string(link.id()) + ": dropped a body of " + std::to_string(length) + " bytes");
    return;
  }
  // The user is null when the connection's userId names no known user.
  Request request{link, path, netmsg::LoadLE32(body), FindUser(link.userId)};
  if (ignored_.contains(request.opcode)) {
    Log("connection " + std::to_string(link.id()) + ": left opcode " + std::to_string(request.opcode) + " unanswered");
    return;
  }
  // Stays at this value if a handler throws, so the failure is logged and the request also counts
  // as dropped, while the server goes on.
  MessageRouter::Outcome outcome = MessageRouter::Outcome::kMalformed;
  try {
    outcome = router_.Route(request, body, length);
  } catch (const std::exception& error) {
    Log(std::string("handler failed: ") + error.what());
  }
  if (outcome != MessageRouter::Outcome::kHandled) {
    ++dropped_;
    Log("connection " + std::to_string(link.id()) + ": dropped opcode " + std::to_string(request.opcode) + " (" +
        OutcomeText(outcome) + ")");
  }
}

// The call is never run from here, even with no delay; it waits for RunDueTimers.
void StandinServer::After(long long delayMs, std::function<void()> call) {
  timers_.emplace(nowMs() + delayMs, std::move(call));
}

void StandinServer::RunDueTimers() {
  const long long now = nowMs();
  // Calls may add timers; only those due now run in this pass.
  while (!timers_.empty() && timers_.begin()->first <= now) {
    // Taken out of the map before it runs, so a call that throws is not repeated and one that adds
    // timers does not disturb its own entry.
    auto call = std::move(timers_.begin()->second);
    timers_.erase(timers_.begin());
    try {
      call();
    } catch (const std::exception& error) {
      Log(std::string("timer failed: ") + error.what());
    }
  }
}

std::vector<int> StandinServer::ConnectionIds() const {
  std::vector<int> ids;
  for (const auto& [id, link] : connections_) {
    ids.push_back(id);
  }
  return ids;
}

Connection* StandinServer::FindConnection(int id) {
  const auto found = connections_.find(id);
  return found == connections_.end() ? nullptr : found->second.get();
}

void StandinServer::Cut(int connectionId) {
  Connection* link = FindConnection(connectionId);
  if (link == nullptr) {
    return;
  }
  link->Cut();
  // Outside a pass nothing is reading the connection, so it can be closed at once; inside one,
  // Poll does it at the end.
  if (!inPass_) {
    Close(connectionId);
  }
}

void StandinServer::Close(int connectionId) {
  const auto found = connections_.find(connectionId);
  if (found == connections_.end()) {
    return;
  }
  User* user = FindUser(found->second->userId);
  // The user may have moved to a newer connection; closing the old one must then leave him at his
  // table.
  if (user != nullptr && user->connection == connectionId) {
    // Cleared before Leave, so that messages sent to him meanwhile are dropped instead of going to
    // the closing link.
    user->connection = 0;
    table_->Leave(*user);
  }
  connections_.erase(found);
  Log("connection " + std::to_string(connectionId) + " closed");
}

bool StandinServer::Script(int connectionId, const netmsg::PROCPATH& path, const trivem::MessageWithOpcode& message) {
  Connection* link = FindConnection(connectionId);
  if (link == nullptr || link->cut()) {
    return false;
  }
  link->Send(path, message);
  // During a pass Poll flushes at its end; outside one it is done here. A failed flush marks the
  // link cut for the next Poll, and the result is still true, since it reports that the message
  // was queued, not that it arrived.
  if (!inPass_ && !link->Flush()) {
    link->Cut();
  }
  return true;
}

bool StandinServer::ScriptToUser(unsigned userId, const netmsg::PROCPATH& path,
                                 const trivem::MessageWithOpcode& message) {
  User* user = FindUser(userId);
  return user != nullptr && user->connection != 0 && Script(user->connection, path, message);
}

User* StandinServer::FindUser(unsigned id) {
  const auto found = users_.find(id);
  return found == users_.end() ? nullptr : &found->second;
}

User* StandinServer::FindUserBySerial(const std::string& serial) {
  const auto found = userBySerial_.find(serial);
  return found == userBySerial_.end() ? nullptr : FindUser(found->second);
}

// Does not look for an existing user: a serial used twice would lead to the newer id, so callers
// look it up first. The record is stored and indexed before Welcome, which may then find it.
User& StandinServer::AddUser(const std::string& serial) {
  const unsigned id = nextUserId_++;
  User& user = users_[id];
  user.id = id;
  user.serial = serial;
  userBySerial_[serial] = id;
  role_->Welcome(user);
  return user;
}

Connection* StandinServer::LinkOf(const User& user) {
  return user.connection == 0 ? nullptr : FindConnection(user.connection);
}

void StandinServer::SendTo(const User& user, const netmsg::PROCPATH& path, const trivem::MessageWithOpcode& message) {
  Connection* link = LinkOf(user);
  // A user without a connection misses the message; nothing is kept for later.
  if (link != nullptr) {
    link->Send(path, message);
  }
}

void StandinServer::SendRoleData(const User& user, std::initializer_list<int> kinds) {
  plovex::MSG_LOBBY_ROLE_DATA_NOTIFY notice;
  notice.userId = user.id;
  for (const int kind : kinds) {
    switch (kind) {
      case plovex::kRoleDataBaseInfo:
        notice.dataByKind[kind] = EncodeFields(BaseInfoOf(user));
        break;
      case plovex::kRoleDataCoins:
        notice.dataByKind[kind] = EncodeFields(CoinsOf(user));
        break;
      case plovex::kRoleDataVip:
        notice.dataByKind[kind] = EncodeFields(VipOf(user));
        break;
      case plovex::kRoleDataFlags:
        notice.dataByKind[kind] = EncodeFields(FlagsOf(user));
        break;
      // A kind without a record here is left out of the notice, and the others are still sent.
      default:
        break;
    }
  }
  SendTo(user, kLobbyPath, notice);
}

void StandinServer::SendGold(const User& user, unsigned aboutUserId, int gold) {
  // A user's own notice carries all his coins from his record, and the gold argument is not used.
  // About anyone else it carries the given gold and no other coin set.
  if (aboutUserId == user.id) {
    SendRoleData(user, {plovex::kRoleDataCoins});
    return;
  }
  plovex::QVM_COIN_COLLECTION coins;
  coins.coins[plovex::kCoinGold] = gold;
  plovex::MSG_LOBBY_ROLE_DATA_NOTIFY notice;
  notice.userId = aboutUserId;
  notice.dataByKind[plovex::kRoleDataCoins] = EncodeFields(coins);
  SendTo(user, kLobbyPath, notice);
}

Table* StandinServer::FindTable(const TableKey& key) {
  const auto found = tables_.find(key);
  return found == tables_.end() ? nullptr : found->second.get();
}

Table& StandinServer::AddTable(int domainId, int sceneId, int gameId, int baseGold, int chairCount, int avoidTableId) {
  // Takes the lowest free number of the scene: with tables 1 and 3 there and 2 to be avoided, the
  // new one is 4. Numbers are used again after a removal, whereas the serial keeps counting up.
  int tableId = 1;
  while (tables_.contains(TableKey{domainId, sceneId, tableId}) || tableId == avoidTableId) {
    ++tableId;
  }
  const TableKey key{domainId, sceneId, tableId};
  auto table =
      std::make_unique<Table>(key, nextTableSerial_++, gameId, baseGold, chairCount, options_.games.Create(gameId));
  // Moving the unique_ptr into the map does not move the table itself, so this reference stays
  // valid until RemoveTable.
  Table& added = *table;
  tables_[key] = std::move(table);
  return added;
}

void StandinServer::RemoveTable(const TableKey& key) {
  // Destroys the table, so pointers from FindTable or TablesIn must not be used afterwards.
  tables_.erase(key);
}

std::vector<Table*> StandinServer::TablesIn(int domainId, int sceneId) {
  std::vector<Table*> found;
  for (auto& [key, table] : tables_) {
    if (key.domainId == domainId && key.sceneId == sceneId) {
      found.push_back(table.get());
    }
  }
  return found;
}

}  // namespace standin
