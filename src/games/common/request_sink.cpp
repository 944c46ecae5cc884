/*
 * Keeps one process-wide sink; a request goes to it when set, otherwise to the network manager.
 */
#include "games/common/request_sink.h"

#include "services/net_manage_interface.h"

namespace games {

namespace {

RequestSink& Sink() {
  // Made on first use, so it is ready however early a caller sets it.
  static RequestSink sink;
  return sink;
}

}  // namespace

void SetTableRequestSink(RequestSink sink) {
  Sink() = std::move(sink);
}

void SendTableRequest(const trivem::MessageWithOpcode& request) {
  if (Sink()) {
    Sink()(request);
    return;
  }
  INetManage::shareNetMgr()->SendToTable(request);
}

}  // namespace games
