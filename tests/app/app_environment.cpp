// The tests' writable folder and host bridge: the settings store binds to the folder of its first use and the bridge
// is installed once, so both are set before any test starts.
#include <gtest/gtest.h>

#include <memory>

#include "app/recording_agent.h"
#include "engine/scratch_folder.h"
#include "engine/system/file_utils.h"
#include "engine/system/user_default.h"
#include "services/net_manage_interface.h"

namespace {

class AppEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    folder_ = std::make_unique<engine_test::ScratchFolder>("app_tests");
    engine::FileUtils::instance().SetWritablePath(folder_->path().string());
    engine::UserDefault::instance().Has("");
    INetManage::SetLinkKey("appframe-tests-link-key");
    app_test::Agent();
  }
  void TearDown() override { folder_.reset(); }

 private:
  std::unique_ptr<engine_test::ScratchFolder> folder_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

}  // namespace
