/*
 * Passes each request to the installed sink, or to the network manager's table link while the sink
 * slot holds nothing.
 */
#include "games/shedding/request_sink.h"

#include "services/net_manage_interface.h"

namespace shedding {

namespace {

RequestSink& Sink() {
  static RequestSink sink;
  return sink;
}

}  // namespace

void SetRequestSink(RequestSink sink) {
  Sink() = std::move(sink);
}

void SendRequest(const trivem::MessageWithOpcode& record) {
  if (Sink()) {
    Sink()(record);
    return;
  }
  INetManage::shareNetMgr()->SendToTable(record);
}

}  // namespace shedding
