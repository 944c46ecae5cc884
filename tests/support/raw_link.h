// A bare client connection to the stand-in server, for bytes no well-behaved client sends: torn, malformed or random
// frames, and frames whose keystream is under the test's control.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/frame_reader.h"
#include "standin/standin_server.h"
#include "util/rc4.h"

namespace support {

class RawLink {
 public:
  RawLink(standin::StandinServer& server, const std::string& key);
  ~RawLink();
  RawLink(const RawLink&) = delete;
  RawLink& operator=(const RawLink&) = delete;

  bool connected() const { return fd_ >= 0; }

  // A well-formed frame on the link's send keystream.
  void SendFrame(const netmsg::PROCPATH& path, const std::string& body);
  // Bytes put through the send keystream as they are, whatever they hold.
  void SendEnciphered(std::string plain);
  // Bytes written as they are, outside the keystream.
  void SendRaw(const std::string& bytes);

  // The body of the next frame with the opcode the server sends, pumping the server meanwhile.
  std::optional<std::string> WaitFor(unsigned opcode);
  // Whether the server has closed the connection, after a few passes.
  bool ClosedByServer(int passes = 20);

 private:
  void Pass();

  standin::StandinServer& server_;
  int fd_ = -1;
  Tavik::EncryptRC4 send_;
  netmsg::FrameReader reader_;
  std::vector<char> input_;
  std::vector<std::string> bodies_;
  bool closed_ = false;
};

}  // namespace support
