// The local player's seat view: selecting a stone and a target by touch, the move rules of the stone being moved,
// the test that the own general is not left attacked, the server's moves and the replay of an undo, the colour and
// button bars, and the dialogs of resign, draw and undo and of the answers to the opponent.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "games/xiangqi/view/chess_call_btn.h"
#include "games/xiangqi/view/chess_player.h"
#include "games/xiangqi/view/chess_push_btn.h"

namespace CCHESS {

// One played move as the view keeps it: [eat, captured id or -1, x1, y1, x2, y2, mine].
using HistoryEntry = std::array<int, 7>;
// An undo's move list: 7 bytes a move, [capture marker, captured id, x1, y1, x2, y2, mover chair].
inline constexpr int kMoveRecordBytes = 7;
using Cell = std::pair<int, int>;

class CChessPlayer0 : public CChessPlayer {
 public:
  static engine::Ref<CChessPlayer0> create();
  CChessPlayer0() : CChessPlayer(0) {}

  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch&) override {}

  void Reset() override;
  void OnGameStart() override;
  void OnUserCall() override;
  void OnNextCall() override;
  void OnNextPushCard(bool undoEnabled) override;
  void OnMoveStone() override;
  void SetGoBack() override;
  // The bar of resign, draw and undo, at a game's end that no result panel covers.
  void RemoveButtonBar();
  void OnShowGoBackMsg(bool withCountdown) override;
  void OnShowGiveUpMsg() override;
  void OnShowPeaceMsg() override;
  void SetLock(bool locked) { locked_ = locked; }

  Stone* GetStoneByXY(int x, int y) const;
  int GetStoneIDByXY(int x, int y) const;
  int GetStoneCountInSingleXY(const Stone& stone, int x, int y) const;
  Stone* FindTheRedBoss() const;
  Stone* FindTheBlackBoss() const;
  bool CheckTouchPositionStone(engine::Vec2 point, int& x, int& y) const;

  // Each tests one target of the stone, when it is of its kind, and appends it to the own or the enemy target list.
  void MoveKindPoint(STONE_TYPE kind, const Stone& stone, int x, int y, bool own);
  void MoveJiangPoint(const Stone& stone, int x, int y, bool own) { MoveKindPoint(kGeneral, stone, x, y, own); }
  void MoveShiPoint(const Stone& stone, int x, int y, bool own) { MoveKindPoint(kAdvisor, stone, x, y, own); }
  void MoveXiangPoint(const Stone& stone, int x, int y, bool own) { MoveKindPoint(kElephant, stone, x, y, own); }
  void MoveMaPoint(const Stone& stone, int x, int y, bool own) { MoveKindPoint(kHorse, stone, x, y, own); }
  void MoveJuPoint(const Stone& stone, int x, int y, bool own) { MoveKindPoint(kChariot, stone, x, y, own); }
  void MovePaoPoint(const Stone& stone, int x, int y, bool own) { MoveKindPoint(kCannon, stone, x, y, own); }
  void MoveBingPoint(const Stone& stone, int x, int y, bool own) { MoveKindPoint(kSoldier, stone, x, y, own); }

  void ShowCanMovePoint(const Stone& stone);
  void FindEnemyCanMovePoint(const Stone& stone);
  void RemoveMovePoints();
  bool CheckCanMoveStone(bool red);
  // The trial move of the legality test: returns the stone captured on the target, if any.
  Stone* TempChangeTable(int x1, int y1, int x2, int y2);
  void RecoverTable(Stone* stone, int x1, int y1, Stone* captured);

  void MoveStone(int x1, int y1, int x2, int y2, bool eat, bool mine) override;
  void SetCanClick() override { canClick_ = true; }
  void OnGoBackMove(int localChair, bool twoMoves, std::string_view moves) override;

  const std::vector<Cell>& ownTargets() const { return ownTargets_; }
  const std::vector<Cell>& enemyTargets() const { return enemyTargets_; }
  const std::vector<HistoryEntry>& history() const { return history_; }
  std::size_t markerCount() const { return markers_.size(); }
  bool canClick() const { return canClick_; }
  bool undoEnabled() const { return undoEnabled_; }
  int selectedId() const { return selectedId_; }
  bool selecting() const { return selecting_; }
  CChessCallBtn* colourBar() const { return callBar_.get(); }
  CChessPushBtn* buttonBar() const { return pushBar_.get(); }

 protected:
  // The undo button's state; the button bar follows it once it exists.
  virtual void SetUndoEnabled(bool enabled);

 private:
  // How long a stone takes to walk a move, or back for an undo.
  static constexpr float kMoveSeconds = 0.3f;

  // The board as the live stones stand now, for the rules.
  Board LiveBoard() const;
  void TestTarget(const Stone& stone, int x, int y, bool own);
  void HideSelectMarks();
  void StoneMoveEnd(Stone* stone);
  // Puts the record's stone back on its start cell and revives what it took; null when the record names no stone.
  Stone* UndoRecord(std::size_t at);
  void StoneBackFirstEnd(Stone* stone);
  void StoneBackEnd(Stone* stone);
  // Drops the selection: the flag, the selected id and the own targets.
  void ClearSelection();
  // A stone of the local player's colour under the point, or null.
  Stone* OwnStoneAt(engine::Vec2 point) const;
  void TryMoveTo(int x, int y);
  // The bar's confirmations: opens the kind's dialog; sure sends the request.
  void Confirm(int kind, const char* text, std::function<void()> send);
  void Answer(const char* text, bool countdown, std::function<void(bool agree)> send);
  void RemoveColourBar();

  std::vector<Cell> ownTargets_;
  std::vector<Cell> enemyTargets_;
  std::vector<engine::Ref<engine::Sprite>> markers_;
  std::vector<HistoryEntry> history_;
  std::string pendingMoves_;
  int pendingChair_ = -1;
  bool canClick_ = true;
  bool undoEnabled_ = false;
  int selectedId_ = -1;
  bool selecting_ = false;
  bool locked_ = false;
  engine::Ref<CChessCallBtn> callBar_;
  engine::Ref<CChessPushBtn> pushBar_;
};

}  // namespace CCHESS
