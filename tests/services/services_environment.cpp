/*
 * Prepares once per test program what the services tests share, and hands it out through free
 * functions. A global environment, registered before main runs, empties the run's folder, points
 * the file utilities at it and installs the link key, the agent and the screen. Agent() and
 * Screen() dereference pointers that SetUp fills, so they may be called only once the tests are
 * running.
 */
#include "services_environment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/system/file_utils.h"
#include "link_key.h"
#include "services/net_manage_interface.h"

namespace services_test {

namespace {

// The process id keeps runs that overlap in separate folders.
std::filesystem::path Root() {
  return std::filesystem::temp_directory_path() / ("services_test_" + std::to_string(::getpid()));
}

TestAgent* agent = nullptr;
std::shared_ptr<FakeScreen> screen;

class ServicesEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    std::filesystem::remove_all(Root());
    std::filesystem::create_directories(ResourceFolder());
    engine::FileUtils::instance().SetWritablePath(WritableFolder());
    engine::FileUtils::instance().SetSearchPaths({ResourceFolder()});
    INetManage::SetLinkKey(session_test::kLinkKey);
    agent = new TestAgent();
    IAgent::InstallSharedAgent(agent);
    screen = std::make_shared<FakeScreen>();
    services::SetScreen(screen);
  }
  void TearDown() override {
    // With an error code a failed removal is ignored instead of throwing out of the teardown.
    std::error_code error;
    std::filesystem::remove_all(Root(), error);
  }
};

// googletest owns the environment and deletes it; the constant exists so that the registration
// happens during static initialisation.
const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new ServicesEnvironment);

}  // namespace

TestAgent& Agent() {
  return *agent;
}
FakeScreen& Screen() {
  return *screen;
}
std::string WritableFolder() {
  return (Root() / "data").string() + "/";
}
std::string ResourceFolder() {
  return (Root() / "resources").string() + "/";
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace services_test
