// Where the table's and its seats' requests go: the table path, or a test's sink.
#pragma once

#include <functional>

#include "wire/message.h"

namespace PSANZHANG {

using RequestSink = std::function<void(const trivem::MessageWithOpcode& request)>;
void SetRequestSink(RequestSink sink);
void SendRequest(const trivem::MessageWithOpcode& request);

}  // namespace PSANZHANG
