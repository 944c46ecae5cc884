/*
 * Builds one sequence of three steps; the last grows and fades in parallel, so the whole motion
 * takes 0.3 + 0.5 + 0.5 = 1.3 s.
 */
#include "match/meet_and_burst.h"

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"

namespace match {

engine::Ref<engine::TimedAction> MeetAndBurst(engine::Vec2 centre) {
  return engine::Sequence::Create({
      engine::MoveTo::Create(0.3f, centre),
      engine::Delay::Create(0.5f),
      engine::Parallel::Create({engine::ScaleTo::Create(0.5f, 3), engine::FadeOut::Create(0.5f)}),
  });
}

}  // namespace match
