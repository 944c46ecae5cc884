/*
 * Referees a two-chair xiangqi game: the board is loaded, chair 1 gets its colour, turns alternate
 * until a side has no move, runs out of time, resigns or agrees to a draw, and the gold is
 * settled. The board and the stones are kept from red's side, while stone ids and coordinates in
 * messages follow a chair's own view, so they are converted on the way in and out. Delayed steps
 * capture a serial number and do nothing once it has moved on. Robots act through such delayed
 * steps and make their moves through the same checks as players.
 */
#include "standin/xiangqi_game.h"

#include <algorithm>
#include <string>

#include "games/xiangqi/messages.h"
#include "games/xiangqi/rules/move_generator.h"
#include "games/xiangqi/rules/move_rules.h"
#include "games/xiangqi/rules/puzzles.h"
#include "standin/table.h"

namespace standin {
namespace {

using CCHESS::kNoChair;

// Swaps 0 and 1. For either chair the result is never -1, so comparing it with an unset asker_
// fails as it should.
int Other(int chair) {
  return 1 - chair;
}

// Negative values survive as signed bytes: -1 travels as 0xFF.
char Byte(int value) {
  return static_cast<char>(static_cast<signed char>(value));
}

// What the chair sees of a red-bottom cell: the black side's view is turned by 180 degrees.
int ViewX(bool red, int x) {
  // The turn is its own inverse, so the same call also converts a view coordinate back to the
  // board's. On nine columns black sees x 2 as 6, and 6 turns back into 2.
  return red ? x : CCHESS::kColumns - 1 - x;
}
int ViewY(bool red, int y) {
  return red ? y : CCHESS::kRows - 1 - y;
}

}  // namespace

// An empty chair counts as a robot, so its turns and answers are still played.
bool XiangqiGame::IsRobot(const Table& table, int chair) const {
  const SeatedPlayer* player = table.At(chair);
  return player == nullptr || player->robot;
}

// Turning the board reverses the order of the cells, so black's ids run backwards: with 32 stones,
// red's id 0 is black's 31. Captured stones stay in stones_, which keeps the size and therefore
// the ids stable during a game.
int XiangqiGame::ViewId(int chair, const Stone& stone) const {
  return IsRed(chair) ? stone.redViewId : static_cast<int>(stones_.size()) - 1 - stone.redViewId;
}

// Takes board coordinates, not the chair's. Dead stones must be skipped because a captured stone
// keeps the cell it died on, which its captor now occupies. Returns -1 for an empty cell.
int XiangqiGame::ViewIdAt(int chair, int x, int y) const {
  for (const Stone& stone : stones_) {
    if (!stone.dead && stone.x == x && stone.y == y)
      return ViewId(chair, stone);
  }
  return -1;
}

// The move rules are asked with the chair's own side at the bottom, so black needs a turned copy.
CCHESS::Board XiangqiGame::ViewBoard(int chair) const {
  return IsRed(chair) ? board_ : CCHESS::TurnBoard(board_);
}

// Sets up the board and stones and forgets the played moves. An unknown index falls back to board
// 0, so boardIndex_ is valid for the table lookups made later.
void XiangqiGame::LoadBoard(int index) {
  const CCHESS::Board* board = CCHESS::BoardOfIndex(index);
  boardIndex_ = board != nullptr ? index : 0;
  board_ = CCHESS::XQCJ_MAPLIST[boardIndex_];
  stones_.clear();
  played_.clear();
  // Ids count the stones from the top left of the red view, as the client lays them out.
  for (int i = 0; i < CCHESS::kCells; ++i) {
    const auto type = CCHESS::TypeOfCode(board_[i]);
    if (!type)
      continue;
    Stone stone;
    stone.type = *type;
    stone.red = CCHESS::IsRedCode(board_[i]);
    stone.x = i % CCHESS::kColumns;
    // Cells run from the top row down while y counts up from the bottom: on a board of nine
    // columns and ten rows, cell 13 is x 4, y 8.
    stone.y = CCHESS::kRows - 1 - i / CCHESS::kColumns;
    stone.redViewId = static_cast<int>(stones_.size());
    stones_.push_back(stone);
  }
}

void XiangqiGame::OnBegin(TableHost& host, Table& table) {
  phase_ = Phase::kChoosing;
  ++games_;
  // Disarms any delayed step left from the previous game.
  ++serial_;
  asker_ = -1;
  redChair_ = 0;  // until chosen, chair 0 lays the board out as red
  turn_ = -1;
  // Must come before the message below, which sends the index LoadBoard settled on.
  LoadBoard(nextBoardIndex_);
  CCHESS::MSG_CHESS_INITSTONE host0;
  host0.chair = 0;
  host0.board = boardIndex_;
  host.SendToChair(0, host0);
  // A player hosting a puzzle answers with its board; a robot host plays the board already chosen.
  waitingForBoard_ = !IsRobot(table, 0);
  if (!waitingForBoard_)
    OfferColours(host, table);
}

void XiangqiGame::OfferColours(TableHost& host, Table& table) {
  waitingForBoard_ = false;
  CCHESS::MSG_CHESS_ALLREADY ready0;
  ready0.chooserChair = 0;
  host.SendToChair(0, ready0);
  CCHESS::MSG_CHESS_ALLREADY ready1;
  ready1.chooserChair = 1;
  host.SendToChair(1, ready1);
  CCHESS::MSG_CHESS_INITSTONE chooser;
  chooser.chair = 1;
  chooser.board = boardIndex_;
  host.SendToChair(1, chooser);
  turnStartMs_ = host.nowMs();
  // The delayed choice runs only if this number is still current; a choice by the player raises it
  // first.
  const long long serial = ++serial_;
  // The opening alternates the colours as the client does; in a puzzle a robot leaves red, the winning side, to
  // the host. An undecided player gets black.
  const bool robot = IsRobot(table, 1);
  host.Later(robot ? kRobotMs : kChooseSeconds * 1000LL, [this, serial, robot](TableHost& later, Table& at) {
    if (serial != serial_ || phase_ != Phase::kChoosing)
      return;
    bool red = false;
    if (robot && boardIndex_ == 0) {
      // The toggle flips before it is read: from 0 it becomes 1 and the robot takes black, the
      // next time it returns to 0 and the robot takes red.
      openingToggle_ ^= 1;
      red = openingToggle_ == 0;
    }
    Choose(later, at, red);
  });
}

// Chair 1 is the chooser, so its choice fixes both colours, and both chairs are told the same
// choice. Red moves first, with both game clocks full.
void XiangqiGame::Choose(TableHost& host, Table& table, bool chooserRed) {
  redChair_ = chooserRed ? 1 : 0;
  for (int chair = 0; chair < kChairs; ++chair) {
    CCHESS::MSG_CHESS_SELECT select;
    select.chair = chair;
    select.lay = chooserRed;
    host.SendToChair(chair, select);
  }
  CCHESS::MSG_CHESS_GAMESTART start;
  start.redChair = redChair_;
  host.SendToAll(start);
  phase_ = Phase::kPlaying;
  clockLeft_.fill(kGameClockSeconds);
  StartTurn(host, table, redChair_);
}

// An empty game clock does not lose the game by itself; it only switches the chair to the late
// step time.
int XiangqiGame::StepSeconds(int chair) const {
  return clockLeft_[chair] > 0 ? kStepSeconds : kLateStepSeconds;
}

// Charges the running turn to its chair in whole seconds, so 7.9 seconds cost 7. It reads turn_
// and turnStartMs_, so it has to run before StartTurn overwrites them.
void XiangqiGame::ChargeClock(TableHost& host) {
  if (turn_ < 0)
    return;
  const int spent = static_cast<int>((host.nowMs() - turnStartMs_) / 1000);
  clockLeft_[turn_] = std::max(0, clockLeft_[turn_] - spent);
}

void XiangqiGame::StartTurn(TableHost& host, Table& table, int chair) {
  turn_ = chair;
  turnStartMs_ = host.nowMs();
  // The new number cancels the previous turn's timer, which would otherwise make that chair lose
  // or move out of turn.
  const long long serial = ++serial_;
  if (IsRobot(table, chair)) {
    host.Later(kRobotMs, [this, serial, chair](TableHost& later, Table& at) {
      if (serial != serial_ || phase_ != Phase::kPlaying)
        return;
      const auto moves = CCHESS::LegalMoves(ViewBoard(chair), IsRed(chair));
      if (moves.empty())
        return;
      const bool red = IsRed(chair);
      // A move that leaves the other side without a move wins; otherwise any legal move will do.
      auto move = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(later.random())];
      for (const CCHESS::Move& candidate : moves) {
        // The candidate is played in the robot's view, then the board is turned so that the
        // opponent is at the bottom for the move search.
        const CCHESS::Board after = CCHESS::TurnBoard(CCHESS::ApplyMove(ViewBoard(chair), candidate));
        if (CCHESS::LegalMoves(after, !red).empty()) {
          move = candidate;
          break;
        }
      }
      // Generated moves are in the robot's view: the start is turned back to board coordinates to
      // find the stone, while the target stays in the view, as TryMove expects.
      const int id = ViewIdAt(chair, ViewX(red, move.x1), ViewY(red, move.y1));
      TryMove(later, at, chair, id, move.x2, move.y2);
    });
    return;
  }
  // A player who lets the step run out loses.
  host.Later(StepSeconds(chair) * 1000LL, [this, serial, chair](TableHost& later, Table& at) {
    if (serial != serial_ || phase_ != Phase::kPlaying)
      return;
    Finish(later, at, Other(chair));
  });
}

// Stone id and target are in the mover's view. A refused move changes nothing and sends nothing,
// and the turn's timer keeps running.
bool XiangqiGame::TryMove(TableHost& host, Table& table, int chair, int stoneId, int x, int y) {
  if (phase_ != Phase::kPlaying || chair != turn_ || !CCHESS::OnBoard(x, y))
    return false;
  const bool red = IsRed(chair);
  const auto stone = std::find_if(stones_.begin(), stones_.end(),
                                  [&](const Stone& s) { return !s.dead && ViewId(chair, s) == stoneId; });
  if (stone == stones_.end() || stone->red != red)
    return false;
  const CCHESS::Move move{ViewX(red, stone->x), ViewY(red, stone->y), x, y};
  const auto legal = CCHESS::LegalMoves(ViewBoard(chair), red);
  if (std::find(legal.begin(), legal.end(), move) == legal.end())
    return false;

  const int tx = ViewX(red, x);
  const int ty = ViewY(red, y);
  // Stones are recorded by index, which stays valid because stones_ is neither reordered nor
  // shortened until the next board is loaded.
  Played played{chair, static_cast<int>(stone - stones_.begin()), -1, stone->x, stone->y, tx, ty};
  // This has to run before the moving stone gets its new cell, or it would match the target and be
  // marked dead itself.
  for (std::size_t i = 0; i < stones_.size(); ++i) {
    if (!stones_[i].dead && stones_[i].x == tx && stones_[i].y == ty) {
      stones_[i].dead = true;
      played.captured = static_cast<int>(i);
    }
  }
  // The stone still holds its old cell here; its coordinates change only after both board cells
  // are written.
  board_[CCHESS::CellIndex(tx, ty)] = board_[CCHESS::CellIndex(stone->x, stone->y)];
  board_[CCHESS::CellIndex(stone->x, stone->y)] = CCHESS::kEmptyCell;
  stone->x = tx;
  stone->y = ty;
  played_.push_back(played);
  ChargeClock(host);

  const int other = Other(chair);
  // The position after the move, seen by the side that must answer it; check and the lack of moves
  // are both judged from here.
  const CCHESS::Board answer = ViewBoard(other);
  const bool inCheck = !CCHESS::IsBottomSideSafe(answer, IsRed(other));
  const bool noMove = CCHESS::LegalMoves(answer, IsRed(other)).empty();
  CCHESS::MSG_CHESS_MOVESTONE moved;
  moved.eat = played.captured >= 0;
  // Both chairs receive the coordinates in the mover's view, with the mover's chair beside them.
  moved.x1 = move.x1;
  moved.y1 = move.y1;
  moved.chair = chair;
  moved.nextChair = noMove ? kNoChair : other;
  moved.x2 = x;
  moved.y2 = y;
  moved.check = inCheck && !noMove;
  moved.checkmate = inCheck && noMove;
  // Decisive: no move is left to a general that is not in check, which loses as well.
  moved.decisive = !inCheck && noMove;
  host.SendToAll(moved);
  if (noMove) {
    Finish(host, table, chair);
  } else {
    StartTurn(host, table, other);
  }
  return true;
}

// A negative winner means a draw. Both serials are raised so that neither the turn's timer nor a
// waiting request can act on the finished game.
void XiangqiGame::Finish(TableHost& host, Table& table, int winner) {
  phase_ = Phase::kIdle;
  turn_ = -1;
  asker_ = -1;
  ++serial_;
  ++requestSerial_;
  CCHESS::MSG_CHESS_GAMEEND end;
  end.board = boardIndex_;
  std::map<int, int> gold;
  // A chair's score is the gold it won or lost: the room's base either way, nothing in a draw.
  for (int chair = 0; chair < kChairs; ++chair) {
    // With a base of 100 and chair 0 winning, the scores are 100 and -100; in a draw both are 0.
    const int outcome = winner < 0 ? 0 : (chair == winner ? 1 : -1);
    gold[chair] = outcome * table.baseGold();
    end.scoreByChair.push_back(gold[chair]);
  }
  host.SendToAll(end);
  host.EndGame(gold);
}

// One request can wait at a time; another is dropped until the first is answered.
void XiangqiGame::Ask(TableHost& host, Table& table, int chair, int kind) {
  if (phase_ != Phase::kPlaying || asker_ >= 0)
    return;
  asker_ = chair;
  askedKind_ = kind;
  CCHESS::MSG_CHESS_SHOW_MESSAGE shown;
  shown.chair = chair;
  shown.kind = kind;
  host.SendToAll(shown);
  // Requests have their own serial, apart from the turn's: asking does not stop the step timer,
  // and a move made meanwhile does not cancel the request.
  const long long serial = ++requestSerial_;
  // A robot agrees to an undo and declines a draw; a player who does not answer refuses.
  const bool robot = IsRobot(table, Other(chair));
  host.Later(robot ? kRobotMs : kAnswerMs, [this, serial, robot, kind, chair](TableHost& later, Table& at) {
    if (serial != requestSerial_ || asker_ != chair)
      return;
    const bool agree = robot && kind == CCHESS::kRequestGoBack;
    // UndoFor takes the chair that asked, AnswerPeace the chair that answers.
    if (kind == CCHESS::kRequestGoBack) {
      UndoFor(later, at, chair, agree);
    } else {
      AnswerPeace(later, at, Other(chair), agree);
    }
  });
}

void XiangqiGame::UndoFor(TableHost& host, Table& table, int asker, bool agree) {
  asker_ = -1;
  ++requestSerial_;
  const int answerer = Other(asker);
  // Back to the asker's last move: two moves when the asker is to move, else its own last one.
  const std::size_t count = turn_ == asker ? 2 : 1;
  // After red's first move, black asking on its own turn would need two moves where only one
  // exists, so even an agreed undo is refused.
  const bool possible = played_.size() >= count && played_[played_.size() - count].mover == asker;
  CCHESS::MSG_CHESS_GOBACK back;
  back.chair = answerer;
  back.agree = agree && possible;
  back.twoMoves = count == 2;
  if (!back.agree) {
    back.twoMoves = false;
    host.SendToAll(back);
    return;
  }
  std::string records;
  // Seven bytes per move, older move first, in the view of whoever made it. They are gathered
  // before the loop below removes the entries.
  for (std::size_t i = played_.size() - count; i < played_.size(); ++i) {
    const Played& p = played_[i];
    const bool red = IsRed(p.mover);
    records += Byte(p.captured >= 0 ? 1 : -1);
    records += Byte(p.captured >= 0 ? ViewId(p.mover, stones_[p.captured]) : -1);
    records += Byte(ViewX(red, p.x1));
    records += Byte(ViewY(red, p.y1));
    records += Byte(ViewX(red, p.x2));
    records += Byte(ViewY(red, p.y2));
    records += Byte(p.mover);
  }
  // The newest move goes back first, since it may have captured the very stone that the older move
  // brought there.
  for (std::size_t i = 0; i < count; ++i) {
    const Played p = played_.back();
    played_.pop_back();
    Stone& stone = stones_[p.stone];
    board_[CCHESS::CellIndex(p.x1, p.y1)] = CCHESS::CodeOf(stone.type, stone.red);
    // The target is emptied before a captured stone is put back on it; the other way round would
    // erase that stone from the board.
    board_[CCHESS::CellIndex(p.x2, p.y2)] = CCHESS::kEmptyCell;
    stone.x = p.x1;
    stone.y = p.y1;
    if (p.captured >= 0) {
      Stone& captured = stones_[p.captured];
      captured.dead = false;
      board_[CCHESS::CellIndex(p.x2, p.y2)] = CCHESS::CodeOf(captured.type, captured.red);
    }
  }
  back.moves = records;
  host.SendToAll(back);
  // The time spent on the interrupted turn is still charged, and earlier charges are not refunded.
  // The asker then starts a fresh step.
  ChargeClock(host);
  StartTurn(host, table, asker);
}

// The request is closed before the answer goes out. Agreement ends the game as a draw; a refusal
// leaves the turn and its timer untouched.
void XiangqiGame::AnswerPeace(TableHost& host, Table& table, int answerer, bool agree) {
  asker_ = -1;
  ++requestSerial_;
  CCHESS::MSG_CHESS_PEACE_OR_GIVEUP answer;
  answer.chair = answerer;
  answer.agree = agree;
  answer.kind = CCHESS::kRequestPeace;
  host.SendToAll(answer);
  if (agree)
    Finish(host, table, -1);
}

// Returns true for the game's own opcodes even when the request is malformed or comes at the wrong
// moment and is ignored; false means that the opcode or the chair is not handled here.
bool XiangqiGame::OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) {
  if (chair < 0 || chair >= kChairs)
    return false;
  const char* bytes = static_cast<const char*>(body);
  switch (opcode) {
    case CCHESS::MSG_CCHESS_BOARDDATA_REQUEST::kOpcode: {
      CCHESS::MSG_CCHESS_BOARDDATA_REQUEST request;
      if (trivem::Decode(request, bytes, length) && chair == 0 && waitingForBoard_) {
        // A challenge or an unknown index keeps the board already loaded; the colours are offered
        // either way.
        if (!request.challenge && CCHESS::BoardOfIndex(request.boardIndex) != nullptr) {
          nextBoardIndex_ = request.boardIndex;
          LoadBoard(nextBoardIndex_);
        }
        OfferColours(host, table);
      }
      return true;
    }
    case CCHESS::MSG_CHESS_SELECT_REQUEST::kOpcode: {
      CCHESS::MSG_CHESS_SELECT_REQUEST request;
      if (trivem::Decode(request, bytes, length) && chair == 1 && phase_ == Phase::kChoosing && !waitingForBoard_) {
        // Cancels the timer that would otherwise choose for this chair.
        ++serial_;
        Choose(host, table, request.red);
      }
      return true;
    }
    case CCHESS::MSG_CHESS_MOVESTONE_REQUEST::kOpcode: {
      CCHESS::MSG_CHESS_MOVESTONE_REQUEST request;
      if (trivem::Decode(request, bytes, length))
        TryMove(host, table, chair, request.stoneId, request.x, request.y);
      return true;
    }
    case CCHESS::MSG_CCHESS_GOBACK_REQUEST::kOpcode: {
      CCHESS::MSG_CCHESS_GOBACK_REQUEST request;
      if (trivem::Decode(request, bytes, length) && !played_.empty())
        Ask(host, table, chair, CCHESS::kRequestGoBack);
      return true;
    }
    case CCHESS::MSG_CCHESS_PEACE_REQUEST::kOpcode: {
      CCHESS::MSG_CCHESS_PEACE_REQUEST request;
      if (trivem::Decode(request, bytes, length))
        Ask(host, table, chair, CCHESS::kRequestPeace);
      return true;
    }
    case CCHESS::MSG_CCHESS_SELECT_GOBACK_REQUEST::kOpcode: {
      CCHESS::MSG_CCHESS_SELECT_GOBACK_REQUEST request;
      // Only the opponent of the chair that asked can answer, and only with the answer that
      // matches the kind of request.
      if (trivem::Decode(request, bytes, length) && asker_ == Other(chair) && askedKind_ == CCHESS::kRequestGoBack) {
        UndoFor(host, table, asker_, request.agree);
      }
      return true;
    }
    case CCHESS::MSG_CCHESS_SELECT_PEACE_REQUEST::kOpcode: {
      CCHESS::MSG_CCHESS_SELECT_PEACE_REQUEST request;
      if (trivem::Decode(request, bytes, length) && asker_ == Other(chair) && askedKind_ == CCHESS::kRequestPeace) {
        AnswerPeace(host, table, chair, request.agree);
      }
      return true;
    }
    case CCHESS::MSG_CCHESS_SELECT_GIVEUP_REQUEST::kOpcode: {
      // The table resigns with this answer record, agree set, while no request of the opponent waits.
      CCHESS::MSG_CCHESS_SELECT_GIVEUP_REQUEST request;
      if (trivem::Decode(request, bytes, length) && request.agree && phase_ == Phase::kPlaying && asker_ < 0) {
        CCHESS::MSG_CHESS_PEACE_OR_GIVEUP answer;
        answer.chair = chair;
        answer.agree = true;
        answer.kind = CCHESS::kRequestGiveUp;
        host.SendToAll(answer);
        Finish(host, table, Other(chair));
      }
      return true;
    }
    // Recognised, but nothing is done for them.
    case CCHESS::MSG_CCHESS_START_REQUEST::kOpcode:
    case CCHESS::MSG_CCHESS_GIVEUP_REQUEST::kOpcode:
      return true;
    default:
      return false;
  }
}

// Sends a returning chair the running game: the starting board, the time left and, once play has
// begun, the stones as they stand now. An idle table sends nothing.
void XiangqiGame::OnSeated(TableHost& host, Table& table, int chair) {
  if (phase_ == Phase::kIdle || chair < 0 || chair >= kChairs)
    return;
  CCHESS::MSG_CHESS_RECONNECT state;
  state.board = boardIndex_;
  state.redChair = redChair_;
  state.chooserChair = 1;
  std::string original;
  // This is the starting layout, not board_; the current position travels in the stones below.
  for (int code : CCHESS::XQCJ_MAPLIST[boardIndex_])
    original += Byte(code);
  state.boardBytes = original;
  const int elapsed = static_cast<int>((host.nowMs() - turnStartMs_) / 1000);
  if (phase_ == Phase::kChoosing) {
    state.state = CCHESS::kReconnectChoosingColours;
    state.step = std::max(0, kChooseSeconds - elapsed);
    host.SendToChair(chair, state);
    return;
  }
  state.state = CCHESS::kReconnectPlaying;
  state.moverChair = turn_;
  state.step = std::max(0, StepSeconds(turn_) - elapsed);
  for (int seat = 0; seat < kChairs; ++seat) {
    // clockLeft_ is charged only when a turn ends, so the running turn is deducted here for the
    // chair to move: 600 seconds left and 12 elapsed are sent as 588.
    state.clockByChair.push_back(seat == turn_ ? std::max(0, clockLeft_[seat] - elapsed) : clockLeft_[seat]);
  }
  // Every stone, captured ones too, in the receiver's id order and coordinates.
  std::vector<const Stone*> byId(stones_.size());
  // View ids are a permutation of 0 to size minus 1, so each slot is filled and the loop below
  // meets no null pointer.
  for (const Stone& stone : stones_)
    byId[ViewId(chair, stone)] = &stone;
  const bool red = IsRed(chair);
  std::string records;
  for (std::size_t id = 0; id < byId.size(); ++id) {
    // Six bytes per stone. A captured one is sent with the cell it died on and its dead flag set.
    const Stone& stone = *byId[id];
    records += Byte(stone.type);
    records += Byte(ViewX(red, stone.x));
    records += Byte(ViewY(red, stone.y));
    records += Byte(static_cast<int>(id));
    records += Byte(stone.dead ? 1 : 0);
    records += Byte(stone.red ? 1 : 0);
  }
  state.stones = records;
  host.SendToChair(chair, state);
}

}  // namespace standin
