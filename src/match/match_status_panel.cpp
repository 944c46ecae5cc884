/*
 * Runs a small state machine fed by four notices. The rules, round-begin and round-end handlers
 * set the mode and call UpdateMatchState, which throws the old picture away and builds the one for
 * the new mode. The score handler stores new numbers without rebuilding, and a one-second timer
 * counts down and rewrites the label. Touches on the picture open or close the rank list while a
 * match runs, and ask for the rules while one is prepared.
 */
#include "match/match_status_panel.h"

#include "engine/input/touch.h"
#include "services/listen.h"
#include "services/user_interface.h"
#include "ui/base_layer.h"
#include "util/string_format.h"

namespace match {

namespace {

constexpr char kTimer[] = "match clock";
constexpr float kTick = 1.0f;
// Text positions are relative to the background picture, which is the label's parent.
constexpr engine::Vec2 kRunningTextAt{20, 33};
constexpr engine::Vec2 kWaitingTextAt{100, 33};
// The rank list hangs this far below the status box's centre.
constexpr engine::Vec2 kRankListAt{0, -25};

// Whole minutes and the seconds left over.
std::pair<int, int> MinutesAndSeconds(float seconds) {
  // The fraction is cut off, not rounded: 125.7 gives 2 minutes and 5 seconds.
  const int whole = static_cast<int>(seconds);
  return {whole / 60, whole % 60};
}

}  // namespace

engine::Ref<CMatchStatusPanel> CMatchStatusPanel::create() {
  return create(MatchResData{});
}

engine::Ref<CMatchStatusPanel> CMatchStatusPanel::create(const MatchResData& pictures) {
  return ui::CreateInitialised<CMatchStatusPanel>(pictures);
}

CMatchStatusPanel::~CMatchStatusPanel() {
  // The four handlers capture a plain this, so they are unlinked before the members are destroyed.
  weakHost_.Unlink();
}

bool CMatchStatusPanel::init(const MatchResData& pictures) {
  // Defaults are filled in once here, so the paths stored for later rebuilds and for the rank list
  // are never empty by omission.
  pictures_ = WithDefaults(pictures);
  services::Listen<plovex::MSG_MATCH_NOTIFY_RULES>(
      &weakHost_, [this](plovex::MSG_MATCH_NOTIFY_RULES& notice) { OnMatchStateChanged(&notice); });
  services::Listen<plovex::MSG_MATCH_NOTIFY_SCORE>(
      &weakHost_, [this](plovex::MSG_MATCH_NOTIFY_SCORE& notice) { OnMatchScoreChanged(&notice); });
  services::Listen<plovex::MSG_MATCH_NOTIFY_ROUND_BEGIN>(
      &weakHost_, [this](plovex::MSG_MATCH_NOTIFY_ROUND_BEGIN& notice) { OnMatchRoundBegin(&notice); });
  services::Listen<plovex::MSG_MATCH_NOTIFY_ROUND_END>(
      &weakHost_, [this](plovex::MSG_MATCH_NOTIFY_ROUND_END& notice) { OnMatchRoundEnd(&notice); });
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  // The layer itself has no area; touches are tested against the picture instead, in
  // InsidePicture.
  SetContentSize({0, 0});
  // The timer runs in every mode, and UpdateMatchStateText does nothing while there is no label.
  Schedule(
      kTimer, [this](float dt) { OnTimerUpdate(dt); }, kTick, kRepeatForever, 0);
  return true;
}

void CMatchStatusPanel::TakeStanding(const plovex::QVM_MATCH_PERSONAL_STATE& state) {
  standing_ = ToPersonalState(state, IUser::shareLocalUser()->getName());
}

void CMatchStatusPanel::OnMatchStateChanged(plovex::MSG_MATCH_NOTIFY_RULES* notice) {
  profile_ = ToMatchProfile(*notice->profile);
  TakeStanding(*notice->state);
  const int secondsLeft = notice->state->secondsLeft.value();
  // A closed match wins over any time left. Otherwise 0 seconds means preparing, with the wait
  // from GetNextMatchWaitTm, and 1 or more means running. The counter of the other mode is set to
  // 0.
  if (profile_.closed) {
    mode_ = kModeNone;
  } else if (secondsLeft < 1) {
    mode_ = kModePreparing;
    secondsToWait_ = GetNextMatchWaitTm();
    secondsLeft_ = 0;
  } else {
    mode_ = kModeRunning;
    secondsToWait_ = 0;
    secondsLeft_ = static_cast<float>(secondsLeft);
  }
  UpdateMatchState();
}

// The label is not touched here; the new rank and time appear with the next timer tick.
void CMatchStatusPanel::OnMatchScoreChanged(plovex::MSG_MATCH_NOTIFY_SCORE* notice) {
  TakeStanding(*notice->state);
  secondsLeft_ = static_cast<float>(notice->state->secondsLeft.value());
  // An open list would otherwise show the old ranks until its own timer fires.
  if (rankList_) {
    INetManage::shareNetMgr()->SendToScene(plovex::MSG_MATCH_RANK_REQUEST{});
  }
}

void CMatchStatusPanel::OnMatchRoundBegin(plovex::MSG_MATCH_NOTIFY_ROUND_BEGIN* notice) {
  TakeStanding(*notice->state);
  secondsLeft_ = static_cast<float>(notice->state->secondsLeft.value());
  // The mode and time must be set before UpdateMatchState, which builds the label text from them.
  mode_ = kModeRunning;
  UpdateMatchState();
}

void CMatchStatusPanel::OnMatchRoundEnd(plovex::MSG_MATCH_NOTIFY_ROUND_END* /*notice*/) {
  mode_ = kModePreparing;
  UpdateMatchState();
}

void CMatchStatusPanel::CloseRankList() {
  if (rankList_) {
    rankList_->RemoveFromParent(true);
    rankList_ = nullptr;
  }
}

// Rebuilds even when the mode has not changed, and closes an open rank list each time. With
// kModeNone nothing is built, so the box disappears and takes no touches.
void CMatchStatusPanel::UpdateMatchState() {
  if (picture_) {
    picture_->RemoveFromParent(true);
  }
  picture_ = nullptr;
  // The label is a child of the picture and leaves the scene with it; dropping the reference stops
  // the timer from writing to it.
  label_ = nullptr;
  CloseRankList();
  if (mode_ == kModeRunning) {
    ImplWithMatchStart();
  } else if (mode_ == kModePreparing) {
    ImplWithMatchWait();
  }
}

void CMatchStatusPanel::ImplWithMatchWait() {
  picture_ = engine::Sprite::Create(pictures_.background);
  // Without a background there is no label either, and later ticks skip the text.
  if (!picture_) {
    return;
  }
  AddChild(picture_);
  label_ = engine::Label::Create(ModeText(), "arial", kFontSize, {}, engine::TextAlignment::kCenter);
  label_->SetAnchorPoint({0.5f, 0.5f});
  label_->SetPosition(kWaitingTextAt);
  label_->SetColor(engine::kWhite);
  picture_->AddChild(label_);
}

void CMatchStatusPanel::ImplWithMatchStart() {
  picture_ = engine::Sprite::Create(pictures_.background);
  if (!picture_) {
    return;
  }
  AddChild(picture_);
  if (auto arrow = engine::Sprite::Create(pictures_.arrow)) {
    arrow->SetAnchorPoint({0, 0});
    arrow->SetPosition(0, 0);
    picture_->AddChild(arrow);
  }
  label_ = engine::Label::Create(ModeText(), "arial", kFontSize);
  // Anchored at the left, so the running text keeps its left edge as the numbers change; the
  // waiting text is centred instead.
  label_->SetAnchorPoint({0, 0.5f});
  label_->SetPosition(kRunningTextAt);
  label_->SetColor(kRunningColour);
  picture_->AddChild(label_);
}

// Any mode but running gets the waiting text, so callers must rule out kModeNone. With 125 seconds
// left and rank 3 of 40, the two lines end in 02:05 and 3/40.
std::string CMatchStatusPanel::ModeText() const {
  if (mode_ == kModeRunning) {
    const auto [minutes, seconds] = MinutesAndSeconds(secondsLeft_);
    return Tavik::string_format2_t("比赛：%02d:%02d\n名次：%d/%d", minutes, seconds, standing_.rank, profile_.players);
  }
  const auto [minutes, seconds] = MinutesAndSeconds(secondsToWait_);
  return Tavik::string_format2_t("比赛正在准备中\n%02d:%02d", minutes, seconds);
}

void CMatchStatusPanel::UpdateMatchStateText() {
  if (label_ && mode_ != kModeNone) {
    label_->SetString(ModeText());
  }
}

void CMatchStatusPanel::OnTimerUpdate(float dt) {
  // Stops at zero: 0.4 seconds left and a tick of 1 give 0, not a negative time.
  secondsToWait_ = std::max(0.0f, secondsToWait_ - dt);
  secondsLeft_ = std::max(0.0f, secondsLeft_ - dt);
  UpdateMatchStateText();
}

bool CMatchStatusPanel::InsidePicture(const engine::Touch& touch) const {
  if (!picture_) {
    return false;
  }
  const engine::Size size = picture_->ContentSize();
  // The picture is centred on the layer's origin, so a picture of 200 by 80 covers -100 to 100
  // across and -40 to 40 upwards.
  const engine::Rect area{-size.width / 2, -size.height / 2, size.width, size.height};
  return area.ContainsPoint(ConvertTouchToNodeSpace(touch));
}

bool CMatchStatusPanel::touchBegan(const engine::Touch& touch) {
  return IsVisibleOnScreen() && InsidePicture(touch);
}

void CMatchStatusPanel::touchEnded(const engine::Touch& touch) {
  // The touch must also end on the picture, so sliding off it cancels the action.
  if (!InsidePicture(touch)) {
    return;
  }
  if (mode_ == kModeRunning) {
    OnPumpDetailPanel();
  } else if (mode_ == kModePreparing) {
    OnPumpRulePanel();
  }
}

void CMatchStatusPanel::OnPumpDetailPanel() {
  if (rankList_) {
    CloseRankList();
    return;
  }
  // The list's own timer first fires after a full interval, so this request is what fills it soon
  // after opening.
  INetManage::shareNetMgr()->SendToScene(plovex::MSG_MATCH_RANK_REQUEST{});
  rankList_ = CMatchDetailPanel::create(standing_, &pictures_);
  if (!rankList_) {
    return;
  }
  // Anchored at the middle of its top edge, so the list hangs down from its position.
  rankList_->SetAnchorPoint({0.5f, 1});
  rankList_->SetPosition(kRankListAt);
  rankList_->setRuleCallback([this] { OnPumpRulePanel(); });
  AddChild(rankList_);
}

void CMatchStatusPanel::OnPumpRulePanel() {
  if (ruleCallback_) {
    // The callback gets profile_ by reference and may remove this panel, so the panel is kept
    // alive until the call returns.
    engine::Ref<CMatchStatusPanel> keep(this);
    ruleCallback_(profile_);
  }
}

}  // namespace match
