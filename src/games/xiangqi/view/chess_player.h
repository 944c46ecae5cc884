// A seat view of the Chinese chess table: the player's head, name, gold and ready mark, the game and step clocks
// and the countdown clock, and the 32 stone slots with the layout of the stones from a board or from a reconnect's
// stone list. View 0 is the local player at the bottom, view 1 the opponent at the top.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/layer.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/xiangqi/rules/board.h"
#include "games/xiangqi/view/chess_require.h"
#include "games/xiangqi/view/stone.h"
#include "table/table_player.h"
#include "ui/asyn_user_head.h"
#include "ui/game_head_gold.h"

class CTableBase;

namespace CCHESS {

inline constexpr int kStoneSlots = 32;
// A reconnect's stone list: [type, x, y, id, dead, red] per stone.
inline constexpr int kStoneRecordBytes = 6;
// Each side's game clock and the step limits, in seconds.
inline constexpr float kGameClockSeconds = 1200;
inline constexpr float kStepSeconds = 60;
inline constexpr float kLateStepSeconds = 30;
// The colour choice of a puzzle and the answer to a request, in seconds.
inline constexpr float kChooseSeconds = 30;
inline constexpr float kAnswerSeconds = 9;

class CChessPlayer : public engine::Layer {
 public:
  using HeadCallback = std::function<void(int view)>;

  // View 0 makes the local player's view, view 1 the opponent's; null for any other.
  static engine::Ref<CChessPlayer> create(int view, CTableBase* table);
  explicit CChessPlayer(int view = 0);
  ~CChessPlayer() override;
  virtual bool init(CTableBase* table);

  // The countdown, each frame while a player sits here.
  void Update(float dt) override;
  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  // ---- Players. ----
  virtual void OnUserEnter(ITablePlayer* player);
  virtual void OnUserLeave();
  virtual void UpdateGold();
  virtual bool IsUserExist() const { return player_ != nullptr; }
  virtual int GetUserId() const;
  virtual int GetViewId() const { return view_; }
  virtual int GetChairId() const;
  virtual bool IsMale() const;
  virtual std::string GetNickName() const;
  virtual bool HitTestHead(engine::Vec2 point) const;
  virtual void SetIsReady(bool ready);
  virtual void SetStandby(bool standby) { standby_ = standby; }
  virtual bool GetStandby() const { return standby_; }
  virtual void SetIsRed(bool red) { red_ = red; }
  virtual bool GetIsRed() const { return red_; }
  void SetClickHeadCallback(HeadCallback callback) { headCallback_ = std::move(callback); }

  // ---- The game and its clocks. ----
  virtual void Reset();
  virtual void OnGameStart();
  virtual void OnUserCall() {}
  virtual void OnNextCall();
  virtual void OnNextPushCard(bool) {}
  // This side's turn starts: a step of 60 s while game time is left, of 30 s after.
  virtual void OnMoveStone();
  virtual void OnGameEnd();
  virtual void SetGoBack();
  virtual void updateRound(float dt);
  virtual void SetRoundAndStepTimer(float gameSeconds, float stepSeconds);
  virtual void SetSelectColorTimer(float seconds) { StartTimer(seconds); }
  virtual void StartTimer(float seconds) { countdown_ = seconds; }
  virtual void CleanTimer();
  virtual void CleanCallSign() {}

  // ---- Answers to the opponent's requests; the local view opens them. ----
  virtual void OnShowGoBackMsg(bool) {}
  virtual void OnShowGiveUpMsg() {}
  virtual void OnShowPeaceMsg() {}

  // ---- The stones. ----
  // Lays the board out, turned by 180 degrees when `red` is false so that the black side comes to the bottom. Ids
  // count the stones from the top left; stones past the 32 slots are left out.
  virtual void InitStone(const Board& board, bool red);
  // Lays out the stones of a reconnect, in list order; dead stones are kept, hidden. Records that are cut short or
  // hold no piece type are skipped.
  virtual void ReconnectInitStone(std::string_view stones, bool red);
  virtual void ClearStone();
  // A move the server announced; this view's part of it. The base ends the turn's clock.
  virtual void MoveStone(int x1, int y1, int x2, int y2, bool eat, bool mine);
  virtual void SetCanClick() {}
  virtual void OnGoBackMove(int localChair, bool twoMoves, std::string_view moves);

  // ---- Where the seat's widgets stand. ----
  virtual engine::Vec2 GetReadyPos() const;
  virtual engine::Vec2 GetHeadBKPos() const;
  virtual engine::Vec2 GetHeadPos() const;

  Stone* StoneInSlot(int slot) const;
  Stone* OwnStone(int id) const;
  int StonesInUse() const;
  const Board& board() const { return board_; }

  // What tests read.
  bool turn() const { return turn_; }
  float gameClock() const { return gameClock_; }
  float stepClock() const { return stepClock_; }
  float countdown() const { return countdown_; }
  bool clockShown() const { return clock_ && clock_->IsVisible(); }
  bool readyShown() const { return ready_ != nullptr; }
  engine::Label* gameClockLabel() const { return gameLabel_.get(); }
  engine::Label* stepClockLabel() const { return stepLabel_.get(); }
  engine::DigitLabel* clockDigits() const { return clockDigits_.get(); }
  engine::Sprite* clockSprite() const { return clock_.get(); }
  // The view's open dialog: a confirmation of the button bar or an answer to the opponent.
  CChessRequire* openDialog() const { return dialog_.get(); }

 protected:
  void AddStone(engine::Ref<Stone> stone, bool ownColour);
  // Opens the view's dialog, in place of one still open, or removes it.
  void SetOpenDialog(engine::Ref<CChessRequire> dialog);
  void RemoveOpenDialog();
  CTableBase* table() const { return table_; }

  std::array<engine::Ref<Stone>, kStoneSlots> stones_;
  std::array<Stone*, kStoneSlots> own_{};
  Board board_{};
  bool turn_ = false;

 private:
  // A clock's caption and its minutes and seconds: "局时 mm:ss".
  static std::string ClockText(const char* caption, float seconds);
  void RemoveHeadWidgets();
  int ShownGold() const;
  void StopRound();

  int view_ = 0;
  CTableBase* table_ = nullptr;
  ITablePlayer* player_ = nullptr;
  HeadCallback headCallback_;
  bool headTouched_ = false;
  bool standby_ = false;
  bool red_ = false;
  float countdown_ = 0;
  float gameClock_ = kGameClockSeconds;
  float stepClock_ = kStepSeconds;
  engine::Ref<CChessRequire> dialog_;
  engine::Ref<engine::Sprite> headBk_;
  engine::Ref<ui::CAsynUserHead> head_;
  engine::Ref<engine::Sprite> clock_;
  engine::Ref<engine::DigitLabel> clockDigits_;
  engine::Ref<engine::Label> gameLabel_;
  engine::Ref<engine::Label> stepLabel_;
  engine::Ref<engine::Sprite> vip_;
  engine::Ref<engine::Sprite> goldBk_;
  engine::Ref<ui::CGameHeadGold> gold_;
  engine::Ref<engine::Sprite> nameBk_;
  engine::Ref<engine::Label> name_;
  engine::Ref<engine::Sprite> ready_;
};

}  // namespace CCHESS
