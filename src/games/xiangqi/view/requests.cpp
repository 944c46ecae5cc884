/*
 * Passes each request to the sink when one is set, and otherwise to the table through the shared
 * network manager.
 */
#include "games/xiangqi/view/requests.h"

#include <utility>

#include "services/net_manage_interface.h"

namespace CCHESS {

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

}  // namespace CCHESS
