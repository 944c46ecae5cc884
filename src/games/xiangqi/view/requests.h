// How the Chinese chess widgets send their requests: to the table through the network manager, or to a sink a
// test sets.
#pragma once

#include <functional>

#include "wire/message.h"

namespace CCHESS {

using RequestSink = std::function<void(const trivem::MessageWithOpcode&)>;

// An empty sink sends to the table again.
void SetRequestSink(RequestSink sink);
void SendRequest(const trivem::MessageWithOpcode& record);

}  // namespace CCHESS
