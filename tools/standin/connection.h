// One client's TCP connection: its own keystream in each direction, frames in and out, and unsent bytes.
#pragma once

#include <cstddef>
#include <vector>

#include "session/frame_reader.h"
#include "session/frame_writer.h"
#include "wire/message.h"

namespace standin {

class Connection {
 public:
  // Output a client leaves unread beyond this is a dead client: the link is cut.
  static constexpr std::size_t kMaxUnsentBytes = 64u << 20;

  // Takes ownership of a connected, non-blocking socket.
  Connection(int id, int fd, const Tavik::EncryptRC4State& key);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  int id() const { return id_; }
  int fd() const { return fd_; }

  // Reads what the socket holds and hands every complete frame to the sink. False once the peer has closed the
  // connection or the socket failed; malformed frames are dropped without closing.
  bool Read(const netmsg::FrameSink& sink);

  // Frames and enciphers one message body; it leaves with the next Flush. Ignored once closed.
  void SendBody(const netmsg::PROCPATH& path, const void* body, int length);
  void Send(const netmsg::PROCPATH& path, const trivem::MessageWithOpcode& message);

  // Writes as much of the unsent bytes as the socket takes; false when the socket failed.
  bool Flush();
  bool HasUnsent() const { return sent_ < output_.size(); }

  // Marks the link cut; the server closes the socket after the current pass.
  void Cut() { cut_ = true; }
  bool cut() const { return cut_; }

  // The user logged in on this connection, 0 before a login and after a logout.
  unsigned userId = 0;

 private:
  int id_;
  int fd_;
  netmsg::FrameReader reader_;
  netmsg::FrameWriter writer_;
  std::vector<char> input_;
  int inputUsed_ = 0;
  std::vector<char> output_;
  std::size_t sent_ = 0;
  bool cut_ = false;
};

}  // namespace standin
