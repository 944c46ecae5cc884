/*
 * Leads the table from both players being ready to the first move. OnAllReadyMsg marks the game as
 * running, OnInitStoneMsg lays out the board, OnSelectColorMsg plays the opening animation, and
 * OnGameStartMsg gives red the first turn. Chair 0 sends its board to the server, while another
 * chair loads the board by the index it receives. The animations remove themselves when they end,
 * and the end of the opening one brings up the rule panel for a few seconds.
 */
#include "games/xiangqi/view/chess_game.h"

#include <cstdint>
#include <string>

#include "engine/layout/armature_data.h"
#include "games/xiangqi/rules/puzzles.h"
#include "games/xiangqi/view/chess_game_constants.h"
#include "games/xiangqi/view/requests.h"
#include "games/xiangqi/view/screen.h"
#include "games/xiangqi/view/texts.h"

namespace CCHESS {

namespace {

constexpr char kBeginWar[] = "BeginWar";
constexpr char kBeginWarMovement[] = "beginwar";
constexpr char kRemoveRuleTimer[] = "chess.removerule";
constexpr float kRuleSeconds = 4;
constexpr float kArmatureRemoveDelay = 0.01f;
constexpr int kEffectZ = 10;

}  // namespace

void CChessGame::ClearReadyMarks() {
  for (const auto& view : seats_) {
    if (view) {
      view->SetIsReady(false);
    }
  }
}

void CChessGame::OnAllReadyMsg(MSG_CHESS_ALLREADY& msg) {
  const int chair = msg.chooserChair.value();
  if (chair == kNoChair) {
    return;
  }
  gameRunning_ = true;
  chooserChair_ = chair;
  for (const auto& view : seats_) {
    if (view) {
      view->SetIsReady(false);
    }
  }
  if (chair == 0) {
    // The old banner is hidden first so that the new text can take its place.
    SetTipsWords(false, {});
    SetTipsWords(true, kWaitChoiceText);
  }
}

void CChessGame::OnInitStoneMsg(MSG_CHESS_INITSTONE& msg) {
  const int chair = msg.chair.value();
  if (chair == kNoChair) {
    return;
  }
  gameStarted_ = false;
  endFlag_ = false;
  chooserChair_ = chair;
  const int index = msg.board.value();
  // Chair 0 already holds its board, or none in a challenge, and reports it. The other branch
  // learns the board from the message.
  if (chair == 0) {
    if (CChessPlayer* view = GetPlayerByChairId(0)) {
      view->InitStone(board_, true);
    }
    SetTipsWords(true, kWaitJoinText);
    MSG_CCHESS_BOARDDATA_REQUEST request;
    std::string bytes;
    // One signed byte per cell, so a code of -3 travels as 0xFD. With no board loaded the field
    // stays empty.
    if (!boardEmpty_) {
      bytes.reserve(kCells);
      for (const int code : board_) {
        bytes.push_back(static_cast<char>(static_cast<std::int8_t>(code)));
      }
    }
    request.board = bytes;
    request.boardIndex = boardIndex_;
    request.challenge = boardIndex_ == -1;
    SendRequest(request);
  } else {
    // An unknown index ends here, before the title, the board or boardIndex_ is touched.
    if (BoardOfIndex(index) == nullptr) {
      return;
    }
    // An empty board is what InitGaming(-1) leaves behind: it sets no title and builds no desk
    // buttons, so both are made up for here.
    if (boardEmpty_) {
      if (bk_) {
        bk_->SetTitleWords(std::string(NameOfIndex(index)));
      }
      LoadBoard(index);
      InitDeskIcon(true);
    } else {
      ClearBoard();
      SetTipsWords(false, {});
      if (bk_) {
        bk_->SetTitleWords(std::string(NameOfIndex(index)));
      }
      LoadBoard(index);
    }
    boardIndex_ = index;
    CChessPlayer* view = GetPlayerByChairId(chair);
    if (view != nullptr) {
      view->InitStone(board_, false);
    }
    if (index != 0) {
      if (view != nullptr) {
        view->OnNextCall();
      }
    } else {
      // Colours alternate between games at the same table. Starting from 0, the first game flips
      // to 1 and asks for black, the next flips back to 0 and asks for red. InGameBack and
      // ChangeTable start the count again.
      colourToggle_ ^= 1;
      MSG_CHESS_SELECT_REQUEST request;
      request.red = colourToggle_ == 0;
      SendRequest(request);
    }
  }
  for (const auto& view : seats_) {
    if (view) {
      view->SetIsReady(false);
    }
  }
}

void CChessGame::PlayArmature(const char* name, const char* file, const char* movement) {
  engine::ArmatureLibrary::instance().AddFile(file);
  auto armature = engine::Armature::Create(name);
  // A missing or empty animation is skipped; the game does not wait for it.
  if (!armature || armature->IsEmpty()) {
    return;
  }
  const engine::Size w = Win();
  armature->SetPosition(w.width / 2, w.height / 2);
  armature->SetScale(S());
  armature->SetMovementListener([this](engine::Armature* played, engine::MovementEvent event,
                                       const std::string& ended) { OnMovement(played, event, ended); });
  AddChild(armature, kEffectZ);
  armature->Play(movement, 0);
}

void CChessGame::OnMovement(engine::Armature* armature, engine::MovementEvent event, const std::string& movement) {
  if (event != engine::MovementEvent::kComplete || armature == nullptr) {
    return;
  }
  if (movement == kBeginWarMovement) {
    if (rule_) {
      rule_->RemoveFromParent();
    }
    rule_ = CChessTop::create();
    // The panel goes when it reports an event or when its time is up, whichever comes first; both
    // ways end in RemoveRule.
    rule_->SetRule([this](CChessTop::RuleEventType) { RemoveRule(0); });
    AddChild(rule_, kTipsZ);
    ScheduleOnce(
        kRemoveRuleTimer, [this](float dt) { RemoveRule(dt); }, kRuleSeconds);
  } else if (movement != "chi" && movement != "jiang" && movement != "jiangsi" && movement != "juesha") {
    return;
  }
  // The removal waits a moment, so the armature is not taken away while its own listener is still
  // running. The weak reference covers the case that it is gone by then, for instance with the
  // table.
  engine::WeakRef<engine::Armature> played(armature);
  armature->ScheduleOnce(
      "chess.remove",
      [played](float) {
        if (engine::Armature* node = played.get()) {
          node->RemoveFromParent();
        }
      },
      kArmatureRemoveDelay);
}

void CChessGame::RemoveRule(float) {
  // When the panel is closed early the timer is still pending, and it would otherwise cut short a
  // rule panel shown later.
  Unschedule(kRemoveRuleTimer);
  if (rule_) {
    rule_->RemoveFromParent();
    rule_ = nullptr;
  }
}

void CChessGame::OnSelectColorMsg(MSG_CHESS_SELECT& msg) {
  RemoveNotice();
  PlayArmature(kBeginWar, kBeginWarFile, kBeginWarMovement);
  const int chair = msg.chair.value();
  CChessPlayer* view = GetPlayerByChairId(chair);
  if (chair != 0) {
    // The stones are laid again only when the message asks for it. The flag passed is the reverse
    // of OnInitStoneMsg, where chair 0 gets true.
    if (msg.lay.value() && view != nullptr) {
      view->InitStone(board_, true);
    }
  } else {
    SetTipsWords(false, {});
    if (msg.lay.value() && view != nullptr) {
      view->InitStone(board_, false);
    }
  }
}

void CChessGame::OnGameStartMsg(MSG_CHESS_GAMESTART& msg) {
  for (const auto& view : seats_) {
    if (view) {
      view->OnGameStart();
      view->OnNextPushCard(false);
    }
  }
  gameStarted_ = true;
  // If no seat matches the red chair, no colour is set and no turn starts.
  if (CChessPlayer* red = GetPlayerByChairId(msg.redChair.value())) {
    red->SetIsRed(true);
    red->OnMoveStone();
  }
}

}  // namespace CCHESS
