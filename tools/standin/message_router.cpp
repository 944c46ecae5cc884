/*
 * Looks the request's opcode up in one ordered map and runs the handler found there; an opcode
 * outside the map goes to the catch-all, or comes back as kUnknown when none is set.
 */
#include "standin/message_router.h"

namespace standin {

std::vector<unsigned> MessageRouter::Opcodes() const {
  std::vector<unsigned> opcodes;
  opcodes.reserve(handlers_.size());
  for (const auto& [opcode, handler] : handlers_) {
    opcodes.push_back(opcode);
  }
  return opcodes;
}

MessageRouter::Outcome MessageRouter::Route(Request& request, const char* body, int length) const {
  const auto found = handlers_.find(request.opcode);
  if (found == handlers_.end()) {
    return others_ ? others_(request, body, length) : Outcome::kUnknown;
  }
  return found->second(request, body, length);
}

}  // namespace standin
