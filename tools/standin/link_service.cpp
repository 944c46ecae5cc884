#include "standin/link_service.h"

#include <array>
#include <cstring>

#include "session/little_endian.h"
#include "standin/standin_server.h"

namespace standin {

LinkService::LinkService(StandinServer& server) {
  // The echo is a raw structure, not a record: the opcode and the client's clock, sent back as they came. The
  // client drops the link after 20 s without a message, so it is answered before a login too.
  server.router().OnRaw(kEchoRequest, [](Request& request, const char* body, int length) {
    if (length != kEchoBytes) {
      return MessageRouter::Outcome::kMalformed;
    }
    std::array<char, kEchoBytes> reply{};
    netmsg::StoreLE32(reply.data(), kEchoReply);
    std::memcpy(reply.data() + 4, body + 4, kEchoBytes - 4);
    request.link.SendBody(request.path, reply.data(), kEchoBytes);
    return MessageRouter::Outcome::kHandled;
  });
}

}  // namespace standin
