// Army chess at the stand-in: layouts and the begin, robot games that stay legal to their end, a player's moves,
// time-outs, draws and giving up, and the state a returning player is sent.
#include <algorithm>
#include <set>

#include "army_chess/seeded_layout.h"
#include "games/army_chess/messages.h"
#include "games/army_chess/rules/game_logic.h"
#include "protocol/data_records.h"
#include "protocol/scene.h"
#include "protocol/table.h"
#include "standin/army_chess_game.h"
#include "standin/table.h"
#include "standin_fixture.h"
#include "stepped_table_host.h"

namespace standin_test {
namespace {

using Kardombel::testing::SeededLayout;

using Kardombel::GameLogic;
using Kardombel::Layout;
using Kardombel::SMALL_POINT;
using standin::ArmyChessGame;

// Plays the game at a bare table, with no server or socket: messages go straight into OnMessage,
// and the host steps time and records what the game sends. Robot moves and time-outs wait until a
// test steps host_. The record keeps everything from the start unless a test clears it, so counts
// include earlier traffic.
class ArmyChessGameTest : public ::testing::Test {
 protected:
  // The seed fixes the host's chance, so a game repeats from run to run; some counts below lean on
  // that.
  explicit ArmyChessGameTest(unsigned seed = 7) : host_(table_, seed) {}

  void Seat(bool human0, bool human1) {
    for (int chair = 0; chair < 2; ++chair) {
      standin::SeatedPlayer player;
      player.userId = 100 + chair;
      player.robot = !(chair == 0 ? human0 : human1);
      player.name = chair == 0 ? "甲" : "乙";
      table_.Seat(chair, player);
    }
  }
  ArmyChessGame& game() { return *dynamic_cast<ArmyChessGame*>(table_.game()); }
  // A true answer means that the opcode is one of the game's, not that the request was accepted:
  // the tests send requests to be ignored through here as well.
  void Send(int chair, const trivem::MessageWithOpcode& message) {
    const std::string body = BodyOf(message);
    EXPECT_TRUE(
        game().OnMessage(host_, table_, chair, message.GetOpcode(), body.data(), static_cast<int>(body.size())));
  }
  void Ready(int chair, const Layout& layout) {
    Kardombel::MSG_KDB_READY_REQUEST ready;
    ready.layout = Kardombel::WriteLayout(layout);
    Send(chair, ready);
  }
  // The human chair 0 against a robot, with the human to move.
  void BeginWithHumanToMove() {
    Seat(true, false);
    Ready(0, SeededLayout(1));
    ASSERT_EQ(game().phase(), ArmyChessGame::Phase::kPlaying);
    // Either chair may be chosen to begin. If it is the robot, one step of its thinking time
    // brings its move and hands the turn to the human.
    if (game().turn() != 0) {
      host_.Step(ArmyChessGame::kRobotMs);
    }
    ASSERT_EQ(game().turn(), 0);
  }
  // Every legal move of the chair, with the path the search finds.
  std::vector<std::vector<SMALL_POINT>> Moves(int chair) const {
    std::vector<std::vector<SMALL_POINT>> moves;
    const GameLogic& logic = const_cast<ArmyChessGameTest*>(this)->game().logic();
    for (const auto& chess : logic.GetChessList(chair)) {
      // Tries every cell of the 11-column board as a target: cell 27 is column 5 (27 % 11), row 2
      // (27 / 11). A found path runs from the piece's own point to the target, so its front and
      // back are the two ends of the move.
      for (int cell = 0; cell < Kardombel::kCells; ++cell) {
        std::vector<SMALL_POINT> path;
        const SMALL_POINT to{static_cast<std::uint8_t>(cell % 11), static_cast<std::uint8_t>(cell / 11)};
        if (logic.FindPath(chair, chess.point, to, path)) {
          moves.push_back(path);
        }
      }
    }
    return moves;
  }
  void Move(int chair, const std::vector<SMALL_POINT>& path) {
    Kardombel::MSG_KDB_MOVE_REQUEST request;
    request.path = Kardombel::WritePath(path);
    Send(chair, request);
  }

  standin::Table table_{{1, 2, 3}, 1, plovex::kPidArmyChess, 10, 2, std::make_unique<ArmyChessGame>()};
  SteppedTableHost host_;
};

TEST_F(ArmyChessGameTest, LayoutsGoToEachChairThenTheGameBegins) {
  Seat(true, false);
  Layout broken = SeededLayout(1);
  // Blanks one piece, which leaves the layout a piece short.
  broken[std::find(broken.begin(), broken.end(), 0x29) - broken.begin()] = 0;
  Ready(0, broken);
  EXPECT_TRUE(host_.sent.empty()) << "an invalid layout is ignored";

  const Layout mine = SeededLayout(1);
  Ready(0, mine);
  std::vector<std::pair<int, unsigned>> order;
  for (const auto& s : host_.sent) {
    order.emplace_back(s.chair, s.opcode);
  }
  const unsigned ready = Kardombel::MSG_KDB_READY_NOTIFY::kOpcode;
  // Chair 0's layout goes to both chairs, then the robot's does, each chair getting a notice of
  // its own because the contents differ by recipient. The chair -1 stands for a notice to the
  // whole table. The begin comes last, once both layouts have been sent.
  const std::vector<std::pair<int, unsigned>> expected{
      {0, ready}, {1, ready}, {0, ready}, {1, ready}, {-1, Kardombel::MSG_KDB_NOTIFY_BEGIN::kOpcode}};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(host_.begun, 1);

  const auto toMe = host_.All<Kardombel::MSG_KDB_READY_NOTIFY>(0);
  ASSERT_EQ(toMe.size(), 2u);
  EXPECT_EQ(int(toMe[0].chair), 0);
  EXPECT_EQ(Kardombel::ReadLayout(toMe[0].layout.bytes()), mine);
  EXPECT_EQ(int(toMe[1].chair), 1);
  const auto robot = Kardombel::ReadLayout(toMe[1].layout.bytes());
  ASSERT_TRUE(robot);
  ASSERT_TRUE(game().layout(1));
  for (std::size_t i = 0; i < robot->size(); ++i) {
    const int real = (*game().layout(1))[i];
    // An opponent's piece keeps its cell and its arm, but its kind is replaced by kHidden; empty
    // cells stay 0. The real codes stay with the game.
    EXPECT_EQ((*robot)[i], real == 0 ? 0 : Kardombel::MakeChess(Kardombel::ArmOf(real), Kardombel::kHidden));
  }
  EXPECT_TRUE(GameLogic::IsValidLayout(*game().layout(1)));

  // The board holds both layouts in server coordinates; the first mover is told with the seconds.
  const auto begin = host_.All<Kardombel::MSG_KDB_NOTIFY_BEGIN>();
  ASSERT_EQ(begin.size(), 1u);
  EXPECT_EQ(int(begin[0].chair), game().turn());
  EXPECT_EQ(int(begin[0].seconds), ArmyChessGame::kMoveSeconds);
  EXPECT_EQ(game().logic().GetChessList(0).size(), 25u);
  EXPECT_EQ(game().logic().GetChessList(1).size(), 25u);
  Ready(0, mine);  // too late: nothing more
  EXPECT_EQ(host_.All<Kardombel::MSG_KDB_READY_NOTIFY>().size(), 4u);
}

// Replays the notices on a board of its own: every move must be one the path search allows, with the result the
// rules give, and the game must end with each side's counts.
void ReplayRobotGame(unsigned seed, std::set<int>& results) {
  standin::Table table{{1, 2, 3}, 1, plovex::kPidArmyChess, 10, 2, std::make_unique<ArmyChessGame>()};
  for (int chair = 0; chair < 2; ++chair) {
    standin::SeatedPlayer robot;
    robot.userId = 200 + chair;
    robot.robot = true;
    table.Seat(chair, robot);
  }
  SteppedTableHost host(table, seed);
  host.BeginGame();
  auto& game = *dynamic_cast<ArmyChessGame*>(table.game());
  // Starts from the two layouts and then learns only what the notices say, so a wrong notice shows
  // up as a difference. Both layouts have to be in place before GameBegin.
  GameLogic mirror;
  for (int chair = 0; chair < 2; ++chair) {
    ASSERT_TRUE(game.layout(chair));
    mirror.PutLayoutWithoutCheck(chair, *game.layout(chair));
  }
  mirror.GameBegin();
  // The bound turns a game that never ends into a failed assertion instead of a hang.
  for (int step = 0; step < 20000 && host.ended.empty(); ++step) {
    host.Step(ArmyChessGame::kRobotMs);
  }
  ASSERT_EQ(host.ended.size(), 1u) << seed;

  int mover = -1;
  for (const auto& sent : host.sent) {
    if (sent.opcode == Kardombel::MSG_KDB_MOVE_NOTIFY::kOpcode) {
      Kardombel::MSG_KDB_MOVE_NOTIFY moved;
      ASSERT_TRUE(trivem::Decode(moved, sent.body.data(), static_cast<int>(sent.body.size())));
      const auto path = Kardombel::ReadPath(moved.path.bytes());
      ASSERT_TRUE(path);
      std::vector<SMALL_POINT> found;
      // Searched before the move is performed, because PerformMove changes the board. The notice
      // has to carry this very path, not just the same two ends.
      ASSERT_TRUE(mirror.FindPath(moved.chair, path->front(), path->back(), found)) << seed;
      EXPECT_EQ(found, *path);
      EXPECT_NE(int(moved.chair), mover) << "turns alternate";
      GameLogic::MOVE_RESULT result;
      ASSERT_TRUE(mirror.PerformMove(moved.chair, path->front(), path->back(), result));
      EXPECT_EQ(int(moved.result), result.result);
      results.insert(result.result);
      mover = moved.chair;
    } else if (sent.opcode == Kardombel::MSG_KDB_MOVE_TIMEOUT::kOpcode) {
      Kardombel::MSG_KDB_MOVE_TIMEOUT timeout;
      ASSERT_TRUE(trivem::Decode(timeout, sent.body.data(), static_cast<int>(sent.body.size())));
      // A time-out uses up a turn: it counts towards the mirror's limits and makes this chair the
      // last mover. So 0 moves, 1 times out, 0 moves still passes as alternating.
      mirror.AddupTimeout(timeout.chair);
      mover = timeout.chair;
    }
  }
  std::array<GameLogic::GAME_RESULT, 2> expected;
  // The mirror must find by itself that the game is over after the last notice, given who acted
  // last.
  ASSERT_TRUE(mirror.GameEndTest(expected, mover));
  mirror.GameEnd(expected);
  std::array<Kardombel::MSG_KDB_NOTIFY_END, 2> ends;
  for (int chair = 0; chair < 2; ++chair) {
    const auto mine = host.All<Kardombel::MSG_KDB_NOTIFY_END>(chair);
    ASSERT_EQ(mine.size(), 1u);
    ends[chair] = mine[0];
    EXPECT_EQ(int(mine[0].result), expected[chair].result);
    EXPECT_EQ(int(mine[0].reason), expected[chair].reason);
    EXPECT_EQ(int(mine[0].kills), expected[chair].killed);
    EXPECT_EQ(int(mine[0].losses), expected[chair].lost);
    // The host is handed ten times the score, so a score of -1 arrives as -10.
    EXPECT_EQ(host.ended[0].at(chair), expected[chair].score * 10);
  }
  EXPECT_EQ(int(ends[0].kills), int(ends[1].losses));
  EXPECT_EQ(int(ends[0].score), -int(ends[1].score));
  EXPECT_EQ(game.phase(), ArmyChessGame::Phase::kLayout);
}

TEST(ArmyChessRobotGame, RobotsPlayLegalGamesToTheirEnd) {
  std::set<int> results;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    ReplayRobotGame(seed, results);
  }
  // The four games together must produce each of the results 1 to 5 and no other, so that the
  // replay has compared every one of them. The set depends on the seeds and on how the robot
  // chooses, so a change there can fail this line while each game is still legal.
  EXPECT_EQ(results, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(ArmyChessGameTest, PlayerMovesAreCheckedAndAnswered) {
  BeginWithHumanToMove();
  const auto moves = Moves(0);
  ASSERT_FALSE(moves.empty());
  const std::size_t before = host_.sent.size();

  // Not the chair's turn, a target the piece cannot reach, a path of one point: ignored.
  Move(1, Moves(1).front());
  // Sent only if no piece of chair 0 can reach that point. The guard is needed because the
  // position comes from seeded layouts and may change with them, which could make the move legal.
  std::vector<SMALL_POINT> unreachable{moves.front().front(), SMALL_POINT{5, 8}};
  if (std::none_of(moves.begin(), moves.end(), [&](const auto& m) { return m.back() == unreachable.back(); })) {
    Move(0, unreachable);
  }
  Kardombel::MSG_KDB_MOVE_REQUEST cut;
  cut.path = std::string({3, 5});
  Send(0, cut);
  EXPECT_EQ(host_.sent.size(), before);

  Move(0, moves.front());
  const auto moved = host_.All<Kardombel::MSG_KDB_MOVE_NOTIFY>();
  // Counted from the begin, so this holds only because chair 0 opens under the default seed. A
  // robot opening would add a notice here and to the count of 2 below.
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(int(moved[0].chair), 0);
  EXPECT_EQ(Kardombel::ReadPath(moved[0].path.bytes()), moves.front());
  EXPECT_EQ(int(moved[0].nextChair), 1);
  EXPECT_EQ(game().turn(), 1);

  // The robot answers within its thinking time.
  host_.Step(ArmyChessGame::kRobotMs);
  EXPECT_EQ(host_.All<Kardombel::MSG_KDB_MOVE_NOTIFY>().size(), 2u);
  EXPECT_EQ(game().turn(), 0);
}

TEST_F(ArmyChessGameTest, TimeOutsPassTheTurnAndTheFifthLoses) {
  BeginWithHumanToMove();
  host_.Step(ArmyChessGame::kMoveSeconds * 1000LL);
  auto timeouts = host_.All<Kardombel::MSG_KDB_MOVE_TIMEOUT>();
  ASSERT_EQ(timeouts.size(), 1u);
  EXPECT_EQ(int(timeouts[0].chair), 0);
  EXPECT_EQ(int(timeouts[0].timeouts), 1);
  EXPECT_EQ(int(timeouts[0].nextChair), 1);
  EXPECT_EQ(int(timeouts[0].seconds), ArmyChessGame::kMoveSeconds);

  // Each round gives the robot time to move and then lets the human's whole time run out, adding
  // one time-out. With the one above, four rounds reach the fifth; the bound of five only keeps a
  // game that does not end from looping on.
  for (int i = 0; i < 5 && host_.ended.empty(); ++i) {
    host_.Step(ArmyChessGame::kMoveSeconds * 1000LL + ArmyChessGame::kRobotMs);
  }
  timeouts = host_.All<Kardombel::MSG_KDB_MOVE_TIMEOUT>(0);
  ASSERT_FALSE(host_.ended.empty());
  const auto end = host_.All<Kardombel::MSG_KDB_NOTIFY_END>(0);
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(int(end[0].result), Kardombel::kLoss);
  EXPECT_EQ(int(end[0].reason), Kardombel::kLossLimits);
  // The fifth time-out is still announced, with its count, although it also ends the game.
  EXPECT_EQ(int(timeouts.back().timeouts), 5);
  EXPECT_EQ(int(host_.All<Kardombel::MSG_KDB_NOTIFY_END>(1)[0].reason), Kardombel::kWinLimits);
}

TEST_F(ArmyChessGameTest, TheRobotRefusesTheFirstDrawAndAcceptsTheNext) {
  BeginWithHumanToMove();
  Send(0, Kardombel::MSG_KDB_DRAW_REQUEST());
  Send(0, Kardombel::MSG_KDB_DRAW_REQUEST());  // one request at a time
  host_.Step(ArmyChessGame::kRobotMs);
  auto replies = host_.All<Kardombel::MSG_KDB_DRAW_REPLY>(0);
  // Two requests went out but only one is answered: the second arrived while the first was still
  // waiting for the robot, and it was dropped, not queued.
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_FALSE(replies[0].accepted);
  EXPECT_TRUE(host_.ended.empty());

  Send(0, Kardombel::MSG_KDB_DRAW_REQUEST());
  host_.Step(ArmyChessGame::kRobotMs);
  replies = host_.All<Kardombel::MSG_KDB_DRAW_REPLY>(0);
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_TRUE(replies[1].accepted);
  const auto end = host_.All<Kardombel::MSG_KDB_NOTIFY_END>(0);
  ASSERT_EQ(end.size(), 1u);
  EXPECT_EQ(int(end[0].result), Kardombel::kDraw);
  EXPECT_EQ(int(end[0].score), 0);
  EXPECT_EQ(host_.ended.back().at(0), 0);
}

TEST_F(ArmyChessGameTest, PlayersAnswerEachOthersDrawsAndGiveUp) {
  Seat(true, true);
  Ready(0, SeededLayout(1));
  EXPECT_EQ(game().phase(), ArmyChessGame::Phase::kLayout);
  Ready(1, SeededLayout(2));
  ASSERT_EQ(game().phase(), ArmyChessGame::Phase::kPlaying);
  EXPECT_EQ(host_.All<Kardombel::MSG_KDB_READY_NOTIFY>(1).size(), 2u);

  Send(1, Kardombel::MSG_KDB_DRAW_REQUEST());
  const auto asked = host_.All<Kardombel::MSG_KDB_DRAW_ASK>(0);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].name.str(), "乙");
  // Left at its defaults, the answer is a refusal, as the reply to chair 1 shows. Sent by the
  // asker itself it does nothing, so a player cannot settle their own request.
  Kardombel::MSG_KDB_DRAW_ANSWER refuse;
  Send(1, refuse);  // not the one asked
  EXPECT_TRUE(host_.All<Kardombel::MSG_KDB_DRAW_REPLY>().empty());
  Send(0, refuse);
  const auto replies = host_.All<Kardombel::MSG_KDB_DRAW_REPLY>(1);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_FALSE(replies[0].accepted);

  Send(1, Kardombel::MSG_KDB_GIVEUP_REQUEST());
  const auto lost = host_.All<Kardombel::MSG_KDB_NOTIFY_END>(1);
  const auto won = host_.All<Kardombel::MSG_KDB_NOTIFY_END>(0);
  ASSERT_EQ(lost.size(), 1u);
  ASSERT_EQ(won.size(), 1u);
  EXPECT_EQ(int(lost[0].result), Kardombel::kLoss);
  EXPECT_EQ(int(lost[0].reason), ArmyChessGame::kReasonGiveUpLoss);
  EXPECT_EQ(int(lost[0].score), -1);
  EXPECT_EQ(int(won[0].result), Kardombel::kWin);
  EXPECT_EQ(int(won[0].score), 1);
  // The winner's score of 1 is settled as 10.
  EXPECT_EQ(host_.ended.back().at(0), 10);
  EXPECT_EQ(game().phase(), ArmyChessGame::Phase::kLayout);
}

TEST_F(ArmyChessGameTest, AReturningPlayerGetsTheRunningGame) {
  BeginWithHumanToMove();
  Move(0, Moves(0).front());
  // The robot's thinking time has to be stepped first, because the player's seconds start to run
  // only with the robot's move.
  host_.Step(ArmyChessGame::kRobotMs + 4000);  // the robot moves; 4 s of the player's move pass
  // Leaves only what the return itself causes to be sent.
  host_.sent.clear();
  game().OnSeated(host_, table_, 0);
  const auto states = host_.All<Kardombel::MSG_KDB_NOTIFY_GAME_STATES>(0);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(int(states[0].chair), 0);
  EXPECT_EQ(int(states[0].seconds), ArmyChessGame::kMoveSeconds - 4);
  ASSERT_EQ(states[0].seats.items().size(), 2u);
  for (int seat = 0; seat < 2; ++seat) {
    const auto& info = states[0].seats.items()[seat];
    EXPECT_EQ(info.deadLeaders.str(), std::string(3, '\0'));
    const auto pieces = game().logic().GetChessList(seat);
    ASSERT_EQ(info.pieces.items().size(), pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const auto& sent = info.pieces.items()[i];
      EXPECT_EQ(int(sent.column), pieces[i].point.x);
      EXPECT_EQ(int(sent.row), pieces[i].point.y);
      // The returning chair 0 gets its own pieces with their real codes and the other side's with
      // the kind hidden, as in the layout notices. A return must not reveal more than the game had
      // shown.
      EXPECT_EQ(int(sent.chess), seat == 0
                                     ? pieces[i].code
                                     : Kardombel::MakeChess(Kardombel::ArmOf(pieces[i].code), Kardombel::kHidden));
    }
  }
}

TEST_F(ArmyChessGameTest, MessagesWithBadValuesChangeNothing) {
  Seat(true, false);
  const std::string junk("\x0a\x05\x01", 3);
  // A bad body under one of the game's own opcodes is still answered with true: the message was
  // the game's to handle, and it is dropped. False is kept for an opcode the game does not know
  // and for a chair outside the two at the table.
  EXPECT_TRUE(game().OnMessage(host_, table_, 0, Kardombel::MSG_KDB_READY_REQUEST::kOpcode, junk.data(), 3));
  EXPECT_TRUE(game().OnMessage(host_, table_, 0, Kardombel::MSG_KDB_MOVE_REQUEST::kOpcode, junk.data(), 3));
  EXPECT_FALSE(game().OnMessage(host_, table_, 0, 70019999, junk.data(), 3));
  EXPECT_FALSE(game().OnMessage(host_, table_, 5, Kardombel::MSG_KDB_GIVEUP_REQUEST::kOpcode, junk.data(), 3));
  Send(0, Kardombel::MSG_KDB_GIVEUP_REQUEST());  // no game to give up
  Kardombel::MSG_KDB_READY_REQUEST shortLayout;
  // This message is well formed, unlike the junk above, so it is the check of the layout that has
  // to turn it away.
  shortLayout.layout = std::string(32, '\x21');
  Send(0, shortLayout);
  EXPECT_TRUE(host_.sent.empty());
  EXPECT_TRUE(host_.ended.empty());
}

// The game at a table of the whole server: the layout after the welcome, the begin, a dropped link and giving up.
class ArmyChessTableTest : public StandinTest {
 protected:
  // The registry has to be complete before Start, which takes it over. It holds a factory rather
  // than a game, because each table needs a game of its own.
  void SetUp() override {
    standin::GameRegistry games = standin::GameRegistry::BuiltIn();
    games.Add(plovex::kPidArmyChess, [] { return std::make_unique<ArmyChessGame>(); });
    Start(std::move(games));
  }
};

TEST_F(ArmyChessTableTest, AClientLaysOutPlaysOnAfterADroppedLinkAndGivesUp) {
  unsigned userId = 0;
  auto client = LogIn("army-chess-player", &userId);
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidArmyChess;
  enter.grade = 1;
  ASSERT_TRUE(client->Send(standin::kLobbyPath, enter));
  const auto entered = client->Expect<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>();
  ASSERT_TRUE(entered);
  // No table is known yet, so the last part of the path is 0. The welcome names the table, and
  // game messages then use the full path.
  ASSERT_TRUE(client->Send({entered->domainId, entered->sceneId, 0}, plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST()));
  const auto welcome = client->Expect<plovex::MSG_TABLE_WELCOME_NOTIFY>();
  ASSERT_TRUE(welcome);
  const netmsg::PROCPATH path{entered->domainId, entered->sceneId, static_cast<int>(welcome->tableId)};
  standin::Table* table = server_->FindTable({path.x, path.y, path.z});
  ASSERT_NE(table, nullptr);
  // The server picks the seat, so the test asks for it instead of assuming chair 0.
  const int chair = table->ChairOf(userId);

  Kardombel::MSG_KDB_READY_REQUEST ready;
  const Layout layout = SeededLayout(3);
  ready.layout = Kardombel::WriteLayout(layout);
  ASSERT_TRUE(client->Send(path, ready));
  const auto mine = client->Expect<Kardombel::MSG_KDB_READY_NOTIFY>();
  ASSERT_TRUE(mine);
  EXPECT_EQ(int(mine->chair), chair);
  EXPECT_EQ(Kardombel::ReadLayout(mine->layout.bytes()), layout);
  const auto theirs = client->Expect<Kardombel::MSG_KDB_READY_NOTIFY>();
  ASSERT_TRUE(theirs);
  EXPECT_EQ(int(theirs->chair), 1 - chair);
  const auto begin = client->Expect<Kardombel::MSG_KDB_NOTIFY_BEGIN>();
  ASSERT_TRUE(begin);
  EXPECT_TRUE(table->playing());

  // The link drops; the same player logs in again and is sent the running game.
  client.reset();
  // The same login name leads back to the same player. The welcome then arrives without a new
  // request to enter or join, so the seat was kept while the link was down.
  auto again = LogIn("army-chess-player");
  ASSERT_TRUE(again->Expect<plovex::MSG_TABLE_WELCOME_NOTIFY>());
  const auto states = again->Expect<Kardombel::MSG_KDB_NOTIFY_GAME_STATES>();
  ASSERT_TRUE(states);
  ASSERT_EQ(states->seats.items().size(), 2u);
  EXPECT_EQ(states->seats.items()[chair].pieces.items().size(), 25u);
  // Still the chair named at the begin, so no turn has passed during the reconnection.
  EXPECT_EQ(int(states->chair), int(begin->chair));

  // Giving up over the new link shows that it has fully taken the old one's place in the game.
  ASSERT_TRUE(again->Send(path, Kardombel::MSG_KDB_GIVEUP_REQUEST()));
  const auto end = again->Expect<Kardombel::MSG_KDB_NOTIFY_END>();
  ASSERT_TRUE(end);
  EXPECT_EQ(int(end->result), Kardombel::kLoss);
  EXPECT_EQ(int(end->reason), ArmyChessGame::kReasonGiveUpLoss);
  EXPECT_FALSE(table->playing());
}

}  // namespace
}  // namespace standin_test
