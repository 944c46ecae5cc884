/*
 * Moves frames between a non-blocking socket and the server. Read deciphers input and hands frames
 * to a sink, SendBody enciphers into a queue, and Flush drains that queue. A cut only sets a flag,
 * which the owner must check.
 */
#include "standin/connection.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "session/frame_layout.h"
#include "session/proc_path.h"

namespace standin {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

}  // namespace

Connection::Connection(int id, int fd, const Tavik::EncryptRC4State& key)
    : id_(id), fd_(fd), reader_(key), writer_(key) {}

Connection::~Connection() {
  ::close(fd_);
}

bool Connection::Read(const netmsg::FrameSink& sink) {
  for (;;) {
    // Room for the tail kept from the last read plus one full chunk.
    const std::size_t wanted = static_cast<std::size_t>(inputUsed_) + kReadChunk;
    if (input_.size() < wanted) {
      input_.resize(wanted);
    }
    const ssize_t got = ::recv(fd_, input_.data() + inputUsed_, kReadChunk, 0);
    if (got == 0) {
      return false;
    }
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno == EAGAIN || errno == EWOULDBLOCK;
    }
    const int length = inputUsed_ + static_cast<int>(got);
    const int keep = reader_.Receive(input_.data(), length, sink);
    // The reader leaves the unconsumed tail, already deciphered, for the next read.
    std::memmove(input_.data(), input_.data() + (length - keep), static_cast<std::size_t>(keep));
    inputUsed_ = keep;
    // The sink may have cut this link. That is no socket failure, so the result stays true.
    if (cut_) {
      return true;
    }
    // Gives memory back after a large frame: above 256 KiB of buffer with under 64 KiB in use, it
    // shrinks to 64 KiB, which still holds the tail.
    if (input_.size() > 4 * kReadChunk && static_cast<std::size_t>(inputUsed_) < kReadChunk) {
      input_.resize(kReadChunk);
      input_.shrink_to_fit();
    }
  }
}

void Connection::SendBody(const netmsg::PROCPATH& path, const void* body, int length) {
  if (cut_ || length < 0 || length > netmsg::kMaxSendBody) {
    return;
  }
  netmsg::SocketBuffer frame;
  frame.data.resize(static_cast<std::size_t>(netmsg::kFrameReserve) + static_cast<std::size_t>(length));
  netmsg::WriteProcPath(frame.data.data(), path);
  if (length > 0) {
    std::memcpy(frame.data.data() + netmsg::kFrameReserve, body, static_cast<std::size_t>(length));
  }
  if (!writer_.Write(frame)) {
    return;
  }
  // Everything queued has left, so the buffer can start again from zero.
  if (sent_ == output_.size()) {
    output_.clear();
    sent_ = 0;
  }
  output_.insert(output_.end(), frame.data.begin(), frame.data.end());
  // Only bytes not yet sent count towards the limit.
  if (output_.size() - sent_ > kMaxUnsentBytes) {
    cut_ = true;
  }
}

void Connection::Send(const netmsg::PROCPATH& path, const trivem::MessageWithOpcode& message) {
  const int size = message.GetSerializedSize();
  std::vector<unsigned char> body(static_cast<std::size_t>(size));
  message.Serialize(body.data());
  SendBody(path, body.data(), size);
}

bool Connection::Flush() {
  while (sent_ < output_.size()) {
    // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE. A full socket returns
    // true with sent_ marking where the next Flush resumes.
    const ssize_t wrote = ::send(fd_, output_.data() + sent_, output_.size() - sent_, MSG_NOSIGNAL);
    if (wrote < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno == EAGAIN || errno == EWOULDBLOCK;
    }
    sent_ += static_cast<std::size_t>(wrote);
  }
  output_.clear();
  sent_ = 0;
  return true;
}

}  // namespace standin
