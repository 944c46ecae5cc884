#include "host/jni/agent.h"

#include <cstdlib>

#include "app/device.h"
#include "engine/system/log.h"
#include "engine/system/main_queue.h"
#include "host/jni/host_callback_sink.h"
#include "host/jni/host_methods.h"
#include "services/user_interface.h"

namespace {

constexpr char kUserSerialPrefix[] = "wqzpd-";

// The decimal value of a head string: an optional sign and the leading digits, 0 without digits.
int32_t HeadValue(const std::string& head) {
  return static_cast<int32_t>(std::strtol(head.c_str(), nullptr, 10));
}

class MainThreadSink final : public host::jni::IHostCallbackSink {
 public:
  explicit MainThreadSink(CAgent* agent) : agent_(agent) {}

  void OnLoginSuccess() override {
    engine::MainQueue::instance().Post([agent = agent_] { agent->OnPlatformLoginSuccess(); });
  }
  void OnShareSuccess() override {
    engine::MainQueue::instance().Post([agent = agent_] { agent->OnShareComplete(); });
  }
  void OnExit() override {
    engine::MainQueue::instance().Post([] { Exit(); });
  }
  void OnUserHeadSuccess(std::string id, std::string path) override {
    engine::MainQueue::instance().Post(
        [agent = agent_, id = std::move(id), path = std::move(path)] { agent->OnHeadSuccess(id, path); });
  }

 private:
  CAgent* agent_;
};

}  // namespace

CAgent::CAgent() {
  SetSupportAnonymousLogin(false);
  SetSupportPlatformLogin(true);
}

std::shared_ptr<host::jni::IHostCallbackSink> CAgent::MakeCallbackSink(CAgent* agent) {
  return std::make_shared<MainThreadSink>(agent);
}

bool CAgent::CallJavaVoidFunction(const char* name, const char* signature) {
  return host::jni::CallHostVoid(name, signature) == host::jni::HostCallStatus::kDone;
}

std::string CAgent::CallJavaObjFunction(const char* name, const char* signature) {
  return host::jni::CallHostString(name, signature).value;
}

void CAgent::GoLogin() {
  host::jni::DoLogin();
}

void CAgent::GoPay(int a, int /*b*/, int c) {
  IUser* user = IUser::shareLocalUser();
  host::jni::PayOrder order;
  order.offerFirst = a;
  order.offerSecond = c;
  order.userId = static_cast<std::int32_t>(user->getId());
  order.appId = GetAppId();
  order.clientCategory = GetClientCategory();
  order.gold = user->getGold();
  order.buildVersion = GetBuildVersion();
  host::jni::DoPay(order);
}

void CAgent::Share(const char* picture, const char* text) {
  const char* path = picture == nullptr ? "" : picture;
  const char* words = text == nullptr ? "" : text;
  engine::Log("share pic = %s   text = %s", path, words);
  host::jni::Share(path, words);
}

void CAgent::GoChangeHead() {
  host::jni::OpenChangeHead();
}

void CAgent::AsynRequestHead(const std::string& head) {
  host::jni::RequestHead(HeadValue(head));
}

void CAgent::AsynRequestQRCode() {
  host::jni::RequestQrCode();
}

void CAgent::StartLobby() {
  host::jni::StartLobby();
}

void CAgent::StartGame() {
  host::jni::StartGame();
}

void CAgent::OnPlatformButton(unsigned int /*button*/) {
  host::jni::OpeVexa();
}

void CAgent::GoUpdate(const char* url) {
  const char* address = url == nullptr ? "" : url;
  engine::Log("GoUpdate URL = %s", address);
  host::jni::GoUpdate(address);
}

void CAgent::OnOpenURL(const char* url) {
  const char* address = url == nullptr ? "" : url;
  engine::Log("Open URL = %s", address);
  host::jni::OpenUrl(address);
}

bool CAgent::UpdatePlayerUserInfo() {
  const auto name = host::jni::GetUserName();
  if (!name.done()) {
    return false;
  }
  SetUserName(name.value.c_str());
  const auto key = host::jni::GetUserKey();
  if (!key.done()) {
    return false;
  }
  SetUserSn((kUserSerialPrefix + key.value).c_str());
  const auto sex = host::jni::GetUserSex();
  if (!sex.done()) {
    return false;
  }
  SetUserSex(sex.value == 0 ? plovex::kUserSexMale : plovex::kUserSexFemale);
  const auto face = host::jni::GetUserFaceUrl();
  if (!face.done()) {
    return false;
  }
  SetUserHead(face.value.c_str());
  const auto account = host::jni::GetKzAccount();
  if (!account.done()) {
    return false;
  }
  SetKZAccount(account.value.c_str());
  const auto promoter = host::jni::GetKzSpreaderId();
  if (!promoter.done()) {
    return false;
  }
  SetKZSpreaderId(promoter.value);
  const auto province = host::jni::GetKzProvinceId();
  if (!province.done()) {
    return false;
  }
  SetKZProvinceId(province.value);
  const auto region = host::jni::GetKzRegionId();
  if (!region.done()) {
    return false;
  }
  SetKZRegionId(region.value);
  // The serial is the login's only credential: it is never written to the log.
  engine::Log("GetPlatformUserData : userName ------ '%s'!", GetUserName());
  engine::Log("GetPlatformUserData : sex -------- '%d'!", GetSex());
  engine::Log("GetPlatformUserData : headAddr -------- '%s'!", GetUserHead());
  engine::Log("GetPlatformUserData : kzAccount ------- '%s'", GetKZAccount().c_str());
  engine::Log("GetPlatformUserData : kzSpreaderId------ '%d'", GetKZSpreaderId());
  engine::Log("GetPlatformUserData : kzProvinceId------ '%d'", GetKZProvinceId());
  engine::Log("GetPlatformUserData : kzRegionId------ '%d'", GetKZRegionId());
  return true;
}

std::string CAgent::GetDeviceUUID() {
  const char* id = IDevice::sharedDevice()->GetDeviceUUID();
  return id == nullptr ? std::string() : std::string(id);
}
