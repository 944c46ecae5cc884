#include <gtest/gtest.h>

#include <filesystem>

#include "engine/layout/armature.h"
#include "engine/scene/layer.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "engine/widget/label.h"
#include "support/build_paths.h"

namespace {

namespace fs = std::filesystem;
using engine::Armature;
using engine::ArmatureLibrary;
using engine::MovementEvent;

// The pack's skeletal animations as the client plays them: loaded by file, made by armature name, on a window of
// the design size, with every part's pictures found in the pack.
class PackAnimation : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = engine::FileUtils::instance().SearchPaths();
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    scene_->AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
  }
  void TearDown() override { engine::FileUtils::instance().SetSearchPaths(saved_); }

  // Saves the frame for a person to look at, when a renderer is there.
  void Shoot(const std::string& name) {
    if (!host_.CanDraw()) {
      return;
    }
    fs::path folder = fs::temp_directory_path() / "pack_animation_shots";
    fs::create_directories(folder);
    EXPECT_TRUE(host_.Screenshot((folder / name).string())) << name;
  }

  engine::testing::TestHost host_{{1024, 768}, true};
  engine::Scene* scene_ = nullptr;
  std::vector<std::string> saved_;
};

std::function<void(Armature*, MovementEvent, const std::string&)> Record(std::vector<std::string>& events) {
  return [&events](Armature*, MovementEvent event, const std::string& movement) {
    events.push_back(movement + ":" + std::to_string(static_cast<int>(event)));
  };
}

// The loading scene plays the first movement with the file's own loop setting: it must loop, round after round.
TEST_F(PackAnimation, LoadingLoopsByItsFirstMovement) {
  ASSERT_TRUE(ArmatureLibrary::instance().AddFile("Loading/loading.csb"));
  auto armature = Armature::Create("loading");
  ASSERT_FALSE(armature->IsEmpty());
  armature->SetPosition(512, 384);
  scene_->AddChild(armature);
  std::vector<std::string> events;
  armature->SetMovementListener(Record(events));
  armature->PlayByIndex(0);
  EXPECT_EQ(armature->CurrentMovement(), "loading");
  Shoot("loading_0.png");
  host_.StepSeconds(1.0f);
  Shoot("loading_1.png");
  host_.StepSeconds(1.2f);
  Shoot("loading_2.png");
  EXPECT_TRUE(events.empty());
  host_.StepSeconds(4.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"loading:2", "loading:2"}));
  EXPECT_TRUE(armature->IsPlaying());
  EXPECT_EQ(host_.MissingResources(), std::vector<std::string>{});
  ArmatureLibrary::instance().RemoveFile("Loading/loading.csb");
}

// The voucher pop-up loops "Animation1" at the window centre under its reward board; played once it completes and
// holds. Every picture the ticket switches to is in the pack.
TEST_F(PackAnimation, VoucherShinesInALoopAndCompletesWhenPlayedOnce) {
  ASSERT_TRUE(ArmatureLibrary::instance().AddFile("common/coinAni/vexaquan.csb"));
  auto armature = Armature::Create("vexaquan");
  ASSERT_FALSE(armature->IsEmpty());
  armature->SetPosition(512, 384);
  scene_->AddChild(engine::ColorLayer::Create({0, 0, 0, 95}));
  scene_->AddChild(armature);
  auto board = engine::Sprite::Create("common/coinAni/coinTipBk.png");
  ASSERT_TRUE(board);
  board->SetPosition(512, 384);
  scene_->AddChild(board);
  auto message = engine::Label::Create("恭喜您获得1.5个栩栩券奖励", "arial", 26);
  message->SetPosition(512, 384);
  scene_->AddChild(message);
  std::vector<std::string> events;
  armature->SetMovementListener(Record(events));
  armature->Play("Animation1", 1);
  const char* shots[] = {"vexaquan_0.png", "vexaquan_1.png", "vexaquan_2.png", "vexaquan_3.png"};
  for (const char* shot : shots) {
    Shoot(shot);
    host_.StepSeconds(0.34f);
  }
  host_.StepSeconds(3.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"Animation1:2", "Animation1:2"}));
  events.clear();
  armature->Play("Animation1", 0);
  host_.StepSeconds(2.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"Animation1:1"}));
  EXPECT_FALSE(armature->IsPlaying());
  EXPECT_EQ(host_.MissingResources(), std::vector<std::string>{});
  ArmatureLibrary::instance().RemoveFile("common/coinAni/vexaquan.csb");
}

}  // namespace
