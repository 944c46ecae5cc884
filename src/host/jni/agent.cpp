/*
 * Carries the client's requests to the Java host and the host's callbacks back to the agent.
 * Outgoing requests go through the host::jni wrappers, and the Go, Start, Share and request
 * methods drop the returned status, so a failed call is not reported to their caller. Later
 * answers come back through MainThreadSink, which queues them on engine::MainQueue instead of
 * running the agent's handlers on the host's thread. UpdatePlayerUserInfo differs: it reads the
 * identity synchronously, one host call per value.
 */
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
  // "12" gives 12, "12abc" also gives 12, and "abc" gives 0, which is still sent to the host as a
  // request for head 0.
  return static_cast<int32_t>(std::strtol(head.c_str(), nullptr, 10));
}

// Hands the host's answer on when the call went through; false, keeping what was set before, when it did not.
template <typename T, typename Set>
bool Take(const host::jni::HostResult<T>& result, Set set) {
  if (!result.done()) {
    return false;
  }
  set(result.value);
  return true;
}

// Holds a plain pointer and copies it into the queued tasks, so the agent must outlive both this
// sink and any task still waiting in the queue.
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
    // The task runs after this callback has returned to the host, so it must own its strings; they
    // are moved into the closure rather than referenced.
    engine::MainQueue::instance().Post(
        [agent = agent_, id = std::move(id), path = std::move(path)] { agent->OnHeadSuccess(id, path); });
  }
  void OnQrCodeSuccess(std::string path) override {
    engine::MainQueue::instance().Post([agent = agent_, path = std::move(path)] { agent->OnQrCodeSuccess(path); });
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
  // The status is dropped here: a failed call and a host method that returned null or empty text
  // both come back as an empty string.
  return host::jni::CallHostString(name, signature).value;
}

void CAgent::GoLogin() {
  host::jni::DoLogin();
}

// Only the first and third numbers reach the host. GoPay() and GoPayVip() both pass 10, 1, 10, so
// the order carries 10 and 10. User id and gold are read at the moment of the call.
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
  // Null must become empty text before use: neither the %s in the log nor the string_view
  // parameters of the host call accept a null pointer.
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
  // The && chain runs left to right and stops at the first call that fails, with no rollback. If
  // getUserSex throws, name and serial are already replaced while sex, head and the KZ values keep
  // their earlier contents. A null string from the host counts as a successful read and stores
  // empty text. Sex 0 maps to male and any other number to female.
  const bool read =
      Take(host::jni::GetUserName(), [this](const std::string& name) { SetUserName(name.c_str()); }) &&
      Take(host::jni::GetUserKey(), [this](const std::string& key) { SetUserSn((kUserSerialPrefix + key).c_str()); }) &&
      Take(host::jni::GetUserSex(),
           [this](int sex) { SetUserSex(sex == 0 ? plovex::kUserSexMale : plovex::kUserSexFemale); }) &&
      Take(host::jni::GetUserFaceUrl(), [this](const std::string& face) { SetUserHead(face.c_str()); }) &&
      Take(host::jni::GetKzAccount(), [this](const std::string& account) { SetKZAccount(account.c_str()); }) &&
      Take(host::jni::GetKzSpreaderId(), [this](int id) { SetKZSpreaderId(id); }) &&
      Take(host::jni::GetKzProvinceId(), [this](int id) { SetKZProvinceId(id); }) &&
      Take(host::jni::GetKzRegionId(), [this](int id) { SetKZRegionId(id); });
  if (!read) {
    return false;
  }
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
