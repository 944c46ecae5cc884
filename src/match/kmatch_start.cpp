/*
 * Plays two start animations that need no outside clock: each init lays out its pictures and
 * starts all their actions at once, and a timed sequence ends in OnAniFinished. That method runs
 * the callback and then detaches the node. The callback is looked up only when the sequence ends,
 * so it can be set after create returns.
 */
#include "match/kmatch_start.h"

#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/widget/sprite.h"
#include "match/match_layout.h"
#include "match/meet_and_burst.h"
#include "match/stage_ladder.h"

namespace match {

namespace {

constexpr const char* kBackground = "game/common/TableKMatch/matchTipBK.png";

}  // namespace

engine::Ref<CKMatchStart> CKMatchStart::create() {
  return ui::CreateInitialised<CKMatchStart>();
}

bool CKMatchStart::init() {
  const engine::Size window = engine::Director::instance().WinSize();
  const engine::Vec2 centre{window.width / 2, window.height / 2};
  auto background = engine::Sprite::Create(kBackground);
  struct Half {
    const char* file;
    engine::Vec2 anchor;
    engine::Vec2 start;
  };
  // The left half is anchored at its right edge on x = 0 and the right half at its left edge on
  // the window's width, so both start just outside the window and their inner edges meet at the
  // centre.
  for (const Half& half : {Half{"game/common/TableKMatch/matchBeginLeft.png", {1, 0.5f}, {0, centre.y}},
                           Half{"game/common/TableKMatch/matchBeginRight.png", {0, 0.5f}, {window.width, centre.y}}}) {
    if (auto picture = engine::Sprite::Create(half.file)) {
      picture->SetAnchorPoint(half.anchor);
      picture->SetPosition(half.start);
      picture->RunAction(MeetAndBurst(centre));
      AddChild(picture, 1);
    }
  }
  auto finish = engine::Call::Create([this] { OnAniFinished(); });
  if (background) {
    background->SetPosition(centre);
    AddChild(background);
    // 0.8 s of delay and 0.5 s of fading add up to kDuration, 1.3 s, so the branch without a
    // background finishes at the same moment. Change these times together.
    background->RunAction(
        engine::Sequence::Create({engine::Delay::Create(0.8f), engine::FadeOut::Create(0.5f), finish}));
  } else {
    RunAction(engine::Sequence::Create({engine::Delay::Create(kDuration), finish}));
  }
  return true;
}

void CKMatchStart::OnAniFinished() {
  // The callback may drop the last other reference to this layer while callback_ is still running,
  // so a local one is held until the removal is done.
  engine::Ref<CKMatchStart> keep(this);
  if (callback_) {
    callback_();
  }
  RemoveFromParent(true);
}

engine::Ref<CKMatchFinalStart> CKMatchFinalStart::create(const KMATCH_STATE& state) {
  return ui::CreateInitialised<CKMatchFinalStart>(state);
}

bool CKMatchFinalStart::init(const KMATCH_STATE& state) {
  if (!ui::CBaseLayer::init()) {
    return false;
  }
  DimWindow(*this);
  const engine::Size window = engine::Director::instance().WinSize();
  const engine::Vec2 centre{window.width / 2, window.height / 2};
  if (auto background = engine::Sprite::Create(kBackground)) {
    background->SetPosition(centre);
    AddChild(background);
  }
  if (auto banner = engine::Sprite::Create("game/common/TableKMatch/matchEndBegin.png")) {
    const float width = banner->ContentSize().width;
    banner->SetPosition(-width / 2, centre.y);
    // With a centred anchor the banner starts and ends exactly one half width outside the window.
    // The moves and the pause take 0.8 + 0.7 + 0.8 = 2.3 s, which leaves 0.1 s before kDuration
    // closes the layer.
    banner->RunAction(engine::Sequence::Create({
        engine::Ease::BackOut(engine::MoveTo::Create(0.8f, centre)),
        engine::Delay::Create(0.7f),
        engine::Ease::BackIn(engine::MoveTo::Create(0.8f, {window.width + width / 2, centre.y})),
    }));
    AddChild(banner, 1);
  }
  // The timer runs on the layer and not on the banner, so the layer still closes when the banner's
  // picture can't be created.
  RunAction(
      engine::Sequence::Create({engine::Delay::Create(kDuration), engine::Call::Create([this] { OnAniFinished(); })}));
  auto ladder = CreateStageLadder(state.stages, state.stage - 1);
  ladder->SetPosition(window.width / 2, kLadderY);
  AddChild(ladder, 2);
  return true;
}

void CKMatchFinalStart::OnAniFinished() {
  engine::Ref<CKMatchFinalStart> keep(this);
  if (callback_) {
    callback_();
  }
  RemoveFromParent(true);
}

}  // namespace match
