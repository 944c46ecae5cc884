/*
 * Runs a client session and the server in turn on one thread: each pass polls the server, then
 * drains the session's events into a queue of messages and a flag for a lost link. Connecting and
 * waiting are bounded loops of such passes, so nothing moves between calls. Messages stay queued
 * until a wait for their opcode takes them out.
 */
#include "support/standin_client.h"

#include <algorithm>

#include "protocol/lobby.h"
#include "session/little_endian.h"

namespace support {

StandinClient::StandinClient(standin::StandinServer& server, const std::string& key)
    : server_(server), session_(std::make_unique<netmsg::SessionManager>(key)) {
  session_->Init();
}

StandinClient::~StandinClient() {
  session_->Clear();
}

void StandinClient::Pass() {
  server_.Poll(kPassMs);
  netmsg::SessionEventBuffer event;
  while (session_->Receive(event)) {
    if (event.type == netmsg::SessionEventType::kDisconnected ||
        event.type == netmsg::SessionEventType::kConnectFailed) {
      // Nothing resets this flag, so a link once lost stays reported for the life of the object.
      disconnected_ = true;
    }
    if (event.type == netmsg::SessionEventType::kMessage) {
      received_.push_back(std::move(event));
    }
  }
}

bool StandinClient::Connect() {
  // The ids known beforehand let the loop below pick out this client's own connection when others
  // are already open.
  const std::vector<int> before = server_.ConnectionIds();
  session_->Addr_Append("127.0.0.1", server_.port());
  if (session_->Start() != 0) {
    return false;
  }
  for (int pass = 0; pass < kPasses; ++pass) {
    Pass();
    // A connected session is not enough: the server must also list a new id, which may take
    // further passes.
    if (session_->GetState() == netmsg::kSessionConnected) {
      for (const int id : server_.ConnectionIds()) {
        if (std::find(before.begin(), before.end(), id) == before.end()) {
          connectionId_ = id;
          return true;
        }
      }
    }
  }
  return false;
}

bool StandinClient::Send(const netmsg::PROCPATH& path, const trivem::MessageWithOpcode& message) {
  std::string body(static_cast<std::size_t>(message.GetSerializedSize()), '\0');
  message.Serialize(reinterpret_cast<unsigned char*>(body.data()));
  return SendBody(path, body);
}

bool StandinClient::SendBody(const netmsg::PROCPATH& path, const std::string& body) {
  return session_->Send(path, body.data(), static_cast<int>(body.size())) == 0;
}

std::optional<std::string> StandinClient::WaitFor(unsigned opcode) {
  for (int pass = 0; pass <= kPasses; ++pass) {
    for (auto it = received_.begin(); it != received_.end(); ++it) {
      // The length check guards the four-byte opcode read. The returned body still begins with the
      // opcode.
      if (it->size() >= 4 && netmsg::LoadLE32(it->data.data()) == opcode) {
        std::string body(it->data.begin(), it->data.end());
        received_.erase(it);
        return body;
      }
    }
    Pass();
  }
  return std::nullopt;
}

bool StandinClient::Received(unsigned opcode, int passes) {
  // Matches are looked at but not removed, so a later WaitFor can still take them.
  Settle(passes);
  return std::any_of(received_.begin(), received_.end(), [opcode](const netmsg::SessionEventBuffer& event) {
    return event.size() >= 4 && netmsg::LoadLE32(event.data.data()) == opcode;
  });
}

bool StandinClient::WaitDisconnected() {
  for (int pass = 0; pass < kPasses && !disconnected_; ++pass) {
    Pass();
  }
  return disconnected_;
}

void StandinClient::Settle(int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    Pass();
  }
}

std::optional<std::string> StandinClient::Login(const std::string& serial) {
  plovex::MSG_LOBBY_LOGIN_REQUEST login;
  login.userSn = serial;
  if (!Send(standin::kLobbyPath, login)) {
    return std::nullopt;
  }
  return WaitFor(plovex::MSG_LOBBY_LOGIN_REPLY::kOpcode);
}

}  // namespace support
