// The board of the local seat view: laying stones out, the targets and the legality test it checks moves with, the
// server's moves and the replay of an undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/xiangqi/rules/puzzles.h"
#include "games/xiangqi/view/chess_player0.h"
#include "games/xiangqi/view/stone_pictures.h"
#include "support/build_paths.h"
#include "xiangqi/board_text.h"

namespace CCHESS {
namespace {

// Runs a board view inside a scene on a test host. The search path is set before the view is
// created so that its pictures are looked up in the pack directory, and one step is run before a
// test begins.
class BoardViewTest : public ::testing::Test {
 protected:
  explicit BoardViewTest(engine::Size window = {768, 1024}) : host_(window, true) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    view_ = CChessPlayer0::create();
    scene_->AddChild(view_);
    host_.Step(1);
  }

  // Where each live stone stands, as a board, so that a whole position compares at once.
  Board Shown() const {
    // Dead and hidden stones are left out, so a captured stone reads as an empty cell. Two live
    // stones on one cell would show only the one in the higher slot.
    Board board;
    board.fill(kEmptyCell);
    for (int slot = 0; slot < kStoneSlots; ++slot) {
      const Stone* stone = view_->StoneInSlot(slot);
      if (stone && !stone->getisDead() && stone->IsVisible()) {
        board[CellIndex(stone->getX(), stone->getY())] = CodeOf(stone->getType(), stone->getisRed());
        // A stone still sliding has its new cell but not yet its position, so tests must step the
        // host past the movement before calling this.
        EXPECT_EQ(stone->Position(), Stone::CellPosition(stone->getX(), stone->getY())) << "slot " << slot;
      }
    }
    return board;
  }

  // Lets the target tests ignore the order in which the view finds cells. The expected lists must
  // therefore be written in ascending order, by x and then by y.
  static std::vector<Cell> Sorted(std::vector<Cell> cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
  }

  // Members are destroyed in reverse order, so the view's reference is released while the host
  // still exists. Keep the host first. The scene pointer is borrowed from the host and is not
  // deleted here.
  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  engine::Ref<CChessPlayer0> view_;
};

const Board& Opening() {
  return XQCJ_MAPLIST[0];
}

TEST_F(BoardViewTest, LaysOutEitherColourAtTheBottomWithIdsFromTheTopLeft) {
  // Both rounds use the same view, so the second InitStone also has to replace all the stones of
  // the first.
  for (const bool red : {true, false}) {
    SCOPED_TRACE(red ? "red" : "black");
    view_->InitStone(Opening(), red);
    EXPECT_EQ(view_->StonesInUse(), 32);
    // Black at the bottom is the board turned round.
    EXPECT_EQ(Shown(), red ? Opening() : TurnBoard(Opening()));
    for (int id = 0; id < kStoneSlots; ++id) {
      const Stone* stone = view_->StoneInSlot(id);
      ASSERT_NE(stone, nullptr);
      EXPECT_EQ(stone->getID(), id);
      EXPECT_EQ(stone->PictureName(), StonePicture(stone->getType(), stone->getisRed()));
      // The own colour is at the bottom, ids 16 to 31, and only those are listed as own stones.
      const bool own = stone->getisRed() == red;
      // y counts up from the bottom edge, 0 to 9, so rows 0 to 4 are the half of the local player
      // whichever colour that is.
      EXPECT_EQ(own, stone->getY() <= 4);
      EXPECT_EQ(view_->OwnStone(id) == stone, own);
    }
  }
  EXPECT_TRUE(host_.MissingResources().empty());
}

TEST_F(BoardViewTest, LeavesOutWhatDoesNotFit) {
  // Forty pieces: only the first 32 get slots.
  Board crowded;
  crowded.fill(kEmptyCell);
  std::fill(crowded.begin(), crowded.begin() + 40, CodeOf(kSoldier, false));
  view_->InitStone(crowded, true);
  EXPECT_EQ(view_->StonesInUse(), 32);

  // A reconnect list: a dead stone kept hidden, a record with no piece type and one off the board skipped, and a
  // record cut short ignored.
  const std::string stones{
      "\x00\x04\x00\x05\x00\x01"
      "\x05\x01\x09\x03\x01\x00"
      "\x09\x02\x02\x04\x00\x01"
      "\x04\x0c\x02\x06\x00\x01"
      "\x06\x02\x03",
      27};
  // A record is six bytes: type, x, y, id, dead flag and red flag. The length 27 is four records
  // and three spare bytes; it must be given because the data contains zero bytes, the first one
  // included.
  view_->ReconnectInitStone(stones, true);
  // Skipped records use up no slot. Ids come from the record, not the slot, so the stone with id 5
  // sits in slot 0.
  ASSERT_EQ(view_->StonesInUse(), 2);
  EXPECT_EQ(view_->StoneInSlot(0)->getID(), 5);
  EXPECT_EQ(view_->OwnStone(5), view_->StoneInSlot(0));
  const Stone* dead = view_->StoneInSlot(1);
  EXPECT_TRUE(dead->getisDead());
  EXPECT_FALSE(dead->IsVisible());
  EXPECT_FALSE(dead->getisRed());
  // The dead stone keeps its slot and its cell, but a lookup by cell must not find it.
  EXPECT_EQ(view_->GetStoneByXY(1, 9), nullptr);
}

TEST_F(BoardViewTest, ShowsTheTargetsOfTheSelectedStone) {
  view_->InitStone(Opening(), true);
  struct Case {
    int x, y;
    std::vector<Cell> targets;
  };
  // All cells are those of the opening with red at the bottom. The horse cannot go sideways
  // because the elephant on (2, 0) blocks it. The cannon slides up to (1, 6), then jumps the black
  // cannon on (1, 7) to take the horse on (1, 9); to the right it stops before its own partner on
  // (7, 2).
  const std::vector<Case> cases = {
      {1, 0, {{0, 2}, {2, 2}}},  // the horse
      {1,
       2,
       {{0, 2}, {1, 1}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 9}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}},  // cannon
      {4, 0, {{4, 1}}},  // the general
      {2, 3, {{2, 4}}},  // a soldier before the river
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const Stone* stone = view_->GetStoneByXY(c.x, c.y);
    ASSERT_NE(stone, nullptr);
    view_->ShowCanMovePoint(*stone);
    EXPECT_EQ(Sorted(view_->ownTargets()), c.targets);
    // The count matches this stone alone, so showing new targets must first remove the markers of
    // the stone before.
    EXPECT_EQ(view_->markerCount(), c.targets.size());
  }
  view_->RemoveMovePoints();
  EXPECT_EQ(view_->markerCount(), 0u);
}

TEST_F(BoardViewTest, RefusesPositionsThatLeaveTheOwnGeneralOpen) {
  struct Case {
    const char* what;
    const char* board;
    int x1, y1, x2, y2;
    bool legal;
  };
  // The first text row is y 9 and the last is y 0. The moves themselves follow how each piece
  // moves; what differs is whether the own general stands attacked, or faces the other general,
  // afterwards.
  const std::vector<Case> cases = {
      {"moving the only screen away leaves the generals facing",
       "....k...."
       "........."
       "........."
       "........."
       "........."
       "........."
       "........."
       "........."
       "....A...."
       "....K....",
       4, 1, 3, 2, false},
      {"the general steps onto the open column",
       "....k...."
       "........."
       "........."
       "........."
       "........."
       "........."
       "........."
       "........."
       "........."
       "...K.....",
       3, 0, 4, 0, false},
      {"an enemy soldier attacks one step down",
       "...k....."
       "........."
       "........."
       "........."
       "........."
       "........."
       "........."
       "....p...."
       "........."
       "...K.....",
       3, 0, 4, 1, false},
      {"a general may stand just above an enemy soldier",
       "...k....."
       "........."
       "........."
       "........."
       "........."
       "........."
       "........."
       "...K....."
       "....p...."
       ".........",
       3, 2, 4, 2, true},
      {"a pinned chariot may not leave the file",
       "....rk..."
       "........."
       "........."
       "........."
       "........."
       "........."
       "........."
       "....R...."
       "........."
       "....K....",
       4, 2, 3, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    view_->InitStone(test::BoardFromText(c.board), true);
    // Fetched before the trial move, because afterwards the stone is no longer found on its old
    // cell and RecoverTable needs it.
    Stone* moving = view_->GetStoneByXY(c.x1, c.y1);
    ASSERT_NE(moving, nullptr);
    // The move is made on the real table, not on a copy, so it has to be taken back with the stone
    // returned here. In these cases the target cell is empty.
    Stone* captured = view_->TempChangeTable(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(view_->CheckCanMoveStone(true), c.legal);
    view_->RecoverTable(moving, c.x1, c.y1, captured);
    EXPECT_EQ(view_->GetStoneByXY(c.x1, c.y1), moving);
  }
}

TEST_F(BoardViewTest, ServerMovesCaptureAndTwoMovesUndoBack) {
  view_->InitStone(Opening(), true);
  EXPECT_FALSE(view_->undoEnabled());
  // The red cannon takes the black horse over the black cannon.
  view_->MoveStone(1, 2, 1, 9, true, true);
  // Gives the stone time to finish its movement before its state is read.
  host_.StepSeconds(0.5f);
  Stone* cannon = view_->StoneInSlot(21);
  Stone* horse = view_->StoneInSlot(1);
  // Folds x and y into one number, so that a failure prints both: 19 is column 1, row 9.
  EXPECT_EQ(cannon->getX() * 10 + cannon->getY(), 19);
  EXPECT_TRUE(cannon->IsSelectShown());
  EXPECT_TRUE(horse->getisDead());
  // A captured stone keeps its slot but loses its id, which is why the horse is held by pointer
  // from here on.
  EXPECT_EQ(horse->getID(), -1);
  EXPECT_FALSE(horse->IsVisible());
  ASSERT_EQ(view_->history().size(), 1u);
  EXPECT_EQ(view_->history()[0], (HistoryEntry{1, 1, 1, 2, 1, 9, 1}));
  EXPECT_TRUE(view_->undoEnabled());
  // Black answers with its left chariot one step down: (8, 0) to (8, 1) in black's view.
  view_->MoveStone(0, 9, 0, 8, false, false);
  host_.StepSeconds(0.5f);

  // Both moves undone: the latest record is black's own, in black's coordinates.
  const std::string moves{
      "\x01\x01\x01\x02\x01\x09\x00"
      "\xff\xff\x08\x00\x08\x01\x01",
      14};
  // Each record is seven bytes: the second is the id of the captured stone, 0xff if there was
  // none, and the next four are the cells moved from and to. The later move has to be taken back
  // first, since the moves build on each other.
  view_->OnGoBackMove(0, true, moves);
  // The history and the undo state are reset at once, before any time passes, while the stones
  // need the step below to travel back.
  EXPECT_FALSE(view_->undoEnabled());
  EXPECT_TRUE(view_->history().empty());
  host_.StepSeconds(1);
  EXPECT_EQ(Shown(), Opening());
  // The id lost at the capture is restored from the undo record.
  EXPECT_EQ(horse->getID(), 1);
  EXPECT_EQ(view_->GetStoneIDByXY(1, 2), 21);
  EXPECT_TRUE(view_->canClick());
}

TEST_F(BoardViewTest, UndoOfTheOpponentsCaptureRenumbersTheCapturedStone) {
  view_->InitStone(Opening(), true);
  // The black cannon takes the red horse (id 24 here, 31 - 24 = 7 in black's numbering).
  view_->MoveStone(1, 7, 1, 0, true, false);
  host_.StepSeconds(0.5f);
  EXPECT_FALSE(view_->undoEnabled()) << "only the local player's own moves can be undone";
  view_->OnGoBackMove(0, false, std::string{"\x01\x07\x07\x02\x07\x09\x01", 7});
  host_.StepSeconds(0.5f);
  EXPECT_EQ(Shown(), Opening());
  // The record names the horse 7, as black counts, and it has to be turned back into 24. Taking
  // the byte as it stands would leave two stones with id 7.
  EXPECT_EQ(view_->StoneInSlot(24)->getID(), 24);
}

TEST_F(BoardViewTest, MovesAndUndosThatNameNoStoneChangeNothing) {
  view_->InitStone(Opening(), true);
  // No stone stands on (4, 4) in the opening.
  view_->MoveStone(4, 4, 4, 5, false, true);
  // The cannon exists, but row 20 is off the board.
  view_->MoveStone(1, 2, 1, 20, true, true);
  // Three bytes are less than one seven-byte record.
  view_->OnGoBackMove(0, true, std::string{"\x00\x00\x01", 3});
  // A record of full length whose two cells, (4, 4) and (4, 5), are both empty, so there is no
  // stone to move back.
  view_->OnGoBackMove(0, true, std::string{"\xff\x7f\x04\x04\x04\x05\x00", 7});
  host_.StepSeconds(1);
  EXPECT_EQ(Shown(), Opening());
}

TEST_F(BoardViewTest, FindsTheCellUnderATouch) {
  int x = -1;
  int y = -1;
  // An offset of 20 along both axes still counts as the cell, while 38 along one axis does not, so
  // a touch can fall between cells and hit none.
  ASSERT_TRUE(view_->CheckTouchPositionStone(Stone::CellCentre(6, 7) + engine::Vec2{20, -20}, x, y));
  EXPECT_EQ(x * 10 + y, 67);
  EXPECT_FALSE(view_->CheckTouchPositionStone(Stone::CellCentre(6, 7) + engine::Vec2{38, 0}, x, y));
}

// The stones, the last-move ring and the markers on the two portrait windows.
class BoardShotTest : public BoardViewTest, public ::testing::WithParamInterface<engine::Size> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so the window size can already
  // be read here.
  BoardShotTest() : BoardViewTest(GetParam()) {}
};

TEST_P(BoardShotTest, Screenshot) {
  view_->InitStone(Opening(), true);
  view_->MoveStone(7, 2, 4, 2, false, true);
  host_.StepSeconds(0.5f);
  // Drawn after the move has settled, so that the ring of the last move and the horse's markers
  // appear in the same picture.
  view_->ShowCanMovePoint(*view_->GetStoneByXY(1, 0));
  host_.Step(1);
  const engine::Size w = GetParam();
  std::filesystem::create_directories(support::ScreenshotDir("xiangqi"));
  // Only the saving is checked; no reference picture is compared. The size is part of the name so
  // that the two runs do not overwrite each other's file.
  EXPECT_TRUE(host_.Screenshot(support::ScreenshotDir("xiangqi") + "/board_" + std::to_string(int(w.width)) + "x" +
                               std::to_string(int(w.height)) + ".png"));
  EXPECT_TRUE(host_.MissingResources().empty());
}

INSTANTIATE_TEST_SUITE_P(Portrait, BoardShotTest, ::testing::Values(engine::Size{768, 1024}, engine::Size{768, 1365}));

}  // namespace
}  // namespace CCHESS
