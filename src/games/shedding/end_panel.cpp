/*
 * Builds a dark veil over the table with four buttons, then lays the hand's result on it. init()
 * makes the buttons, and SetGameEnd() later stores the callback and adds the animation and one row
 * of digits per seat. Each button carries its own event to Report(), which hands it to that
 * callback, so a press before SetGameEnd() does nothing.
 */
#include "games/shedding/end_panel.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/layout/armature.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/sprite.h"
#include "games/common/screen.h"
#include "games/shedding/seat_points.h"
#include "ui/button.h"

namespace shedding {

namespace {

constexpr engine::Color4B kVeil{0, 0, 0, 127};
constexpr const char* kResultFile = "game/Lord/lordAni/shuyin.csb";
constexpr const char* kResultArmature = "shuyin";
constexpr const char* kWinMovement = "yin";
constexpr const char* kLoseMovement = "shu";

struct EndButton {
  const char* picture;
  float x;  // times s, from the window's centre
  EndPanel::EventType event;
};

constexpr std::array<EndButton, 4> kEndButtons = {{
    {"gameEnd/share.png", -285, EndPanel::kShare},
    {"gameEnd/backBtn.png", -95, EndPanel::kBack},
    {"gameEnd/changeBtn.png", 95, EndPanel::kChangeTable},
    {"gameEnd/startBtn.png", 285, EndPanel::kContinue},
}};
constexpr float kButtonY = 200;

// The sign and digits of a gain, and of a loss (a change of 0 counts as a loss).
struct ChangeLook {
  const char* sign;
  const char* digits;
};
constexpr ChangeLook kGain{"gameEnd/jia.png", "gameEnd/winNum.png"};
constexpr ChangeLook kLoss{"gameEnd/jian.png", "gameEnd/loseNum.png"};
constexpr int kDigitWidth = 23;
constexpr int kDigitHeight = 31;
constexpr float kRise = 100;
constexpr float kRiseSeconds = 1;

}  // namespace

// `folder` must end in a slash, because picture names are appended as they are: "game/Lord/" gives
// "game/Lord/gameEnd/share.png".
EndPanel::EndPanel(std::string folder, float riseDelay)
    : engine::ColorLayer(kVeil), folder_(std::move(folder)), riseDelay_(riseDelay) {}

bool EndPanel::init() {
  const float s = games::S();
  const engine::Size w = games::Win();
  for (const EndButton& look : kEndButtons) {
    auto button = ui::CButton::create(Picture(look.picture).c_str());
    // A button whose picture is missing is left out; the others keep their places, since each x is
    // fixed.
    if (!button || button->normalSprite() == nullptr) {
      continue;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetScale(s);
    button->SetPosition(w.width / 2 + look.x * s, kButtonY * s);
    const EventType event = look.event;
    button->setButtonEvent(ui::CButton::kClicked, [this, event](ui::CButton::BtEvent) { Report(event); });
    AddChild(button);
  }
  // Swallowing works together with touchBegan(): a touch it claims stops here, while a hidden
  // panel claims none and lets touches through.
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  return true;
}

// View 0 alone decides the animation, by the same threshold of 1 that GoldChangeRow() uses, so the
// two agree. Nothing added by an earlier call is removed, so a panel takes one result.
void EndPanel::SetGameEnd(const GameEndData& data, Callback callback) {
  callback_ = std::move(callback);
  AddResult(data.goldChange[0] >= 1);
  for (int view = 0; view < kSeatCount; ++view) {
    AddGoldRow(view, data.goldChange[view]);
  }
}

void EndPanel::CreateWin(float) {
  AddResult(true);
}

void EndPanel::CreateLose(float) {
  AddResult(false);
}

void EndPanel::AddResult(bool won) {
  engine::ArmatureLibrary::instance().AddFile(kResultFile);
  auto armature = engine::Armature::Create(kResultArmature);
  const engine::Size w = games::Win();
  armature->SetPosition(w.width / 2, w.height / 2 + 100 * games::S());
  AddChild(armature);
  // A win repeats while the panel shows; a loss plays as its file says.
  armature->Play(won ? kWinMovement : kLoseMovement, won ? 1 : -1);
}

engine::Ref<engine::Node> GoldChangeRow(const std::string& folder, int view, int change) {
  const float s = games::S();
  const ChangeLook& look = change >= 1 ? kGain : kLoss;
  auto row = engine::Node::Create();
  row->SetCascadeOpacityEnabled(true);
  float width = 0;
  if (auto sign = engine::Sprite::Create(folder + look.sign)) {
    sign->SetAnchorPoint({0, 0});
    sign->SetPosition(0, 0);
    width += sign->ContentSize().width;
    row->AddChild(sign);
  }
  // The sign is a picture of its own, so the digits show the magnitude: -250 gives "250". Widening
  // before abs() keeps the lowest int valid, as its magnitude does not fit an int.
  if (auto digits = engine::DigitLabel::Create(std::to_string(std::abs(static_cast<long long>(change))),
                                               folder + look.digits, kDigitWidth, kDigitHeight, '0')) {
    digits->SetAnchorPoint({0, 0});
    digits->SetPosition(kDigitWidth * s, 0);
    width += digits->ContentSize().width;
    row->AddChild(digits);
  }
  // The size is set by hand so that the 0.5 anchor centres sign and digits together on the score
  // point; a picture that failed to load adds no width.
  row->SetContentSize({width, static_cast<float>(kDigitHeight)});
  row->SetAnchorPoint({0.5f, 0.5f});
  row->SetScale(s);
  row->SetPosition(SeatScorePos(view));
  return row;
}

void EndPanel::AddGoldRow(int view, int change) {
  auto row = GoldChangeRow(folder_, view, change);
  AddChild(row);
  auto rise = engine::MoveBy::Create(kRiseSeconds, {0, kRise * games::S()});
  // Without a delay the row starts rising at once; either way it stays where the rise ends.
  if (riseDelay_ > 0) {
    row->RunAction(engine::Sequence::Create({engine::Delay::Create(riseDelay_), rise}));
  } else {
    row->RunAction(rise);
  }
}

bool EndPanel::touchBegan(const engine::Touch&) {
  return IsVisibleOnScreen();
}

void EndPanel::Report(EventType event) {
  // The callback may remove the panel or set another callback, so a reference and a copy keep both
  // alive until it returns.
  engine::Ref<EndPanel> keep(this);
  const Callback callback = callback_;
  if (callback) {
    callback(event);
  }
}

}  // namespace shedding
