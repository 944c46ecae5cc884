/*
 * Shows the base score in a label at the top of the screen; init makes the label, so it must run
 * before SetBaseScore.
 */
#include "games/run_fast/view/run_top.h"

#include <string>

#include "games/run_fast/view/run_card.h"

namespace PaoDeKuai {

namespace {

constexpr engine::Color3B kScoreColour{255, 240, 190};
constexpr float kScoreFontSize = 38;

}  // namespace

engine::Ref<CHuNanRunTop> CHuNanRunTop::create() {
  auto top = engine::MakeRef<CHuNanRunTop>();
  if (!top->init()) {
    return nullptr;
  }
  return top;
}

bool CHuNanRunTop::init() {
  SetDeepCard({});
  const float s = S();
  const engine::Size w = Win();
  baseScore_ = engine::Label::Create("0", "arial", kScoreFontSize * s);
  baseScore_->SetColor(kScoreColour);
  // Anchored at its left end, so a longer score grows to the right and its start stays put.
  baseScore_->SetAnchorPoint({0, 0.5f});
  baseScore_->SetPosition(w.width / 2 + 30 * s, w.height - 33 * s);
  baseScore_->SetScale(s);
  AddChild(baseScore_);
  return true;
}

void CHuNanRunTop::SetBaseScore(int score) {
  baseScore_->SetString(std::to_string(score));
}

}  // namespace PaoDeKuai
