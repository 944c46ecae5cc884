// The whole client started on damaged files and on a data folder it cannot write: each damage is logged, the client
// still reaches the lobby and a table by touches, and what could be read of the settings is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/table_scene.h"
#include "engine/scene/director.h"
#include "engine/system/file_utils.h"
#include "engine/system/user_default.h"
#include "host/desktop/desktop_client.h"
#include "lobby/lobby_scene.h"
#include "lobby/lottery.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "ui/switch_button.h"

namespace {

using support::FindOnStage;

constexpr int kLoginFrames = 400;
constexpr int kPanelFrames = 25;
constexpr int kEnterFrames = 300;
constexpr char kSettingsButton[] = "lobby/btn_setting.png";
constexpr char kQuickStart[] = "lobby/btn_quickstart.png";
constexpr char kSoundEffects[] = "音效";
constexpr char kCoins[] = "common/coinAni/coinAni.xml";

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool InLobby() {
  return FindOnStage<CLobbyScene>() != nullptr && INetManage::shareNetMgr()->IsLogined() &&
         IUser::shareLocalUser()->getId() != 0;
}

// The switch on the settings panel's row with the caption.
ui::CSwitchButton* SwitchOfRow(support::ClientFlow& flow, const char* caption) {
  engine::Node* label = flow.host().FindByText(caption);
  if (label == nullptr) {
    return nullptr;
  }
  for (const auto& child : label->Parent()->Children()) {
    if (auto* toggle = dynamic_cast<ui::CSwitchButton*>(child.get())) {
      return toggle;
    }
  }
  return nullptr;
}

// From the lobby by touches: the sound-effects switch of the settings panel flipped, the panel closed by the back key.
void FlipSoundEffects(support::ClientFlow& flow) {
  // The day's sign-in wheel comes up first when no sign-in is stored; the back key closes it.
  flow.Frames(kPanelFrames);
  if (FindOnStage<CLottery>() != nullptr) {
    flow.Back();
    flow.Frames(kPanelFrames);
  }
  ASSERT_EQ(FindOnStage<CLottery>(), nullptr);
  ASSERT_TRUE(flow.TapPicture(kSettingsButton));
  flow.Frames(kPanelFrames);
  ui::CSwitchButton* effects = SwitchOfRow(flow, kSoundEffects);
  ASSERT_NE(effects, nullptr);
  flow.host().Tap(support::ClientFlow::Centre(*effects));
  flow.Frames();
  flow.Back();
  flow.Frames(kPanelFrames);
}

// From the lobby by touches: quick start, until the game's table is on stage.
void QuickStart(support::ClientFlow& flow) {
  ASSERT_TRUE(flow.TapPicture(kQuickStart));
  ASSERT_TRUE(flow.WaitFor([] { return FindOnStage<CTableScene>() != nullptr; }, kEnterFrames));
  flow.Frames(30);
}

// How often the player entered the game, as the lobby counts it on each entry.
int Entries(int game) {
  return engine::UserDefault::instance().GetInt("Game_" + std::to_string(game), 0);
}

TEST(DamagedFilesFlow, DamagedSettingsConfigAndAgentFilesStillReachTheLobbyAndATable) {
  // The settings file was cut short by a crash: the play counts and the quick-start game before the cut are whole.
  const std::string settings =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n"
      "    <entry key=\"Game_5008\" value=\"40\"/>\n"
      "    <entry key=\"quickGame\" value=\"5008\"/>\n"
      "    <entry key=\"Signin\" val";
  support::ClientFlow::Folders folders;
  folders.resources = "resources";
  folders.prepare = [&settings](const std::filesystem::path& scratch) {
    Write(scratch / "data/settings.xml", settings);
    Write(scratch / "data/config.xml", "\x89PNG not a configuration at all <<<");
    Write(scratch / "resources/Agent.xml", "<Agent><Login Anonymous=\"false\" platformLogin=\"tr");
    // A background that does not decode: the loading scene goes on without it.
    Write(scratch / "resources/Loading/bk.png", "\x89PNG\r\n\x1a\n cut");
    // The coin animations cut short: the lobby and tables go on without them.
    const std::string coins = Contents(std::filesystem::path(host::desktop::DefaultPackFolder()) / kCoins);
    Write(scratch / "resources" / kCoins, coins.substr(0, coins.size() / 2));
  };
  ::testing::internal::CaptureStderr();
  std::string log;
  {
    support::ClientFlow flow({1365, 768}, standin::GameRegistry::BuiltIn(), folders);
    const bool inLobby = flow.WaitFor(InLobby, kLoginFrames);
    const std::string data = engine::FileUtils::instance().WritablePath();
    std::string shot;
    if (inLobby) {
      FlipSoundEffects(flow);
      shot = flow.Screenshot("damaged_files_lobby");
      QuickStart(flow);
    }
    log = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(inLobby) << log;
    EXPECT_TRUE(!shot.empty() || !flow.host().CanDraw());
    EXPECT_NE(FindOnStage<CTableScene>(), nullptr);
    EXPECT_EQ(Entries(5008), 41) << "the quick-start game and its count were read from the damaged settings";

    EXPECT_NE(log.find("Agent.xml is damaged"), std::string::npos);
    EXPECT_NE(log.find("configuration " + data + "config.xml is not used"), std::string::npos);
    EXPECT_NE(log.find("settings file " + data + "settings.xml is damaged"), std::string::npos);
    EXPECT_NE(log.find("Loading/bk.png: the picture does not decode"), std::string::npos);
    EXPECT_NE(log.find(std::string(kCoins) + ": not well-formed"), std::string::npos);
    // The flip rewrote the settings whole, the entries read before the cut included.
    engine::UserDefault stored(data + "settings.xml");
    EXPECT_EQ(stored.GetInt("Game_5008"), 41);
    EXPECT_EQ(stored.GetInt("quickGame"), 5008);
    EXPECT_TRUE(stored.Has("SndEffectMute"));
    EXPECT_NE(Contents(data + "settings.xml").find("</settings>"), std::string::npos);
    support::ExpectNoMissingResource(flow);
  }
}

TEST(DamagedFilesFlow, ADataFolderThatCannotBeWrittenStillStartsAndPlays) {
  // The data folder's parent is a regular file: nothing can be made there, whoever runs the test.
  support::ClientFlow::Folders folders;
  folders.data = "blocked/data";
  folders.prepare = [](const std::filesystem::path& scratch) { Write(scratch / "blocked", "a file, not a folder"); };
  ::testing::internal::CaptureStderr();
  std::string log;
  {
    support::ClientFlow flow({1365, 768}, standin::GameRegistry::BuiltIn(), folders);
    const bool inLobby = flow.WaitFor(InLobby, kLoginFrames);
    if (inLobby) {
      FlipSoundEffects(flow);
      QuickStart(flow);
    }
    log = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(inLobby) << log;
    EXPECT_NE(FindOnStage<CTableScene>(), nullptr);
    EXPECT_EQ(Entries(5001), 1) << "the host's default game, counted in memory though it cannot be saved";
    EXPECT_NE(log.find("blocked/data cannot be used"), std::string::npos) << log;
    EXPECT_NE(log.find("this start plays under an identity that is not kept"), std::string::npos) << log;
    EXPECT_NE(log.find("cannot create a file beside " + engine::FileUtils::instance().WritablePath() + "settings.xml"),
              std::string::npos)
        << log;
    support::ExpectNoMissingResource(flow);
  }
}

}  // namespace
