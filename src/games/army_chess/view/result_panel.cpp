/*
 * Builds the end-of-game panel in full before it is on screen, then shows it at once or after a
 * wait. Creation fills a background sprite with the title, head, numbers, stamp and buttons. The
 * wait runs as a named timer on the running scene, because the panel has no parent yet; showing
 * then attaches it, drops the stamp in and shakes the scene. A click on a button takes the panel
 * down first and then sends that button's event over the bus.
 */
#include "games/army_chess/view/result_panel.h"

#include <array>

#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/system/file_utils.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "games/army_chess/view/event_bus.h"
#include "games/army_chess/view/res.h"
#include "games/army_chess/view/ui_button.h"
#include "services/user_interface.h"
#include "ui/asyn_user_head.h"
#include "util/string_format.h"

namespace Kardombel {

namespace {
constexpr float kPanelRise = 51;
constexpr engine::Vec2 kTitlePlace{496, 484};
constexpr engine::Vec2 kHeadPlace{362, 323};
constexpr engine::Vec2 kLossesPlace{321, 239};
constexpr engine::Vec2 kKillsPlace{321, 201};
constexpr float kValueGap = 5;
constexpr engine::Vec2 kStampPlace{548, 257};
constexpr engine::Vec2 kScorePlace{602, 152};
constexpr engine::Color3B kCaptionColour{0, 224, 242};
constexpr float kHeadSide = 160;
constexpr engine::Vec2 kStampFrom{1000, 2000};
constexpr float kStampStartScale = 20;
constexpr float kStampSeconds = 0.5f;
constexpr float kShakeDelay = 0.5f;
constexpr float kShakeStep = 0.03f;
// Each offset is played and then undone, so the shakes sum to zero and the scene ends where it
// began. Six offsets make 12 moves of 0.03 s, 0.36 s in all.
constexpr std::array<engine::Vec2, 6> kShakes{{{10, 40}, {6, 30}, {4, 16}, {3, 12}, {2, 8}, {1, 4}}};

struct PanelButton {
  const char* picture;
  int style;
  float x;
  int event;
};
constexpr std::array<PanelButton, 3> kButtons{{
    {"result/bt_exit.png", kButtonBlue, 127, kEventExit},
    {"result/bt_peizhuo.png", kButtonBlue, 329, kEventPeizhuo},
    {"result/bt_continue.png", kButtonYellow, 531, kEventContinue},
}};
constexpr float kButtonY = 61;
constexpr char kDelayShowTimer[] = "kardombel.result";

engine::Ref<engine::Label> Caption(engine::Node* parent, const std::string& text, engine::Vec2 at,
                                   engine::Color3B colour) {
  auto label = engine::Label::Create(text, "arial", 24);
  if (label) {
    label->SetAnchorPoint({0, 0});
    label->SetColor(colour);
    label->SetPosition(at);
    parent->AddChild(label, 1);
  }
  return label;
}
}  // namespace

engine::Ref<ResultPanel> ResultPanel::create(int result, int reason, int kills, int losses, int score) {
  auto panel = engine::MakeRef<ResultPanel>();
  if (!panel->init(result, reason, kills, losses, score)) {
    return nullptr;
  }
  return panel;
}

ResultPanel::ResultPanel() : MyDialogBase({0, 0, 0, 180}) {}

const char* ResultPanel::titlePicture(int result) {
  switch (result) {
    case kWin:
      return "result/title_win.png";
    case kDraw:
      return "result/title_draw.png";
    case kLoss:
    // Result 4 shares the loss title, but endSound has no case for it, so its panel appears
    // without a sound.
    case 4:
      return "result/title_loss.png";
    default:
      return "";
  }
}

const char* ResultPanel::endSound(int result) {
  switch (result) {
    case kWin:
      return "end_win.mp3";
    case kLoss:
      return "end_loss.mp3";
    case kDraw:
      return "end_draw.mp3";
    default:
      return nullptr;
  }
}

// Only a missing background makes this fail; any other picture that cannot be made is left out and
// the rest is still built.
bool ResultPanel::init(int result, int reason, int kills, int losses, int score) {
  result_ = result;
  SetContentSize(KDB_winSize());
  panel_ = engine::Sprite::Create(KDB_resPath("result/panel.png"));
  if (!panel_) {
    return false;
  }
  const engine::Vec2 c = KDB_centre();
  panel_->SetPosition(c.x, c.y + kPanelRise * KDB_stretchY());
  AddChild(panel_);

  // Tested before the prefix is added, since KDB_resPath would turn an empty title into the bare
  // folder name.
  if (const std::string title = titlePicture(result); !title.empty()) {
    if (auto sprite = engine::Sprite::Create(KDB_resPath(title.c_str()))) {
      sprite->SetPosition(kTitlePlace);
      panel_->AddChild(sprite, 1);
    }
  }
  if (auto frame = engine::Sprite::Create(KDB_resPath("player/head_frame.png"))) {
    frame->SetPosition(kHeadPlace);
    panel_->AddChild(frame, 1);
    IUser* user = IUser::shareLocalUser();
    const std::string& local = user->getFaceLocalAddr();
    if (auto head = ui::CAsynUserHead::create(user->getFaceAddr(), local.empty() ? nullptr : local.c_str())) {
      const engine::Size size = frame->ContentSize();
      // Stretches a head of side 160 to the frame on each axis: a frame 120 wide gives an x scale
      // of 0.75.
      head->SetScale(size.width / kHeadSide, size.height / kHeadSide);
      head->SetPosition(kHeadPlace);
      panel_->AddChild(head, 1);
    }
  }
  // Both numbers start at the x found from the first caption, so they line up. A caption 60 wide
  // gives 321 + 60 + 5 = 386; without a caption they start at 321.
  float valueX = kLossesPlace.x;
  if (auto caption = Caption(panel_, "阵亡:", kLossesPlace, kCaptionColour)) {
    valueX = kLossesPlace.x + caption->ContentSize().width + kValueGap;
  }
  Caption(panel_, Tavik::string_format2_t("%d", losses), {valueX, kLossesPlace.y}, engine::kWhite);
  Caption(panel_, "歼敌:", kKillsPlace, kCaptionColour);
  Caption(panel_, Tavik::string_format2_t("%d", kills), {valueX, kKillsPlace.y}, engine::kWhite);

  // A stamp a reason, shown when the pack has one for this reason.
  const std::string stamp = KDB_resPathFormat("result/stamp%d.png", reason);
  if (engine::FileUtils::instance().HasOptional(stamp)) {
    stamp_ = engine::Sprite::Create(stamp);
  }
  if (stamp_) {
    stamp_->SetPosition(kStampPlace);
    panel_->AddChild(stamp_, 2);
  }
  // "%+d" writes the sign for gains too: 50 becomes "+50" and 0 becomes "+0". The anchor is the
  // right edge, so longer scores grow to the left.
  if (auto digits = engine::DigitLabel::Create(Tavik::string_format2_t("%+d", score), KDB_resPath("result/number.png"),
                                               24, 22, '+')) {
    digits->SetAnchorPoint({1, 0.5f});
    digits->SetPosition(kScorePlace);
    panel_->AddChild(digits, 1);
  }
  for (const PanelButton& look : kButtons) {
    auto button = ui_createButton(look.picture, look.style);
    if (!button) {
      continue;
    }
    const int event = look.event;
    button->SetPosition(look.x, kButtonY);
    button->setPriority(-1);
    button->setButtonEvent(ui::CButton::kClicked, [this, event](ui::CButton::BtEvent) {
      // Removal can release the last outside reference to the panel, which owns the button and
      // this closure. `keep` holds them until the event, read from the closure, has been sent.
      engine::Ref<ResultPanel> keep(this);
      // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
      RemoveFromParent();
      Bus().DispatchEvent(event, 0, 0);
    });
    panel_->AddChild(button, 1);
  }
  return true;
}

void ResultPanel::delayShow(float seconds) {
  engine::Scene* scene = engine::Director::instance().RunningScene();
  if (scene == nullptr) {
    return;
  }
  // Nothing else need hold the panel during the wait, so the timer's closure owns it.
  engine::Ref<ResultPanel> keep(this);
  scene->ScheduleOnce(
      kDelayShowTimer, [keep](float) { keep->show(); }, seconds);
}

void ResultPanel::cancelDelayedShow() {
  if (engine::Scene* scene = engine::Director::instance().RunningScene()) {
    // One fixed key serves every panel, so a waiting one can be dropped without a pointer to it.
    // Only the scene running now is searched.
    scene->Unschedule(kDelayShowTimer);
  }
}

void ResultPanel::show() {
  engine::Scene* scene = engine::Director::instance().RunningScene();
  // A panel that already has a parent is on show; a second call must not add it or play its sound
  // again.
  if (scene == nullptr || Parent() != nullptr) {
    return;
  }
  if (const char* sound = endSound(result_)) {
    sound_play(sound);
  }
  scene->AddChild(this, 10000);
  if (stamp_) {
    // The stamp starts at (1548, 2257) at 20 times its size and lands after 0.5 s, just when the
    // delay before the shaking ends.
    stamp_->SetPosition(kStampPlace + kStampFrom);
    stamp_->SetScale(kStampStartScale);
    stamp_->RunAction(engine::Ease::In(engine::Parallel::Create({engine::MoveTo::Create(kStampSeconds, kStampPlace),
                                                                 engine::ScaleTo::Create(kStampSeconds, 1.0f)}),
                                       2));
  }
  std::vector<engine::Ref<engine::TimedAction>> steps;
  steps.reserve(1 + kShakes.size() * 2);
  steps.emplace_back(engine::Delay::Create(kShakeDelay));
  for (const engine::Vec2& shake : kShakes) {
    steps.emplace_back(engine::MoveBy::Create(kShakeStep, shake));
    steps.emplace_back(engine::MoveBy::Create(kShakeStep, {-shake.x, -shake.y}));
  }
  scene->RunAction(engine::Sequence::Create(steps));
}

}  // namespace Kardombel
