#include "session/addr_info.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

#include "session/little_endian.h"

namespace netmsg {

namespace {

using RecordBytes = std::array<std::uint8_t, 12 + ADDR_INFO::kMaxAddressBytes>;

RecordBytes RecordOf(const ADDR_INFO& info) {
  RecordBytes bytes{};
  StoreLE32(bytes.data(), static_cast<std::uint32_t>(info.family));
  StoreLE32(bytes.data() + 4, static_cast<std::uint32_t>(info.protocol));
  StoreLE32(bytes.data() + 8, static_cast<std::uint32_t>(info.length));
  std::memcpy(bytes.data() + 12, info.address.data(), info.address.size());
  return bytes;
}

}  // namespace

ADDR_INFO ADDR_INFO::From(const sockaddr* address, int length, int protocol) {
  ADDR_INFO info;
  if (address == nullptr || length < 0 || length > kMaxAddressBytes ||
      (address->sa_family != AF_INET && address->sa_family != AF_INET6)) {
    return info;
  }
  info.family = address->sa_family;
  info.protocol = protocol;
  info.length = length;
  std::memcpy(info.address.data(), address, static_cast<std::size_t>(length));
  return info;
}

std::string ADDR_INFO::toString() const {
  char host[INET6_ADDRSTRLEN] = {};
  int port = 0;
  if (family == AF_INET && length >= static_cast<int>(sizeof(sockaddr_in))) {
    sockaddr_in in{};
    std::memcpy(&in, address.data(), sizeof(in));
    ::inet_ntop(AF_INET, &in.sin_addr, host, sizeof(host));
    port = ntohs(in.sin_port);
  } else if (family == AF_INET6 && length >= static_cast<int>(sizeof(sockaddr_in6))) {
    sockaddr_in6 in6{};
    std::memcpy(&in6, address.data(), sizeof(in6));
    ::inet_ntop(AF_INET6, &in6.sin6_addr, host, sizeof(host));
    port = ntohs(in6.sin6_port);
  } else {
    return "(null):0";
  }
  return std::string(host) + ":" + std::to_string(port);
}

bool operator<(const ADDR_INFO& a, const ADDR_INFO& b) {
  return RecordOf(a) < RecordOf(b);
}

}  // namespace netmsg
