// The seat views: the game and step clocks, the countdown with its last seconds, an answer that runs out, and the
// local player's selection, bars and dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/touch.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/xiangqi/messages.h"
#include "games/xiangqi/rules/puzzles.h"
#include "games/xiangqi/view/chess_player0.h"
#include "games/xiangqi/view/chess_player1.h"
#include "games/xiangqi/view/requests.h"
#include "support/build_paths.h"
#include "support/sound_log.h"
#include "table/table_player.h"

namespace CCHESS {
namespace {

// Drives the local player's seat without a table, through direct calls that stand for the game's
// notices and through taps on the screen. Requests end up in a list of opcodes and sounds in a
// log, so a test can check what went out and how often. The derived fixture lays the stones out
// and starts the local turn, which the board needs before it takes a touch. The request sink and
// the table environment are global, so the destructor takes both back.
class SeatTest : public ::testing::Test {
 protected:
  SeatTest() : host_({720, 1280}, false), sounds_(std::make_shared<support::SoundLog>()) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    SetTableEnvironment(sounds_);
    // Only the opcode is kept, so these tests see which request went out and how often, not its
    // contents.
    SetRequestSink([this](const trivem::MessageWithOpcode& record) { sent_.push_back(record.GetOpcode()); });
    player_.SetUserId(500);
    player_.SetChairId(0);
    player_.SetNickName("我");
    // create() returns the base type; view 0 is the local player's view, and the cast gives access
    // to its bars, dialogs and selection. No table is passed.
    local_ = engine::Ref<CChessPlayer0>(dynamic_cast<CChessPlayer0*>(CChessPlayer::create(0, nullptr).get()));
    local_->OnUserEnter(&player_);
    scene_->AddChild(local_);
    host_.Step(1);
  }
  ~SeatTest() override {
    // The sink captures this fixture, so it must not stay installed once the fixture is gone.
    SetRequestSink(nullptr);
    SetTableEnvironment(nullptr);
  }

  // Matches the whole path, so a sound of the same file name in another folder is not counted.
  int Count(const std::string& sound) const {
    return static_cast<int>(std::count(sounds_->played.begin(), sounds_->played.end(), sound));
  }

  static engine::Vec2 Centre(const engine::Node& node) {
    const engine::Size size = node.ContentSize();
    return node.ConvertToWorldSpace({size.width / 2, size.height / 2});
  }

  // One frame follows each tap, so that its effect is in place when the test reads the seat.
  void Tap(engine::Vec2 at) {
    host_.Tap(at);
    host_.Step(1);
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  std::shared_ptr<support::SoundLog> sounds_;
  CTablePlayer player_;
  engine::Ref<CChessPlayer0> local_;
  std::vector<unsigned> sent_;
};

TEST_F(SeatTest, ViewsBeyondTheTwoSeatsAreRefused) {
  EXPECT_EQ(CChessPlayer::create(2, nullptr), nullptr);
  EXPECT_NE(dynamic_cast<CChessPlayer1*>(CChessPlayer::create(1, nullptr).get()), nullptr);
}

TEST_F(SeatTest, AStepIsSixtySecondsWhileGameTimeIsLeftThirtyAfterAndNeverGoesBelowZero) {
  struct Case {
    float game;
    float step;
  };
  // An empty game clock gives 30 s a step, and even half a second left gives the full 60. The 10
  // passed in below is overwritten when the turn starts.
  for (const Case c : {Case{0, 30}, Case{0.5f, 60}, Case{1200, 60}}) {
    local_->SetRoundAndStepTimer(c.game, 10);
    local_->OnMoveStone();
    EXPECT_EQ(local_->stepClock(), c.step) << c.game;
    // Ends the turn, so that the next case starts one afresh.
    local_->SetGoBack();
  }
  local_->SetRoundAndStepTimer(65, 60);
  local_->OnMoveStone();
  // 65 - 1.1 = 63.9 reads 01:03 and 60 - 1.1 = 58.9 reads 00:58: the labels drop the fraction.
  host_.StepSeconds(1.1f);
  EXPECT_EQ(local_->gameClockLabel()->String(), "局时 01:03");
  EXPECT_EQ(local_->stepClockLabel()->String(), "步时 00:58");
  EXPECT_FALSE(local_->clockShown());
  // 31.1 s have gone by now, which leaves 28.9 s of the step.
  host_.StepSeconds(30);
  EXPECT_TRUE(local_->clockShown()) << "the last 30 s of a step show the clock";
  // 71.1 s in all, more than the 60 s step, so the clock has to stop at 0 and not run on to -11.1.
  host_.StepSeconds(40);
  EXPECT_EQ(local_->stepClock(), 0);
  EXPECT_EQ(local_->stepClockLabel()->String(), "步时 00:00");
  EXPECT_FALSE(local_->clockShown()) << "gone at 0";
  // A move ends the turn and stops the clocks.
  local_->MoveStone(0, 0, 0, 1, false, true);
  EXPECT_FALSE(local_->turn());
  const float game = local_->gameClock();
  host_.StepSeconds(2);
  EXPECT_EQ(local_->gameClock(), game);
}

TEST_F(SeatTest, TheCountdownTicksOnceASecondAndSoundsTheLastSeconds) {
  local_->StartTimer(6);
  std::vector<std::string> digits;
  // Steps single frames so that no value of the digits is missed, and runs past the timer's end so
  // that a change after 00 would be recorded too.
  for (int frame = 0; frame < 7 * 60; ++frame) {
    host_.Step(1);
    const std::string shown(local_->clockDigits()->String());
    // Keeps a value only when it differs from the one before; the check for an empty list comes
    // first because back() needs an element.
    if (digits.empty() || digits.back() != shown) {
      digits.push_back(shown);
    }
  }
  // The list begins with 05, not 06, because the digits are first read after a frame has passed.
  EXPECT_EQ(digits, (std::vector<std::string>{"05", "04", "03", "02", "01", "00"}));
  EXPECT_EQ(Count("GameSound/chinesechess/effect/last3s.mp3"), 3) << "at 4, 3 and 2";
  EXPECT_EQ(local_->countdown(), 0);
  EXPECT_EQ(local_->clockSprite()->Rotation(), 0) << "the shaking stops at the end";
}

TEST_F(SeatTest, AnAnswerNotGivenInTimeGoesWithoutSendingAndAGivenOneSendsOnce) {
  local_->OnShowGoBackMsg(true);
  ASSERT_NE(local_->openDialog(), nullptr);
  EXPECT_FALSE(local_->canClick());
  // Long enough for the answer to run out: the dialog closes by itself and no request stands for a
  // refusal.
  host_.StepSeconds(9.5f);
  EXPECT_EQ(local_->openDialog(), nullptr);
  EXPECT_TRUE(sent_.empty());

  // The expired dialog does not stand in the way of a new one.
  local_->OnShowPeaceMsg();
  ASSERT_NE(local_->openDialog(), nullptr);
  engine::ui::Widget* agree = engine::ui::FindWidget(local_->openDialog()->layout(), "btn_agree");
  ASSERT_NE(agree, nullptr);
  Tap(Centre(*agree));
  EXPECT_EQ(local_->openDialog(), nullptr);
  // Comparing the whole list also proves that the expired dialog before it sent nothing and that
  // this answer went out once.
  EXPECT_EQ(sent_, std::vector<unsigned>{MSG_CCHESS_SELECT_PEACE_REQUEST::kOpcode});
  EXPECT_EQ(local_->countdown(), 0);
}

class LocalBoardTest : public SeatTest {
 protected:
  // The base constructor has already made the seat. Stones, colour and button bar come first, and
  // OnMoveStone then starts the local turn.
  LocalBoardTest() {
    local_->InitStone(XQCJ_MAPLIST[0], true);
    local_->SetIsRed(true);
    local_->OnNextPushCard(false);
    local_->OnMoveStone();
    host_.Step(1);
  }
};

TEST_F(LocalBoardTest, PuttingAStoneDownOrANewTurnDropsTheSelectionAndItsTargets) {
  Tap(Stone::CellCentre(1, 0));  // a horse
  ASSERT_TRUE(local_->selecting());
  EXPECT_FALSE(local_->ownTargets().empty());
  // A second tap on the selected stone puts it down; its targets have to go with it, or the next
  // tap could still send a move.
  Tap(Stone::CellCentre(1, 0));
  EXPECT_FALSE(local_->selecting());
  EXPECT_TRUE(local_->ownTargets().empty());
  EXPECT_EQ(local_->selectedId(), -1);
  // A tap on the old target now sends nothing.
  Tap(Stone::CellCentre(2, 2));
  EXPECT_TRUE(sent_.empty());

  Tap(Stone::CellCentre(1, 0));
  ASSERT_TRUE(local_->selecting());
  // A new turn drops the selection without a tap, and (2, 2), a target until now, goes dead with
  // it.
  local_->OnMoveStone();
  EXPECT_FALSE(local_->selecting());
  EXPECT_TRUE(local_->ownTargets().empty());
  Tap(Stone::CellCentre(2, 2));
  EXPECT_TRUE(sent_.empty());
}

TEST_F(LocalBoardTest, AMoveToATargetIsSentAndAnyOtherCellSoundsTheError) {
  Tap(Stone::CellCentre(1, 0));
  // The horse on (1, 0) moves one column and two rows or the reverse, so (2, 2) is a target and
  // (1, 5) is not.
  Tap(Stone::CellCentre(1, 5));
  EXPECT_EQ(Count("GameSound/chinesechess/goerror.mp3"), 1);
  EXPECT_TRUE(local_->selecting()) << "the selection stays";
  Tap(Stone::CellCentre(2, 2));
  ASSERT_EQ(sent_, std::vector<unsigned>{MSG_CHESS_MOVESTONE_REQUEST::kOpcode});
  EXPECT_FALSE(local_->selecting());
  // Not our turn: the board takes no touch.
  local_->SetGoBack();
  // The other horse stands here and could be selected if the turn were ours.
  Tap(Stone::CellCentre(7, 0));
  EXPECT_FALSE(local_->selecting());
}

TEST_F(LocalBoardTest, TheBarsButtonsConfirmFirstAndDoNothingWhileADialogIsOpen) {
  ASSERT_NE(local_->buttonBar(), nullptr);
  EXPECT_FALSE(local_->undoEnabled());
  // Looks the button up at each press and taps its centre, so the press takes the same path as a
  // player's touch.
  const auto press = [&](int type) {
    ui::CButton* button = local_->buttonBar()->button(type);
    Tap(Centre(*button));
  };
  press(CChessPushBtn::kGiveUp);
  ASSERT_NE(local_->openDialog(), nullptr);
  EXPECT_EQ(local_->openDialog()->kind(), CChessRequire::kConfirmGiveUp);
  // Kept to compare identity: the second press must leave this very dialog open, not put an equal
  // one in its place.
  CChessRequire* first = local_->openDialog();
  press(CChessPushBtn::kPeace);
  EXPECT_EQ(local_->openDialog(), first) << "nothing while a dialog is open";
  engine::ui::Widget* sure = engine::ui::FindWidget(first->layout(), "btn_sure");
  ASSERT_NE(sure, nullptr);
  Tap(Centre(*sure));
  EXPECT_EQ(sent_, std::vector<unsigned>{MSG_CCHESS_SELECT_GIVEUP_REQUEST::kOpcode}) << "resign is this record";
  EXPECT_FALSE(local_->selecting()) << "the sure button's touch stays with the dialog, off the soldier below it";
  EXPECT_FALSE(local_->canClick()) << "until the table hands the buttons back";
  // Stands for the table handing the buttons back; without it the next press would do nothing.
  local_->SetCanClick();
  press(CChessPushBtn::kPeace);
  ASSERT_NE(local_->openDialog(), nullptr);
  engine::ui::Widget* cancel = engine::ui::FindWidget(local_->openDialog()->layout(), "btn_cancel");
  // Unlike the sure button, cancel gives the buttons back at once and sends nothing, so the resign
  // stays the only request.
  Tap(Centre(*cancel));
  EXPECT_EQ(local_->openDialog(), nullptr);
  EXPECT_TRUE(local_->canClick());
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(LocalBoardTest, TheColourBarSendsTheChoiceAndGoes) {
  // Opens the bar and starts its 30 s countdown together.
  local_->OnNextCall();
  ASSERT_NE(local_->colourBar(), nullptr);
  EXPECT_EQ(local_->countdown(), 30);
  ui::CButton* black = local_->colourBar()->button(CChessCallBtn::kBlack);
  Tap(Centre(*black));
  EXPECT_EQ(sent_, std::vector<unsigned>{MSG_CHESS_SELECT_REQUEST::kOpcode});
  EXPECT_EQ(local_->colourBar(), nullptr);
}

}  // namespace
}  // namespace CCHESS
