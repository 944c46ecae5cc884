// A host bridge whose host is a few fields a test sets.
#pragma once

#include <string>

#include "services/agent_base.h"

namespace services_test {

class TestAgent final : public CAgentBase {
 public:
  // Copies the host fields into the base class through its setters; with hostAnswers false it
  // returns before the first one, so earlier values stay.
  bool UpdatePlayerUserInfo() override {
    if (!hostAnswers) {
      return false;
    }
    SetUserName(hostName.c_str());
    // A hostKey of "42" becomes the serial "wqzpd-42".
    SetUserSn(("wqzpd-" + hostKey).c_str());
    // Zero means male and any other number female.
    SetUserSex(hostSex == 0 ? plovex::kUserSexMale : plovex::kUserSexFemale);
    SetUserHead(hostHead.c_str());
    return true;
  }

  using CAgentBase::SetSupportAnonymousLogin;
  using CAgentBase::SetSupportPlatformLogin;

  bool hostAnswers = true;
  std::string hostName;
  std::string hostKey;
  int hostSex = 0;
  std::string hostHead;
  std::string deviceId;

 protected:
  std::string GetDeviceUUID() override { return deviceId; }
};

}  // namespace services_test
