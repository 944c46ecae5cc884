// A game server on 127.0.0.1 that a test scripts message by message, speaking the session layer's framing.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "loopback_peer.h"
#include "session/little_endian.h"
#include "util/serializer.h"
#include "wire/message.h"

namespace services_test {

using namespace std::chrono_literals;

class ScriptedServer {
 public:
  unsigned short port() const { return listener_.port(); }

  // Takes the client's next connection, dropping the current one; false when none comes within the time.
  bool Accept(std::chrono::milliseconds timeout = 5s) {
    connection_ = listener_.Accept(timeout);
    return connection_ != nullptr;
  }
  bool connected() const { return connection_ != nullptr; }

  // The next message of that record from the client, skipping others; nothing when none comes in time.
  template <class M>
  std::optional<M> Expect(netmsg::PROCPATH* path = nullptr, std::chrono::milliseconds timeout = 5s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (connection_ != nullptr && std::chrono::steady_clock::now() < deadline) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      auto frame = connection_->ReadFrame(left);
      if (!frame) {
        return std::nullopt;
      }
      if (frame->body.size() < 4 || netmsg::LoadLE32(frame->body.data()) != M::kOpcode) {
        continue;
      }
      M record;
      if (!trivem::Decode(record, frame->body.data(), static_cast<int>(frame->body.size()))) {
        return std::nullopt;
      }
      if (path != nullptr) {
        *path = frame->path;
      }
      return record;
    }
    return std::nullopt;
  }

  bool Send(const trivem::Message& record) { return SendBody(Encode(record)); }
  bool SendBody(const std::string& body) {
    return connection_ != nullptr && connection_->SendMessage(0, netmsg::PROCPATH{0, 0, 1003}, body);
  }
  // Closes the connection as a server that went away.
  void Close() { connection_.reset(); }

  static std::string Encode(const trivem::Message& record) {
    Tavik::Serializer out;
    record.SerializeWithSR(out);
    return std::string(reinterpret_cast<const char*>(out.begin()), static_cast<std::size_t>(out.offset()));
  }

 private:
  session_test::LoopbackListener listener_;
  std::unique_ptr<session_test::PeerConnection> connection_;
};

}  // namespace services_test
