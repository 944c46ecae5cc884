// Where the local seat of a shedding table sends its requests: the table link, unless a test listens in its place.
#pragma once

#include <functional>

#include "wire/message.h"

namespace shedding {

using RequestSink = std::function<void(const trivem::MessageWithOpcode&)>;

// Null sends to the table link again.
void SetRequestSink(RequestSink sink);
void SendRequest(const trivem::MessageWithOpcode& record);

}  // namespace shedding
