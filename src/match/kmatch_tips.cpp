/*
 * Builds the full-screen stage tips and the stack of match invitations. A tip's init lays out
 * pictures, digits and ladder and starts the timers; the outcome leaves through a callback that
 * also receives the tip, since the timers themselves do not remove it. An invitation reports enter
 * or cancel to the stack that made it, and the stack passes the ids on or removes the item. The
 * stack's list holds plain pointers to its children, so list and children must change together.
 */
#include "match/kmatch_tips.h"

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/sprite.h"
#include "match/match_layout.h"
#include "match/meet_and_burst.h"
#include "match/stage_ladder.h"
#include "ui/button.h"
#include "util/clamp_to_int.h"

namespace match {

namespace {

constexpr const char* kLoseDigits = "game/common/TableKMatch/matchStageLoseNum.png";
constexpr const char* kTipDigits = "game/common/TableKMatch/matchStageTipNum.png";
constexpr int kDigitWidth = 80;
constexpr int kDigitHeight = 75;
constexpr float kReportDelay = 2.0f;

engine::Size Window() {
  return engine::Director::instance().WinSize();
}

// Gives null when the label can't be created, so each caller tests the result before using it.
engine::Ref<engine::DigitLabel> Digits(const char* atlas, int value, engine::Vec2 anchor, engine::Vec2 position) {
  auto label = engine::DigitLabel::Create(std::to_string(value), atlas, kDigitWidth, kDigitHeight, '0');
  if (label) {
    label->SetAnchorPoint(anchor);
    label->SetPosition(position);
  }
  return label;
}

void AddCentred(engine::Node& parent, const char* file) {
  if (auto picture = engine::Sprite::Create(file)) {
    const engine::Size window = Window();
    picture->SetPosition(window.width / 2, window.height / 2);
    parent.AddChild(picture);
  }
}

// The old rank rises and fades out while the new one rises into its place.
void AddRankChange(engine::Node& parent, const char* atlas, int previous, int current) {
  const engine::Size window = Window();
  // The rank's right edge lies 20 left of the centre; the callers put the second number's left
  // edge 20 right of it. The 40 wide gap stays the same however many digits either number has.
  const engine::Vec2 at{window.width / 2 - 20, window.height / 2};
  if (auto old = Digits(atlas, previous, {1, 0.5f}, at)) {
    old->RunAction(engine::Parallel::Create({engine::MoveBy::Create(0.5f, {0, 75}), engine::FadeOut::Create(0.5f)}));
    parent.AddChild(old, 1);
  }
  // Starts 75 lower, one digit height, and invisible. The move of 75 therefore ends exactly where
  // the old rank stood, while the old one leaves by the same distance.
  if (auto now = Digits(atlas, current, {1, 0.5f}, at - engine::Vec2{0, 75})) {
    now->SetOpacity(0);
    now->RunAction(engine::Parallel::Create({engine::MoveBy::Create(0.5f, {0, 75}), engine::FadeIn::Create(0.5f)}));
    parent.AddChild(now, 1);
  }
}

// The ladder with the stage that many stages before the state's lit.
void AddLadder(engine::Node& parent, const KMATCH_STATE& state, int stagesBack) {
  // The subtraction is done in long long because a stage near the lowest int would overflow; the
  // result is then clamped back to int. Stage 3 with stagesBack 1 gives entry 2.
  auto ladder = CreateStageLadder(state.stages, Tavik::ClampToInt(static_cast<long long>(state.stage) - stagesBack));
  ladder->SetPosition(Window().width / 2, kLadderY);
  parent.AddChild(ladder, 1);
}

}  // namespace

int EliminatedStageSize(const KMATCH_STATE& state) {
  if (state.stages.empty()) {
    return 0;
  }
  // Widened before subtracting so the lowest int can't overflow. With sizes 64, 32, 16, stage 2
  // gives index 1 and so 32, while stages 0 and 4 fall outside and both give 64.
  const long long index = static_cast<long long>(state.stage) - 1;
  if (index < 0 || index >= static_cast<long long>(state.stages.size())) {
    return state.stages.front();
  }
  return state.stages[static_cast<std::size_t>(index)];
}

int NextStageSize(const KMATCH_STATE& state) {
  if (state.stages.empty()) {
    return 0;
  }
  if (state.stage < 0) {
    return state.stages.front();
  }
  // The cast relies on the negative case having returned above; a negative stage would turn into a
  // huge index and pick the last entry. With sizes 64, 32, 16, stage 1 gives 32 and stage 3 gives
  // 16.
  if (static_cast<std::size_t>(state.stage) >= state.stages.size()) {
    return state.stages.back();
  }
  return state.stages[static_cast<std::size_t>(state.stage)];
}

// Eliminated.

engine::Ref<CKMatchTipLose> CKMatchTipLose::create(const KMATCH_STATE& state, int finalRank, int previousRank) {
  return ui::CreateInitialised<CKMatchTipLose>(state, finalRank, previousRank);
}

bool CKMatchTipLose::init(const KMATCH_STATE& state, int finalRank, int previousRank) {
  if (!ui::CBaseLayer::init()) {
    return false;
  }
  DimWindow(*this);
  const engine::Size window = Window();
  AddCentred(*this, "game/common/TableKMatch/matchStageLose.png");
  AddRankChange(*this, kLoseDigits, previousRank, finalRank);
  if (auto size =
          Digits(kLoseDigits, EliminatedStageSize(state), {0, 0.5f}, {window.width / 2 + 20, window.height / 2})) {
    AddChild(size, 1);
  }
  AddLadder(*this, state, 1);

  // The cast works because the first three Event values are defined from the ResultChoice
  // constants. kShown must stay different from all of them, as it goes through the same callback.
  AddResultButtons(*this, 100, 2, [this](ResultChoice choice) { Report(static_cast<Event>(choice)); });
  ScheduleOnce(
      "shown", [this](float) { Report(kShown); }, kReportDelay);
  return true;
}

void CKMatchTipLose::Report(Event event) {
  if (callback_) {
    // The callback may remove the tip, which would destroy callback_ in the middle of its own
    // call; the extra reference prevents that.
    engine::Ref<CKMatchTipLose> keep(this);
    callback_(event, this);
  }
}

// Stage won.

engine::Ref<CKMatchTipWin> CKMatchTipWin::create(const KMATCH_STATE& state, int previousRank) {
  return ui::CreateInitialised<CKMatchTipWin>(state, previousRank);
}

bool CKMatchTipWin::init(const KMATCH_STATE& state, int previousRank) {
  if (!ui::CBaseLayer::init()) {
    return false;
  }
  DimWindow(*this);
  const engine::Size window = Window();
  AddCentred(*this, "game/common/TableKMatch/matchStageWin.png");
  AddRankChange(*this, kTipDigits, previousRank, state.rank);
  // The number beside the rank is the state's player count here, not a stage size as in the
  // eliminated tip.
  if (auto players = Digits(kTipDigits, state.players, {0, 0.5f}, {window.width / 2 + 20, window.height / 2})) {
    AddChild(players, 1);
  }
  // Two stages back, against one in the eliminated tip: stage 3 gives entry 1 here and entry 2
  // there.
  AddLadder(*this, state, 2);
  ScheduleOnce(
      "shown",
      [this](float) {
        // Tested when the timer fires, not when it is scheduled, so a callback set after create is
        // still found.
        if (callback_) {
          engine::Ref<CKMatchTipWin> keep(this);
          callback_(this);
        }
      },
      kReportDelay);
  return true;
}

// Next stage.

engine::Ref<CKMatchTipNext> CKMatchTipNext::create(const KMATCH_STATE& state) {
  return ui::CreateInitialised<CKMatchTipNext>(state);
}

bool CKMatchTipNext::init(const KMATCH_STATE& state) {
  if (!ui::CBaseLayer::init()) {
    return false;
  }
  DimWindow(*this);
  const engine::Size window = Window();
  const engine::Vec2 centre{window.width / 2, window.height / 2};
  auto background = engine::Sprite::Create("game/common/TableKMatch/matchTipBK.png");
  if (background) {
    background->SetPosition(centre);
    AddChild(background);
  }

  // An empty sprite that carries the left text and the number, so that both slide and grow as one
  // piece.
  auto group = engine::Sprite::Create();
  group->SetCascadeOpacityEnabled(true);
  group->SetAnchorPoint({1, 0.5f});
  group->SetPosition(0, centre.y);
  float width = 0;
  // Builds a new sequence on each call, so the text and the number don't share one action. Its 0.8
  // s wait matches the group's 0.3 s move and 0.5 s pause, so the fade runs while the group grows.
  const auto fadeLater = [] {
    return engine::Sequence::Create({engine::Delay::Create(0.8f), engine::FadeOut::Create(0.5f)});
  };
  if (auto left = engine::Sprite::Create("game/common/TableKMatch/matchStageTipLeft.png")) {
    left->SetAnchorPoint({0, 0.5f});
    left->SetPosition(0, 0);
    left->RunAction(fadeLater());
    width = left->ContentSize().width;
    group->AddChild(left);
  }
  // width is the running right edge: after a left picture 300 wide the number starts at x = 300,
  // and a number 160 wide brings the group to 460. Without the left picture the number starts at
  // 0.
  if (auto number = Digits(kTipDigits, NextStageSize(state), {0, 0.5f}, {width, 0})) {
    number->RunAction(fadeLater());
    width += number->ContentSize().width;
    group->AddChild(number);
  }
  // The anchor at the right edge needs the full width; with a width of 0 the text would begin at
  // the group's position instead of ending there. The height can be 0 because the children are
  // centred vertically on y = 0.
  group->SetContentSize({width, 0});
  group->RunAction(engine::Sequence::Create(
      {engine::MoveTo::Create(0.3f, centre), engine::Delay::Create(0.5f), engine::ScaleTo::Create(0.5f, 3)}));
  AddChild(group, 1);

  if (auto right = engine::Sprite::Create("game/common/TableKMatch/matchStageTipRight.png")) {
    right->SetAnchorPoint({0, 0.5f});
    right->SetPosition(window.width, centre.y);
    right->RunAction(MeetAndBurst(centre));
    AddChild(right, 1);
  }

  auto finish = engine::Call::Create([this] {
    if (callback_) {
      engine::Ref<CKMatchTipNext> keep(this);
      callback_(this);
    }
  });
  // Without a background the layer runs the timer itself and a plain delay replaces the fade, so
  // the callback comes after 0.8 + 0.5 = 1.3 s in both cases.
  engine::Node* timer = background ? static_cast<engine::Node*>(background.get()) : this;
  timer->RunAction(
      engine::Sequence::Create({engine::Delay::Create(0.8f),
                                background ? engine::Ref<engine::TimedAction>(engine::FadeOut::Create(0.5f))
                                           : engine::Ref<engine::TimedAction>(engine::Delay::Create(0.5f)),
                                finish}));
  AddLadder(*this, state, 1);
  return true;
}

// Invitations.

engine::Ref<CKMatchTipItem> CKMatchTipItem::create(const std::string& matchName, int matchId, int gameId) {
  return ui::CreateInitialised<CKMatchTipItem>(matchName, matchId, gameId);
}

CKMatchTipItem::CKMatchTipItem() : engine::ColorLayer({0, 0, 0, 127}) {}

bool CKMatchTipItem::init(const std::string& matchName, int matchId, int gameId) {
  matchId_ = matchId;
  gameId_ = gameId;
  SetColor(engine::kBlack);
  SetOpacity(127);
  if (auto frame = CreateTipFrame(kSize.width, kSize.height)) {
    frame->SetPosition(0, 0);
    AddChild(frame);
  }
  // The sentence and the buttons lie on a dark card inside the frame: yellow and white do not read on the
  // light frame itself.
  if (auto plate = engine::Sprite::Create("game/common/TableKMatch/matchTipPlate.png")) {
    plate->SetPosition(225, 75);
    AddChild(plate);
  }
  // The name is written again in yellow over the start of the white sentence.
  struct Line {
    std::string text;
    engine::Color3B colour;
  };
  // Both labels share font, box, alignment, anchor and position, which is what makes the yellow
  // name cover the same letters of the sentence. Change these for both or for neither.
  for (const Line& line :
       {Line{matchName + "已经开始，请尽快进入！", engine::kWhite}, Line{matchName, {255, 255, 0}}}) {
    if (auto label = engine::Label::Create(line.text, "arial", 24, {400, 150}, engine::TextAlignment::kLeft,
                                           engine::VerticalAlignment::kTop)) {
      label->SetColor(line.colour);
      label->EnableOutline({31, 22, 17, 255}, 2);
      label->SetAnchorPoint({0.5f, 1});
      label->SetPosition(225, 125);
      AddChild(label, 1);
    }
  }
  // Stays null when the cancel button can't be created; the countdown is then added to the
  // invitation itself.
  engine::Node* cancelButton = nullptr;
  struct Choice {
    const char* picture;
    float x;
    ReturnType type;
  };
  for (const Choice& choice : {Choice{"game/common/TableKMatch/matchBtnEnter.png", 150, kEnter},
                               Choice{"game/common/TableKMatch/matchBtnCancel.png", 300, kCancel}}) {
    if (auto button = ui::CButton::create(choice.picture)) {
      button->m_nPressStyle = ui::CButton::kPressShrink;
      button->SetPosition(choice.x, 40);
      // Copied for the handler, because choice refers to an element of a temporary list that is
      // gone when the button is clicked.
      const ReturnType type = choice.type;
      button->setButtonEvent(ui::CButton::kClicked, [this, type](ui::CButton::BtEvent) { Report(type); });
      AddChild(button, 1);
      if (type == kCancel) {
        cancelButton = button.get();
      }
    }
  }
  countdown_ = engine::Label::Create("10", "arial", 24);
  if (countdown_) {
    countdown_->SetPosition(90, 24);
    if (cancelButton != nullptr) {
      cancelButton->AddChild(countdown_, 1);
    } else {
      AddChild(countdown_, 1);
    }
  }
  Schedule(
      "countdown", [this](float dt) { OnTimer(dt); }, 1.0f, kRepeatForever, 0);

  SetContentSize(kSize);
  SetIgnoreAnchorPointForPosition(false);
  // Anchored at the bottom right corner, so resetPos can give the window's right edge as x without
  // knowing the item's width.
  SetAnchorPoint({1, 0});
  SetTouchEnabled(true);
  return true;
}

bool CKMatchTipItem::touchBegan(const engine::Touch& touch) {
  const engine::Vec2 point = ConvertTouchToNodeSpace(touch);
  return engine::Rect{0, 0, kSize.width, kSize.height}.ContainsPoint(point);
}

void CKMatchTipItem::OnTimer(float dt) {
  secondsLeft_ -= dt;
  if (countdown_) {
    // Truncating and adding one rounds a part second up: with 8.4 s left the text is 9.
    countdown_->SetString(std::to_string(static_cast<int>(secondsLeft_) + 1));
  }
  if (secondsLeft_ < 0) {
    // Stopped before reporting, so the timeout is reported once even if the callback keeps the
    // item.
    Unschedule("countdown");
    Report(kCancel);
  }
}

void CKMatchTipItem::Report(ReturnType type) {
  if (callback_) {
    // A cancel makes the stack remove this item while its own callback is still running; the
    // reference keeps it alive until the call returns.
    engine::Ref<CKMatchTipItem> keep(this);
    callback_(type, this);
  }
}

engine::Ref<CKMatchTipMatch> CKMatchTipMatch::create() {
  return ui::CreateInitialised<CKMatchTipMatch>();
}

bool CKMatchTipMatch::init() {
  return true;
}

void CKMatchTipMatch::TipItem(const std::string& matchName, int matchId, int gameId) {
  auto item = CKMatchTipItem::create(matchName, matchId, gameId);
  if (!item) {
    return;
  }
  // Only a cancel, from the button or the countdown, takes the item off the stack. Entering passes
  // the ids on and leaves the item in place.
  item->setCallback([this](CKMatchTipItem::ReturnType type, CKMatchTipItem* which) {
    if (type == CKMatchTipItem::kEnter) {
      enterScene(which->matchId(), which->gameId());
    } else {
      removeItem(which);
    }
  });
  AddChild(item);
  items_.push_back(item.get());
  resetPos();
}

void CKMatchTipMatch::removeItem(CKMatchTipItem* item) {
  // The pointer leaves the list before the child is removed, because resetPos goes through the
  // whole list and must not meet an item that is gone.
  std::erase(items_, item);
  RemoveChild(item, true);
  resetPos();
}

void CKMatchTipMatch::resetPos() {
  const float right = engine::Director::instance().WinSize().width;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // Three invitations stand at y = 250, 410 and 570; when the middle one goes, the third moves
    // down to 410.
    items_[i]->SetPosition(right, kFirstY + kStep * static_cast<float>(i));
  }
}

void CKMatchTipMatch::enterScene(int matchId, int gameId) {
  if (enterCallback_) {
    enterCallback_(matchId, gameId);
  }
}

}  // namespace match
