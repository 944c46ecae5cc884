/*
 * Talks to the server over a plain loopback socket, with a separate cipher state for each
 * direction. Connecting, sending and waiting poll the server themselves, so it can take and answer
 * bytes on the caller's thread. Received bytes gather in input_, complete frames move to bodies_,
 * and WaitFor takes them from there.
 */
#include "support/raw_link.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "session/frame_layout.h"
#include "session/little_endian.h"
#include "support/standin_client.h"

namespace support {

namespace {

Tavik::EncryptRC4State Schedule(const std::string& key) {
  Tavik::EncryptRC4State state;
  state.SetKey(key.data(), static_cast<int>(key.size()));
  return state;
}

}  // namespace

RawLink::RawLink(standin::StandinServer& server, const std::string& key)
    : server_(server), send_(Schedule(key)), reader_(Schedule(key)) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(server.port());
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (fd >= 0) {
      ::close(fd);
    }
    return;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
  // Set only once the connection stands, so after a failure fd_ stays -1 and the sending loop is
  // skipped.
  fd_ = fd;
  server_.Poll(0);
}

RawLink::~RawLink() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

void RawLink::SendFrame(const netmsg::PROCPATH& path, const std::string& body) {
  // Framed by hand, so that well-formed and malformed bytes share the one keystream.
  std::string plain(static_cast<std::size_t>(netmsg::kFrameHeaderBytes + netmsg::kProcPathBytes), '\0');
  // The length covers path and body but not the header; the flag shares its word.
  const std::uint32_t length = static_cast<std::uint32_t>(netmsg::kProcPathBytes + body.size());
  netmsg::StoreLE32(plain.data(), length | netmsg::kFirstPathFollows);
  netmsg::WriteProcPath(plain.data() + netmsg::kFrameHeaderBytes, path);
  SendEnciphered(plain + body);
}

// Enciphers its own copy in place. The keystream moves on by the full size even if the send then
// fails.
void RawLink::SendEnciphered(std::string plain) {
  send_.Encode(plain.data(), plain.data(), static_cast<int>(plain.size()));
  SendRaw(plain);
}

void RawLink::SendRaw(const std::string& bytes) {
  std::size_t sent = 0;
  while (fd_ >= 0 && sent < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
    // would end the test program.
    const ssize_t wrote = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (wrote > 0) {
      sent += static_cast<std::size_t>(wrote);
    } else if (wrote < 0 && errno != EAGAIN && errno != EINTR) {
      return;
    } else {
      // A full socket buffer empties only when the server reads, so it is polled here; retrying
      // alone could spin forever.
      server_.Poll(StandinClient::kPassMs);
    }
  }
  server_.Poll(0);
}

void RawLink::Pass() {
  server_.Poll(StandinClient::kPassMs);
  char chunk[4096];
  for (;;) {
    // A link that never connected reads as 0 bytes, the same as an orderly close.
    const ssize_t got = fd_ < 0 ? 0 : ::recv(fd_, chunk, sizeof chunk, 0);
    if (got == 0) {
      closed_ = true;
      return;
    }
    if (got < 0) {
      return;
    }
    input_.insert(input_.end(), chunk, chunk + got);
    const int length = static_cast<int>(input_.size());
    const int keep = reader_.Receive(input_.data(), length, [this](const netmsg::PROCPATH&, char* body, int size) {
      bodies_.emplace_back(body, static_cast<std::size_t>(size));
      return true;
    });
    // Only the unfinished tail stays for the next read: with 100 bytes held and 30 to keep, the
    // first 70 go.
    input_.erase(input_.begin(), input_.end() - keep);
  }
}

// Frames with other opcodes stay queued, so a test may ask for them later in a different order.
// The queue is searched before closed_ is checked, so a frame that arrived ahead of the close is
// still found. The returned body includes its four opcode bytes.
std::optional<std::string> RawLink::WaitFor(unsigned opcode) {
  for (int pass = 0; pass <= StandinClient::kPasses; ++pass) {
    for (auto it = bodies_.begin(); it != bodies_.end(); ++it) {
      if (it->size() >= 4 && netmsg::LoadLE32(it->data()) == opcode) {
        std::string body = std::move(*it);
        bodies_.erase(it);
        return body;
      }
    }
    if (closed_) {
      return std::nullopt;
    }
    Pass();
  }
  return std::nullopt;
}

// Stops at the first pass that sees the close; frames read meanwhile remain available to WaitFor.
bool RawLink::ClosedByServer(int passes) {
  for (int pass = 0; pass < passes && !closed_; ++pass) {
    Pass();
  }
  return closed_;
}

}  // namespace support
