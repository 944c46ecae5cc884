/*
 * Plays a short flash of four pictures and then removes itself. init starts the lifetime timer on
 * the effect and gives each picture several action lists that run side by side, while
 * OnAniFinished ends it all by taking the node from its parent. The owner need only add the effect
 * and, if wanted, place it by view.
 */
#include "games/mahjong/view/base_mj_effect.h"

#include <cstdio>
#include <vector>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "games/mahjong/view/screen.h"

namespace MJ {

namespace {

using engine::Delay;
using engine::FadeIn;
using engine::FadeOut;
using engine::FadeTo;
using engine::ScaleTo;
using Steps = std::vector<engine::Ref<engine::TimedAction>>;

engine::Ref<engine::TimedAction> Seq(const Steps& steps) {
  return engine::Sequence::Create(steps);
}

// Each picture's lists run in parallel; each list runs in sequence. Made afresh for every flash.
std::array<std::vector<Steps>, 4> Tracks() {
  // Lists of one picture that change the same property must not overlap in time. In the first
  // picture the scale reaches 1.5 at 0.035 and rests until 0.35, when the third list takes it to
  // 1.65, 0.375 and 0.75 by 0.525; the opacity fades to 47 by 0.175, is full again at 0.385 and is
  // gone at 0.665.
  return {{
      {
          {ScaleTo::Create(0.035f, 1.5f)},
          {Delay::Create(0.035f), FadeTo::Create(0.14f, 47)},
          {Delay::Create(0.35f), ScaleTo::Create(0.035f, 1.65f), ScaleTo::Create(0.07f, 0.375f),
           ScaleTo::Create(0.07f, 0.75f)},
          {Delay::Create(0.35f), FadeIn::Create(0.035f), Delay::Create(0.14f), FadeOut::Create(0.14f)},
      },
      {
          {ScaleTo::Create(0.035f, 1.5f)},
          {Delay::Create(0.35f), Delay::Create(0.035f), ScaleTo::Create(0.07f, 0.375f), ScaleTo::Create(0.07f, 0.75f)},
          {Delay::Create(0.84f), Delay::Create(0.07f), FadeOut::Create(0.105f)},
      },
      {
          {ScaleTo::Create(0.035f, 1.65f), ScaleTo::Create(0.14f, 1.29f)},
          {Delay::Create(0.07f), FadeOut::Create(0.14f)},
          {Delay::Create(0.35f), ScaleTo::Create(0.035f, 1.65f), ScaleTo::Create(0.07f, 0.375f),
           ScaleTo::Create(0.07f, 0.75f), ScaleTo::Create(0.28f, 0.9f)},
          {Delay::Create(0.35f), FadeIn::Create(0.035f), Delay::Create(0.07f), FadeTo::Create(0.35f, 127),
           FadeOut::Create(0)},
      },
      {
          {ScaleTo::Create(0.035f, 1.5f)},
          {Delay::Create(0.07f), FadeOut::Create(0)},
          {Delay::Create(0.35f), Delay::Create(0.035f), ScaleTo::Create(0.07f, 0.375f), ScaleTo::Create(0.07f, 0.75f)},
          {Delay::Create(0.35f), FadeIn::Create(0.035f), Delay::Create(0.14f), FadeOut::Create(0)},
      },
  }};
}

}  // namespace

bool BaseMJEffect::init() {
  // Runs on the effect, not on a picture, so it ends on time even when pictures are missing.
  RunAction(
      engine::Sequence::Create({Delay::Create(kLifetime), engine::Call::Create([this] { OnAniFinished(); })}).get());
  const auto tracks = Tracks();
  for (std::size_t i = 0; i < m_pPictures.size(); ++i) {
    char name[128];
    // File numbers start at 1 while the array starts at 0.
    std::snprintf(name, sizeof name, ResPathFormat(), static_cast<int>(i + 1));
    m_pPictures[i] = engine::Sprite::Create(name);
    if (!m_pPictures[i]) {
      continue;
    }
    m_pPictures[i]->SetScale(1.2f);
    m_pPictures[i]->SetPosition(0, 0);
    AddChild(m_pPictures[i].get());
    for (const Steps& track : tracks[i]) {
      m_pPictures[i]->RunAction(Seq(track).get());
    }
  }
  return true;
}

void BaseMJEffect::ApplyDefaultPosition(int view) {
  const engine::Size w = Win();
  const std::array<engine::Vec2, 4> places = {{
      {w.width / 2, 230},
      {w.width - 200, w.height / 2 + 50},
      {w.width / 2, w.height - 150},
      {200, w.height / 2 + 50},
  }};
  // In a 1280 by 720 window view 1 goes to (1080, 410). Any other view leaves the position as it
  // was.
  if (view >= 0 && view < static_cast<int>(places.size())) {
    SetPosition(places[view]);
  }
}

void BaseMJEffect::OnAniFinished() {
  // This may release the last reference to the effect, so nothing here may touch it afterwards.
  RemoveFromParent(true);
}

}  // namespace MJ
