/*
 * Plays the server's moves on both seats and carries the requests to take back a move, make peace
 * or give up. A move reaches the mover's view as sent and the other view mirrored, then sound and
 * animation follow, and the next chair starts its turn. A request shows a waiting banner to the
 * side that asked and a dialog to the other. The reply message names the chair that answered, and
 * that decides which side's banner, clock or input changes.
 */
#include "games/xiangqi/view/chess_game.h"

#include <algorithm>
#include <limits>

#include "games/xiangqi/view/chess_game_constants.h"
#include "games/xiangqi/view/sounds.h"
#include "games/xiangqi/view/texts.h"

namespace CCHESS {

namespace {

constexpr char kChiJang[] = "ChiJang";
constexpr char kClearTipsTimer[] = "chess.cleartips";
// Seconds a refusal stays readable before the banner is cleared.
constexpr float kClearTipsDelay = 2;

// A cell seen from the other side of the board. Cells off the board stay off it, and one near the int range's ends
// does not overflow.
int Mirrored(int cell, int cells) {
  // In a row of 9 cells, 0 becomes 8 and -1 becomes 9, still outside. The lowest int would give
  // 2147483656, which the clamp brings down to the highest int.
  const long long mirrored = cells - 1LL - cell;
  return static_cast<int>(
      std::clamp<long long>(mirrored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void CChessGame::OnMoveStoneMsg(MSG_CHESS_MOVESTONE& msg) {
  const int mover = msg.chair.value();
  const int x1 = msg.x1.value();
  const int y1 = msg.y1.value();
  const int x2 = msg.x2.value();
  const int y2 = msg.y2.value();
  // Coordinates off the board move no stone (the views skip it), but the turns still change hands.
  for (int chair = 0; chair < kChairs; ++chair) {
    CChessPlayer* view = GetPlayerByChairId(chair);
    if (view == nullptr) {
      continue;
    }
    if (chair == mover) {
      view->MoveStone(x1, y1, x2, y2, msg.eat.value(), true);
    } else {
      view->MoveStone(Mirrored(x1, kColumns), Mirrored(y1, kRows), Mirrored(x2, kColumns), Mirrored(y2, kRows),
                      msg.eat.value(), false);
    }
  }
  CChessPlayer* moving = GetPlayerByChairId(mover);
  // With no view for the mover's chair, the male voice is used.
  const bool male = moving == nullptr || moving->IsMale();
  // Several flags can be set at once. Each one plays its voice, but the last one that matches
  // names the animation: a capture that gives check plays both voices and shows only "jiang".
  const char* movement = nullptr;
  if (msg.eat.value()) {
    PlaySound(EatVoice(male));
    movement = "chi";
  }
  if (msg.check.value()) {
    PlaySound(CheckVoice(male));
    movement = "jiang";
  }
  if (msg.checkmate.value()) {
    PlaySound(CheckVoice(male));
    movement = "jiangsi";
  }
  if (msg.decisive.value()) {
    PlaySound(CheckVoice(male));
    movement = "juesha";
  }
  if (movement == nullptr) {
    PlaySound(kGoSound);
  } else {
    PlayArmature(kChiJang, kChiJangFile, movement);
  }
  // kNoChair starts no turn, so the move is shown without handing over the clock.
  if (msg.nextChair.value() != kNoChair) {
    if (CChessPlayer* next = GetPlayerByChairId(msg.nextChair.value())) {
      next->OnMoveStone();
    }
  }
}

void CChessGame::OnShowMessageMsg(MSG_CHESS_SHOW_MESSAGE& msg) {
  // Here the message's chair is the one that asked, unlike in the two reply handlers below.
  if (LocalChair() == msg.chair.value()) {
    SetTipsWords(true, kWaitAnswerText);
    return;
  }
  CChessPlayer* local = seats_[0].get();
  if (local == nullptr) {
    return;
  }
  switch (msg.kind.value()) {
    case kRequestGoBack:
      local->OnShowGoBackMsg(true);
      break;
    case kRequestPeace:
      local->OnShowPeaceMsg();
      break;
    case kRequestGiveUp:
      local->OnShowGiveUpMsg();
      break;
    default:
      break;
  }
}

void CChessGame::OnGoBackMsg(MSG_CHESS_GOBACK& msg) {
  CChessPlayer* local = seats_[0].get();
  if (local == nullptr) {
    return;
  }
  const bool answered = LocalChair() == msg.chair.value();
  if (msg.agree.value()) {
    SetTipsWords(false, {});
    local->OnGoBackMove(LocalChair(), msg.twoMoves.value(), msg.moves.bytes());
    // Both clocks switch: the side to move again starts its turn, the other ends it.
    CChessPlayer* other = seats_[1].get();
    if (answered) {
      local->SetGoBack();
      if (other != nullptr && other->IsUserExist()) {
        other->OnMoveStone();
      }
    } else {
      local->OnMoveStone();
      if (other != nullptr) {
        other->SetGoBack();
      }
    }
    return;
  }
  if (answered) {
    local->SetCanClick();
  } else {
    // The waiting banner gives way, or the refusal would never be read.
    SetTipsWords(false, {});
    SetTipsWords(true, kGoBackRefusedText);
    ScheduleOnce(
        kClearTipsTimer, [this](float dt) { OnClearTipsTimer(dt); }, kClearTipsDelay);
  }
}

void CChessGame::OnPeaceOrGiveUpMsg(MSG_CHESS_PEACE_OR_GIVEUP& msg) {
  CChessPlayer* local = seats_[0].get();
  if (local == nullptr) {
    return;
  }
  const int kind = msg.kind.value();
  // Giving up is handled before the agree flag is read, so the local seat stops its turn whatever
  // the reply says.
  if (kind == kRequestGiveUp) {
    local->SetGoBack();
    return;
  }
  const bool answered = LocalChair() == msg.chair.value();
  if (msg.agree.value()) {
    // Only the side that asked has a waiting banner to take down.
    if (!answered) {
      SetTipsWords(false, {});
    }
    return;
  }
  if (answered) {
    local->SetCanClick();
  } else {
    SetTipsWords(false, {});
    SetTipsWords(true, kind == kRequestPeace ? kPeaceRefusedText : kGiveUpRefusedText);
    ScheduleOnce(
        kClearTipsTimer, [this](float dt) { OnClearTipsTimer(dt); }, kClearTipsDelay);
  }
}

}  // namespace CCHESS
