/*
 * Slides a banner with the hand's mission text in and out by a fixed distance. It starts open with
 * a close timer running; each finished opening starts that timer again, and the timer or a touch
 * closes the banner. opened_ changes when a slide ends, while moving_ covers the slide itself and
 * blocks touches. A decided mission, won or lost, brings the banner back through ShowResult, but
 * only a finished one shows the mark. init must run before setMission, which writes to the label
 * made there.
 */
#include "games/doudizhu/view/lord_mission.h"

#include <array>
#include <cstdio>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "games/doudizhu/view/screen.h"
#include "games/doudizhu/view/texts.h"

namespace DDZ {

namespace {

constexpr char kCloseTimer[] = "mission.close";
constexpr char kResultTimer[] = "mission.result";
constexpr engine::Rect kTouchArea{0, 0, 250, 120};

// The mission texts by type 1 to 18; %s is the card name where a type has one, %d the multiple.
struct MissionLine {
  const char* format;
  bool named;
};
// Indexed by type, so entry 0 is a filler that MissionText never uses. Types 10 to 18 name the
// plays of 1 to 9 in the same order, as the winning play. The flag must agree with the format: a
// mismatch would make snprintf read its arguments as the wrong types.
constexpr std::array<MissionLine, 19> kMissionTexts = {{
    {"", false},
    {"游戏中出对%s X %d倍", true},
    {"游戏中出三张 X %d倍", false},
    {"游戏中出三带单 X %d倍", false},
    {"游戏中出三带对 X %d倍", false},
    {"游戏中出单顺 X %d倍", false},
    {"游戏中出双顺 X %d倍", false},
    {"游戏中出飞机带翅膀 X %d倍", false},
    {"游戏中出四带二 X %d倍", false},
    {"游戏中出炸弹 X %d倍", false},
    {"出对%s时获胜 X %d倍", true},
    {"出三张时获胜 X %d倍", false},
    {"出三带单时获胜 X %d倍", false},
    {"出三带对时获胜 X %d倍", false},
    {"出单顺时获胜 X %d倍", false},
    {"出双顺时获胜 X %d倍", false},
    {"出飞机带翅膀时获胜 X %d倍", false},
    {"出四带二时获胜 X %d倍", false},
    {"出炸弹时获胜 X %d倍", false},
}};

}  // namespace

engine::Ref<CLordMission> CLordMission::create() {
  auto banner = engine::MakeRef<CLordMission>();
  if (!banner->init()) {
    return nullptr;
  }
  return banner;
}

bool CLordMission::init() {
  // Not a window-sized layer: its own coordinates start at its position.
  SetContentSize({0, 0});
  const float s = S();
  if (auto board = engine::Sprite::Create("game/Lord/missionBk.png")) {
    board->SetAnchorPoint({0, 0});
    board->SetScale(1.1f * s);
    AddChild(board);
  }
  text_ = engine::Label::Create(kMissionCaption, "arial", 20, {135, 72}, engine::TextAlignment::kCenter,
                                engine::VerticalAlignment::kCenter);
  text_->SetAnchorPoint({0, 1});
  text_->SetPosition(80, 72);
  text_->SetScale(s);
  AddChild(text_);
  mark_ = engine::Sprite::Create("game/Lord/taskFinish.png");
  // The picture may fail to load; the banner then works without a mark.
  if (mark_) {
    mark_->SetPosition(50, 40);
    mark_->SetScale(1.8f * s);
    mark_->SetVisible(false);
    AddChild(mark_);
  }
  SetTouchEnabled(true);
  SetSwallowsTouches(false);
  moving_ = false;
  opened_ = true;
  ScheduleOnce(
      kCloseTimer, [this](float dt) { MoveTimer(dt); }, kOpenSeconds);
  return true;
}

std::string CLordMission::GetCardValueName(int value) {
  // Shifts by 3 and wraps into 1 to 14; the added 14 keeps a negative value in range. Value 1
  // gives 5, 10 gives 14 (King), 11 wraps round to 1 (A) and 14 gives 4.
  const int face = ((value + 3) % 14 + 14) % 14 + 1;
  switch (face) {
    case 1:
      return "A";
    case 11:
      return "J";
    case 12:
      return "Q";
    case 13:
      return "K";
    case 14:
      return "King";
    default:
      return std::to_string(face);
  }
}

std::string CLordMission::MissionText(int type, int multiple, int value) {
  if (type < 1 || type >= static_cast<int>(kMissionTexts.size())) {
    return {};
  }
  const MissionLine& line = kMissionTexts[type];
  char text[128];
  if (line.named) {
    // Type 1 with multiple 2 and value 7 reads "游戏中出对J X 2倍".
    std::snprintf(text, sizeof text, line.format, GetCardValueName(value).c_str(), multiple);
  } else {
    std::snprintf(text, sizeof text, line.format, multiple);
  }
  return text;
}

void CLordMission::setMission(std::uint8_t type, std::uint16_t multiple, std::uint16_t value) {
  text_->SetString(MissionText(type, multiple, value));
}

void CLordMission::setMissionFinished() {
  if (mark_) {
    mark_->RunAction(engine::ScaleTo::Create(0.1f, 0.8f));
    mark_->SetVisible(true);
  }
  ShowResult();
}

void CLordMission::setMissionFailed() {
  ShowResult();
}

void CLordMission::ShowResult() {
  // opened_ stays true until a closing slide ends, so a result that comes in mid-close takes the
  // delayed path below, and the delay is as long as a slide.
  if (!opened_) {
    Open();
    return;
  }
  // An open banner slides on 0.5 s later; a restored one, placed a slide further right, so comes into view.
  ScheduleOnce(
      kResultTimer, [this](float) { Open(); }, kSlideSeconds);
}

// The move is relative and checks no state, so each call shifts the banner once more.
void CLordMission::Open() {
  moving_ = true;
  RunAction(engine::Sequence::Create(
      {engine::MoveBy::Create(kSlideSeconds, {-kSlide * S(), 0}), engine::Call::Create([this] { OnOpenFinished(); })}));
}

void CLordMission::Close() {
  // After a close by touch the timer would still be pending, and its second Close would push the
  // banner another slide to the right.
  Unschedule(kCloseTimer);
  moving_ = true;
  RunAction(engine::Sequence::Create(
      {engine::MoveBy::Create(kSlideSeconds, {kSlide * S(), 0}), engine::Call::Create([this] { OnCloseFinished(); })}));
}

void CLordMission::MoveTimer(float) {
  Close();
}

void CLordMission::OnOpenFinished() {
  moving_ = false;
  opened_ = true;
  ScheduleOnce(
      kCloseTimer, [this](float dt) { MoveTimer(dt); }, kOpenSeconds);
}

void CLordMission::OnCloseFinished() {
  moving_ = false;
  opened_ = false;
}

bool CLordMission::touchBegan(const engine::Touch& touch) {
  // The touch is tested in the banner's own coordinates, so the area travels with it.
  if (moving_ || !kTouchArea.ContainsPoint(ConvertTouchToNodeSpace(touch))) {
    return false;
  }
  if (opened_) {
    Close();
  } else {
    Open();
  }
  return false;
}

}  // namespace DDZ
