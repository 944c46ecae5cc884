#include "games/shedding/table_effects.h"

#include "engine/action/instant_actions.h"
#include "engine/layout/armature.h"
#include "games/common/screen.h"

namespace shedding {

void PlayTableEffect(engine::Node* table, const char* movement, bool scaled, float aboveCentre) {
  auto armature = engine::Armature::Create(kEffectArmature);
  const float s = games::S();
  const engine::Size w = games::Win();
  if (scaled) {
    armature->SetScale(s);
  }
  armature->SetPosition(w.width / 2, w.height / 2 + aboveCentre * s);
  // Seen once: the loop's first end stops and removes it.
  armature->SetMovementListener([](engine::Armature* played, engine::MovementEvent event, const std::string&) {
    if (event == engine::MovementEvent::kLoopComplete || event == engine::MovementEvent::kComplete) {
      // Removed by an action, after the armature has finished its own frame.
      played->Stop();
      played->RunAction(engine::RemoveNode::Create());
    }
  });
  table->AddChild(armature);
  armature->Play(movement, 1);
}

}  // namespace shedding
