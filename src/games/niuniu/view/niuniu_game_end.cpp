// The local player's win or lose animation at the settlement; the coins, scores and end buttons that follow are the
// banker table's.
#include "engine/layout/armature.h"
#include "games/common/screen.h"
#include "games/niuniu/view/niuniu_game.h"

namespace NN {

float CNiuNiuGame::DoGameEndAni(bool localWins) {
  auto animation = engine::Armature::Create(localWins ? "winAnimation" : "loseAnimation");
  const float s = games::S();
  const engine::Size w = games::Win();
  animation->SetPosition(w.width / 2, w.height / 2 + 30 * s);
  animation->SetScale(s);
  effectLayer_->AddChild(animation);
  animation->Play("playAnimation", 0);
  return kEndAnimationSeconds;
}

}  // namespace NN
