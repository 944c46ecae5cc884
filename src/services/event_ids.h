// The fixed event ids of the network manager's and the host bridge's dispatchers, and what their arguments carry.
#pragma once

#include <string>

namespace services {

// On the network manager's dispatcher; received messages are dispatched under their opcode instead.
enum NetEvent : int {
  kEventConnected = 200000001,
  kEventDisconnected = 200000003,
  kEventLoginSucceeded = 200000004,
  // a = the result code (32 bits, zero-extended), b = the reason text as a `const char*`, valid during the dispatch.
  kEventLoginFailed = 200000005,
  // a = the logout reply's result code (32 bits, zero-extended).
  kEventLoggedOut = 200000006,
  kEventUserBaseInfoChanged = 200010001,
  kEventUserCoinsChanged = 200010002,
  kEventUserVipChanged = 200010003,
  kEventUserTipFlagsChanged = 200010004,
};

// On the host bridge's dispatcher.
enum HostBridgeEvent : int {
  // a = a `const HeadPictureFetched*`, valid during the dispatch.
  kEventHeadFetched = 200020001,
  kEventEnterBackground = 200020002,
  kEventEnterForeground = 200020003,
  // a = a `const std::string*`, the picture path, valid during the dispatch.
  kEventQrCodeFetched = 200020004,
};

// What a fetched head picture event carries: the head id in decimal and the local picture path.
struct HeadPictureFetched {
  std::string id;
  std::string path;
};

}  // namespace services
