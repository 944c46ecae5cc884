// Turning a server's host name and port into the stream addresses to connect to.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "session/addr_info.h"

namespace netmsg {

// Resolves one host and port; an empty result when nothing usable resolves.
using AddressResolver = std::function<std::vector<ADDR_INFO>(const std::string& host, unsigned short port)>;

// The system resolver: stream sockets of any family, keeping the IPv4 and IPv6 results that fit an ADDR_INFO.
// Failures are logged and give an empty result. Blocks, so it runs on the session worker only.
std::vector<ADDR_INFO> ResolveStreamAddresses(const std::string& host, unsigned short port);

}  // namespace netmsg
