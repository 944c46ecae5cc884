// What every UI kit test shares: the default pack, a host bridge that records what it was asked, and a scratch folder.
#pragma once

#include <string>
#include <vector>

#include "services/agent_base.h"

namespace ui_test {

class RecordingAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string& head) override { headRequests.push_back(head); }
  void AsynRequestQRCode() override { ++qrRequests; }
  void Share(const char* picture, const char* text) override { shares.emplace_back(picture != nullptr ? picture : ""); }

  std::vector<std::string> headRequests;
  int qrRequests = 0;
  std::vector<std::string> shares;
};

RecordingAgent& Agent();
// A fresh folder of the run, ending in '/'.
std::string ScratchFolder();
// Writes a w x h picture of one colour as PNG; returns its full path.
std::string WritePicture(const std::string& name, int width, int height);
// Where a screenshot of that name goes.
std::string ScreenshotPath(const std::string& name);

}  // namespace ui_test
