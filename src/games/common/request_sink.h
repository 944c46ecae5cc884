// Where a table's requests go: the table link, unless a test listens in its place.
#pragma once

#include <functional>
#include <utility>

#include "wire/message.h"

namespace games {

using RequestSink = std::function<void(const trivem::MessageWithOpcode& request)>;

// Null sends to the table link again.
void SetTableRequestSink(RequestSink sink);
void SendTableRequest(const trivem::MessageWithOpcode& request);

}  // namespace games
