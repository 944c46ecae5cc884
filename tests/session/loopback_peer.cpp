/*
 * Plays the server's end of the session over real loopback sockets. LoopbackListener takes a port
 * from the kernel and turns each accepted socket into a PeerConnection, which then owns it.
 * Outgoing bytes are enciphered in SendPlain; incoming bytes are deciphered in Fill and gathered
 * in received_, from which ReadFrame and ReadRaw take them. Each direction has its own cipher
 * position, so bytes must pass through it once and in stream order.
 */
#include "loopback_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "plain_frame.h"

namespace session_test {

namespace {

// Stops at zero, because poll takes a negative timeout as waiting without end.
int MillisecondsUntil(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Port 0 leaves the choice of a free port to the kernel when the address is bound.
sockaddr_in Loopback(unsigned short port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  return address;
}

}  // namespace

// Without Nagle's delay small writes leave at once, which keeps the bytewise mode from being
// merged into larger segments.
PeerConnection::PeerConnection(int fd) : fd_(fd), send_(LinkKeyState()), receive_(LinkKeyState()) {
  const int on = 1;
  ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

PeerConnection::~PeerConnection() {
  Close();
}

void PeerConnection::Close() {
  if (fd_ >= 0) {
    ::close(fd_);
    // Marks the descriptor as gone, so that a later Close or the destructor cannot close a number
    // the system has since given to another socket.
    fd_ = -1;
  }
}

bool PeerConnection::SendPlain(std::string plain, bool bytewise) {
  if (enciphered_) {
    // The whole message is enciphered before the first write, so the bytes on the wire are the
    // same in either mode and after a partial send.
    send_.Encode(plain.data(), plain.data(), static_cast<int>(plain.size()));
  }
  const std::size_t step = bytewise ? 1 : plain.size();
  for (std::size_t at = 0; at < plain.size();) {
    // send may take fewer bytes than offered, and the loop goes on from there. MSG_NOSIGNAL makes
    // a vanished client an error result instead of a SIGPIPE that would end the test program.
    const ssize_t sent = ::send(fd_, plain.data() + at, std::min(step, plain.size() - at), MSG_NOSIGNAL);
    if (sent <= 0) {
      return false;
    }
    at += static_cast<std::size_t>(sent);
    if (bytewise) {
      // Gives the client a chance to read each byte on its own.
      std::this_thread::sleep_for(100us);
    }
  }
  return true;
}

bool PeerConnection::SendMessage(int slot, const netmsg::PROCPATH& path, const std::string& body) {
  return SendPlain(PlainFrame(FirstPath(slot), {path}, body));
}

// Waits until received_ holds that many bytes in total, not that many more. On false the bytes
// gathered so far stay; closed_ is set when the stream ends or fails, but not when the time runs
// out.
bool PeerConnection::Fill(std::size_t bytes, std::chrono::steady_clock::time_point deadline) {
  while (received_.size() < bytes) {
    pollfd ready{fd_, POLLIN, 0};
    if (::poll(&ready, 1, MillisecondsUntil(deadline)) <= 0) {
      return false;
    }
    char chunk[65536];
    const ssize_t got = ::recv(fd_, chunk, sizeof(chunk), 0);
    if (got <= 0) {
      closed_ = true;
      return false;
    }
    // Deciphering on arrival means that received_ holds plain bytes which must not go through the
    // cipher again.
    if (enciphered_) {
      receive_.Encode(chunk, chunk, static_cast<int>(got));
    }
    received_.append(chunk, static_cast<std::size_t>(got));
  }
  return true;
}

std::optional<PeerConnection::Frame> PeerConnection::ReadFrame(std::chrono::milliseconds timeout) {
  // One deadline covers header and body together. Nothing is removed until the frame is complete,
  // so after a timeout the next call starts at the same header.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  if (!Fill(4, deadline)) {
    return std::nullopt;
  }
  Frame frame;
  frame.header = netmsg::LoadLE32(received_.data());
  const std::size_t length = frame.header & netmsg::kFrameLengthMask;
  if (!Fill(4 + length, deadline)) {
    return std::nullopt;
  }
  std::size_t at = 4;
  const int slot = static_cast<int>(frame.header >> netmsg::kFirstSlotShift) & 7;
  frame.pathTravelled = (frame.header & netmsg::kFirstPathFollows) != 0;
  if (frame.pathTravelled) {
    // The path is stored before the lookup below, so a frame that brings its path and one that
    // only names the slot are resolved the same way.
    slots_.Store(slot, netmsg::ReadProcPath(received_.data() + at));
    at += netmsg::kProcPathBytes;
  }
  frame.path = slots_.At(slot);
  // The length includes the path: with 17 in the header, the body starts at 16 and has 4 + 17 - 16
  // = 5 bytes.
  frame.body = received_.substr(at, 4 + length - at);
  received_.erase(0, 4 + length);
  return frame;
}

std::string PeerConnection::ReadRaw(std::size_t limit, std::chrono::milliseconds timeout) {
  // Asks for one byte more than is held, or for the limit if that is smaller, so it returns as
  // soon as something new arrives. With 3 bytes held and a limit of 10 it waits for a fourth, then
  // hands over up to 10.
  Fill(std::min<std::size_t>(limit, received_.size() + 1), std::chrono::steady_clock::now() + timeout);
  std::string bytes = received_.substr(0, limit);
  received_.erase(0, bytes.size());
  return bytes;
}

bool PeerConnection::WaitClosed(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Each round asks for one more byte than is held, so the loop ends only by a close or at the
  // deadline. Whatever arrives meanwhile stays in received_.
  while (!closed_ && Fill(received_.size() + 1, deadline)) {
  }
  return closed_;
}

LoopbackListener::LoopbackListener() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof(address);
  // The kernel's choice of port can be read back only after bind. The backlog lets a client
  // connect before the test calls Accept.
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) < 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) < 0 || ::listen(fd_, 16) < 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() {
  ::close(fd_);
}

netmsg::ADDR_INFO LoopbackListener::address() const {
  const sockaddr_in address = Loopback(port_);
  return netmsg::ADDR_INFO::From(reinterpret_cast<const sockaddr*>(&address), sizeof(address), IPPROTO_TCP);
}

std::unique_ptr<PeerConnection> LoopbackListener::Accept(std::chrono::milliseconds timeout) {
  pollfd ready{fd_, POLLIN, 0};
  // Polling first puts a limit on the wait, as accept4 on this blocking socket would have none.
  if (::poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) {
    return nullptr;
  }
  const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  return fd < 0 ? nullptr : std::make_unique<PeerConnection>(fd);
}

// Binds a port the kernel finds free and closes the socket without ever listening, so that a
// connection there is refused.
unsigned short ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof(address);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  return ntohs(address.sin_port);
}

}  // namespace session_test
