/*
 * Loads the client settings from "Agent.xml", keeps the player's identity and login state, and
 * turns host callbacks into events for listeners. sharedAgent() and InstallSharedAgent() work on
 * one process-wide pointer, so the host's bridge has to be installed before the first
 * sharedAgent() call puts a hostless one there. An anonymous login takes name and serial from the
 * device id, while a platform login asks the derived class for the identity before it reports
 * success.
 */
#include "services/agent_base.h"

#include <tinyxml2.h>

#include <climits>
#include <cstdlib>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "protocol/role.h"
#include "services/event_ids.h"
#include "services/net_manage_interface.h"
#include "services/screen.h"

namespace {

// A bridge with no host behind it: every host call does nothing, so no platform login can succeed.
class HostlessAgent final : public CAgentBase {
 public:
  // False makes OnPlatformLoginSuccess() return before it sets the flag or calls the callback.
  bool UpdatePlayerUserInfo() override { return false; }
};

IAgent*& Installed() {
  static IAgent* agent = nullptr;
  return agent;
}

// Counts bytes, not characters: 200 bytes become the first 127. The text must not be null, which
// the setters check beforehand.
std::string Cut(const char* text) {
  std::string value(text);
  if (value.size() > CAgentBase::kIdentityBytes) {
    value.resize(CAgentBase::kIdentityBytes);
  }
  return value;
}

// An optional sign and the leading digits; 0 without digits.
int ReadDecimal(const char* text) {
  if (text == nullptr) {
    return 0;
  }
  const long value = std::strtol(text, nullptr, 10);
  // Where long is wider than int, 3000000000 becomes 2147483647 here; where it is not, strtol has
  // already clamped the value.
  if (value > INT_MAX) {
    return INT_MAX;
  }
  if (value < INT_MIN) {
    return INT_MIN;
  }
  return static_cast<int>(value);
}

}  // namespace

IAgent* IAgent::sharedAgent() {
  IAgent*& agent = Installed();
  if (agent == nullptr) {
    agent = new HostlessAgent();
  }
  return agent;
}

bool IAgent::InstallSharedAgent(IAgent* agent) {
  if (Installed() != nullptr) {
    return false;
  }
  Installed() = agent;
  return true;
}

CAgentBase::CAgentBase() = default;

int CAgentBase::AddListener(int event, const Listener& fn, Tavik::EventDispatcher::WeakHost* host, int priority) {
  return dispatcher_.AddListener(event, fn, host, priority);
}

void CAgentBase::RemoveListener(int listenerId) {
  dispatcher_.RemoveListener(listenerId);
}

void CAgentBase::GoAnonymousLogin() {
  // Cleared before the device id is checked, so an earlier platform login ends even when there is
  // no id.
  platformLoginSucceeded_ = false;
  const std::string device = GetDeviceUUID();
  if (device.empty()) {
    return;
  }
  // The name is the first 9 bytes of the id, or all of a shorter one; the serial is the id up to
  // kIdentityBytes.
  SetUserName(device.substr(0, 9).c_str());
  SetUserSn(device.c_str());
}

void CAgentBase::OnShareComplete() {
  services::Screen().RunOnRunningSceneAfter(1.0, [this] { SendShareTaskProgress(); });
}

void CAgentBase::SendShareTaskProgress() {
  plovex::MSG_ROLE_TASK_PROGRESS_REQUEST request;
  request.taskId = kShareTaskId;
  request.progress = 1;
  INetManage::shareNetMgr()->Send(1013, request);
}

void CAgentBase::OnHeadSuccess(std::string id, std::string path) {
  engine::Log("OnRecHeadSuccess %s - %s", id.c_str(), path.c_str());
  // The event carries the address of this local as an integer. It is valid only until the method
  // returns, so a listener has to cast it back to the same type and copy what it keeps.
  const services::HeadPictureFetched head{std::move(id), std::move(path)};
  dispatcher_.DispatchEvent(services::kEventHeadFetched, reinterpret_cast<long long>(&head), 0);
}

void CAgentBase::OnQrCodeSuccess(std::string path) {
  engine::Log("OnQrCodeSuccess - %s", path.c_str());
  dispatcher_.DispatchEvent(services::kEventQrCodeFetched, reinterpret_cast<long long>(&path), 0);
}

void CAgentBase::OnAppEnterBackground() {
  dispatcher_.DispatchEvent(services::kEventEnterBackground, 0, 0);
}

void CAgentBase::OnAppEnterForeground() {
  dispatcher_.DispatchEvent(services::kEventEnterForeground, 0, 0);
}

void CAgentBase::OnPlatformLoginSuccess() {
  // The identity comes first, so that the callback already finds the new name and serial.
  if (!UpdatePlayerUserInfo()) {
    return;
  }
  engine::Log("OnPlatform LoginSuccess");
  platformLoginSucceeded_ = true;
  if (loginCallback_ != nullptr) {
    loginCallback_->OnAgentLoginSuccess();
  }
}

void CAgentBase::SetUserName(const char* name) {
  if (name != nullptr) {
    userName_ = Cut(name);
  }
}

void CAgentBase::SetUserSn(const char* serial) {
  if (serial != nullptr) {
    userSn_ = Cut(serial);
  }
}

void CAgentBase::SetUserHead(const char* address) {
  if (address != nullptr) {
    userHead_ = Cut(address);
  }
}

void CAgentBase::SetKZAccount(const char* account) {
  if (account != nullptr) {
    // Kept at full length, unlike the name, serial and head address.
    brandAccount_ = account;
  }
}

bool CAgentBase::InitXML() {
  const auto text = engine::FileUtils::instance().ReadAll(kSettingsFile);
  if (!text) {
    return false;
  }
  if (!ReadSettings(*text)) {
    engine::LogWrite(engine::LogPriority::kWarning, "teahouse", "%s is damaged: the default client settings are used",
                     kSettingsFile);
    return false;
  }
  return true;
}

bool CAgentBase::ReadSettings(std::string_view text) {
  tinyxml2::XMLDocument document;
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    return false;
  }
  const tinyxml2::XMLElement* root = document.RootElement();
  if (root == nullptr) {
    return false;
  }
  if (const auto* login = root->FirstChildElement("Login")) {
    // A missing or unreadable attribute leaves the member at its earlier value.
    login->QueryBoolAttribute("Anonymous", &anonymousLogin_);
    login->QueryBoolAttribute("platformLogin", &platformLogin_);
  }
  if (const auto* versions = root->FirstChildElement("versions")) {
    versions->QueryIntAttribute("buildVersion", &buildVersion_);
    if (const char* version = versions->Attribute("version")) {
      version_ = version;
    }
  }
  // A missing element keeps the default, but an empty one gives 0: appId_ stays 4001 without
  // "AppId" and becomes 0 when it has no text.
  const auto number = [root](const char* name, int& field) {
    if (const auto* element = root->FirstChildElement(name)) {
      field = ReadDecimal(element->GetText());
    }
  };
  // Goes by the number, so "1" is true, while the word "true" has no digits and reads as false.
  const auto flag = [root](const char* name, bool& field) {
    if (const auto* element = root->FirstChildElement(name)) {
      field = ReadDecimal(element->GetText()) != 0;
    }
  };
  const auto words = [root](const char* name, std::string& field) {
    if (const auto* element = root->FirstChildElement(name)) {
      const char* value = element->GetText();
      // GetText() gives null for an empty element, and a std::string cannot be assigned from null.
      field = value != nullptr ? value : "";
    }
  };
  number("AppId", appId_);
  number("PartnerId", clientPartner_);
  number("ExpectedSid", expectedSid_);
  words("UpdateAddr", updateAddr_);
  number("DefaultPid", defaultGameId_);
  words("ShareWords", shareWords_);
  words("WebHost", webHost_);
  words("PublishedText", publishedText_);
  flag("Lottery", lottery_);
  flag("RWClient", rwClient_);
  return true;
}
