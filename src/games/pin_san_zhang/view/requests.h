// Where the table's and its seats' requests go: the table path, or a test's sink.
#pragma once

#include "games/common/request_sink.h"

namespace PSANZHANG {

using games::RequestSink;
inline void SetRequestSink(RequestSink sink) {
  games::SetTableRequestSink(std::move(sink));
}
inline void SendRequest(const trivem::MessageWithOpcode& request) {
  games::SendTableRequest(request);
}

}  // namespace PSANZHANG
