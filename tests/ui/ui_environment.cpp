#include "ui_environment.h"
#include "support/build_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/render/image.h"
#include "engine/system/file_utils.h"
#include "services/net_manage_interface.h"

namespace ui_test {

namespace {

std::filesystem::path Root() {
  return std::filesystem::temp_directory_path() / ("ui_test_" + std::to_string(::getpid()));
}

RecordingAgent* agent = nullptr;

class UiEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    std::filesystem::remove_all(Root());
    std::filesystem::create_directories(Root() / "data");
    engine::FileUtils::instance().SetWritablePath((Root() / "data").string() + "/");
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    INetManage::SetLinkKey("abcdefghijklmnopqrstuvw");
    agent = new RecordingAgent();
    IAgent::InstallSharedAgent(agent);
  }
  void TearDown() override {
    std::error_code error;
    std::filesystem::remove_all(Root(), error);
  }
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new UiEnvironment);

}  // namespace

RecordingAgent& Agent() {
  return *agent;
}

std::string ScratchFolder() {
  return (Root() / "scratch").string() + "/";
}

std::string WritePicture(const std::string& name, int width, int height) {
  std::filesystem::create_directories(ScratchFolder());
  engine::Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 200);
  const std::string path = ScratchFolder() + name;
  image.Save(path);
  return path;
}

std::string ScreenshotPath(const std::string& name) {
  std::filesystem::create_directories(support::ScreenshotDir("ui"));
  return (std::filesystem::path(support::ScreenshotDir("ui")) / name).string();
}

}  // namespace ui_test
