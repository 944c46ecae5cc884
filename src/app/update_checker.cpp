/*
 * Asks the update server about a new version and offers it to the player. Start sends the request,
 * OnResponse stores the XML reply's fields, and CheckToShow opens the dialog on the running scene.
 * CheckToShow can be called again later, so an offer not yet answered returns in another scene. An
 * answer sets handled_, which ends the offer for this run, and SaveAnswer stores what IsNeedShow
 * consults next time.
 */
#include "app/update_checker.h"

#include <tinyxml2.h>

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"
#include "engine/system/user_default.h"
#include "services/agent_interface.h"
#include "services/screen.h"
#include "util/string_format.h"

namespace {

// The request address is formatted into a buffer of this size.
constexpr std::size_t kUrlBufferBytes = 300;

}  // namespace

UpdateChecker& UpdateChecker::instance() {
  static UpdateChecker checker;
  return checker;
}

// Assigning in place keeps the object's address, which request and dialog callbacks hold as this.
void UpdateChecker::Reset() {
  *this = UpdateChecker();
}

std::string UpdateChecker::RequestUrl() {
  IAgent* agent = IAgent::sharedAgent();
  std::string url =
      Tavik::string_format2_t("http://%s/res/cv?a=%d&c=%d&p=%d&v=%d", agent->GetUpdateAddr().c_str(), agent->GetAppId(),
                              agent->GetClientCategory(), agent->GetClientPartner(), agent->GetBuildVersion());
  // At most 299 characters are kept, leaving one byte of the 300 for a terminating zero; a longer
  // address is cut, not refused.
  if (url.size() > kUrlBufferBytes - 1) {
    url.resize(kUrlBufferBytes - 1);
  }
  return url;
}

void UpdateChecker::Start() {
  if (IAgent::sharedAgent()->GetUpdateAddr().empty()) {
    return;
  }
  engine::HttpClient::instance().Get(RequestUrl(),
                                     [this](const engine::HttpResponse& response) { OnResponse(response); });
}

void UpdateChecker::OnResponse(const engine::HttpResponse& response) {
  if (!response.succeeded) {
    return;
  }
  tinyxml2::XMLDocument document;
  if (document.Parse(response.body.data(), response.body.size()) != tinyxml2::XML_SUCCESS) {
    return;
  }
  const tinyxml2::XMLElement* root = document.RootElement();
  if (root == nullptr) {
    return;
  }
  version_ = root->IntAttribute("ver", 0);
  const char* url = root->Attribute("url");
  // Attribute returns null when the attribute is missing, and a std::string must not be built from
  // null. A reply without an address thus ends up as no offer.
  url_ = url == nullptr ? "" : url;
  const char* text = root->Attribute("text");
  text_ = text == nullptr ? "" : text;
  required_ = root->IntAttribute("required", 0) != 0;
  // Marks the offer as done while its pause still runs, so later CheckToShow calls stay quiet too.
  if (!IsNeedShow()) {
    handled_ = true;
  }
  CheckToShow();
}

// A required update ignores the stored pause, and an address other than the stored one is offered
// at once.
bool UpdateChecker::IsNeedShow() {
  if (url_.empty()) {
    return false;
  }
  if (required_) {
    return true;
  }
  auto& store = engine::UserDefault::instance();
  if (store.GetString(kUrlKey) != url_) {
    return true;
  }
  // The sum is made in 64 bits so that it can't overflow an int. With a stored date of 1000 and a
  // pause of 500, the offer returns from second 1500 on.
  const int64_t due = static_cast<int64_t>(store.GetInt(kDateKey, 0)) + store.GetInt(kIntervalKey, 0);
  return engine::Clock::NowSeconds() >= due;
}

void UpdateChecker::CheckToShow() {
  if (handled_ || url_.empty()) {
    return;
  }
  engine::Scene* running = engine::Director::instance().RunningScene();
  // The scene that last showed the dialog is remembered, so repeated calls there don't stack
  // dialogs; a different running scene gets a new one.
  if (running == nullptr || running == dialogScene_.get()) {
    return;
  }
  dialogScene_ = running;
  ShowDialog();
}

void UpdateChecker::ShowDialog() {
  const std::string message = Tavik::string_format2_t("有新版本需要更新，%s更新？", required_ ? "请现在" : "是否现在");
  auto& screen = services::Screen();
  if (required_) {
    // The required form offers only an OK button, so its callback goes to the update without
    // looking at the event.
    screen.PopupTipDialogWithOk(message, kDialogZOrder, kDialogTouchOrder, kDialogWidth, [this](int) {
      handled_ = true;
      IAgent::sharedAgent()->GoUpdate(url_.c_str());
      SaveAnswer(true);
    });
    return;
  }
  screen.PopupTipDialog(message, services::kTipOk | services::kTipCancel | services::kTipDim | services::kTipAutoRemove,
                        kDialogZOrder, kDialogTouchOrder, kDialogWidth, [this](int event) {
                          // Any event settles the offer for this run, but only OK opens the update
                          // address.
                          handled_ = true;
                          const bool accepted = event == services::kTipEventOk;
                          if (accepted) {
                            IAgent::sharedAgent()->GoUpdate(url_.c_str());
                          }
                          SaveAnswer(accepted);
                        });
}

void UpdateChecker::SaveAnswer(bool) {
  if (url_.empty()) {
    engine::LogWrite(engine::LogPriority::kError, "teahouse", "%s function:%s line:%d", __FILE__, __func__, __LINE__);
  }
  auto& store = engine::UserDefault::instance();
  // The old address and pause are read before they are overwritten, because the new pause depends
  // on both.
  const std::string oldUrl = store.GetString(kUrlKey);
  const int oldPause = store.GetInt(kIntervalKey, 0);
  store.SetString(kUrlKey, url_);
  // A new address starts at kDaySeconds. Each further answer for the same address adds another
  // kDaySeconds, so the second stores twice that, until kMaxPauseSeconds caps it.
  const int pause = oldUrl != url_ ? kDaySeconds : std::clamp(oldPause + kDaySeconds, kDaySeconds, kMaxPauseSeconds);
  store.SetInt(kIntervalKey, pause);
  store.SetInt(kDateKey, static_cast<int>(engine::Clock::NowSeconds()));
  store.Flush();
}
