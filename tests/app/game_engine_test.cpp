#include "app/game_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/fake_host_device.h"
#include "app/layout_traits.h"
#include "app/recording_agent.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/director.h"
#include "engine/system/file_utils.h"
#include "engine/system/user_default.h"
#include "engine/testing/test_host.h"

namespace {

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { app::SetHostDevice(host_); }
  void TearDown() override {
    app::SetHostDevice(nullptr);
    engine::Director::instance().SetFrameSize({1365, 768});
    engine::Director::instance().SetDesignResolutionSize({1365, 768});
  }

  std::shared_ptr<app_test::FakeHostDevice> host_ = std::make_shared<app_test::FakeHostDevice>();
  LayoutTraits layout_;
};

TEST_F(LayoutTest, DesignSizesStretchOneWayToCoverTheFrame) {
  const struct {
    engine::Size frame;
    engine::Size design;
    engine::Size fitted;
    float scaleW;
    float scaleH;
  } cases[] = {
      {{1920, 1080}, {1024, 768}, {1365.333f, 768}, 1.3333f, 1},
      {{1024, 768}, {1024, 768}, {1024, 768}, 1, 1},
      {{1024, 768}, {1334, 750}, {1334, 1000.5f}, 1.3027f, 1.3027f},
      {{1080, 1920}, {720, 1280}, {720, 1280}, 1.25f, 0.9375f},
  };
  for (const auto& c : cases) {
    engine::Director::instance().SetFrameSize(c.frame);
    layout_.setDesignSizeAndSceenOrientation(c.design.width, c.design.height);
    EXPECT_NEAR(layout_.fittedSize().width, c.fitted.width, 0.01) << c.design.width;
    EXPECT_NEAR(layout_.fittedSize().height, c.fitted.height, 0.01) << c.design.width;
    EXPECT_NEAR(layout_.centre().x, c.fitted.width / 2, 0.01);
    EXPECT_EQ(engine::Director::instance().DesignResolutionSize().width, layout_.fittedSize().width);
    auto* facade = IGameEngine::shareGameEngine();
    EXPECT_NEAR(facade->GetScreenScaleW(), c.scaleW, 0.001) << c.design.width;
    EXPECT_NEAR(facade->GetScreenScaleH(), c.scaleH, 0.001) << c.design.width;
    EXPECT_EQ(facade->GetScreenScale(), facade->GetScreenScaleH());
  }
  EXPECT_TRUE(host_->turns.empty());
}

TEST_F(LayoutTest, APortraitDesignTurnsALandscapeFrameAndASquareOneNeverTurns) {
  engine::Director::instance().SetFrameSize({1920, 1080});
  layout_.setDesignSizeAndSceenOrientation(720, 1280);
  EXPECT_EQ(host_->turns, std::vector<bool>{false});
  EXPECT_EQ(engine::Director::instance().FrameSize().width, 1080);
  EXPECT_EQ(engine::Director::instance().FrameSize().height, 1920);
  EXPECT_NEAR(layout_.fittedSize().width, 720, 0.01);
  EXPECT_NEAR(layout_.fittedSize().height, 1280, 0.01);
  EXPECT_NEAR(layout_.scale().y, 1, 0.001);

  layout_.setDesignSizeAndSceenOrientation(769, 769);
  layout_.setDesignSizeAndSceenOrientation(1024, 768);
  EXPECT_EQ(host_->turns, (std::vector<bool>{false, true}));
  EXPECT_EQ(engine::Director::instance().FrameSize().width, 1920);
}

class FacadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settingsFile_ = engine::FileUtils::instance().WritablePath() + "settings.xml";
    CGameEngine::SetClickSoundSwitch([this](bool on) { clickSound_ = on; });
  }
  void TearDown() override { CGameEngine::SetClickSoundSwitch(nullptr); }

  std::string settingsFile_;
  bool clickSound_ = false;
};

TEST_F(FacadeTest, MusicPlaysAtAQuarterFromTheStartAndMutesSurviveARestart) {
  auto& audio = engine::AudioEngine::instance();
  auto& store = engine::UserDefault::instance();
  store.SetBool("BGMusicMute", false);
  store.SetBool("SndEffectMute", false);
  audio.SetMusicVolume(1);
  {
    CGameEngine facade;
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.25f);
    EXPECT_TRUE(clickSound_);
    facade.SetBGMusicMute(true);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0);
    facade.SetSndEffectMute(true);
    EXPECT_FALSE(clickSound_);
    facade.SetVoiceChatMute(true);
  }
  engine::UserDefault reread(settingsFile_);
  EXPECT_TRUE(reread.GetBool("BGMusicMute"));
  EXPECT_TRUE(reread.GetBool("SndEffectMute"));
  EXPECT_TRUE(reread.GetBool("VoiceChatMute"));

  CGameEngine restarted;
  EXPECT_TRUE(restarted.IsBGMusicMute());
  EXPECT_TRUE(restarted.IsVoiceChatMute());
  EXPECT_FALSE(clickSound_);
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0);
  restarted.SetBGMusicMute(false);
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.25f);
  restarted.SetSndEffectMute(false);
  restarted.SetVoiceChatMute(false);
}

TEST_F(FacadeTest, EffectsAreSilentWhileMutedRecordingOrDisabled) {
  CGameEngine facade;
  facade.SetSndEffectMute(false);
  facade.TableAudioChatBegin();
  EXPECT_TRUE(facade.IsRecording());
  EXPECT_FALSE(clickSound_);
  EXPECT_EQ(facade.PlaySndEffect("GameSound/btnSound.mp3"), 0u);
  facade.TableAudioChatFinished();
  EXPECT_TRUE(clickSound_);
  facade.SetSndEffectEnabled(false);
  EXPECT_EQ(facade.PlaySndEffect("GameSound/btnSound.mp3"), 0u);
  facade.SetSndEffectEnabled(true);
  facade.SetSndEffectMute(true);
  EXPECT_EQ(facade.PlaySndEffect("GameSound/btnSound.mp3"), 0u);
  facade.TableAudioChatBegin();
  facade.TableAudioChatCancel();
  EXPECT_FALSE(clickSound_);
  facade.SetSndEffectMute(false);
}

TEST_F(FacadeTest, AScreenshotThatCannotBeSavedIsLoggedAndNotShared) {
  engine::testing::TestHost host({1365, 768}, true);
  host.RunScene();
  const std::string path = engine::FileUtils::instance().WritablePath() + CGameEngine::kShareFile;
  // A folder in the place of the picture: nothing can be written there, whoever runs the test.
  std::filesystem::create_directories(path + "/held");
  const std::size_t shares = app_test::Agent().shares.size();
  ::testing::internal::CaptureStderr();
  IGameEngine::shareGameEngine()->Share("words");
  const std::string log = ::testing::internal::GetCapturedStderr();
  std::filesystem::remove_all(path);
  EXPECT_NE(log.find("the screenshot " + path + " cannot be saved"), std::string::npos) << log;
  EXPECT_EQ(app_test::Agent().shares.size(), shares);

  if (host.CanDraw()) {
    IGameEngine::shareGameEngine()->Share("words");
    ASSERT_EQ(app_test::Agent().shares.size(), shares + 1);
    EXPECT_EQ(app_test::Agent().shares.back(), path);
  }
}

}  // namespace
