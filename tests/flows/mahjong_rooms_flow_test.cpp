// The four mahjong tables in a private room with a broadcast running, at each window shape: the room's header must
// leave the wall count in view, the hand's first and last tiles must stand clear of the side borders and the task
// chest inside the window. Each state is shot under screenshots/mahjong_rooms/.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/system/user_default.h"
#include "engine/widget/label.h"
#include "lobby/lobby_scene.h"
#include "match/match_rule_panel.h"
#include "match/match_status_panel.h"
#include "protocol/data_records.h"
#include "protocol/lobby.h"
#include "protocol/private_room.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/private_room_service.h"
#include "standin/standin_server.h"
#include "support/build_paths.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "table/table_base.h"
#include "ui/task_shortcut_button.h"
#include "ui/trumpet_panel.h"

namespace {

using support::WorldBox;

struct Case {
  plovex::PID game;
  const char* name;
};

const Case kCases[] = {
    {plovex::kPidTwoPlayerMahjong, "gb2pmj"},
    {plovex::kPidChangshaMahjong, "csmj"},
    {plovex::kPidYueyangMahjong, "yymj"},
    {plovex::kPidNationalMahjong, "gbmj"},
};

// The catalogue's fourth grade of every game is its timed match.
constexpr int kTimedMatchGrade = 4;

bool InLobby() {
  return INetManage::shareNetMgr()->IsLogined() && support::FindOnStage<CLobbyScene>() != nullptr;
}

CTableBase* Table() {
  return support::FindOnStage<CTableBase>();
}

bool ShownOnScreen(const engine::Node& node) {
  for (const engine::Node* at = &node; at != nullptr; at = at->Parent()) {
    if (!at->IsVisible()) {
      return false;
    }
  }
  return true;
}

// Every visible node on stage whose picture name holds `part`.
std::vector<engine::Node*> PicturesWith(const std::string& part) {
  std::vector<engine::Node*> found;
  std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
    if (!node->IsVisible()) {
      return;
    }
    if (std::string(node->PictureName()).find(part) != std::string::npos) {
      found.push_back(node);
    }
    for (const auto& child : node->Children()) {
      walk(child.get());
    }
  };
  walk(engine::Director::instance().RunningScene());
  return found;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  // Boxes that only touch along an edge do not count.
  return a.MinX() < b.MaxX() && b.MinX() < a.MaxX() && a.MinY() < b.MaxY() && b.MinY() < a.MaxY();
}

class MahjongRooms : public testing::TestWithParam<std::tuple<Case, engine::Size>> {};

TEST_P(MahjongRooms, ThePrivateRoomHeaderLeavesTheWallCountInViewWithTheMarqueeRunning) {
  const auto& [game, window] = GetParam();
  const std::string shape = std::to_string(static_cast<int>(window.width));
  support::ClientFlow flow(window);
  ASSERT_TRUE(flow.WaitFor(InLobby, 900));
  const int room = flow.server().privateRooms().CreateRoom(IUser::shareLocalUser()->getId(), game.game, 2);
  ASSERT_NE(room, 0);
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.domainId = plovex::kArenaDomainId;
  enter.roomNumber = room;
  enter.gameId = static_cast<int>(game.game);
  INetManage::shareNetMgr()->SendToLobby(enter);
  ASSERT_TRUE(flow.WaitFor([] { return Table() != nullptr && Table()->ArenaLabel() != nullptr; }, 600));
  // The hand is dealt and the wall count is up.
  ASSERT_TRUE(flow.WaitFor([] { return !PicturesWith("bg_p0_hand_f").empty(); }, 900));
  flow.Frames(60);

  plovex::MSG_LOBBY_TRUMPET_NOTIFY notice;
  notice.senderId = 30001;
  notice.senderName = "茶客";
  notice.text = "今晚八点包厢开赛，不服来战！";
  ASSERT_TRUE(flow.server().Script(flow.server().ConnectionIds().front(), standin::kLobbyPath, notice));
  flow.Frames(45);
  std::filesystem::create_directories(support::ScreenshotDir("mahjong_rooms"));
  EXPECT_FALSE(flow.Screenshot("mahjong_rooms/" + std::string(game.name) + "_room_" + shape).empty());

  // The header's box holds the leading of its two lines; its letters end half a leading above the box's bottom.
  const engine::Rect header = WorldBox(*Table()->ArenaLabel());
  const float leading = (header.size.height / 2 - Table()->ArenaLabel()->FontSize()) / 2;
  const engine::Rect letters{header.MinX(), header.MinY() + leading, header.size.width, header.size.height - leading};
  int walls = 0;
  // The national tables' face-down wall tile and every table's count keep below the header's letters.
  for (const char* wall : {"bg_p2_oper_b.png", "remainCardNum.png", "remainCard/num.png"}) {
    for (engine::Node* node : PicturesWith(wall)) {
      const engine::Rect box = WorldBox(*node);
      if (box.MinX() > header.MaxX()) {
        continue;  // a concealed kong of the top seat
      }
      ++walls;
      EXPECT_FALSE(Overlap(letters, box)) << wall << " under the room header: its letters down to " << letters.MinY()
                                          << "; the wall up to " << box.MaxY();
    }
  }
  EXPECT_GT(walls, 0) << "the wall count is up";
  // The marquee shows over the top of the table while broadcasts run.
  ui::TrumpetPanel* marquee = support::FindOnStage<ui::TrumpetPanel>();
  ASSERT_NE(marquee, nullptr);
  EXPECT_TRUE(ShownOnScreen(*marquee));
  // The local hand stands clear of the side borders.
  constexpr float kBorder = 4;
  for (engine::Node* tile : PicturesWith("bg_p0_hand")) {
    EXPECT_GT(WorldBox(*tile).MinX(), kBorder) << "a hand tile on the side border";
    EXPECT_LT(WorldBox(*tile).MaxX(), window.width - kBorder) << "a hand tile on the side border";
  }
  // The task chest stands inside the window, clear of the right seat's tiles.
  ui::TaskShortcutButton* chest = support::FindOnStage<ui::TaskShortcutButton>();
  ASSERT_NE(chest, nullptr);
  const engine::Rect chestBox = WorldBox(*chest);
  EXPECT_LT(chestBox.MaxX(), window.width - kBorder) << "the chest runs off the edge";
  for (engine::Node* tile : PicturesWith("bg_p1_")) {
    EXPECT_FALSE(Overlap(chestBox, WorldBox(*tile))) << "the chest over the right seat's tiles";
  }
  support::ExpectNoMissingResource(flow);
}

// The timed match's status panel stands in the same corner as a private room's header.
TEST_P(MahjongRooms, TheTimedMatchPanelLeavesTheWallCountInView) {
  const auto& [game, window] = GetParam();
  const std::string shape = std::to_string(static_cast<int>(window.width));
  engine::UserDefault::instance().SetInt("match_" + std::to_string(static_cast<int>(game.game)), 0);
  support::ClientFlow flow(window);
  ASSERT_TRUE(flow.WaitFor(InLobby, 900));
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = static_cast<int>(game.game);
  enter.grade = kTimedMatchGrade;
  INetManage::shareNetMgr()->SendToLobby(enter);
  ASSERT_TRUE(flow.WaitFor([] { return support::FindOnStage<match::CMatchRulePanel>() != nullptr; }, 600));
  flow.Back();
  const auto wallCounts = [] {
    std::vector<engine::Node*> counts = PicturesWith("remainCard/num.png");
    for (engine::Node* node : PicturesWith("remainCardNum.png")) {
      counts.push_back(node);
    }
    return counts;
  };
  ASSERT_TRUE(flow.WaitFor([&] { return !wallCounts().empty(); }, 900)) << "the wall count is up";
  flow.Frames(30);
  std::filesystem::create_directories(support::ScreenshotDir("mahjong_rooms"));
  EXPECT_FALSE(flow.Screenshot("mahjong_rooms/" + std::string(game.name) + "_timed_match_" + shape).empty());
  match::CMatchStatusPanel* status = support::FindOnStage<match::CMatchStatusPanel>();
  ASSERT_NE(status, nullptr);
  ASSERT_NE(status->picture(), nullptr);
  const engine::Rect panel = WorldBox(*status->picture());
  for (engine::Node* node : wallCounts()) {
    EXPECT_FALSE(Overlap(panel, WorldBox(*node))) << "the match panel over the wall count";
  }
  support::ExpectNoMissingResource(flow);
}

INSTANTIATE_TEST_SUITE_P(Tables, MahjongRooms,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::Values(engine::Size{1365, 768}, engine::Size{1024, 768})),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::to_string(static_cast<int>(std::get<1>(info.param).width));
                         });

}  // namespace
