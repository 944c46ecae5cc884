#include "ui/voice_chat_bubble.h"

#include <array>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "ui/animate_packer.h"

namespace ui {

namespace {

struct SideLook {
  const char* picture;
  const char* animation;
};
constexpr std::array<SideLook, 4> kSides = {{
    {"game/common/TableChat/voiceChatPanelLeft.png", "VoiceChatPanel"},
    {"game/common/TableChat/voiceChatRight.png", "VoiceChatPanel2"},
    {"game/common/TableChat/voiceChatPanelTop.png", "VoiceChatPanel"},
    {"game/common/TableChat/voiceChatPanelBottom.png", "VoiceChatPanel"},
}};
constexpr int kRightSide = 1;

}  // namespace

engine::Ref<CVoiceChatBubble> CVoiceChatBubble::create(const VoiceChatBubbleData& data) {
  auto bubble = engine::MakeRef<CVoiceChatBubble>();
  if (!bubble->init(data)) {
    return nullptr;
  }
  return bubble;
}

bool CVoiceChatBubble::init(const VoiceChatBubbleData& data) {
  if (data.duration < kMinimumSeconds || data.side < 0 || data.side >= static_cast<int>(kSides.size())) {
    return false;
  }
  side_ = data.side;
  duration_ = data.duration;
  const SideLook& look = kSides[side_];
  if (auto picture = engine::Sprite::Create(look.picture)) {
    picture->SetAnchorPoint({0, 0});
    picture->SetPosition(0, 0);
    AddChild(picture);
  }
  waves_ = engine::Sprite::Create();
  waves_->SetAnchorPoint({0, 0});
  waves_->SetPosition(0, 0);
  waves_->SetFlippedX(side_ == kRightSide);
  if (auto playing = AnimatePacker::getInstance()->getSequence(look.animation)) {
    if (auto* interval = dynamic_cast<engine::IntervalAction*>(playing.get())) {
      waves_->RunAction(engine::RepeatForever::Create(interval));
    }
  }
  AddChild(waves_);
  SetContentSize(kSize);
  RunAction(
      engine::Sequence::Create({engine::Delay::Create(duration_), engine::Call::Create([this] { OnCloseEvent(); })}));
  return true;
}

void CVoiceChatBubble::SetContentSize(engine::Size size) {
  engine::Node::SetContentSize(size);
}

}  // namespace ui
