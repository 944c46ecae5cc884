// A Chinese chess seat view: its making, the head, name, gold and ready mark laid out by view, the touches on the head,
// the open dialog and the turn's start and end.
#include "games/xiangqi/view/chess_player.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "games/xiangqi/view/chess_player0.h"
#include "games/xiangqi/view/chess_player1.h"
#include "games/xiangqi/view/screen.h"
#include "games/xiangqi/view/sounds.h"
#include "util/short_name.h"

namespace CCHESS {

namespace {

constexpr engine::Color3B kGameClockColour{255, 240, 190};
constexpr engine::Color3B kStepClockColour{195, 252, 61};
constexpr engine::Color3B kNameColour{255, 240, 190};
constexpr engine::Color3B kVipNameColour{255, 0, 0};
constexpr float kClockFontSize = 26;
constexpr float kNameFontSize = 22;
constexpr float kHeadScale = 0.7f;
constexpr float kGoldScale = 0.8f;
constexpr int kClockZ = 100;

// Where a seat's widgets stand: a point as shares of the window plus offsets, the offsets in points times s where
// the flag says so.
struct SeatPoint {
  float wx;
  float dx;
  bool dxScaled;
  float hy;
  float dy;
  bool dyScaled;

  // Worked out on each call from the current window and scale. In an 800 by 480 window with s = 1,
  // the head of view 1 is at 1 * 800 - 67 = 733 and 1 * 480 - 90 = 390.
  engine::Vec2 At() const {
    const engine::Size w = Win();
    const float s = S();
    return {wx * w.width + dx * (dxScaled ? s : 1), hy * w.height + dy * (dyScaled ? s : 1)};
  }
};

// The seat's layout by view: the head, the ready mark and the clock sprite are window points; the rest are offsets
// from the head, with their anchors.
struct SeatLayout {
  SeatPoint head;
  SeatPoint ready;
  SeatPoint clock;
  engine::Vec2 gameClock;
  float gameClockAnchorX;
  engine::Vec2 stepClock;
  engine::Vec2 vip;
  engine::Vec2 gold;
  engine::Vec2 nameBk;
  engine::Vec2 name;
  float nameAnchorX;
  const char* headBk;
};

// Indexed by view_, so the order of the rows is the view number and a view must be 0 or 1.
constexpr std::array<SeatLayout, 2> kSeatLayouts = {{
    {{0, 65, true, 0, 70, true},
     {0.5f, 0, false, 0, 70, true},
     {0.5f, 0, false, 0, 100, false},
     {70, -35},
     0,
     {130, 0},
     {-25, 39},
     {120, 0},
     {60, 35},
     {70, 35},
     0,
     "game/chinesechess/head_bk_0.png"},
    {{1, -67, true, 1, -90, true},
     {0.5f, 0, false, 1, -100, true},
     {0.5f, 0, false, 1, -220, false},
     {50, -150},
     1,
     {-130, 0},
     {-25, 39},
     {0, -120},
     {120, -83},
     {50, -83},
     1,
     "game/chinesechess/head_bk_1.png"},
}};

// Takes the member itself by reference, so the node leaves its parent and the member becomes null
// in one step. A second call on the same member does nothing.
template <class T>
void Drop(engine::Ref<T>& node) {
  if (node) {
    node->RemoveFromParent();
    node = nullptr;
  }
}

}  // namespace

engine::Ref<CChessPlayer> CChessPlayer::create(int view, CTableBase* table) {
  engine::Ref<CChessPlayer> seat;
  if (view == 0) {
    seat = engine::MakeRef<CChessPlayer0>();
  } else if (view == 1) {
    seat = engine::MakeRef<CChessPlayer1>();
  } else {
    return nullptr;
  }
  if (!seat->init(table)) {
    return nullptr;
  }
  return seat;
}

CChessPlayer::CChessPlayer(int view) : view_(view) {}

CChessPlayer::~CChessPlayer() = default;

// The table is kept as a plain pointer, so it must stay alive for as long as the seat uses it.
bool CChessPlayer::init(CTableBase* table) {
  table_ = table;
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  return true;
}

engine::Vec2 CChessPlayer::GetHeadPos() const {
  return kSeatLayouts[view_].head.At();
}

engine::Vec2 CChessPlayer::GetHeadBKPos() const {
  return GetHeadPos();
}

engine::Vec2 CChessPlayer::GetReadyPos() const {
  return kSeatLayouts[view_].ready.At();
}

// Builds the widgets from the player's data and the row of this view. A null player leaves the
// seat empty with no widgets. The player is held by a plain pointer that OnUserLeave clears, so it
// has to stay valid until then. Each widget is tested after its creation, so one that fails is
// left out without stopping the rest.
void CChessPlayer::OnUserEnter(ITablePlayer* player) {
  // A seat taken again drops the old player's widgets first.
  RemoveHeadWidgets();
  player_ = player;
  if (player_ == nullptr) {
    return;
  }
  const SeatLayout& look = kSeatLayouts[view_];
  const float s = S();
  const engine::Vec2 head = GetHeadPos();
  const auto from = [head](engine::Vec2 offset) { return engine::Vec2{head.x + offset.x, head.y + offset.y}; };
  headBk_ = engine::Sprite::Create(look.headBk);
  if (headBk_) {
    headBk_->SetScale(s);
    headBk_->SetPosition(GetHeadBKPos());
    AddChild(headBk_);
  }
  head_ = ui::CAsynUserHead::create(player_->GetHead(),
                                    player_->GetLocalHead().empty() ? nullptr : player_->GetLocalHead().c_str());
  if (head_) {
    head_->SetScale(kHeadScale);
    head_->SetPosition(head);
    AddChild(head_);
  }
  clock_ = engine::Sprite::Create("game/chinesechess/clock.png");
  if (clock_) {
    clock_->SetVisible(false);
    clock_->SetPosition(look.clock.At());
    AddChild(clock_, kClockZ);
    // The digits are a child of the clock sprite: their position is relative to it, and hiding the
    // clock hides them too.
    clockDigits_ = engine::DigitLabel::Create("00", "game/chinesechess/timerRes.png", 25, 37, '0');
    if (clockDigits_) {
      clockDigits_->SetAnchorPoint({0, 0});
      clockDigits_->SetPosition(20, 25);
      clock_->AddChild(clockDigits_);
    }
  }
  gameLabel_ = engine::Label::Create(ClockText("局时", gameClock_), "arial", kClockFontSize);
  if (gameLabel_) {
    gameLabel_->SetColor(kGameClockColour);
    gameLabel_->SetAnchorPoint({look.gameClockAnchorX, 0.5f});
    gameLabel_->SetPosition(from(look.gameClock));
    AddChild(gameLabel_);
    // A child of the game clock's label, so its offset counts from that label and not from the
    // head, and it is made only when that label exists.
    stepLabel_ = engine::Label::Create(ClockText("步时", stepClock_), "arial", kClockFontSize);
    if (stepLabel_) {
      stepLabel_->SetColor(kStepClockColour);
      stepLabel_->SetAnchorPoint({0, 0});
      stepLabel_->SetPosition(look.stepClock);
      gameLabel_->AddChild(stepLabel_);
    }
  }
  vip_ = engine::Sprite::Create("game/chinesechess/head_vip.png");
  if (vip_) {
    vip_->SetPosition(from(look.vip));
    vip_->SetVisible(player_->IsVip());
    AddChild(vip_);
  }
  goldBk_ = engine::Sprite::Create("game/chinesechess/goldground.png");
  if (goldBk_) {
    goldBk_->SetPosition(from(look.gold));
    AddChild(goldBk_);
  }
  gold_ = ui::CGameHeadGold::create();
  if (gold_) {
    // A window-sized layer centred on its origin: it scales about that point.
    gold_->SetAnchorPoint({0, 0});
    gold_->SetScale(kGoldScale);
    gold_->SetPosition(from(look.gold));
    if (BadgeShowsScore(*player_)) {
      gold_->SetShowCoinType(1);
    }
    gold_->SetNum(ShownGold(), true);
    AddChild(gold_);
  }
  nameBk_ = engine::Sprite::Create("game/chinesechess/nicheng_diwen.png");
  if (nameBk_) {
    nameBk_->SetAnchorPoint({look.nameAnchorX, 0.5f});
    nameBk_->SetPosition(from(look.nameBk));
    AddChild(nameBk_);
  }
  name_ = engine::Label::Create(NameToShortName(player_->GetNickName().c_str()), "arial", kNameFontSize);
  if (name_) {
    name_->SetColor(player_->IsVip() ? kVipNameColour : kNameColour);
    name_->SetAnchorPoint({look.nameAnchorX, 0.5f});
    name_->SetPosition(from(look.name));
    AddChild(name_);
  }
  // Starts the calls of Update for each frame; OnUserLeave ends them.
  ScheduleUpdate();
}

// Empties the seat but leaves the stones and an open dialog alone; Reset clears those. Afterwards
// the user and chair ids read -1 and the gold reads 0.
void CChessPlayer::OnUserLeave() {
  player_ = nullptr;
  UnscheduleUpdate();
  UnscheduleAllCallbacks();
  RemoveHeadWidgets();
}

void CChessPlayer::RemoveHeadWidgets() {
  Drop(headBk_);
  Drop(head_);
  // The digits go with the clock sprite, their parent, so here only the reference is let go. The
  // step label below is treated the same way under the game clock's label.
  clockDigits_ = nullptr;
  Drop(clock_);
  stepLabel_ = nullptr;
  Drop(gameLabel_);
  Drop(vip_);
  Drop(goldBk_);
  Drop(gold_);
  Drop(nameBk_);
  Drop(name_);
  Drop(ready_);
}

int CChessPlayer::ShownGold() const {
  return player_ == nullptr ? 0 : BadgeFigure(*player_);
}

// Safe on an empty seat, where gold_ is null and nothing happens.
void CChessPlayer::UpdateGold() {
  if (gold_) {
    gold_->SetNum(ShownGold());
  }
}

int CChessPlayer::GetUserId() const {
  return player_ != nullptr ? player_->GetUserId() : -1;
}

int CChessPlayer::GetChairId() const {
  return player_ != nullptr ? player_->GetChairId() : -1;
}

bool CChessPlayer::IsMale() const {
  // An empty seat counts as male.
  return player_ == nullptr || player_->IsMale();
}

std::string CChessPlayer::GetNickName() const {
  return player_ != nullptr ? player_->GetNickName() : std::string();
}

// Can be repeated: a mark already shown is kept, and clearing one that is not there does nothing.
void CChessPlayer::SetIsReady(bool ready) {
  if (!ready) {
    Drop(ready_);
    return;
  }
  if (ready_) {
    return;
  }
  ready_ = engine::Sprite::Create("game/chinesechess/head_ok.png");
  if (ready_) {
    ready_->SetScale(S());
    ready_->SetPosition(GetReadyPos());
    AddChild(ready_);
  }
}

// Tests the box of the head's background, not of the portrait, so a seat without that sprite takes
// no head touches.
bool CChessPlayer::HitTestHead(engine::Vec2 point) const {
  if (player_ == nullptr || !headBk_) {
    return false;
  }
  return games::ScaledBox(*headBk_, S()).ContainsPoint(point);
}

// Claims the touch only when it starts on the head; CChessPlayer0 relies on the false result to go
// on to the stones.
bool CChessPlayer::touchBegan(const engine::Touch& touch) {
  headTouched_ = HitTestHead(touch.Location());
  return headTouched_;
}

// A click needs both the press and the release on the head. The flag is cleared before the call,
// and the callback is copied so that a handler may set a new one while it is still running.
void CChessPlayer::touchEnded(const engine::Touch& touch) {
  if (headTouched_ && HitTestHead(touch.Location()) && headCallback_) {
    headTouched_ = false;
    const HeadCallback callback = headCallback_;
    callback(view_);
  }
  headTouched_ = false;
}

// The old dialog is removed first, so at most one is open; a null dialog just closes it.
void CChessPlayer::SetOpenDialog(engine::Ref<CChessRequire> dialog) {
  RemoveOpenDialog();
  dialog_ = std::move(dialog);
  if (dialog_) {
    AddChild(dialog_);
  }
}

void CChessPlayer::RemoveOpenDialog() {
  Drop(dialog_);
}

// Puts the clocks back to 1200 s for the game and 60 s for the step, and takes away the stones and
// the dialog. The player stays seated.
void CChessPlayer::Reset() {
  red_ = false;
  countdown_ = 0;
  gameClock_ = kGameClockSeconds;
  stepClock_ = kStepSeconds;
  ClearStone();
  RemoveOpenDialog();
}

void CChessPlayer::OnGameStart() {
  CleanTimer();
}

// Gives the choice 30 s on the countdown, after the call sign is cleaned.
void CChessPlayer::OnNextCall() {
  CleanCallSign();
  StartTimer(kChooseSeconds);
}

// The base needs none of the move's data: it only stops the clock and ends the turn. CChessPlayer0
// calls it first and then moves the stones itself.
void CChessPlayer::MoveStone(int, int, int, int, bool, bool) {
  StopRound();
  turn_ = false;
}

void CChessPlayer::SetGoBack() {
  StopRound();
  turn_ = false;
}

// The stones stay where they are until Reset, so the final position can still be seen. Standby
// falls back to false until the player's next ready sets it.
void CChessPlayer::OnGameEnd() {
  StopRound();
  turn_ = false;
  RemoveOpenDialog();
  standby_ = false;
}

void CChessPlayer::OnGoBackMove(int, bool, std::string_view) {}

}  // namespace CCHESS
