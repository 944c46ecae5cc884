// The desktop window around the portrait tables, on a display the test sets: a table in portrait fits the display's
// usable height with the window manager's title bar, and leaving it gives the lobby back the window the player had.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/render/window.h"
#include "engine/scene/director.h"
#include "lobby/lobby_flow.h"
#include "lobby/room_layer.h"
#include "protocol/data_records.h"
#include "services/game_traits.h"
#include "services/global_data_interface.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "table/table_base.h"

namespace {

using lobby_test::Lobby;
using lobby_test::LoggedIn;

// An 800-pixel-high display whose window manager puts a 28-pixel title bar on each window.
constexpr float kTitleBar = 28;
constexpr engine::Rect kUsable{0, 0, 1440, 800};
constexpr char kBoardGamesPage[] = "platform/room3.png";

struct PortraitTable {
  plovex::PID game;
  // What the player taps to leave the table from where it opens.
  const char* leave;
};
constexpr PortraitTable kTables[] = {
    {plovex::kPidChineseChess, "game/chinesechess/GameStart/btn_back.png"},
    {plovex::kPidArmyChess, "game/kardombel/menu/exit.png"},
};

CTableBase* Table() {
  return support::FindOnStage<CTableBase>();
}

class PortraitWindowFlow : public ::testing::TestWithParam<engine::Size> {
 protected:
  void SetUp() override {
    engine::Window::Desktop desktop;
    desktop.usable = kUsable;
    desktop.frameTop = kTitleBar;
    engine::Window::SetDesktop(desktop);
  }
  void TearDown() override { engine::Window::SetDesktop(std::nullopt); }

  // The framed window lies wholly in the usable part of the display.
  static void ExpectOnTheDisplay(const char* what) {
    const engine::Window* window = engine::Director::instance().GetWindow();
    ASSERT_NE(window, nullptr);
    const engine::Size size = window->DrawableSize();
    const engine::Vec2 at = window->Position();
    EXPECT_GE(at.y - kTitleBar, kUsable.MinY()) << what;
    EXPECT_LE(at.y + size.height, kUsable.MaxY()) << what << ": the bottom is cut off";
    EXPECT_GE(at.x, kUsable.MinX()) << what;
    EXPECT_LE(at.x + size.width, kUsable.MaxX()) << what;
  }
};

TEST_P(PortraitWindowFlow, APortraitTableFitsTheDisplayAndLeavingItGivesBackThePlayersWindow) {
  const engine::Size window = GetParam();
  auto flow = std::make_unique<support::ClientFlow>(
      window, support::ClientFlow::ListedGames({plovex::kPidChineseChess, plovex::kPidArmyChess}));
  IGlobalData::sharedGlobalData()->SetLobbyState(kLobbyStateHome);
  IGlobalData::sharedGlobalData()->SetLobbyGameId(static_cast<plovex::PID>(0));
  // Today's wheel counts as shown, so that it does not cover the lobby's pages.
  IGlobalData::sharedGlobalData()->IsPumpSigninToday();
  ASSERT_TRUE(flow->WaitFor(LoggedIn, lobby_test::kLoginFrames));
  flow->Frames(lobby_test::kSettleFrames);
  auto& director = engine::Director::instance();
  EXPECT_EQ(director.FrameSize().width, window.width);
  EXPECT_EQ(director.FrameSize().height, window.height);
  ExpectOnTheDisplay("the lobby");
  const std::string width = std::to_string(static_cast<int>(window.width));

  for (const PortraitTable& table : kTables) {
    // Into the game's room page and its first room, by touches: back to the home page, the board and casual games'
    // page, the game.
    for (int back = 0; back < 3 && flow->host().FindByPicture(kBoardGamesPage) == nullptr; ++back) {
      ASSERT_TRUE(flow->TapPicture(CRoomLayer::kBackButton) || flow->TapPicture("lobby/back.png")) << table.game;
      flow->Frames(lobby_test::kSettleFrames);
    }
    ASSERT_TRUE(flow->TapPicture(kBoardGamesPage)) << table.game;
    flow->Frames(lobby_test::kSettleFrames);
    ASSERT_TRUE(flow->TapPicture(GameTraits::GetGameButtonImage(table.game))) << table.game;
    flow->Frames(lobby_test::kSettleFrames);
    ASSERT_TRUE(flow->TapText("新手场")) << table.game;
    ASSERT_TRUE(flow->WaitFor([] { return Table() != nullptr; }, 300))
        << table.game << " " << flow->Screenshot("portrait_window_entry_" + width);
    flow->Frames(10);
    const engine::Size portrait = director.FrameSize();
    EXPECT_LT(portrait.width, portrait.height) << table.game;
    EXPECT_LE(portrait.height + kTitleBar, kUsable.size.height) << table.game << ": the portrait window fits";
    EXPECT_NEAR(portrait.width / portrait.height, window.height / window.width, 0.01) << table.game;
    ExpectOnTheDisplay("the portrait table");

    ASSERT_TRUE(flow->TapPicture(table.leave)) << table.game;
    ASSERT_TRUE(flow->WaitFor([] { return Table() == nullptr && Lobby() != nullptr; }, 300)) << table.game;
    flow->Frames(lobby_test::kSettleFrames);
    EXPECT_EQ(director.FrameSize().width, window.width) << "the player's window again after " << table.game;
    EXPECT_EQ(director.FrameSize().height, window.height) << table.game;
    ExpectOnTheDisplay("the lobby after a portrait table");
    EXPECT_FALSE(flow->Screenshot("lobby_after_" + std::to_string(table.game) + "_" + width).empty());
  }
  support::ExpectNoMissingResource(*flow);
}

INSTANTIATE_TEST_SUITE_P(FourByThreeAndSixteenByNine, PortraitWindowFlow,
                         // The wider first: a run of both in one process draws on the surface the first opened.
                         ::testing::Values(engine::Size{1365, 768}, engine::Size{1024, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

}  // namespace
