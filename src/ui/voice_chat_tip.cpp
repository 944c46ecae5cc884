#include "ui/voice_chat_tip.h"

#include <cstdio>

#include "engine/action/composite_actions.h"
#include "ui/animate_packer.h"
#include "ui/toast.h"

namespace ui {

engine::Ref<CVoiceChatTip> CVoiceChatTip::create() {
  auto tip = engine::MakeRef<CVoiceChatTip>();
  if (!tip->init()) {
    return nullptr;
  }
  return tip;
}

bool CVoiceChatTip::init() {
  auto backdrop = CToast::create(engine::Sprite::Create(), true, kSize);
  if (backdrop) {
    backdrop->SetAnchorPoint({0, 0});
    backdrop->SetPosition(0, 0);
    AddChild(backdrop);
  }
  auto microphone = engine::Sprite::Create();
  microphone->SetAnchorPoint({0.5f, 0.5f});
  microphone->SetPosition(kSize.width / 2, 85);
  if (auto playing = AnimatePacker::getInstance()->getSequence("VoiceChatTip")) {
    if (auto* interval = dynamic_cast<engine::IntervalAction*>(playing.get())) {
      microphone->RunAction(engine::RepeatForever::Create(interval));
    }
  }
  AddChild(microphone);
  timeLabel_ = engine::Label::Create("00:00", "arial", 26);
  timeLabel_->SetPosition(kSize.width / 2, 30);
  AddChild(timeLabel_);
  SetContentSize(kSize);
  SetAnchorPoint({0.5f, 0.5f});
  Schedule(
      "clock", [this](float dt) { onTimer(dt); }, 1.0f, kRepeatForever, 1.0f);
  return true;
}

void CVoiceChatTip::onTimer(float dt) {
  elapsed_ += dt;
  const int seconds = static_cast<int>(elapsed_);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  timeLabel_->SetString(text);
}

}  // namespace ui
