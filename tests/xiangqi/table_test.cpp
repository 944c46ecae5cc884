// The Chinese chess table: its screens, the game's notices on the seat views, the clocks, the colour requests, undo
// switching both clocks, a restored game that keeps the back key held off, the result panel, and notices in any
// order with any values.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/input/touch.h"
#include "engine/layout/armature.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/xiangqi/rules/puzzles.h"
#include "games/xiangqi/view/chess_game.h"
#include "games/xiangqi/view/chess_player0.h"
#include "games/xiangqi/view/requests.h"
#include "protocol/scene.h"
#include "services/agent_base.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "support/sound_log.h"
#include "wire/message.h"

namespace CCHESS {
namespace {

// Plays the server's part for a whole table: the tests hand it notices, let time pass and read the
// seats, the banners, the sounds and the requests it sends. The fixture puts the table on a scene,
// SitAtNormalGame builds the game screen and seats both players, and StartOpening takes the game
// up to its first turn. Requests are kept with their encoded bodies, so a test can decode the
// latest of a kind. The agent does nothing, and like the local user, the sink and the environment
// it is shared by the whole process.
class TableAgent final : public CAgentBase {
 public:
  bool UpdatePlayerUserInfo() override { return false; }
  void AsynRequestHead(const std::string&) override {}
  void AsynRequestQRCode() override {}
  void Share(const char*, const char*) override {}
};

// The string is sized first because Serialize gets only a pointer and writes straight into that
// memory.
std::string Encode(const trivem::MessageWithOpcode& record) {
  std::string out(static_cast<std::size_t>(record.GetSerializedSize()), '\0');
  record.Serialize(reinterpret_cast<unsigned char*>(out.data()));
  return out;
}

// Holds the request as bytes, since the sink is only lent a reference to the sender's record.
struct Sent {
  unsigned opcode;
  std::string body;
};

class ChessTableTest : public ::testing::Test {
 protected:
  explicit ChessTableTest(int localChair = 0)
      : host_({720, 1280}, false), sounds_(std::make_shared<support::SoundLog>()) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    // A static initialiser runs once, so the fixtures of all these tests share one installed
    // agent.
    static TableAgent* agent = [] {
      auto* made = new TableAgent();
      IAgent::InstallSharedAgent(made);
      return made;
    }();
    (void)agent;
    SetTableEnvironment(sounds_);
    // Installed before the table is created, so that a request sent while the table builds itself
    // is caught as well.
    SetRequestSink([this](const trivem::MessageWithOpcode& record) {
      sent_.push_back({record.GetOpcode(), Encode(record)});
    });
    IUser* user = IUser::shareLocalUser();
    // The same id as the player in view 0, which makes that player the local one.
    user->setId(500);
    user->setTableId(7);
    table_ = CChessGame::create();
    scene_->AddChild(table_);
    host_.Step(1);
    localChair_ = localChair;
  }
  ~ChessTableTest() override {
    // The table leaves the scene while the sink and the sounds are still in place. The sink is
    // cleared next because it captures this fixture.
    table_->RemoveFromParent();
    SetRequestSink(nullptr);
    SetTableEnvironment(nullptr);
  }

  // The normal game's screen with both players seated.
  void SitAtNormalGame() {
    // A test that has already built another board, such as InitGaming(5), keeps it; only an
    // unbuilt table gets the normal game.
    if (!table_->built()) {
      table_->InitGaming(0);
    }
    for (int view = 0; view < 2; ++view) {
      players_[view].SetUserId(view == 0 ? 500 : 601);
      players_[view].SetViewId(view);
      // A view is a place on the screen and a chair is the number used in notices. With
      // localChair_ at 1, we sit in view 0 on chair 1 and the opponent in view 1 on chair 0.
      players_[view].SetChairId(view == 0 ? localChair_ : 1 - localChair_);
      players_[view].SetNickName(view == 0 ? "我" : "对手");
      players_[view].SetSex(2);  // male
      table_->OnEventUserEnter(&players_[view], false, true, false, view == 0);
    }
    host_.Step(1);
  }

  CChessPlayer0& Local() { return *table_->localSeat(); }
  CChessPlayer& Other() { return *table_->seat(1); }

  int CountSent(unsigned opcode) const {
    return static_cast<int>(
        std::count_if(sent_.begin(), sent_.end(), [&](const Sent& s) { return s.opcode == opcode; }));
  }
  template <class Record>
  Record LastSent() const {
    Record record;
    // Searches from the newest request back, so an earlier one of the same kind does not hide it.
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it) {
      if (it->opcode == Record::kOpcode) {
        EXPECT_TRUE(trivem::Decode(record, it->body.data(), static_cast<int>(it->body.size())));
        return record;
      }
    }
    // Marks the test failed but still returns a default record, because a fatal assertion cannot
    // be used in a function that returns a value.
    ADD_FAILURE() << "nothing sent with " << Record::kOpcode;
    return record;
  }

  // The opening laid out from chair 0's side and the game started with the given red chair.
  void StartOpening(int redChair) {
    // The notices follow the game's own order: ready, layout, colour, start. After the last one
    // the red chair is to move, so with chair 0 for both red and local the turn is ours.
    MSG_CHESS_ALLREADY ready;
    ready.chooserChair = 1;
    table_->OnAllReadyMsg(ready);
    MSG_CHESS_INITSTONE init;
    init.chair = localChair_ == 0 ? 0 : 1;
    init.board = 0;
    table_->OnInitStoneMsg(init);
    MSG_CHESS_SELECT select;
    select.chair = localChair_;
    select.lay = redChair != 0;
    table_->OnSelectColorMsg(select);
    MSG_CHESS_GAMESTART start;
    start.redChair = redChair;
    table_->OnGameStartMsg(start);
  }

  bool Played(const std::string& name) const {
    return std::find(sounds_->played.begin(), sounds_->played.end(), name) != sounds_->played.end();
  }

  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
  std::shared_ptr<support::SoundLog> sounds_;
  std::array<CTablePlayer, 2> players_;
  engine::Ref<CChessGame> table_;
  std::vector<Sent> sent_;
  // Has to be set before SitAtNormalGame, which copies it into the players; the opponent gets 1
  // minus this.
  int localChair_ = 0;
};

TEST_F(ChessTableTest, TheMenuLeadsToTheListAndToTheGameScreensWithTheirMatchingModes) {
  EXPECT_EQ(table_->mode(), CChessGame::kModeMenu);
  ASSERT_NE(table_->startMenu(), nullptr);
  // The list takes the menu's place, so startMenu() must be null while the list is up, and the
  // back key leads to the menu again.
  table_->InitCrackList();
  EXPECT_EQ(table_->mode(), CChessGame::kModeCrackList);
  EXPECT_EQ(table_->startMenu(), nullptr);
  table_->onBackKeyClicked();
  EXPECT_EQ(table_->mode(), CChessGame::kModeMenu);

  // A challenger has no board, title or desk buttons until the layout notice names the board.
  table_->InitGaming(-1);
  EXPECT_EQ(table_->mode(), CChessGame::kModeChallenge);
  Board empty;
  // The expected board is 90 cells of kEmptyCell, so each cell is filled explicitly before the
  // comparison.
  empty.fill(kEmptyCell);
  EXPECT_EQ(table_->board(), empty);
}

TEST_F(ChessTableTest, AHostLaysItsBoardOutAndSendsItAndTheChallengerLoadsTheNamedPuzzle) {
  table_->InitGaming(5);
  EXPECT_EQ(table_->mode(), CChessGame::kModeHost);
  EXPECT_EQ(table_->board(), XQCJ_MAPLIST[5]);
  // The table is already built for puzzle 5, so this only seats the players and leaves the board
  // alone.
  SitAtNormalGame();
  MSG_CHESS_INITSTONE init;
  init.chair = 0;
  init.board = 5;
  table_->OnInitStoneMsg(init);
  // The layout notice is what makes the host send its board, marked as no challenge.
  const auto data = LastSent<MSG_CCHESS_BOARDDATA_REQUEST>();
  EXPECT_EQ(data.boardIndex.value(), 5);
  EXPECT_FALSE(data.challenge.value());
  // One byte a cell: 9 columns by 10 rows.
  ASSERT_EQ(data.board.bytes().size(), 90u);
  // A plain char may be signed or not, so the byte goes through int8_t before it is compared with
  // the piece code.
  EXPECT_EQ(static_cast<int>(static_cast<std::int8_t>(data.board.bytes()[0])), XQCJ_MAPLIST[5][0]);
  EXPECT_EQ(table_->tipText(), "等待对手加入，请稍等!");
  // The stones in use are the 90 cells less the empty ones.
  EXPECT_EQ(Local().StonesInUse(), kCells - std::count(XQCJ_MAPLIST[5].begin(), XQCJ_MAPLIST[5].end(), kEmptyCell));
}

TEST_F(ChessTableTest, TwoNormalGamesRequestTheColoursWithAlternatingValues) {
  // Set before the players sit down, so that our seat takes chair 1 and the layout notices below
  // name us.
  localChair_ = 1;
  SitAtNormalGame();
  std::vector<bool> asked;
  for (int game = 0; game < 3; ++game) {
    MSG_CHESS_INITSTONE init;
    init.chair = 1;
    init.board = 0;
    table_->OnInitStoneMsg(init);
    // Reads the newest request of each round. A round that sent none would read the former value
    // again and fail the comparison below.
    asked.push_back(LastSent<MSG_CHESS_SELECT_REQUEST>().red.value());
  }
  EXPECT_NE(asked[0], asked[1]);
  EXPECT_NE(asked[1], asked[2]);
  // Three layouts still leave 32 stones: each one replaces the stones before it and does not add
  // to them.
  EXPECT_EQ(Local().StonesInUse(), 32);
}

TEST_F(ChessTableTest, MovesReachBothViewsAndACaptureWithCheckSoundsBothAndShowsTheCheck) {
  SitAtNormalGame();
  StartOpening(0);
  ASSERT_TRUE(Local().turn());
  EXPECT_FALSE(Other().turn());
  EXPECT_FALSE(Local().undoEnabled()) << "nothing of ours to take back yet";

  // The red cannon takes the horse: (7, 2) to (7, 9), with check.
  MSG_CHESS_MOVESTONE move;
  // The cannon passes over the piece on (7, 7) to take the horse. Capture and check travel as
  // flags in the notice, beside the cells.
  move.chair = 0;
  move.x1 = 7;
  move.y1 = 2;
  move.x2 = 7;
  move.y2 = 9;
  move.eat = true;
  move.check = true;
  move.nextChair = 1;
  table_->OnMoveStoneMsg(move);
  host_.StepSeconds(0.5f);
  EXPECT_TRUE(Played("GameSound/chinesechess/male/eat.mp3"));
  EXPECT_TRUE(Played("GameSound/chinesechess/male/jiangjun.mp3"));
  // The capture's sound takes the place of the ordinary move's sound.
  EXPECT_FALSE(Played("GameSound/chinesechess/go.mp3"));
  const Stone* cannon = Local().GetStoneByXY(7, 9);
  ASSERT_NE(cannon, nullptr);
  EXPECT_EQ(cannon->getType(), kCannon);
  EXPECT_FALSE(Local().turn());
  EXPECT_TRUE(Other().turn());
  EXPECT_TRUE(Local().undoEnabled());
  // Looks only at the table's direct children and expects exactly one, so a missing animation and
  // a doubled one both fail.
  int armatures = 0;
  for (const auto& child : table_->Children()) {
    auto* armature = dynamic_cast<engine::Armature*>(child.get());
    if (armature != nullptr && armature->ArmatureName() == "ChiJang") {
      ++armatures;
      EXPECT_EQ(armature->CurrentMovement(), "jiang");
    }
  }
  EXPECT_EQ(armatures, 1);

  // A quiet move plays the move's sound only; a next mover of 255 starts nobody's turn.
  sounds_->played.clear();
  MSG_CHESS_MOVESTONE quiet;
  quiet.chair = 1;
  quiet.x1 = 0;
  quiet.y1 = 3;
  quiet.x2 = 0;
  quiet.y2 = 4;
  quiet.nextChair = kNoChair;
  table_->OnMoveStoneMsg(quiet);
  EXPECT_TRUE(Played("GameSound/chinesechess/go.mp3"));
  EXPECT_FALSE(Local().turn());
  EXPECT_FALSE(Other().turn());
  // Chair 1 names cells from its own side. Its (0, 4) is (8 - 0, 9 - 4) = (8, 5) on our board.
  EXPECT_NE(Local().GetStoneByXY(8, 5), nullptr) << "the opponent's soldier, turned to our side";
}

// A move notice whose cells lie off the board moves no stone, but the mover's turn ends and the next mover's starts.
TEST_F(ChessTableTest, AMoveOffTheBoardStillHandsTheTurnOn) {
  SitAtNormalGame();
  StartOpening(0);
  ASSERT_TRUE(Local().turn());
  const Board before = Local().board();
  constexpr int kLowest = std::numeric_limits<int>::min();
  constexpr int kHighest = std::numeric_limits<int>::max();
  // The first case is one row past the last, 9; the second is one column before the first. The
  // third uses the ends of int, where a sum as plain as 8 - x would overflow.
  for (const auto& cells : {std::array<int, 4>{7, 2, 7, 10}, std::array<int, 4>{-1, 0, 0, 1},
                            std::array<int, 4>{kLowest, kHighest, kLowest + 1, 0}}) {
    MSG_CHESS_MOVESTONE move;
    move.chair = 0;
    move.x1 = cells[0];
    move.y1 = cells[1];
    move.x2 = cells[2];
    move.y2 = cells[3];
    move.nextChair = 1;
    table_->OnMoveStoneMsg(move);
    host_.StepSeconds(0.5f);
    EXPECT_FALSE(Local().turn()) << cells[0];
    EXPECT_TRUE(Other().turn()) << "the opponent's clock runs";
    EXPECT_TRUE(Played("GameSound/chinesechess/go.mp3"));
    // Gives the turn back to us by hand, so that each case starts from the same state.
    Local().OnMoveStone();
    Other().SetGoBack();
  }
  // The first case named this cannon's own cell as its start, so the stone must still stand there.
  const Stone* cannon = Local().GetStoneByXY(7, 2);
  ASSERT_NE(cannon, nullptr) << "no stone moved";
  EXPECT_EQ(cannon->getType(), kCannon);
  EXPECT_EQ(Local().StonesInUse(), 32);
  EXPECT_EQ(Local().board(), before);
}

// The game's end closes a confirmation left open, and the result panel holds every touch while it waits hidden: a
// resign tapped after the end goes nowhere.
TEST_F(ChessTableTest, TheEndClosesAnOpenConfirmationAndTheHiddenPanelHoldsEveryTouch) {
  SitAtNormalGame();
  StartOpening(0);
  host_.Step(1);
  const auto centre = [](const engine::Node& node) {
    const engine::Size size = node.ContentSize();
    return node.ConvertToWorldSpace({size.width / 2, size.height / 2});
  };
  ASSERT_NE(Local().buttonBar(), nullptr);
  // The points are worked out while the button and the dialog exist; the taps after the end go to
  // the same places on the screen.
  const engine::Vec2 resign = centre(*Local().buttonBar()->button(CChessPushBtn::kGiveUp));
  host_.Tap(resign);
  host_.Step(2);
  ASSERT_NE(Local().openDialog(), nullptr);
  EXPECT_EQ(Local().openDialog()->kind(), CChessRequire::kConfirmGiveUp);
  engine::ui::Widget* sure = engine::ui::FindWidget(Local().openDialog()->layout(), "btn_sure");
  ASSERT_NE(sure, nullptr);
  const engine::Vec2 surePoint = centre(*sure);

  MSG_CHESS_GAMEEND end;
  end.board = 0;
  // Scores stand in chair order: chair 0, ours, wins 100 and chair 1 loses it.
  end.scoreByChair.push_back(100);
  end.scoreByChair.push_back(-100);
  table_->OnGameEndMsg(end);
  EXPECT_EQ(Local().openDialog(), nullptr) << "the confirmation goes with the game";
  ASSERT_NE(table_->endPanel(), nullptr);
  // The panel exists from the moment the game ends but appears only later. The few frames stepped
  // in this test stay within that wait, as the last check confirms.
  ASSERT_FALSE(table_->endPanel()->IsVisible());
  host_.Tap(surePoint);
  host_.Step(2);
  // Even with the buttons handed back, the bar and the board below the hidden panel take nothing.
  Local().SetCanClick();
  host_.Tap(resign);
  host_.Step(2);
  EXPECT_EQ(Local().openDialog(), nullptr);
  // Our horse stands here, and a touch that reached the board in our turn would select it.
  host_.Tap(Stone::CellCentre(1, 0));
  host_.Step(2);
  EXPECT_FALSE(Local().selecting());
  EXPECT_EQ(CountSent(MSG_CCHESS_SELECT_GIVEUP_REQUEST::kOpcode), 0);
  EXPECT_FALSE(table_->endPanel()->IsVisible());
}

// A knockout game makes no result panel: the bar itself goes at the end, so that nothing can be confirmed and sent
// for a game that is over.
TEST_F(ChessTableTest, InAKnockoutGameTheBarGoesAtTheEnd) {
  // Category 9 makes this a knockout game for the table. It is set before the seats and the bar
  // are built.
  IUser::shareLocalUser()->setSceneCategory(9);
  SitAtNormalGame();
  StartOpening(0);
  host_.Step(1);
  ASSERT_NE(Local().buttonBar(), nullptr);
  const engine::Node& giveUp = *Local().buttonBar()->button(CChessPushBtn::kGiveUp);
  // Taken while the bar exists, since the end removes it and the reference to its button must not
  // be used after that.
  const engine::Vec2 resign =
      giveUp.ConvertToWorldSpace({giveUp.ContentSize().width / 2, giveUp.ContentSize().height / 2});
  MSG_CHESS_GAMEEND end;
  end.board = 0;
  end.scoreByChair.push_back(100);
  end.scoreByChair.push_back(-100);
  table_->OnGameEndMsg(end);
  // The local user is shared and outlives this test, so the category goes back to 0 for the tests
  // that follow.
  IUser::shareLocalUser()->setSceneCategory(0);
  EXPECT_EQ(table_->endPanel(), nullptr);
  EXPECT_EQ(Local().buttonBar(), nullptr);
  // With the buttons handed back, only the bar's absence can explain that the tap opens no dialog.
  Local().SetCanClick();
  host_.Tap(resign);
  host_.Step(2);
  EXPECT_EQ(Local().openDialog(), nullptr);
  EXPECT_EQ(CountSent(MSG_CCHESS_SELECT_GIVEUP_REQUEST::kOpcode), 0);
}

TEST_F(ChessTableTest, AnAgreedUndoSwitchesBothClocksAndARefusalTellsTheAsker) {
  SitAtNormalGame();
  StartOpening(0);
  MSG_CHESS_MOVESTONE move;
  move.chair = 0;
  move.x1 = 1;
  move.y1 = 2;
  move.x2 = 4;
  move.y2 = 2;
  move.nextChair = 1;
  table_->OnMoveStoneMsg(move);
  host_.StepSeconds(0.5f);
  ASSERT_TRUE(Other().turn());

  // We asked and the opponent agreed: our move goes back, our turn starts and the opponent's ends.
  MSG_CHESS_GOBACK back;
  // In this notice the chair is the one that answers, so 1 means the opponent agreed to our
  // request.
  back.chair = 1;
  back.agree = true;
  // After two bytes of -1 come the start and the end of our move, (1, 2) to (4, 2), followed by a
  // 0.
  back.moves = std::string{static_cast<char>(-1), static_cast<char>(-1), 1, 2, 4, 2, 0};
  table_->OnGoBackMsg(back);
  host_.StepSeconds(0.5f);
  EXPECT_TRUE(Local().turn());
  EXPECT_FALSE(Other().turn());
  // The stone is back on its start cell and its former end cell is empty, so it was moved and not
  // copied.
  EXPECT_NE(Local().GetStoneByXY(1, 2), nullptr);
  EXPECT_EQ(Local().GetStoneByXY(4, 2), nullptr);
  EXPECT_TRUE(Local().canClick());
  // Two seconds pass between this reading and the next: our step clock must have run below 59, and
  // the opponent's must show exactly the same value.
  const float otherStep = Other().stepClock();
  host_.StepSeconds(2);
  EXPECT_LT(Local().stepClock(), 59);
  EXPECT_EQ(Other().stepClock(), otherStep) << "the opponent's clock stands";

  // Refused: the asker reads the refusal, not the waiting banner, for 2 s, then may click again.
  MSG_CHESS_SHOW_MESSAGE asked;
  // Chair 0 is ours, so we are the asker and get the waiting banner.
  asked.chair = 0;
  asked.kind = kRequestGoBack;
  table_->OnShowMessageMsg(asked);
  EXPECT_EQ(table_->tipText(), "等待对手回应!");
  MSG_CHESS_GOBACK refused;
  refused.chair = 1;
  // agree is not set here, so its default stands for the refusal.
  table_->OnGoBackMsg(refused);
  EXPECT_EQ(table_->tipText(), "对手不同意悔棋!");
  host_.StepSeconds(2.2f);
  EXPECT_EQ(table_->tipBanner(), nullptr);
}

TEST_F(ChessTableTest, TheBackKeyWaitsForTheEndAndTheResultPanelShowsLate) {
  SitAtNormalGame();
  // Standby goes on before the start, and from then on the back key brings up a notice where it
  // would otherwise leave.
  Local().SetStandby(true);
  StartOpening(0);
  table_->onBackKeyClicked();
  ASSERT_NE(table_->notice(), nullptr);
  table_->onBackKeyClicked();
  EXPECT_NE(table_->notice(), nullptr) << "shown once";

  MSG_CHESS_GAMEEND end;
  end.board = 0;
  // Only chair 0 has a score here; the table must cope without one for chair 1. Being negative, it
  // plays the losing sound.
  end.scoreByChair.push_back(-1);
  table_->OnGameEndMsg(end);
  // The end takes the back key's notice away, since leaving is free again.
  EXPECT_EQ(table_->notice(), nullptr);
  EXPECT_FALSE(table_->gameRunning());
  ASSERT_NE(table_->endPanel(), nullptr);
  EXPECT_FALSE(table_->endPanel()->IsVisible());
  EXPECT_TRUE(Played("GameSound/chinesechess/lose.mp3"));
  // The panel was still hidden right after the end and has appeared by 1.6 s.
  host_.StepSeconds(1.6f);
  EXPECT_TRUE(table_->endPanel()->IsVisible());
  // With the panel shown the back key leaves for the menu.
  table_->onBackKeyClicked();
  EXPECT_EQ(table_->mode(), CChessGame::kModeMenu);
  EXPECT_NE(table_->startMenu(), nullptr);
  EXPECT_EQ(table_->seat(0), nullptr);

  // A panel gone before its time: the timer finds nothing.
  SitAtNormalGame();
  table_->OnGameEndMsg(end);
  // Takes the panel away while the timer that would show it is still pending.
  table_->ResetGame();
  host_.StepSeconds(2);
  EXPECT_EQ(table_->endPanel(), nullptr);
}

TEST_F(ChessTableTest, ARestoredGameKeepsTheBackKeyHeldOffAndRestoresStonesTurnAndClocks) {
  SitAtNormalGame();
  Local().SetStandby(true);
  MSG_CHESS_RECONNECT state;
  state.state = kReconnectPlaying;
  state.board = 0;
  // The opponent has red but we are to move, so colour and turn have to be restored separately.
  state.redChair = 1;
  state.moverChair = 0;
  state.step = 42;
  // Clocks stand in chair order: 700 is ours and 650 the opponent's, while the single step value
  // of 42 goes to the mover.
  state.clockByChair.push_back(700);
  state.clockByChair.push_back(650);
  std::string stones;
  // We play black here, so the opening is turned to put our stones at the bottom.
  const Board opening = TurnBoard(XQCJ_MAPLIST[0]);
  int id = 0;
  for (int i = 0; i < kCells; ++i) {
    if (!IsPieceCode(opening[i])) {
      continue;
    }
    const auto type = TypeOfCode(opening[i]);
    // Six bytes a stone: type, column, row, id, a dead flag and a red flag. Cell 0 is the top
    // left, so i = 0 gives (0, 9) and i = 89 gives (8, 0). Only the stone with id 0 is marked
    // dead.
    stones += {static_cast<char>(*type),           static_cast<char>(i % 9),
               static_cast<char>(9 - i / 9),       static_cast<char>(id),
               static_cast<char>(id == 0 ? 1 : 0), static_cast<char>(IsRedCode(opening[i]) ? 1 : 0)};
    // Counts stones and not cells, so the ids run from 0 to 31 without gaps.
    ++id;
  }
  state.stones = stones;
  table_->OnReconnectMsg(state);
  EXPECT_TRUE(table_->gameRunning());
  EXPECT_TRUE(Local().turn());
  EXPECT_FALSE(Local().GetIsRed());
  EXPECT_EQ(Local().gameClock(), 700);
  EXPECT_EQ(Local().stepClock(), 42);
  EXPECT_EQ(Other().gameClock(), 650);
  // The dead stone is counted too: it keeps its slot and is only hidden.
  EXPECT_EQ(Local().StonesInUse(), 32);
  EXPECT_FALSE(Local().StoneInSlot(0)->IsVisible()) << "a dead stone is kept hidden";
  // Restoring a game leaves the alternation of colour requests where it was.
  EXPECT_EQ(table_->colourToggle(), 0);
  table_->onBackKeyClicked();
  EXPECT_NE(table_->notice(), nullptr) << "the restored game still runs";
}

TEST_F(ChessTableTest, NoWaitingPuzzleShowsTheNoticeWhoseButtonGoesBackToTheMenu) {
  table_->InitGaming(-1);
  // This failure code, met while waiting as a challenger, brings up the notice and a mode of its
  // own.
  table_->OnEventLocalUserPeizhuoFailed(CChessGame::kNoPuzzleWaiting);
  EXPECT_EQ(table_->mode(), CChessGame::kModeNoPuzzle);
  ASSERT_NE(table_->noPuzzleNotice(), nullptr);
  table_->onBackKeyClicked();
  EXPECT_EQ(table_->mode(), CChessGame::kModeMenu);
  EXPECT_EQ(table_->noPuzzleNotice(), nullptr);
  // Another failure code raises no such notice.
  table_->OnEventLocalUserPeizhuoFailed(-5);
  EXPECT_EQ(table_->noPuzzleNotice(), nullptr);
}

// Any notice in any order, with any values, leaves the table standing.
TEST_F(ChessTableTest, NoticesInAnyOrderWithAnyValuesLeaveTheTableRunning) {
  SitAtNormalGame();
  // A fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937 random(7002);
  const auto value = [&] {
    // Mixes valid chairs and cells with values just outside: -1 and 2 for a chair, 9 for a column,
    // 10 for a row. 151 is a valid board index, 255 is the chair that means nobody, and 100000 is
    // far off for all of them.
    const int kinds[] = {-1, 0, 1, 2, 3, 4, 5, 9, 10, 151, 152, 255, 100000};
    return kinds[random() % std::size(kinds)];
  };
  const auto bytes = [&] {
    // From 0 to 199 bytes, so the length often does not fit whole entries or a board's 90 cells.
    std::string text(random() % 200, '\0');
    for (char& c : text) {
      // About half the bytes are 0 to 9 and look like coordinates, which gets them past simple
      // range checks; the rest can be any value, negative chars included.
      c = static_cast<char>(random() % 2 == 0 ? random() % 10 : random());
    }
    return text;
  };
  for (int round = 0; round < 1500; ++round) {
    // Ten numbered cases and the default give the eleven notices equal chances.
    switch (random() % 11) {
      case 0: {
        MSG_CHESS_INITSTONE m;
        m.chair = value();
        m.board = value();
        table_->OnInitStoneMsg(m);
        break;
      }
      case 1: {
        MSG_CHESS_SELECT m;
        m.chair = value();
        m.lay = random() % 2;
        table_->OnSelectColorMsg(m);
        break;
      }
      case 2: {
        MSG_CHESS_GAMESTART m;
        m.redChair = value();
        table_->OnGameStartMsg(m);
        break;
      }
      case 3: {
        MSG_CHESS_ALLREADY m;
        m.chooserChair = value();
        table_->OnAllReadyMsg(m);
        break;
      }
      case 4: {
        MSG_CHESS_MOVESTONE m;
        m.chair = value();
        m.x1 = value();
        m.y1 = value();
        m.x2 = value();
        m.y2 = value();
        m.eat = random() % 2;
        m.check = random() % 2;
        m.nextChair = value();
        table_->OnMoveStoneMsg(m);
        break;
      }
      case 5: {
        MSG_CHESS_GAMEEND m;
        m.board = value();
        // Zero, one or two scores, so the list is often shorter than the two chairs.
        for (int i = static_cast<int>(random() % 3); i > 0; --i) {
          m.scoreByChair.push_back(value());
        }
        table_->OnGameEndMsg(m);
        break;
      }
      case 6: {
        MSG_CHESS_RECONNECT m;
        m.state = random() % 4;
        m.board = value();
        m.redChair = value();
        m.moverChair = value();
        m.chooserChair = value();
        m.step = value();
        m.boardBytes = bytes();
        m.stones = bytes();
        // At most one clock is given, so at least one chair is without a value.
        if (random() % 2) {
          m.clockByChair.push_back(value());
        }
        table_->OnReconnectMsg(m);
        break;
      }
      case 7: {
        MSG_CHESS_GOBACK m;
        m.chair = value();
        m.agree = random() % 2;
        m.twoMoves = random() % 2;
        m.moves = bytes();
        table_->OnGoBackMsg(m);
        break;
      }
      case 8: {
        MSG_CHESS_PEACE_OR_GIVEUP m;
        m.chair = value();
        m.agree = random() % 2;
        m.kind = value();
        table_->OnPeaceOrGiveUpMsg(m);
        break;
      }
      case 9: {
        MSG_CHESS_SHOW_MESSAGE m;
        m.chair = value();
        m.kind = value();
        table_->OnShowMessageMsg(m);
        break;
      }
      default: {
        plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY m;
        m.chair = value();
        table_->OnUserLeaveMsg(m);
        break;
      }
    }
    // Between 0.05 and 0.95 s pass, so delayed work such as showing the result panel often falls
    // between later notices.
    host_.StepSeconds(0.05f + static_cast<float>(random() % 10) / 10);
    // On average one round in 50, about 30 times in the whole run.
    if (random() % 50 == 0) {
      // Leaving and coming back builds the screen again.
      table_->InGameBack(table_->mode());
      // Builds the screen only if the table is no longer built, and seats the same two player
      // objects again.
      SitAtNormalGame();
    }
  }
  // Getting here without a crash is the larger part of the test; the local seat must also still
  // exist.
  EXPECT_NE(table_->seat(0), nullptr);
}

}  // namespace
}  // namespace CCHESS
