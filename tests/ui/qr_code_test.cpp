/*
 * Follows the QR code panel from its request to the host, through spinner, received picture or
 * fallback, to sharing and closing. The tests play the host themselves by calling the agent's
 * success callback with a file path, and they recognise what is shown by picture name. The agent
 * is shared between tests, so its counters and lists are compared relative to a start value or
 * cleared first. A second group of fixtures takes screenshots at two window sizes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ui/game_rule_panel.h"
#include "ui/qr_code.h"
#include "ui_environment.h"
#include "ui_fixture.h"

namespace ui {
namespace {

using ui_test::Agent;

class QrCode : public testing::UiTest {
 protected:
  // Returns a plain pointer: the local reference ends here, and the scene's child list keeps the
  // panel alive.
  CQRCode* Open() {
    auto panel = CQRCode::create();
    scene_->AddChild(panel);
    Settle();
    return panel.get();
  }
  bool Spinning() const { return host_.FindByPicture("common/waitingAni.png") != nullptr; }
};

TEST_F(QrCode, TheHostsPictureIsScaledToThreeSixtyAndReplacesTheSpinner) {
  const int asked = Agent().qrRequests;
  CQRCode* panel = Open();
  EXPECT_EQ(Agent().qrRequests, asked + 1);
  EXPECT_TRUE(Spinning());
  const std::string path = ui_test::WritePicture("qr_wide.png", 720, 480);
  Agent().OnQrCodeSuccess(path);
  EXPECT_FALSE(Spinning());
  EXPECT_TRUE(panel->IsReceived());
  engine::Node* picture = host_.FindByPicture(path);
  ASSERT_NE(picture, nullptr);
  // 360 / 720 = 0.5. The same rule enlarges small pictures: the 300 wide one in the next test gets
  // 360 / 300 = 1.2.
  EXPECT_FLOAT_EQ(picture->Scale(), 0.5f);
  EXPECT_EQ(picture->ConvertToWorldSpaceAR({0, 0}), engine::Vec2(512, 387));
  // The time-out leaves a received picture alone.
  host_.StepSeconds(2.5f);
  EXPECT_NE(host_.FindByPicture(path), nullptr);
  EXPECT_EQ(host_.FindByPicture(CQRCode::kFallback), nullptr);
}

TEST_F(QrCode, AfterTwoSecondsTheFallbackShowsUntilALateAnswer) {
  CQRCode* panel = Open();
  const std::string broken = ui_test::ScratchFolder() + "qr_broken.png";
  std::ofstream(broken) << "not a picture";
  // A file that cannot be read as a picture does not count as an answer: the spinner stays and the
  // time-out keeps running. The checks at 1.9 and 2.1 seconds enclose the two-second limit.
  Agent().OnQrCodeSuccess(broken);
  EXPECT_TRUE(Spinning());
  host_.StepSeconds(1.9f);
  EXPECT_EQ(host_.FindByPicture(CQRCode::kFallback), nullptr);
  host_.StepSeconds(0.2f);
  EXPECT_FALSE(Spinning());
  engine::Node* fallback = host_.FindByPicture(CQRCode::kFallback);
  ASSERT_NE(fallback, nullptr);
  EXPECT_FLOAT_EQ(fallback->Scale(), 1);
  EXPECT_FALSE(panel->IsReceived());

  const std::string late = ui_test::WritePicture("qr_late.png", 300, 300);
  Agent().OnQrCodeSuccess(late);
  EXPECT_EQ(host_.FindByPicture(CQRCode::kFallback), nullptr);
  ASSERT_NE(host_.FindByPicture(late), nullptr);
  EXPECT_FLOAT_EQ(host_.FindByPicture(late)->Scale(), 1.2f);
}

TEST_F(QrCode, ShareHandsTheHostTheStoredPicture) {
  Agent().shares.clear();
  Open();
  const engine::Vec2 share{512, 384 - 235};
  // Sharing before a picture has arrived still calls the host, with an empty path; this is the
  // first entry expected below.
  host_.Tap(share);
  const std::string path = ui_test::WritePicture("qr_share.png", 360, 360);
  Agent().OnQrCodeSuccess(path);
  Settle();
  host_.Tap(share);
  EXPECT_EQ(Agent().shares, (std::vector<std::string>{"", path}));
}

TEST_F(QrCode, BackKeyClosesItOnlyOnTopAndALateAnswerAfterwardsIsHarmless) {
  engine::WeakRef<CQRCode> panel = Open();
  engine::WeakRef<CGameRulePanel> rules = CGameRulePanel::create("规则", "text").get();
  scene_->AddChild(rules.get());
  Settle();
  host_.Back();
  Settle();
  EXPECT_FALSE(rules);
  EXPECT_TRUE(panel);
  host_.Back();
  Settle();
  EXPECT_FALSE(panel);
  // The answer and then the passing of the time-out both come after the panel is destroyed, so
  // neither may reach it.
  Agent().OnQrCodeSuccess(ui_test::WritePicture("qr_after.png", 10, 10));
  host_.StepSeconds(3);

  // The close button.
  panel = Open();
  host_.Tap({512 + 270, 384 + 283});
  Settle();
  EXPECT_FALSE(panel);
}

class QrCodeScreenshot : public testing::UiTest {
 protected:
  explicit QrCodeScreenshot(engine::Size design) : UiTest(design, true) {}
  void Shoot(const std::string& name) {
    if (!host_.CanDraw()) {
      // GTEST_SKIP returns from this function only, so a test must do nothing more after calling
      // Shoot.
      GTEST_SKIP() << "no renderer";
    }
    scene_->AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
    scene_->AddChild(CQRCode::create());
    // Waits past the two-second limit, so the picture shows the fallback and not a turning
    // spinner.
    host_.StepSeconds(2.5f);
    EXPECT_TRUE(host_.Screenshot(ui_test::ScreenshotPath(name)));
    EXPECT_TRUE(host_.MissingResources().empty());
  }
};
// TEST_F default-constructs its fixture, so each window size needs a class of its own.
class QrCode4x3 : public QrCodeScreenshot {
 protected:
  QrCode4x3() : QrCodeScreenshot({1024, 768}) {}
};
class QrCode16x9 : public QrCodeScreenshot {
 protected:
  QrCode16x9() : QrCodeScreenshot({1365, 768}) {}
};
TEST_F(QrCode4x3, Screenshot) {
  Shoot("qr_code_1024x768.png");
}
TEST_F(QrCode16x9, Screenshot) {
  Shoot("qr_code_1365x768.png");
}

}  // namespace
}  // namespace ui
