// A client of the stand-in server over a real loopback session: send a record, wait for a reply by opcode.
//
// The server runs in the test's thread, so every wait pumps it: a bounded number of passes, each of which returns
// as soon as a socket has something to do. Nothing sleeps through a time-out.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "session/session_manager.h"
#include "standin/standin_server.h"
#include "wire/message.h"

namespace support {

class StandinClient {
 public:
  // Passes a wait pumps before it gives up; each pass waits at most kPassMs for socket activity.
  static constexpr int kPasses = 400;
  static constexpr int kPassMs = 5;

  StandinClient(standin::StandinServer& server, const std::string& key);
  ~StandinClient();
  StandinClient(const StandinClient&) = delete;
  StandinClient& operator=(const StandinClient&) = delete;

  // Starts the session and waits until it is connected and the server has accepted it.
  bool Connect();
  // The server's id of this client's connection, once connected.
  int connectionId() const { return connectionId_; }
  netmsg::SessionManager& session() { return *session_; }

  // Queues a record for the path; false when the session refuses it.
  bool Send(const netmsg::PROCPATH& path, const trivem::MessageWithOpcode& message);
  bool SendBody(const netmsg::PROCPATH& path, const std::string& body);

  // The next received message with the opcode, skipping and keeping the others; nothing when none comes.
  std::optional<std::string> WaitFor(unsigned opcode);
  // WaitFor, decoded as R.
  template <class R>
  std::optional<R> Expect() {
    const auto body = WaitFor(R::kOpcode);
    R record;
    if (!body || !trivem::Decode(record, body->data(), static_cast<int>(body->size()))) {
      return std::nullopt;
    }
    return record;
  }
  // Whether a message with the opcode has arrived by now (after a few passes), without waiting for one.
  bool Received(unsigned opcode, int passes = 20);
  // Waits for the session to report the link lost.
  bool WaitDisconnected();
  // Pumps a few passes, so that what is under way arrives.
  void Settle(int passes = 20);
  // Logs in with the identity and returns the reply.
  std::optional<std::string> Login(const std::string& serial);

 private:
  void Pass();

  standin::StandinServer& server_;
  std::unique_ptr<netmsg::SessionManager> session_;
  std::deque<netmsg::SessionEventBuffer> received_;
  bool disconnected_ = false;
  int connectionId_ = 0;
};

}  // namespace support
