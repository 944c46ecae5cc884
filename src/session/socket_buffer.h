// A block of bytes on its way to or from a socket, with a count of the bytes already handled.
#pragma once

#include <utility>
#include <vector>

namespace netmsg {

// Outgoing: size() is the number of valid bytes and pos the number already written to the socket.
// Receiving: size() is the capacity and pos the number of valid bytes.
struct SocketBuffer {
  std::vector<char> data;
  int pos = 0;

  SocketBuffer() = default;
  SocketBuffer(SocketBuffer&& other) noexcept : data(std::exchange(other.data, {})), pos(std::exchange(other.pos, 0)) {}
  SocketBuffer& operator=(SocketBuffer&& other) noexcept {
    data = std::exchange(other.data, {});
    pos = std::exchange(other.pos, 0);
    return *this;
  }
  SocketBuffer(const SocketBuffer&) = delete;
  SocketBuffer& operator=(const SocketBuffer&) = delete;

  int size() const { return static_cast<int>(data.size()); }

  // Frees the block and zeroes the counts.
  void Clear() {
    data = {};
    pos = 0;
  }
};

}  // namespace netmsg
