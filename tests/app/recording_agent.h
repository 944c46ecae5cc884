// The tests' host bridge, installed once for the whole run: it writes down the updates and game starts asked for.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/agent_base.h"

namespace app_test {

class RecordingAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void GoUpdate(const char* url) override { updates.emplace_back(url); }
  void StartGame() override { ++gameStarts; }
  void GoLogin() override { ++logins; }
  void Share(const char* picture, const char*) override { shares.emplace_back(picture); }
  using CAgentBase::SetSupportPlatformLogin;

  std::vector<std::string> updates;
  std::vector<std::string> shares;
  int gameStarts = 0;
  int logins = 0;
};

inline RecordingAgent& Agent() {
  static RecordingAgent* agent = [] {
    auto* made = new RecordingAgent();
    EXPECT_TRUE(IAgent::InstallSharedAgent(made));
    return made;
  }();
  return *agent;
}

}  // namespace app_test
