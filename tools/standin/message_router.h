// Dispatch of the bodies clients send, by opcode: each service registers typed handlers for the records it answers.
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "session/proc_path.h"
#include "standin/connection.h"
#include "standin/user.h"
#include "wire/message.h"

namespace standin {

// One received body on its way to a handler.
struct Request {
  Connection& link;
  netmsg::PROCPATH path;  // where the client sent it
  unsigned opcode = 0;
  User* user = nullptr;  // the logged-in user, null before a login
};

class MessageRouter {
 public:
  enum class Outcome {
    kHandled,
    kUnknown,      // no handler for the opcode
    kMalformed,    // the body does not decode as the opcode's record
    kNotLoggedIn,  // a handler that needs a user, before a login
  };

  using RawHandler = std::function<Outcome(Request&, const char* body, int length)>;

  // A handler of whole bodies, opcode included, for anyone.
  void OnRaw(unsigned opcode, RawHandler handler) { handlers_[opcode] = std::move(handler); }

  // fn(Request&, R&), for anyone, logged in or not.
  template <class R, class F>
  void OnAnyone(F fn) {
    handlers_[R::kOpcode] = [fn = std::move(fn)](Request& request, const char* body, int length) {
      R record;
      if (!trivem::Decode(record, body, length)) {
        return Outcome::kMalformed;
      }
      fn(request, record);
      return Outcome::kHandled;
    };
  }

  // fn(Request&, User&, R&), for a logged-in user only.
  template <class R, class F>
  void On(F fn) {
    handlers_[R::kOpcode] = [fn = std::move(fn)](Request& request, const char* body, int length) {
      if (request.user == nullptr) {
        return Outcome::kNotLoggedIn;
      }
      R record;
      if (!trivem::Decode(record, body, length)) {
        return Outcome::kMalformed;
      }
      fn(request, *request.user, record);
      return Outcome::kHandled;
    };
  }

  // Takes the bodies whose opcode has no handler of its own: a table's game messages.
  void OnOthers(RawHandler handler) { others_ = std::move(handler); }

  bool Has(unsigned opcode) const { return handlers_.contains(opcode); }
  // The opcode's own handler, empty when it has none: a test wraps it to add to a service's answer.
  RawHandler Find(unsigned opcode) const {
    const auto found = handlers_.find(opcode);
    return found == handlers_.end() ? RawHandler() : found->second;
  }
  // Every opcode with a handler of its own, ascending.
  std::vector<unsigned> Opcodes() const;
  Outcome Route(Request& request, const char* body, int length) const;

 private:
  std::map<unsigned, RawHandler> handlers_;
  RawHandler others_;
};

}  // namespace standin
