/*
 * Answers the client's platform requests on a desktop. Successful logins, heads and QR pictures
 * are reported through the main queue, so the caller's request has returned before its answer
 * comes; a head or QR request that fails gives no answer at all. Requests a desktop cannot serve
 * end in a toast or a dialog. The user's data is built from the identity and name given at
 * construction.
 */
#include "host/desktop/desktop_agent.h"

#include <charconv>
#include <filesystem>

#include "app/device.h"
#include "engine/system/log.h"
#include "engine/system/main_queue.h"
#include "host/desktop/qr_picture.h"
#include "host/desktop/url_opener.h"
#include "services/screen.h"

namespace host::desktop {
namespace {

constexpr char kUserSerialPrefix[] = "wqzpd-";
constexpr char kNamePrefix[] = "茶客";
constexpr std::size_t kNameIdDigits = 4;
constexpr char kQrFallbackText[] = "Teahouse";

// The tasks posted below hold a plain pointer to the agent, so it has to outlive whatever is still
// queued.
void Post(std::function<void()> task) {
  engine::MainQueue::instance().Post(std::move(task));
}

}  // namespace

DesktopAgent::DesktopAgent(std::string identity, std::string name, std::string dataFolder)
    : identity_(std::move(identity)), name_(std::move(name)), dataFolder_(std::move(dataFolder)) {
  SetSupportAnonymousLogin(false);
  SetSupportPlatformLogin(true);
}

void DesktopAgent::GoLogin() {
  Post([this] { OnPlatformLoginSuccess(); });
}

bool DesktopAgent::UpdatePlayerUserInfo() {
  // Without an identity the serial would be the bare prefix, the same for every such player, so
  // nothing is set.
  if (identity_.empty()) {
    return false;
  }
  // An identity starting with 3fa9 gives the prefix followed by 3fa9; a chosen name is used as it
  // is.
  const std::string name = name_.empty() ? kNamePrefix + identity_.substr(0, kNameIdDigits) : name_;
  SetUserName(name.c_str());
  SetUserSn((kUserSerialPrefix + identity_).c_str());
  SetUserSex(plovex::kUserSexMale);
  SetUserHead("");
  engine::Log("GetPlatformUserData : userName ------ '%s'!", GetUserName());
  return true;
}

void DesktopAgent::GoPay(int, int, int) {
  engine::Log("payment is not available on the desktop");
  services::Screen().PopupTipDialogWithOk(kNoPaymentText, 100, -1, 400, nullptr);
}

void DesktopAgent::Share(const char* picture, const char* text) {
  engine::Log("sharing is not available on the desktop; the picture stays at %s", picture == nullptr ? "" : picture);
  services::Screen().ShowToast(kNoShareText);
}

void DesktopAgent::GoChangeHead() {
  services::Screen().ShowToast(kNoHeadChangeText);
}

void DesktopAgent::OnPlatformButton(unsigned int) {
  services::Screen().ShowToast(kNoBrandPageText);
}

int DesktopAgent::HeadId(const std::string& head) {
  int id = 0;
  // Parsing stops at the first character that is not a digit, so the end is compared as well: "12"
  // gives 12, while "12a", "-3", "0", an empty text and a number too large for int all give 0.
  const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), id);
  if (error != std::errc() || end != head.data() + head.size() || id <= 0) {
    return 0;
  }
  return id;
}

void DesktopAgent::AsynRequestHead(const std::string& head) {
  // The head comes from the server: only a number it names picks the file, never its text.
  const int id = HeadId(head);
  if (id == 0) {
    return;
  }
  // The path is rebuilt from the number: a request for "007" looks for 7.png and is answered under
  // "7".
  const std::string path = dataFolder_ + "/heads/" + std::to_string(id) + ".png";
  std::error_code error;
  // The overload with an error code does not throw; a path that cannot be examined counts as
  // having no picture.
  if (!std::filesystem::is_regular_file(path, error)) {
    return;
  }
  Post([this, id, path] { OnHeadSuccess(std::to_string(id), path); });
}

void DesktopAgent::AsynRequestQRCode() {
  const std::string path = dataFolder_ + "/" + kQrFile;
  const std::string& words = GetShareWords();
  if (!WriteQrPicture(words.empty() ? kQrFallbackText : words, path, kQrSide)) {
    engine::Log("the QR picture could not be made");
    return;
  }
  // The path is captured by value, since the local is gone when the task runs.
  Post([this, path] { OnQrCodeSuccess(path); });
}

void DesktopAgent::GoUpdate(const char* url) {
  OnOpenURL(url);
}

void DesktopAgent::OnOpenURL(const char* url) {
  // A null address becomes an empty one here, because a std::string must not be built from null.
  // The tests then run from cheapest to last resort, so each failure gets its own toast and the
  // opener sees only what IsWebAddress accepted.
  const std::string address = url == nullptr ? "" : url;
  if (address.empty()) {
    services::Screen().ShowToast(kNoWebAddressText);
  } else if (!IsWebAddress(address)) {
    engine::Log("not opened: only http and https addresses are");
    services::Screen().ShowToast(kNotWebAddressText);
  } else if (!OpenWebAddress(address)) {
    engine::Log("the desktop's opener could not start");
    services::Screen().ShowToast(kNoBrowserText);
  }
}

std::string DesktopAgent::GetDeviceUUID() {
  const char* id = IDevice::sharedDevice()->GetDeviceUUID();
  return id == nullptr ? std::string() : std::string(id);
}

}  // namespace host::desktop
