// The listening socket on 127.0.0.1; the stand-in never listens on any other address.
#pragma once

#include <cstdint>
#include <string>

namespace standin {

class Listener {
 public:
  // Binds 127.0.0.1:port (0 picks a free port) and listens, non-blocking. Check ok() and error() afterwards.
  explicit Listener(std::uint16_t port);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  bool ok() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }
  int fd() const { return fd_; }
  std::uint16_t port() const { return port_; }

  // The next waiting connection as a non-blocking socket, or -1 when none waits.
  int Accept();

 private:
  int fd_ = -1;
  std::uint16_t port_ = 0;
  std::string error_;
};

}  // namespace standin
