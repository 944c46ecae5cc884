// The receiving half of a connection: deciphers the incoming stream once and splits it into framed messages.
#pragma once

#include <functional>

#include "session/path_cache.h"
#include "util/rc4.h"

namespace netmsg {

// Receives one message: its path and its body, which lies in the receive buffer. Returns false when the receiver
// is gone and nothing may be touched any more.
using FrameSink = std::function<bool(const PROCPATH& path, char* body, int length)>;

class FrameReader {
 public:
  explicit FrameReader(const Tavik::EncryptRC4State& key) : cipher_(key) {}

  // buffer holds length valid bytes, of which the first pending() were deciphered by an earlier call. Deciphers the
  // rest, delivers every complete frame and returns how many bytes, at the end of the buffer, to keep for the next
  // call. A malformed frame drops the whole buffer: the next byte received starts a new frame. When the sink
  // returns false the reader is not touched again and 0 is returned.
  int Receive(char* buffer, int length, const FrameSink& sink);

  // Splits deciphered bytes into frames and delivers them; remaining counts down the bytes not yet consumed.
  // Returns 0 (when the bytes left are not a whole frame, or the sink stopped), kErrorFrameTooLong or
  // kErrorFrameTooShort.
  static int Parse(char* buffer, int& remaining, PathCache& slots, const FrameSink& sink);

  int pending() const { return pending_; }

 private:
  // The receiver's slot table; its use order is never consulted.
  PathCache slots_;
  Tavik::EncryptRC4 cipher_;
  int pending_ = 0;
};

}  // namespace netmsg
