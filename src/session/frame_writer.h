// The sending half of a connection: turns prepared buffers into enciphered frames, caching paths in slots.
#pragma once

#include "session/path_cache.h"
#include "session/socket_buffer.h"
#include "util/rc4.h"

namespace netmsg {

class FrameWriter {
 public:
  explicit FrameWriter(const Tavik::EncryptRC4State& key) : cipher_(key) {}

  // Fills a buffer prepared for sending (path in its first 12 bytes, body from kFrameReserve on) with a header and,
  // when the peer does not know it yet, the path; moves the body down behind them and enciphers the whole frame in
  // the same pass. size() becomes the frame length and pos 0. Returns false, leaving the buffer and the stream as
  // they were, for a buffer that is not prepared or whose body does not fit in a frame.
  bool Write(SocketBuffer& buffer);

 private:
  PathCache cache_;
  Tavik::EncryptRC4 cipher_;
};

}  // namespace netmsg
