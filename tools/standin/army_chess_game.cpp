/*
 * Runs a two-chair game of army chess at a table, for players and robots alike, with the rules
 * themselves left to logic_. Requests enter through OnMessage: layouts are gathered until both
 * chairs have one, then OnBegin hands them to logic_ and starts the first turn. Each turn arms a
 * delayed call that moves for a robot or times a player out, and a move or timeout leads either to
 * the next turn or to Finish. phase_ decides which requests count, while serial_ and games_ let
 * delayed calls notice that their moment has passed. Finish puts everything back to the layout
 * phase.
 */
#include "standin/army_chess_game.h"

#include <algorithm>

#include "games/army_chess/messages.h"
#include "standin/table.h"

namespace standin {
namespace {

using Kardombel::GameLogic;
using Kardombel::Layout;
using Kardombel::SMALL_POINT;

// Holds only for chairs 0 and 1, so callers check the range first.
int Other(int chair) {
  return 1 - chair;
}

// A candidate for RobotMove; attack means that a piece stands on the target cell.
struct Move {
  std::vector<SMALL_POINT> path;
  bool attack = false;
};

}  // namespace

// An empty chair counts as a robot, so it is laid out and played without anyone sitting there.
bool ArmyChessGame::IsRobot(const Table& table, int chair) const {
  const SeatedPlayer* player = table.At(chair);
  return player == nullptr || player->robot;
}

// Elapsed time is cut to whole seconds, so 1999 ms into a turn only one second has gone. The floor
// of 0 covers a timer that fires late.
int ArmyChessGame::SecondsLeft(TableHost& host) const {
  return std::max(0, kMoveSeconds - static_cast<int>((host.nowMs() - turnStartMs_) / 1000));
}

// The chair must already have a layout, since the optional is read unchecked. Masking is done on a
// copy: the opponent learns each piece's arm and place but not its rank, and the stored layout
// stays whole for OnBegin.
void ArmyChessGame::SendLayout(TableHost& host, int chair, int receiver) {
  Layout shown = *layouts_[chair];
  if (receiver != chair) {
    for (Kardombel::CHESS& code : shown) {
      if (code != 0) {
        code = Kardombel::MakeChess(Kardombel::ArmOf(code), Kardombel::kHidden);
      }
    }
  }
  Kardombel::MSG_KDB_READY_NOTIFY notice;
  notice.chair = chair;
  notice.layout = Kardombel::WriteLayout(shown);
  host.SendToChair(receiver, notice);
}

void ArmyChessGame::LayOutRobots(TableHost& host, Table& table) {
  for (int chair = 0; chair < kChairs; ++chair) {
    // A robot that already has a layout keeps it, so calling this from both AcceptLayout and
    // OnBegin draws and announces it once per game.
    if (!IsRobot(table, chair) || layouts_[chair]) {
      continue;
    }
    Layout layout;
    // The generator yields 32 bits; dropping one keeps the value from turning negative where long
    // has 32 bits.
    GameLogic::RandomLayout(layout, [&host] { return static_cast<long>(host.random()() >> 1); });
    layouts_[chair] = layout;
    for (int receiver = 0; receiver < kChairs; ++receiver) {
      SendLayout(host, chair, receiver);
    }
  }
}

// A layout that is invalid or comes during play is dropped without a reply. Robots lay out only
// after a player has, so against a robot the first accepted layout completes the set, while two
// players wait for each other. Until then a player may send another layout to replace the first.
void ArmyChessGame::AcceptLayout(TableHost& host, Table& table, int chair, const Layout& layout) {
  if (phase_ != Phase::kLayout || !GameLogic::IsValidLayout(layout)) {
    return;
  }
  layouts_[chair] = layout;
  for (int receiver = 0; receiver < kChairs; ++receiver) {
    SendLayout(host, chair, receiver);
  }
  LayOutRobots(host, table);
  if (std::all_of(layouts_.begin(), layouts_.end(), [](const auto& one) { return one.has_value(); })) {
    host.BeginGame();
  }
}

void ArmyChessGame::OnBegin(TableHost& host, Table& table) {
  LayOutRobots(host, table);
  if (!std::all_of(layouts_.begin(), layouts_.end(), [](const auto& one) { return one.has_value(); })) {
    // Begun by the common ready before a player laid out: there is nothing to play.
    host.EndGame({});
    return;
  }
  // The order matters: the old board is cleared, both layouts are placed, and only then does play
  // begin.
  logic_.Reset();
  for (int chair = 0; chair < kChairs; ++chair) {
    logic_.PutLayoutWithoutCheck(chair, *layouts_[chair]);
  }
  logic_.GameBegin();
  phase_ = Phase::kPlaying;
  // Gives each game its own number, which a robot's delayed answer to a draw offer is checked
  // against.
  ++games_;
  drawAsker_ = -1;
  drawRequests_ = 0;
  const int first = static_cast<int>(host.random()() % kChairs);
  Kardombel::MSG_KDB_NOTIFY_BEGIN begin;
  begin.chair = first;
  begin.seconds = kMoveSeconds;
  host.SendToAll(begin);
  StartTurn(host, table, first);
}

void ArmyChessGame::StartTurn(TableHost& host, Table& table, int chair) {
  turn_ = chair;
  turnStartMs_ = host.nowMs();
  // Timers are not cancelled but outdated. If turn 7 is armed and its player moves, the next turn
  // raises serial_ to 8, and the timer for 7 finds the mismatch and does nothing.
  const long long serial = ++serial_;
  // Settled once at the start of the turn, so the delay and the action that follows it agree even
  // if the seat changes hands meanwhile.
  const bool robot = IsRobot(table, chair);
  host.Later(robot ? kRobotMs : kMoveSeconds * 1000LL, [this, serial, chair, robot](TableHost& later, Table& at) {
    if (serial != serial_ || phase_ != Phase::kPlaying) {
      return;
    }
    if (robot) {
      RobotMove(later, at, chair);
    } else {
      TimeOut(later, at, chair);
    }
  });
}

// Finds every legal move by asking the path search about each own piece and each cell of the
// board, then plays one through TryMove like a player's.
void ArmyChessGame::RobotMove(TableHost& host, Table& table, int chair) {
  std::vector<Move> moves;
  for (const GameLogic::CHESS_ENTRY& chess : logic_.GetChessList(chair)) {
    for (int cell = 0; cell < Kardombel::kCells; ++cell) {
      // Cells are numbered row by row: cell kColumns is column 0 of row 1.
      const SMALL_POINT to{static_cast<std::uint8_t>(cell % Kardombel::kColumns),
                           static_cast<std::uint8_t>(cell / Kardombel::kColumns)};
      Move move;
      if (logic_.FindPath(chair, chess.point, to, move.path)) {
        move.attack = logic_.GetChess(to) != nullptr;
        moves.push_back(std::move(move));
      }
    }
  }
  // With nothing to move, the robot passes the turn on at once, and this is counted as a timeout.
  if (moves.empty()) {
    TimeOut(host, table, chair);
    return;
  }
  // Any legal move will do; half the time an attack, when there is one, so that games come to fights.
  std::vector<const Move*> attacks;
  // The list holds pointers into moves, which must not grow from here on.
  for (const Move& move : moves) {
    if (move.attack) {
      attacks.push_back(&move);
    }
  }
  std::mt19937& random = host.random();
  const Move* chosen = nullptr;
  // The other branch draws from all moves, attacks included. With 2 attacks among 10 moves, an
  // attack comes up 60% of the time: half, plus a fifth of the other half.
  if (!attacks.empty() && random() % 2 == 0) {
    chosen = attacks[random() % attacks.size()];
  } else {
    chosen = &moves[random() % moves.size()];
  }
  TryMove(host, table, chair, chosen->path);
}

// The common way in for players and robots; false means the move was refused and the turn goes on.
// A path needs two points, because its first and last are taken as start and target.
bool ArmyChessGame::TryMove(TableHost& host, Table& table, int chair, const std::vector<SMALL_POINT>& path) {
  if (phase_ != Phase::kPlaying || chair != turn_ || path.size() < 2 ||
      path.size() > static_cast<std::size_t>(GameLogic::kMaxPathPoints)) {
    return false;
  }
  // The path search decides: the rules' own check of a sent path refuses some paths that the client finds.
  std::vector<SMALL_POINT> found;
  if (!logic_.FindPath(chair, path.front(), path.back(), found)) {
    return false;
  }
  GameLogic::MOVE_RESULT result;
  if (!logic_.PerformMove(chair, path.front(), path.back(), result)) {
    return false;
  }
  Kardombel::MSG_KDB_MOVE_NOTIFY moved;
  moved.chair = chair;
  moved.path = Kardombel::WritePath(path);
  moved.result = result.result;
  moved.nextChair = Other(chair);
  moved.seconds = kMoveSeconds;
  host.SendToAll(moved);
  if (result.leaderDied != 0) {
    // Entries with a negative side are empty slots. A fallen leader is reported at the cell where
    // the move ended.
    for (const GameLogic::LEADER_DEATH& death : result.leaders) {
      if (death.side < 0) {
        continue;
      }
      Kardombel::MSG_KDB_NOTIFY_LEADER_DEAD dead;
      dead.chair = death.side;
      dead.chess = death.code;
      dead.column = result.target.x;
      dead.row = result.target.y;
      host.SendToAll(dead);
    }
  }
  if (logic_.GetNoContactCount(chair) >= kNeedFightWarning) {
    Kardombel::MSG_KDB_NOTIFY_NEED_FIGHT warning;
    warning.chair = chair;
    warning.moves = logic_.GetNoContactCount(chair);
    host.SendToAll(warning);
  }
  // The end test comes after all notices of this move. Once it says true, Finish has already reset
  // the table, and starting a turn then would arm a timer for a finished game.
  if (!TestEnd(host, table, chair)) {
    StartTurn(host, table, Other(chair));
  }
  return true;
}

// Reached from a player's timer and from a robot without moves. The count is raised before it is
// read, so the notice includes this timeout.
void ArmyChessGame::TimeOut(TableHost& host, Table& table, int chair) {
  logic_.AddupTimeout(chair);
  Kardombel::MSG_KDB_MOVE_TIMEOUT timeout;
  timeout.chair = chair;
  timeout.timeouts = logic_.GetTimeoutCount(chair);
  timeout.nextChair = Other(chair);
  timeout.seconds = kMoveSeconds;
  host.SendToAll(timeout);
  if (!TestEnd(host, table, Other(chair))) {
    StartTurn(host, table, Other(chair));
  }
}

// When this returns true the game is already wound up, and the caller must not touch the turn any
// more.
bool ArmyChessGame::TestEnd(TableHost& host, Table& table, int mover) {
  std::array<GameLogic::GAME_RESULT, 2> result;
  if (!logic_.GameEndTest(result, mover)) {
    return false;
  }
  Finish(host, table, result);
  return true;
}

// The one way out of a running game: by the rules, by an agreed draw or by giving up. The last two
// fill in only result and reason before calling.
void ArmyChessGame::Finish(TableHost& host, Table& table, std::array<GameLogic::GAME_RESULT, 2> result) {
  logic_.GameEnd(result);
  phase_ = Phase::kLayout;
  turn_ = -1;
  drawAsker_ = -1;
  // Outdates the timer of the turn that was running. The phase check alone would not do, as a new
  // game could be in play before that timer fires.
  ++serial_;
  // Both chairs must lay out afresh for the next game.
  layouts_ = {};
  std::map<int, int> gold;
  for (int chair = 0; chair < kChairs; ++chair) {
    const GameLogic::GAME_RESULT& mine = result[chair];
    Kardombel::MSG_KDB_NOTIFY_END end;
    end.result = mine.result;
    end.reason = mine.reason;
    end.kills = mine.killed;
    end.losses = mine.lost;
    end.score = mine.score;
    host.SendToChair(chair, end);
    // A score of -2 at a base of 100 comes to -200 gold.
    gold[chair] = mine.score * table.baseGold();
  }
  host.EndGame(gold);
}

// The offer is cleared first, so after a refusal either side may ask again.
void ArmyChessGame::AnswerDraw(TableHost& host, Table& table, int asker, bool agree) {
  drawAsker_ = -1;
  Kardombel::MSG_KDB_DRAW_REPLY reply;
  reply.accepted = agree;
  host.SendToChair(asker, reply);
  if (agree) {
    std::array<GameLogic::GAME_RESULT, 2> result;
    for (GameLogic::GAME_RESULT& one : result) {
      one.result = Kardombel::kDraw;
      one.reason = kReasonDraw;
    }
    Finish(host, table, result);
  }
}

// True means that the opcode belongs to this game, even if the body could not be decoded or the
// request was refused; false leaves it unhandled.
bool ArmyChessGame::OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) {
  if (chair < 0 || chair >= kChairs) {
    return false;
  }
  switch (opcode) {
    case Kardombel::MSG_KDB_READY_REQUEST::kOpcode: {
      Kardombel::MSG_KDB_READY_REQUEST request;
      if (trivem::Decode(request, body, length)) {
        if (const auto layout = Kardombel::ReadLayout(request.layout.bytes())) {
          AcceptLayout(host, table, chair, *layout);
        }
      }
      return true;
    }
    case Kardombel::MSG_KDB_MOVE_REQUEST::kOpcode: {
      Kardombel::MSG_KDB_MOVE_REQUEST request;
      if (trivem::Decode(request, body, length)) {
        if (const auto path = Kardombel::ReadPath(request.path.bytes())) {
          TryMove(host, table, chair, *path);
        }
      }
      return true;
    }
    case Kardombel::MSG_KDB_DRAW_REQUEST::kOpcode: {
      // One offer at a time: while one is open, further ones are swallowed without a reply.
      if (phase_ != Phase::kPlaying || drawAsker_ >= 0) {
        return true;
      }
      drawAsker_ = chair;
      ++drawRequests_;
      const int other = Other(chair);
      if (IsRobot(table, other)) {
        const int game = games_;
        // Counted over the whole game and for both chairs: the first offer makes the count 1 and
        // is refused, the second makes it 2 and is accepted.
        const bool agree = drawRequests_ > 1;
        host.Later(kRobotMs, [this, game, chair, agree](TableHost& later, Table& at) {
          // The answer holds only if the same offer is still open in the same game. serial_ would
          // not serve here, because a move made during the wait changes it.
          if (game == games_ && phase_ == Phase::kPlaying && drawAsker_ == chair) {
            AnswerDraw(later, at, chair, agree);
          }
        });
      } else {
        Kardombel::MSG_KDB_DRAW_ASK ask;
        if (const SeatedPlayer* asker = table.At(chair)) {
          ask.name = asker->name;
        }
        host.SendToChair(other, ask);
      }
      return true;
    }
    case Kardombel::MSG_KDB_DRAW_ANSWER::kOpcode: {
      Kardombel::MSG_KDB_DRAW_ANSWER answer;
      // Only the chair that was asked can answer: chair 1 needs an offer from chair 0. With no
      // offer open drawAsker_ is -1, which matches neither chair.
      if (trivem::Decode(answer, body, length) && phase_ == Phase::kPlaying && drawAsker_ == Other(chair)) {
        AnswerDraw(host, table, drawAsker_, answer.agree);
      }
      return true;
    }
    case Kardombel::MSG_KDB_GIVEUP_REQUEST::kOpcode: {
      if (phase_ == Phase::kPlaying) {
        std::array<GameLogic::GAME_RESULT, 2> result;
        result[chair] = {Kardombel::kLoss, kReasonGiveUpLoss};
        result[Other(chair)] = {Kardombel::kWin, kReasonGiveUpWin};
        Finish(host, table, result);
      }
      return true;
    }
    default:
      return false;
  }
}

// Sends a player who sits down whatever is needed to catch up: declared layouts before the game,
// or a full picture of the board during it.
void ArmyChessGame::OnSeated(TableHost& host, Table& table, int chair) {
  if (chair < 0 || chair >= kChairs) {
    return;
  }
  if (phase_ == Phase::kLayout) {
    // The newcomer sees the layouts already declared, hidden.
    for (int other = 0; other < kChairs; ++other) {
      if (other != chair && layouts_[other]) {
        SendLayout(host, other, chair);
      }
    }
    return;
  }
  Kardombel::MSG_KDB_NOTIFY_GAME_STATES states;
  states.chair = turn_;
  states.seconds = SecondsLeft(host);
  for (int seat = 0; seat < kChairs; ++seat) {
    Kardombel::MSG_KDB_NOTIFY_GAME_STATES_SeatInfo info;
    std::string dead;
    for (int arm = Kardombel::kArmy; arm <= Kardombel::kAirForce; ++arm) {
      // One raw byte per arm, 1 for a dead leader and 0 for a living one, not the digits as text.
      dead.push_back(logic_.GetDeadLeader(seat, arm) != 0 ? 1 : 0);
    }
    info.deadLeaders = dead;
    for (const GameLogic::CHESS_ENTRY& chess : logic_.GetChessList(seat)) {
      Kardombel::MSG_KDB_NOTIFY_GAME_STATES_ChessInfo piece;
      // Ranks are masked as in SendLayout, so coming back to the table reveals nothing about the
      // opponent's pieces.
      piece.chess = seat == chair ? chess.code : Kardombel::MakeChess(Kardombel::ArmOf(chess.code), Kardombel::kHidden);
      piece.column = chess.point.x;
      piece.row = chess.point.y;
      info.pieces.items().push_back(piece);
    }
    states.seats.items().push_back(info);
  }
  host.SendToChair(chair, states);
}

void ArmyChessGame::OnLeave(TableHost& host, Table& table, int chair) {
  if (chair < 0 || chair >= kChairs) {
    return;
  }
  if (phase_ == Phase::kLayout) {
    // Only the leaver's layout goes; the other chair's stays declared, and OnSeated shows it to
    // whoever sits down next.
    layouts_[chair].reset();
    return;
  }
  // Leaving a running game gives it up.
  std::array<GameLogic::GAME_RESULT, 2> result;
  result[chair] = {Kardombel::kLoss, kReasonGiveUpLoss};
  result[Other(chair)] = {Kardombel::kWin, kReasonGiveUpWin};
  Finish(host, table, result);
}

}  // namespace standin
