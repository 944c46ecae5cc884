// Chinese chess at the stand-in: the order of the opening notices, moves checked by the rules, robot games that
// stay legal, undo, resign, the state a returning player is sent, and requests with bad values.
#include <algorithm>

#include "games/xiangqi/messages.h"
#include "games/xiangqi/rules/move_generator.h"
#include "games/xiangqi/rules/move_rules.h"
#include "games/xiangqi/rules/puzzles.h"
#include "protocol/data_records.h"
#include "standin/table.h"
#include "standin/xiangqi_game.h"
#include "stepped_table_host.h"

namespace standin_test {
namespace {

using standin::XiangqiGame;

using Sent = SteppedTableHost::Sent;

// Drives the chess game without a network: messages are encoded and handed straight to OnMessage,
// and the stepped host records what the game sends and moves its timers on. Tests seat humans or
// robots, call OnBegin, get past the opening (the board index from a human host, the choice of
// sides) and then move, ask or wait. Cells are written with red at the bottom, while the wire uses
// the mover's own view, so the helpers and several checks turn the board. Results are read from
// the recorded notices, the game's state and the list of ended games.
class XiangqiGameTest : public ::testing::Test {
 protected:
  // Fills both chairs with ids 100 and 101. It may be called again in mid-game to change who is a
  // robot, as the robot games do.
  void Seat(bool human0, bool human1) {
    for (int chair = 0; chair < 2; ++chair) {
      standin::SeatedPlayer player;
      player.userId = 100 + chair;
      player.robot = !(chair == 0 ? human0 : human1);
      table_.Seat(chair, player);
    }
  }
  XiangqiGame& game() { return *dynamic_cast<XiangqiGame*>(table_.game()); }
  void Send(int chair, const trivem::MessageWithOpcode& message) {
    // The body is kept in a local so that the pointer stays valid during the call. OnMessage must
    // return true even for a move the rules refuse; a refusal shows only in the absence of new
    // notices.
    const std::string body = BodyOf(message);
    EXPECT_TRUE(
        game().OnMessage(host_, table_, chair, message.GetOpcode(), body.data(), static_cast<int>(body.size())));
  }
  // Moves the chair's stone on the red-bottom cell to the red-bottom target, in the chair's own view.
  void Move(int chair, int x1, int y1, int x2, int y2) {
    // Black sees the board turned by half: x becomes 8 - x and y becomes 9 - y, so a black move to
    // (0, 8) is sent as (8, 1).
    const bool red = game().redChair() == chair;
    CCHESS::MSG_CHESS_MOVESTONE_REQUEST request;
    request.stoneId = game().ViewIdAt(chair, x1, y1);
    request.x = red ? x2 : 8 - x2;
    request.y = red ? y2 : 9 - y2;
    Send(chair, request);
  }

  // Must stay declared before host_, which is built from it, since members are initialised in
  // order of declaration.
  standin::Table table_{{1, 2, 3}, 1, plovex::kPidChineseChess, 10, 2, std::make_unique<XiangqiGame>()};
  SteppedTableHost host_{table_, 7};
};

TEST_F(XiangqiGameTest, HostedPuzzleOpensInOrderAndTheHostPlaysRed) {
  Seat(true, false);
  game().OnBegin(host_, table_);
  ASSERT_EQ(host_.sent.size(), 1u) << "the host's layout notice alone, until its board arrives";
  CCHESS::MSG_CCHESS_BOARDDATA_REQUEST board;
  board.boardIndex = 5;
  Send(0, board);
  std::vector<std::pair<int, unsigned>> order;
  for (const Sent& s : host_.sent)
    order.emplace_back(s.chair, s.opcode);
  // The host already has its layout, so the guest's layout comes last, after both chairs have been
  // told that all are ready.
  const std::vector<std::pair<int, unsigned>> expected{
      {0, CCHESS::MSG_CHESS_INITSTONE::kOpcode},
      {0, CCHESS::MSG_CHESS_ALLREADY::kOpcode},
      {1, CCHESS::MSG_CHESS_ALLREADY::kOpcode},
      {1, CCHESS::MSG_CHESS_INITSTONE::kOpcode},
  };
  EXPECT_EQ(order, expected);
  EXPECT_EQ(int(host_.All<CCHESS::MSG_CHESS_INITSTONE>(1)[0].board), 5);
  EXPECT_EQ(int(host_.All<CCHESS::MSG_CHESS_INITSTONE>(1)[0].chair), 1);

  host_.Step(XiangqiGame::kRobotMs);  // the robot chooser takes black in a puzzle
  const auto selects = host_.All<CCHESS::MSG_CHESS_SELECT>();
  ASSERT_EQ(selects.size(), 2u);
  EXPECT_EQ(int(selects[0].chair), 0);
  EXPECT_EQ(int(selects[1].chair), 1);
  EXPECT_FALSE(selects[0].lay);
  ASSERT_EQ(host_.All<CCHESS::MSG_CHESS_GAMESTART>().size(), 1u);
  EXPECT_EQ(int(host_.All<CCHESS::MSG_CHESS_GAMESTART>()[0].redChair), 0);
  EXPECT_EQ(game().turn(), 0);
  // Red is the human and has not moved, so the board is still exactly the chosen puzzle.
  EXPECT_EQ(game().board(), CCHESS::XQCJ_MAPLIST[5]);
}

TEST_F(XiangqiGameTest, IllegalMovesAreRefusedAndALegalOneGoesToBoth) {
  // With a robot in chair 0 no board index has to be sent; the human's choice of red is enough to
  // start.
  Seat(false, true);
  game().OnBegin(host_, table_);
  CCHESS::MSG_CHESS_SELECT_REQUEST red;
  red.red = true;
  Send(1, red);
  ASSERT_EQ(game().redChair(), 1);
  // Counts every notice to either chair, so even an error reply to one of the refused moves would
  // fail the check below.
  const std::size_t before = host_.sent.size();
  Move(1, 0, 0, 0, 3);  // the chariot through its own soldier
  Move(1, 4, 0, 3, 1);  // the general diagonally
  Move(0, 0, 9, 0, 8);  // black out of turn
  CCHESS::MSG_CHESS_MOVESTONE_REQUEST bogus;
  bogus.stoneId = 99;
  bogus.x = 40;
  Send(1, bogus);
  EXPECT_EQ(host_.sent.size(), before);

  // In the usual opening layout black's own cannon on (1, 7) is the one piece between them, the
  // screen a cannon needs to capture.
  Move(1, 1, 2, 1, 9);  // the cannon takes the horse
  const auto moves = host_.All<CCHESS::MSG_CHESS_MOVESTONE>();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_TRUE(moves[0].eat);
  EXPECT_EQ(int(moves[0].chair), 1);
  EXPECT_EQ(int(moves[0].nextChair), 0);
  EXPECT_EQ(std::make_pair(int(moves[0].x2), int(moves[0].y2)), std::make_pair(1, 9));
  EXPECT_EQ(CCHESS::At(game().board(), 1, 9), CCHESS::CodeOf(CCHESS::kCannon, true));
}

// Robots on both chairs play on: every announced move must be legal on a board kept from the notices alone.
TEST_F(XiangqiGameTest, RobotGamesStayLegalToTheEnd) {
  Seat(false, false);
  for (int index : {0, 2, 40, 151}) {
    // Kept with red at the bottom throughout and changed only by the announced moves.
    CCHESS::Board mirror = CCHESS::XQCJ_MAPLIST[index];
    // A robot host has no board to send; the index is taken as a host's would be.
    Seat(true, false);
    game().OnBegin(host_, table_);
    CCHESS::MSG_CCHESS_BOARDDATA_REQUEST board;
    board.boardIndex = index;
    Send(0, board);
    // Chair 0 was human only to send the index; from here robots play both sides.
    Seat(false, false);
    // The host keeps its records across the four boards, so the moves of earlier games are
    // skipped.
    const std::size_t seen = host_.All<CCHESS::MSG_CHESS_MOVESTONE>().size();
    // The bound lets a long game stop unfinished; the checks on the ending therefore run only when
    // the game is idle.
    for (int step = 0; step < 300 && game().phase() != XiangqiGame::Phase::kIdle; ++step) {
      host_.Step(XiangqiGame::kRobotMs);
    }
    const auto moves = host_.All<CCHESS::MSG_CHESS_MOVESTONE>();
    for (std::size_t i = seen; i < moves.size(); ++i) {
      const bool red = int(moves[i].chair) == game().redChair();
      // Black's moves are announced in black's view, so the mirror is turned for the rule check
      // and turned back after the move. Red's (1, 9), for example, is (7, 0) for black.
      const CCHESS::Board view = red ? mirror : CCHESS::TurnBoard(mirror);
      const CCHESS::Move move{moves[i].x1, moves[i].y1, moves[i].x2, moves[i].y2};
      const auto legal = CCHESS::LegalMoves(view, red);
      ASSERT_NE(std::find(legal.begin(), legal.end(), move), legal.end()) << "board " << index << " move " << i;
      const CCHESS::Board after = CCHESS::ApplyMove(view, move);
      mirror = red ? after : CCHESS::TurnBoard(after);
    }
    // Equal boards show that no move went unannounced and none was announced differently from how
    // it was played.
    EXPECT_EQ(mirror, game().board()) << "board " << index;
    if (game().phase() == XiangqiGame::Phase::kIdle) {
      const auto last = moves.back();
      EXPECT_EQ(int(last.nextChair), CCHESS::kNoChair);
      EXPECT_TRUE(last.checkmate || last.decisive);
      ASSERT_FALSE(host_.ended.empty());
      // The chair that made the last move is the winner and gains the base gold.
      EXPECT_EQ(host_.ended.back().at(int(last.chair)), table_.baseGold());
    }
    host_.Step(60 * 1000 * 1000);  // let any late timer pass
  }
  EXPECT_GE(host_.ended.size(), 1u) << "a robot takes a winning move when it has one";
}

TEST_F(XiangqiGameTest, AgreedUndoTakesBackTwoMovesWithTheCapture) {
  Seat(true, false);
  game().OnBegin(host_, table_);
  Send(0, CCHESS::MSG_CCHESS_BOARDDATA_REQUEST{});
  host_.Step(XiangqiGame::kRobotMs);
  ASSERT_EQ(game().redChair(), 0);
  const CCHESS::Board start = game().board();
  Move(0, 1, 2, 1, 9);                // captures
  host_.Step(XiangqiGame::kRobotMs);  // the robot answers
  // The turn is back at chair 0, so two moves have been played and the undo has to take back both.
  ASSERT_EQ(game().turn(), 0);
  Send(0, CCHESS::MSG_CCHESS_GOBACK_REQUEST{});
  ASSERT_EQ(host_.All<CCHESS::MSG_CHESS_SHOW_MESSAGE>().size(), 1u);
  EXPECT_EQ(int(host_.All<CCHESS::MSG_CHESS_SHOW_MESSAGE>()[0].kind), CCHESS::kRequestGoBack);
  host_.Step(XiangqiGame::kRobotMs);  // a robot agrees
  const auto backs = host_.All<CCHESS::MSG_CHESS_GOBACK>();
  ASSERT_EQ(backs.size(), 1u);
  EXPECT_TRUE(backs[0].agree);
  EXPECT_TRUE(backs[0].twoMoves);
  // The notice names the chair that answered, not the one that asked.
  EXPECT_EQ(int(backs[0].chair), 1);
  const std::string records(backs[0].moves.bytes());
  ASSERT_EQ(records.size(), 2u * CCHESS::kMoveRecordSize);
  EXPECT_EQ(records[0], 1) << "the first undone move captured";
  EXPECT_EQ(records[1], 1) << "the horse, id 1 in red's numbering";
  EXPECT_EQ(records[6], 0);
  EXPECT_EQ(records[13], 1);
  EXPECT_EQ(game().board(), start);
  EXPECT_EQ(game().turn(), 0);
  // The board holds piece codes, not ids, so the comparison above would not notice if the restored
  // horse had lost its old id.
  EXPECT_EQ(game().ViewIdAt(0, 1, 9), 1);
}

TEST_F(XiangqiGameTest, ResignEndsTheGameAndAReturningPlayerGetsTheStones) {
  Seat(true, false);
  game().OnBegin(host_, table_);
  Send(0, CCHESS::MSG_CCHESS_BOARDDATA_REQUEST{});
  host_.Step(XiangqiGame::kRobotMs);
  Move(0, 1, 2, 1, 9);
  host_.Step(XiangqiGame::kRobotMs);
  // Five seconds pass on chair 0's turn. The step and the game clock below are both expected to be
  // 5 short, as his first move was made without any time passing.
  host_.Step(5000);

  // Leaves only what seating chair 1 again causes to be sent.
  host_.sent.clear();
  game().OnSeated(host_, table_, 1);
  const auto states = host_.All<CCHESS::MSG_CHESS_RECONNECT>();
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(int(states[0].state), CCHESS::kReconnectPlaying);
  EXPECT_EQ(int(states[0].moverChair), 0);
  EXPECT_EQ(int(states[0].step), XiangqiGame::kStepSeconds - 5);
  ASSERT_EQ(states[0].clockByChair.items().size(), 2u);
  EXPECT_EQ(int(states[0].clockByChair.items()[0]), XiangqiGame::kGameClockSeconds - 5);
  const std::string stones(states[0].stones.bytes());
  // Captured stones keep their record too, so the size is fixed at 32 records however many are
  // left.
  ASSERT_EQ(stones.size(), 32u * CCHESS::kStoneRecordSize);
  int dead = 0;
  for (int id = 0; id < 32; ++id) {
    // As the checks below read it, a record holds the piece type, x, y, the id, a mark for a
    // captured stone and a mark for red.
    const char* s = stones.data() + id * CCHESS::kStoneRecordSize;
    EXPECT_EQ(s[3], id);
    dead += s[4] > 0 ? 1 : 0;
    if (s[4] > 0)
      continue;
    // Black's view: the stone stands where the turned board has it.
    const int code = CCHESS::At(CCHESS::TurnBoard(game().board()), s[1], s[2]);
    EXPECT_EQ(code, CCHESS::CodeOf(s[0], s[5] != 0)) << "id " << id;
  }
  int live = 0;
  for (int code : game().board())
    live += CCHESS::IsPieceCode(code) ? 1 : 0;
  // The dead marks must agree with the board: with 31 pieces left, exactly one record is marked.
  // Chair 0's opening capture guarantees at least one.
  EXPECT_EQ(dead, 32 - live);
  EXPECT_GE(dead, 1);

  CCHESS::MSG_CCHESS_SELECT_GIVEUP_REQUEST resign;
  resign.agree = true;
  Send(0, resign);
  ASSERT_EQ(host_.All<CCHESS::MSG_CHESS_PEACE_OR_GIVEUP>().size(), 1u);
  EXPECT_EQ(int(host_.All<CCHESS::MSG_CHESS_PEACE_OR_GIVEUP>()[0].kind), CCHESS::kRequestGiveUp);
  const auto ends = host_.All<CCHESS::MSG_CHESS_GAMEEND>();
  ASSERT_EQ(ends.size(), 1u);
  // The scores are the gold each side won or lost.
  EXPECT_EQ(int(ends[0].scoreByChair.items()[0]), -table_.baseGold());
  EXPECT_EQ(int(ends[0].scoreByChair.items()[1]), table_.baseGold());
  EXPECT_EQ(host_.ended.back().at(0), -table_.baseGold());
  EXPECT_EQ(game().phase(), XiangqiGame::Phase::kIdle);
}

TEST_F(XiangqiGameTest, UnansweredRequestsAndTruncatedBodiesDoNoHarm) {
  // Two humans, so no robot answers the peace request and only the timer can settle it.
  Seat(true, true);
  game().OnBegin(host_, table_);
  Send(0, CCHESS::MSG_CCHESS_BOARDDATA_REQUEST{});
  CCHESS::MSG_CHESS_SELECT_REQUEST black;
  Send(1, black);
  Send(0, CCHESS::MSG_CCHESS_PEACE_REQUEST{});
  host_.Step(XiangqiGame::kAnswerMs);
  const auto answers = host_.All<CCHESS::MSG_CHESS_PEACE_OR_GIVEUP>();
  ASSERT_EQ(answers.size(), 1u);
  // Silence counts as a refusal, and the game goes on.
  EXPECT_FALSE(answers[0].agree);
  EXPECT_EQ(game().phase(), XiangqiGame::Phase::kPlaying);

  // Two bytes are too few for a move request. The game still takes the message as its own and
  // returns true.
  const std::string cut = BodyOf(CCHESS::MSG_CHESS_MOVESTONE_REQUEST{}).substr(0, 2);
  EXPECT_TRUE(game().OnMessage(host_, table_, 0, CCHESS::MSG_CHESS_MOVESTONE_REQUEST::kOpcode, cut.data(), 2));
  // The same bytes from chair 5, which a table of two does not have, are turned down with false.
  EXPECT_FALSE(game().OnMessage(host_, table_, 5, CCHESS::MSG_CHESS_MOVESTONE_REQUEST::kOpcode, cut.data(), 2));

  // A player who lets the step run out loses.
  host_.Step(XiangqiGame::kStepSeconds * 1000LL);
  // Part of chair 0's step was already used while the peace request waited, so a full step's time
  // is certain to run it out.
  EXPECT_EQ(game().phase(), XiangqiGame::Phase::kIdle);
  ASSERT_EQ(host_.All<CCHESS::MSG_CHESS_GAMEEND>().size(), 1u);
  EXPECT_EQ(int(host_.All<CCHESS::MSG_CHESS_GAMEEND>()[0].scoreByChair.items()[0]), -table_.baseGold());
}

}  // namespace
}  // namespace standin_test
