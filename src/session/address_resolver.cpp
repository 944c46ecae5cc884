#include "session/address_resolver.h"

#include <netdb.h>

#include "session/my_log.h"

namespace netmsg {

std::vector<ADDR_INFO> ResolveStreamAddresses(const std::string& host, unsigned short port) {
  const std::string service = std::to_string(port);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* results = nullptr;
  const int error = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &results);
  std::vector<ADDR_INFO> found;
  if (error != 0) {
    MyLog("NET", "getaddrinfo(%s, %s) failed with error %d", host.c_str(), service.c_str(), error);
    return found;
  }
  for (const addrinfo* at = results; at != nullptr; at = at->ai_next) {
    const ADDR_INFO info = ADDR_INFO::From(at->ai_addr, static_cast<int>(at->ai_addrlen), at->ai_protocol);
    if (info.family != 0) {
      found.push_back(info);
    }
  }
  ::freeaddrinfo(results);
  return found;
}

}  // namespace netmsg
