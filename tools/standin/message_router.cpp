#include "standin/message_router.h"

namespace standin {

MessageRouter::Outcome MessageRouter::Route(Request& request, const char* body, int length) const {
  const auto found = handlers_.find(request.opcode);
  if (found == handlers_.end()) {
    return others_ ? others_(request, body, length) : Outcome::kUnknown;
  }
  return found->second(request, body, length);
}

}  // namespace standin
