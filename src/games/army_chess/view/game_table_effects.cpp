// The passing effects the army chess table lays over the board: a side's tips, the alert of an invaded camp and the
// banner that opens a game.
#include <algorithm>

#include "engine/action/animate.h"
#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/army_chess/view/effects.h"
#include "games/army_chess/view/game_table.h"
#include "games/army_chess/view/res.h"
#include "ui/toast.h"
#include "util/string_format.h"

namespace Kardombel {

namespace {
constexpr engine::Color3B kTipYellow{255, 255, 0};
constexpr engine::Color3B kAlertRed{255, 0, 0};
}  // namespace

void GameTable::showSideTip(int view, const std::string& text) {
  const engine::Vec2 c = KDB_centre();
  // The tip stands on the side it speaks of: 100 below the centre for the local player, 100 above
  // it for the opponent.
  const engine::Vec2 at{c.x, view == 0 ? c.y - 100 : c.y + 100};
  // Above the board, which would hide a tip at the table's own level.
  ui::CToast::makeText(this, text, {0, 0}, at, kTipYellow, 30, kEffectZ, ui::CToast::kFadeRising, 2.0f);
}

void GameTable::showTimeoutTip(int view, int count, int limit) {
  // A count of 2 with a limit of 5 tells the player of two timeouts so far and of the loss at
  // five. Any view but 0 is worded as the opponent.
  showSideTip(view, Tavik::string_format2_t("%s已超时%d次，超时%d次自动认输", view == 0 ? "您" : "对方", count, limit));
}

void GameTable::showNeedFightTip(int view, int count, int limit) {
  showSideTip(view, Tavik::string_format2_t("%s已连续%d步没有碰到对方的棋子，连续%d步则自动认输",
                                            view == 0 ? "您" : "对方", count, limit));
}

void GameTable::showAlert(int view) {
  const engine::Vec2 c = KDB_centre();
  const engine::Size w = KDB_winSize();
  // The two places mirror each other through the centre: view 0 has its light at the lower right,
  // view 1 at the upper left.
  const float x = view == 0 ? c.x + 269 : c.x - 269;
  const float y = view == 0 ? c.y - 409 : c.y + 409;
  // Makes a new sequence at each call, so the light and the label do not share one running action.
  // Each node removes itself after 5.5 s.
  const auto fadeAway = [] {
    return engine::Sequence::Create(
        {engine::Delay::Create(5.0f), engine::FadeOut::Create(0.5f), engine::RemoveNode::Create()});
  };
  engine::Ref<engine::Sprite> light;
  auto animation = effect_createAnimation(light, "alert", 1, 5);
  if (light) {
    // The frames are taken over with a timing of their own: five frames of 0.1 s make a pass of
    // 0.5 s, and 1000 passes last far longer than the 5.5 s the light stays.
    animation = engine::Animation::Create(animation->Frames(), 0.1f, 1000);
    animation->SetRestoreOriginalFrame(true);
    light->SetPosition(x, y);
    if (auto animate = engine::Animate::Create(animation)) {
      light->RunAction(animate);
    }
    light->RunAction(fadeAway());
    AddChild(light, kEffectZ);
  }
  if (auto label = engine::Label::Create("警报！敌方入侵！", "arial", 26)) {
    label->SetColor(kAlertRed);
    // Kept inside the window: the light stands near its edge.
    const float half = label->ContentSize().width / 2;
    // In a window 640 wide, a light at x = 589 and a label 208 wide give an upper bound of 640 -
    // 104 - 8 = 528, so the label moves in to 528. The bounds hold only while the label is at
    // least 16 narrower than the window.
    label->SetPosition(std::clamp(x, half + 8, w.width - half - 8), view == 0 ? c.y - 452 : c.y + 452);
    label->RunAction(fadeAway());
    AddChild(label, kEffectZ);
  }
  sound_play("alert.mp3");
  // The second sound captures nothing, so it does not depend on the light or the label having been
  // made.
  ScheduleOnce(
      "kardombel.alert", [](float) { sound_play("alert.mp3"); }, 2.5f);
}

void GameTable::showBeginAnimation() {
  sound_play("game_begin.mp3");
  const engine::Vec2 c = KDB_centre();
  if (auto strip = engine::Sprite::Create(KDB_resPath("effect/strip.png"))) {
    strip->SetPosition(c);
    // Timed to match the title below: the strip waits 1.0 s, the title grows for 0.7 s and rests
    // for 0.3 s, and then both shrink and fade together until 1.3 s. A change to one delay needs
    // the same change in the other.
    strip->RunAction(engine::Sequence::Create(
        {engine::Delay::Create(1.0f),
         engine::Parallel::Create({engine::ScaleTo::Create(0.3f, 0.7f), engine::FadeOut::Create(0.3f)}),
         engine::RemoveNode::Create()}));
    AddChild(strip, kEffectZ);
  }
  if (auto title = engine::Sprite::Create(KDB_resPath("effect/begin.png"))) {
    title->SetPosition(c);
    // Starts from nothing, so that the elastic scaling makes the title spring out past its full
    // size before it settles at 1.
    title->SetScale(0);
    title->RunAction(engine::Sequence::Create(
        {engine::Ease::ElasticOut(engine::ScaleTo::Create(0.7f, 1.0f)), engine::Delay::Create(0.3f),
         engine::Parallel::Create({engine::ScaleTo::Create(0.3f, 0.7f), engine::FadeOut::Create(0.3f)}),
         engine::RemoveNode::Create()}));
    AddChild(title, kEffectZ);
  }
}

}  // namespace Kardombel
