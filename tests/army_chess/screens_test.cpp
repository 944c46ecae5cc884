// The army chess table drawn at both portrait shapes, one picture a screen and state, for a person to look at; each
// picture is also checked to have drawn and to have found every resource.
#include <filesystem>

#include "games/army_chess/view/chess_marker.h"
#include "games/army_chess/view/event_bus.h"
#include "support/build_paths.h"
#include "support/find_node.h"
#include "table_fixture.h"

namespace Kardombel {
namespace {

class ArmyScreens : public testing::TableTest, public ::testing::WithParamInterface<engine::Size> {
 protected:
  ArmyScreens() : TableTest(GetParam(), true) {}

  void Shot(const std::string& name) {
    host_.Step(2);
    const engine::Size size = GetParam();
    const std::string folder = support::ScreenshotDir("army_chess");
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + name + "_" + std::to_string(static_cast<int>(size.width)) + "x" +
                             std::to_string(static_cast<int>(size.height)) + ".png";
    EXPECT_TRUE(host_.Screenshot(path)) << path;
  }
};

TEST_P(ArmyScreens, EveryScreenAndState) {
  if (!host_.CanDraw()) {
    GTEST_SKIP() << "no drawing here";
  }
  SeatBoth();
  // Both players' name and gold pills lie wholly on the window.
  const engine::Size window = engine::Director::instance().WinSize();
  for (int view = 0; view < 2; ++view) {
    PlayerNode* panel = table_->panel(view);
    ASSERT_NE(panel, nullptr);
    for (const auto& part : panel->Children()) {
      if (part->PictureName().ends_with("player/name_bg.png") || part->PictureName().ends_with("player/gold_bg.png")) {
        const engine::Rect box = support::WorldBox(*part);
        EXPECT_TRUE(box.MinX() >= 0 && box.MaxX() <= window.width) << part->PictureName() << " of view " << view;
      }
    }
  }
  Chessboard& board = *table_->board();
  // Layout, a piece picked with its tiles.
  SMALL_POINT picked = LAYOUT_POINTS[0];
  for (const SMALL_POINT point : LAYOUT_POINTS) {
    if (board.getChess(point) != nullptr && ArmOf(board.getChess(point)->code()) == kNavy) {
      picked = point;
    }
  }
  TapCell(picked.x, picked.y);
  Shot("army_layout");
  TapCell(picked.x, picked.y);
  board.Layout_onClickedReady();
  Shot("army_waiting");
  ReadyBoth();
  Begin(localChair_);
  host_.StepSeconds(0.4f);
  Shot("army_begin");
  host_.StepSeconds(1.5f);
  // A railway run of the opponent, mid-way, and the marks pinned on its pieces.
  board.clearAllChess();
  board.Layout_putData(0, testing::SeededLayout(11));
  for (int x = 2; x <= 8; ++x) {
    if (x != 3 && x != 7) {
      board.putChess(1, {static_cast<std::uint8_t>(x), 12}, MakeChess(1 + x % 3, kHidden));
    }
  }
  board.putChess(1, {3, 11}, 0x2f);
  board.getChess({4, 12})->setMark(14);
  board.getChess({6, 12})->setMark(22);
  MSG_KDB_MOVE_NOTIFY move;
  move.chair = OpponentChair();
  std::vector<SMALL_POINT> path;
  for (int y = 11; y >= 6; --y) {
    path.push_back(GameLogic::ViewToLogic(localChair_, {3, static_cast<std::uint8_t>(y)}));
  }
  path.push_back(GameLogic::ViewToLogic(localChair_, {2, 6}));
  move.path = WritePath(path);
  move.result = kMoveToEmpty;
  move.nextChair = localChair_;
  move.seconds = 8;
  table_->OnMoveNotify(move);
  host_.StepSeconds(0.2f);
  Shot("army_moving");
  host_.StepSeconds(2);
  Shot("army_own_turn");
  // The own turn, a piece picked: its frame stands out from the pieces around it.
  EXPECT_EQ(board.getFocusChess(), nullptr);
  for (const SMALL_POINT point : LAYOUT_POINTS) {
    const Chess* chess = board.getChess(point);
    if (chess != nullptr && chess->side() == 0 && (TraitOf(point) & kBigCamp) == 0) {
      TapCell(point.x, point.y);
      break;
    }
  }
  EXPECT_NE(board.getFocusChess(), nullptr);
  Shot("army_picked");
  // A fight the attacker wins: the sword over the smoke.
  board.putChess(0, {5, 9}, 0x27);
  board.putChess(1, {5, 10}, 0x4f);
  move.chair = localChair_;
  move.path = WritePath(std::vector<SMALL_POINT>{GameLogic::ViewToLogic(localChair_, {5, 9}),
                                                 GameLogic::ViewToLogic(localChair_, {5, 10})});
  move.result = kAttackerWon;
  move.nextChair = OpponentChair();
  table_->OnMoveNotify(move);
  host_.StepSeconds(0.6f);
  Shot("army_fight");
  host_.StepSeconds(2);
  // Both fall: the skulls; the headquarters alert of an entered camp.
  board.putChess(0, {4, 14}, 0x29);
  move.path = WritePath(std::vector<SMALL_POINT>{GameLogic::ViewToLogic(localChair_, {4, 14}),
                                                 GameLogic::ViewToLogic(localChair_, {4, 15})});
  board.putChess(1, {4, 15}, 0x6f);
  move.result = kBothFellEven;
  table_->OnMoveNotify(move);
  host_.StepSeconds(0.35f);
  Shot("army_skulls");
  host_.StepSeconds(2);
  MSG_KDB_NOTIFY_LEADER_DEAD dead;
  dead.chair = OpponentChair();
  dead.chess = 0x48;
  const SMALL_POINT deadAt = GameLogic::ViewToLogic(localChair_, {6, 12});
  dead.column = deadAt.x;
  dead.row = deadAt.y;
  table_->OnNotifyLeaderDead(dead);
  host_.StepSeconds(0.9f);
  Shot("army_leader_dead");
  host_.StepSeconds(2);
  // The marker on a hidden air force piece.
  board.Move_begin(false);
  ChessMarker::create(board.getChess({2, 12}));
  Shot("army_marker");
  MyDialogBase::removeByMask(255);
  // The timeout tip and the draw question.
  MSG_KDB_MOVE_TIMEOUT timeout;
  timeout.chair = OpponentChair();
  timeout.timeouts = 2;
  timeout.nextChair = localChair_;
  timeout.seconds = 30;
  table_->OnMoveTimeout(timeout);
  MSG_KDB_DRAW_ASK ask;
  ask.name = "对手";
  table_->OnDrawAsk(ask);
  Shot("army_draw_question");
  MyDialogBase::removeByMask(255);
  MSG_KDB_NOTIFY_END end;
  end.result = kWin;
  end.reason = kWinBigCamp;
  end.kills = 12;
  end.losses = 5;
  end.score = 1;
  table_->OnNotifyGameEnd(end);
  host_.StepSeconds(2);
  Shot("army_result_win");
  MyDialogBase::removeByMask(255);
  end.result = kLoss;
  end.reason = 24;
  end.score = -1;
  table_->OnNotifyGameEnd(end);
  host_.StepSeconds(2);
  Shot("army_result_loss");
  EXPECT_EQ(host_.MissingResources(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Portrait, ArmyScreens, ::testing::Values(engine::Size{768, 1024}, engine::Size{768, 1365}),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                  std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
}  // namespace Kardombel
