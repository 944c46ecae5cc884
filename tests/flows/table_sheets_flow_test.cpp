// The side-by-side sheets: the lobby and a running table of every game, at each window shape, shot one after the
// other from one client and laid out on one picture a shape, so that the whole product can be judged at a glance.
// Each shot is kept beside its sheet (screenshots/sheets/WxH/), and the sheet is screenshots/sheets/tables_WxH.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_module.h"
#include "app/table_scene.h"
#include "engine/render/image.h"
#include "lobby/lobby_scene.h"
#include "lobby/lottery.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "support/build_paths.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "table/table_base.h"
#include "util/clock.h"

namespace {

constexpr int kColumns = 4;
// A running table is shot after ten seconds: long enough for the deal and the robots' first plays.
constexpr int kTableFrames = 300;

// The picture shrunk to fit a cell, each cell pixel the mean of the pixels it covers, centred on a dark ground.
void DrawInCell(const engine::Image& picture, engine::Image& sheet, int left, int top, int cellW, int cellH) {
  const double scale =
      std::min(static_cast<double>(cellW) / picture.width, static_cast<double>(cellH) / picture.height);
  const int width = std::max(1, static_cast<int>(picture.width * scale));
  const int height = std::max(1, static_cast<int>(picture.height * scale));
  const int x0 = left + (cellW - width) / 2;
  const int y0 = top + (cellH - height) / 2;
  for (int y = 0; y < height; ++y) {
    const int fromY = y * picture.height / height;
    const int toY = std::max(fromY + 1, (y + 1) * picture.height / height);
    for (int x = 0; x < width; ++x) {
      const int fromX = x * picture.width / width;
      const int toX = std::max(fromX + 1, (x + 1) * picture.width / width);
      std::uint32_t sum[4] = {0, 0, 0, 0};
      for (int sy = fromY; sy < toY; ++sy) {
        for (int sx = fromX; sx < toX; ++sx) {
          const std::size_t at = (static_cast<std::size_t>(sy) * picture.width + sx) * 4;
          for (int c = 0; c < 4; ++c) {
            sum[c] += picture.rgba[at + c];
          }
        }
      }
      const auto count = static_cast<std::uint32_t>((toY - fromY) * (toX - fromX));
      const std::size_t to = (static_cast<std::size_t>(y0 + y) * sheet.width + x0 + x) * 4;
      for (int c = 0; c < 3; ++c) {
        sheet.rgba[to + c] = static_cast<std::uint8_t>(sum[c] / count);
      }
      sheet.rgba[to + 3] = 255;
    }
  }
}

// Lays the shots out in reading order, each in a cell of half the window's size, with a thin gap between cells.
bool WriteSheet(const std::vector<std::string>& shots, engine::Size window, const std::string& out) {
  constexpr int kGap = 6;
  const int cellW = static_cast<int>(window.width) / 2;
  const int cellH = static_cast<int>(window.height) / 2;
  const int rows = (static_cast<int>(shots.size()) + kColumns - 1) / kColumns;
  engine::Image sheet;
  sheet.width = kColumns * (cellW + kGap) + kGap;
  sheet.height = rows * (cellH + kGap) + kGap;
  sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
  for (std::size_t i = 3; i < sheet.rgba.size(); i += 4) {
    sheet.rgba[i] = 255;
  }
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const engine::Image shot = engine::Image::Load(shots[i]);
    if (shot.width == 0) {
      return false;
    }
    const int column = static_cast<int>(i) % kColumns;
    const int row = static_cast<int>(i) / kColumns;
    DrawInCell(shot, sheet, kGap + column * (cellW + kGap), kGap + row * (cellH + kGap), cellW, cellH);
  }
  return sheet.Save(out);
}

bool InLobby() {
  return INetManage::shareNetMgr()->IsLogined() && support::FindOnStage<CLobbyScene>() != nullptr;
}

// Puts the client's time on the flow's clock for as long as it lives.
class FlowTime {
 public:
  explicit FlowTime(support::ClientFlow& flow) {
    constexpr long long kEpochMs = 1'700'000'000'000;
    Tavik::set_time_source([&flow] { return kEpochMs + flow.server().nowMs(); });
  }
  ~FlowTime() { Tavik::set_time_source(nullptr); }
  FlowTime(const FlowTime&) = delete;
  FlowTime& operator=(const FlowTime&) = delete;
};

class TableSheets : public testing::TestWithParam<engine::Size> {};

TEST_P(TableSheets, ShowTheLobbyAndARunningTableOfEveryGame) {
  const engine::Size window = GetParam();
  const std::string shape =
      std::to_string(static_cast<int>(window.width)) + "x" + std::to_string(static_cast<int>(window.height));
  const std::filesystem::path sheets = support::ScreenshotDir("sheets");
  const std::filesystem::path folder = sheets / shape;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);

  std::vector<std::string> shots;
  const auto shoot = [&](support::ClientFlow& flow, const std::string& name) {
    const std::string path = (folder / (name + ".png")).string();
    ASSERT_TRUE(flow.host().Screenshot(path)) << name;
    shots.push_back(path);
  };
  {
    support::ClientFlow flow(window);
    ASSERT_TRUE(flow.WaitFor(InLobby, 900));
    flow.Frames(60);
    shoot(flow, "00_lobby");
    // The day's first login opens the sign-in wheel over the home page; it goes by the back key.
    if (support::FindOnStage<CLottery>() != nullptr) {
      flow.Back();
      flow.Frames(30);
    }
    ASSERT_EQ(support::FindOnStage<CLottery>(), nullptr);
    // The three kind pages, as the whole catalogue fills them.
    const char* const halls[] = {"platform/room1.png", "platform/room2.png", "platform/room3.png"};
    for (int kind = 0; kind < 3; ++kind) {
      ASSERT_TRUE(flow.TapPicture(halls[kind])) << halls[kind];
      flow.Frames(60);
      shoot(flow, "00_lobby_" + std::to_string(kind + 1));
      flow.Back();
      flow.Frames(60);
    }
    support::ExpectNoMissingResource(flow);
  }
  // A client of its own for each table: a running hand does not let the player leave.
  int number = 1;
  for (const plovex::PID game : game_module_ids()) {
    support::ClientFlow flow(window);
    // The table's own time (the fish's swim, a cannon's fire rate) on the flow's clock, as its server's is: on the
    // clock of the day, ten seconds of play would pass in the moment the frames take to step.
    const FlowTime time(flow);
    ASSERT_TRUE(flow.WaitFor(InLobby, 900));
    flow.Frames(30);
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.gameId = static_cast<int>(game);
    enter.grade = 1;
    INetManage::shareNetMgr()->SendToLobby(enter);
    ASSERT_TRUE(flow.WaitFor([] { return support::FindOnStage<CTableBase>() != nullptr; }, 600)) << game;
    if (game == plovex::kPidChineseChess) {
      // Chinese chess opens on its menu of modes; a normal game is its running table.
      flow.Frames(30);
      ASSERT_TRUE(flow.TapPicture("game/chinesechess/GameStart/btn_normal.png"));
    }
    flow.Frames(kTableFrames);
    char name[16];
    std::snprintf(name, sizeof name, "%02d_%d", number++, static_cast<int>(game));
    shoot(flow, name);
    support::ExpectNoMissingResource(flow);
  }
  EXPECT_TRUE(WriteSheet(shots, window, (sheets / ("tables_" + shape + ".png")).string()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TableSheets, testing::Values(engine::Size{1365, 768}, engine::Size{1024, 768}));

}  // namespace
