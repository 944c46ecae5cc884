/*
 * Keeps one request sink for the whole process and hands each request to it, or to the net manager
 * while none is set.
 */
#include "games/pin_san_zhang/view/requests.h"

#include "services/net_manage_interface.h"

namespace PSANZHANG {

namespace {

RequestSink& Sink() {
  static RequestSink sink;
  return sink;
}

}  // namespace

void SetRequestSink(RequestSink sink) {
  Sink() = std::move(sink);
}

void SendRequest(const trivem::MessageWithOpcode& request) {
  if (Sink()) {
    Sink()(request);
  } else {
    INetManage::shareNetMgr()->SendToTable(request);
  }
}

}  // namespace PSANZHANG
