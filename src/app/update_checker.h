// The update check: asks the update server at launch whether a newer client exists and offers it in a dialog on the
// running scene, again after a growing pause for an optional update and at every start for a required one.
#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/system/http_client.h"

class UpdateChecker {
 public:
  static constexpr char kUrlKey[] = "updateUrl";
  static constexpr char kIntervalKey[] = "updateTipInterval";
  static constexpr char kDateKey[] = "updateTipDate";
  static constexpr int kDaySeconds = 86400;
  static constexpr int kMaxPauseSeconds = 5 * kDaySeconds;
  static constexpr int kDialogZOrder = 100;
  static constexpr int kDialogTouchOrder = -1;
  static constexpr int kDialogWidth = 400;

  // The one checker of the process; launch and the lobby reach the same object.
  static UpdateChecker& instance();

  // Sends the request; an empty update address asks nothing.
  void Start();
  // The answer: an XML root whose attributes "ver", "url", "text" and "required" describe the update.
  void OnResponse(const engine::HttpResponse& response);
  bool IsNeedShow();
  // Offers the dialog on the running scene unless it is handled or already there.
  void CheckToShow();
  void ShowDialog();
  // Stores the url answered and the pause before the next offer; the answer itself does not change what is stored.
  void SaveAnswer(bool accepted);

  // The request's address for the bridge's settings.
  static std::string RequestUrl();

  int version() const { return version_; }
  const std::string& url() const { return url_; }
  const std::string& text() const { return text_; }
  bool required() const { return required_; }
  bool handled() const { return handled_; }

  // For tests: back to the state at launch.
  void Reset();

 private:
  int version_ = 0;
  std::string url_;
  std::string text_;
  bool required_ = false;
  bool handled_ = false;
  // Forgotten when the scene goes, so that a new scene is never taken for it.
  engine::WeakRef<engine::Scene> dialogScene_;
};
