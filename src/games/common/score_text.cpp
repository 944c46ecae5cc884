#include "games/common/score_text.h"

#include <cstdlib>
#include <string>

#include "engine/widget/digit_label.h"
#include "engine/widget/sprite.h"

namespace games {

engine::Ref<engine::Layer> CreateScoreText(int value, const ScoreTextLook& look, float digitsX) {
  const bool won = value >= 1;
  // A clear layer: its opacity passes on to the sign and the digits as the text fades.
  auto node = engine::Layer::Create();
  node->SetCascadeOpacityEnabled(true);
  node->SetIgnoreAnchorPointForPosition(false);
  float width = 0;
  if (auto sign = engine::Sprite::Create(won ? look.plusSign : look.minusSign)) {
    sign->SetAnchorPoint({0, 0});
    sign->SetPosition(0, 0);
    width = sign->ContentSize().width;
    node->AddChild(sign);
  }
  // The magnitude as plain digits: the atlas has no sign of its own.
  const long magnitude = std::labs(static_cast<long>(value));
  if (auto digits = engine::DigitLabel::Create(std::to_string(magnitude), won ? look.winDigits : look.loseDigits,
                                               kScoreGlyphWidth, kScoreGlyphHeight, '0')) {
    digits->SetAnchorPoint({0, 0});
    digits->SetPosition(digitsX, 0);
    width += digits->ContentSize().width;
    node->AddChild(digits);
  }
  node->SetContentSize({width, kScoreGlyphHeight});
  node->SetAnchorPoint({0.5f, 0.5f});
  return node;
}

}  // namespace games
