// The motion of the start and stage banners: in to the centre, a pause, then a burst to three times the size.
#pragma once

#include "engine/action/action.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace match {

// Moves to the centre in 0.3 s, waits 0.5 s, then grows to three times its size while fading out in 0.5 s.
engine::Ref<engine::TimedAction> MeetAndBurst(engine::Vec2 centre);

}  // namespace match
