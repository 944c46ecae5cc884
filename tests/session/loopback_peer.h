// A game server of the tests' own on 127.0.0.1: accepts the client's connections and speaks enciphered frames.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link_key.h"
#include "session/addr_info.h"
#include "session/path_cache.h"
#include "util/rc4.h"

namespace session_test {

using namespace std::chrono_literals;

// One accepted connection, used from one thread at a time.
class PeerConnection {
 public:
  struct Frame {
    std::uint32_t header = 0;
    bool pathTravelled = false;
    netmsg::PROCPATH path;  // resolved through the peer's own slot table
    std::string body;
  };

  explicit PeerConnection(int fd);
  ~PeerConnection();
  PeerConnection(const PeerConnection&) = delete;
  PeerConnection& operator=(const PeerConnection&) = delete;

  // Enciphers plain bytes and writes them in one go, or one byte a write; false once the client has gone.
  bool SendPlain(std::string plain, bool bytewise = false);
  // Turns the cipher off in both directions, for tests of bare sockets.
  void SetUnciphered() { enciphered_ = false; }
  bool SendRaw(std::string bytes) { return SendPlain(std::move(bytes)); }
  // Up to limit bytes, whatever arrives within the time.
  std::string ReadRaw(std::size_t limit, std::chrono::milliseconds timeout = 5s);
  // A message on a path the peer names by slot, sending the path along.
  bool SendMessage(int slot, const netmsg::PROCPATH& path, const std::string& body);
  // The next frame from the client, or nothing when none arrives within the time or the client closes.
  std::optional<Frame> ReadFrame(std::chrono::milliseconds timeout = 5s);
  // True once the client has closed the connection (reading and discarding whatever comes first).
  bool WaitClosed(std::chrono::milliseconds timeout = 5s);
  void Close();

 private:
  bool Fill(std::size_t bytes, std::chrono::steady_clock::time_point deadline);

  int fd_;
  Tavik::EncryptRC4 send_;
  Tavik::EncryptRC4 receive_;
  netmsg::PathCache slots_;
  std::string received_;  // deciphered, not yet taken as frames
  bool closed_ = false;
  bool enciphered_ = true;
};

class LoopbackListener {
 public:
  LoopbackListener();
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  unsigned short port() const { return port_; }
  netmsg::ADDR_INFO address() const;
  // The next connection, or null when none comes within the time.
  std::unique_ptr<PeerConnection> Accept(std::chrono::milliseconds timeout = 5s);

 private:
  int fd_;
  unsigned short port_ = 0;
};

// A port on 127.0.0.1 where nothing listens.
unsigned short ClosedPort();

}  // namespace session_test
