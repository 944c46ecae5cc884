// One resolved server address, as name resolution returns it, in a form that can be ordered and compared.
#pragma once

#include <sys/socket.h>

#include <array>
#include <cstdint>
#include <string>

namespace netmsg {

struct ADDR_INFO {
  static constexpr int kMaxAddressBytes = 38;

  std::int32_t family = 0;                               // AF_INET or AF_INET6; 0 for none
  std::int32_t protocol = 0;                             // as name resolution reports it
  std::int32_t length = 0;                               // bytes of address in use, at most kMaxAddressBytes
  std::array<std::uint8_t, kMaxAddressBytes> address{};  // the socket address, zero after length

  // An address of a kept family and size, or one with family 0.
  static ADDR_INFO From(const sockaddr* address, int length, int protocol);

  // "host:port" with the numeric host; "(null):0" for a family other than IPv4 and IPv6.
  std::string toString() const;

  const sockaddr* socketAddress() const { return reinterpret_cast<const sockaddr*>(address.data()); }

  friend bool operator==(const ADDR_INFO&, const ADDR_INFO&) = default;
  // Byte-wise over the whole record, fields in order, each little-endian.
  friend bool operator<(const ADDR_INFO& a, const ADDR_INFO& b);
};

}  // namespace netmsg
