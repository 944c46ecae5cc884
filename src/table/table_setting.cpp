/*
 * Shows three mute switches over a dimmed screen and writes each change straight to the table
 * environment. The dialog holds no mute state of its own: init and Toggle read it through the
 * static getters. A click replaces the switch's button with a new one carrying the other picture,
 * so buttons are found by tag, not by position in switches_. A touch ending outside the frame
 * closes the dialog.
 */
#include "table/table_setting.h"

#include <algorithm>
#include <array>

#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "table/table_environment.h"
#include "ui/screen_scale.h"
#include "ui/sprite9.h"

namespace {

// One switch's place with the getter and setter of the setting behind it. The table below is
// indexed by Switch, so its rows must keep the enum's order.
struct SwitchPlace {
  engine::Vec2 position;
  bool (*isMute)();
  void (*setMute)(bool);
};

// Where each switch stands on the content picture, beside its caption.
const std::array<SwitchPlace, 3> kSwitches{{
    {{353, 275}, &CTableSetting::IsBGMusicMute, &CTableSetting::SetBGMusicMute},
    {{353, 176}, &CTableSetting::IsSndEffectMute, &CTableSetting::SetSndEffectMute},
    {{353, 77}, &CTableSetting::IsVoiceChatMute, &CTableSetting::SetVoiceChatMute},
}};

constexpr std::array<const char*, 9> kFramePieces = {"topLeft",  "topMid",     "topRight",  "midLeft",    "mid",
                                                     "midRight", "bottomLeft", "bottomMid", "bottomRight"};

}  // namespace

engine::Ref<CTableSetting> CTableSetting::create() {
  return ui::CreateInitialised<CTableSetting>();
}

bool CTableSetting::IsBGMusicMute() {
  return TableEnvironment().IsBGMusicMute();
}

bool CTableSetting::IsSndEffectMute() {
  return TableEnvironment().IsSndEffectMute();
}

bool CTableSetting::IsVoiceChatMute() {
  return TableEnvironment().IsVoiceChatMute();
}

void CTableSetting::SetBGMusicMute(bool mute) {
  TableEnvironment().SetBGMusicMute(mute);
}

void CTableSetting::SetSndEffectMute(bool mute) {
  TableEnvironment().SetSndEffectMute(mute);
}

void CTableSetting::SetVoiceChatMute(bool mute) {
  TableEnvironment().SetVoiceChatMute(mute);
}

bool CTableSetting::init() {
  if (!CBaseLayer::init()) {
    return false;
  }
  SetColor(engine::kBlack);
  SetOpacity(127);
  const engine::Size window = engine::Director::instance().WinSize();
  const engine::Vec2 centre{window.width / 2, window.height / 2};
  const float scale = ui::ScreenScale();

  frameSize_ = kFrameSize;
  const ui::SPRITE9_INFO info =
      ui::SPRITE9_INFO::FromFolder("common/tip", kFramePieces, frameSize_.width, frameSize_.height);
  // The frame is optional, but without the content picture init fails, as the switches are its
  // children.
  if (auto frame = ui::CSprite9::create(&info)) {
    frame->SetIgnoreAnchorPointForPosition(false);
    frame->SetAnchorPoint({0.5f, 0.5f});
    frame->SetPosition(centre);
    frame->SetScale(scale);
    AddChild(frame);
  }
  content_ = engine::Sprite::Create(kContent);
  if (!content_) {
    return false;
  }
  content_->SetAnchorPoint({0.5f, 0.5f});
  content_->SetPosition(centre);
  // Scaling the content also scales the switches, whose positions are in the picture's own
  // coordinates.
  content_->SetScale(scale);
  AddChild(content_);
  for (int i = 0; i < static_cast<int>(kSwitches.size()); ++i) {
    const auto which = static_cast<Switch>(i);
    if (auto button = MakeSwitch(which, kSwitches[i].isMute(), TouchPriority())) {
      content_->AddChild(button);
      // A plain pointer: content_ owns the button as its child, so an entry must leave switches_
      // before its button leaves content_.
      switches_.push_back(button.get());
    }
  }
  return true;
}

engine::Ref<ui::CButton> CTableSetting::MakeSwitch(Switch which, bool muted, int priority) {
  // The picture shows whether sound is on, so muted picks the off picture.
  auto button = ui::CButton::create(muted ? kOff : kOn);
  if (!button) {
    return nullptr;
  }
  button->SetPosition(kSwitches[which].position);
  button->m_nPressStyle = 0;
  // The tag is what SwitchButton looks for.
  button->SetTag(which);
  button->setPriority(priority);
  // The handler lives in a button that the dialog owns, so a strong reference here would form a
  // cycle.
  engine::WeakRef<CTableSetting> self(this);
  button->setButtonEvent(ui::CButton::kClicked, [self, which](ui::CButton::BtEvent) {
    if (!self) {
      return;
    }
    switch (which) {
      case kBGMusic:
        self->OnBGMusicClick();
        break;
      case kSndEffect:
        self->OnSndEffectClick();
        break;
      case kVoiceChat:
        self->OnVoiceChatClick();
        break;
    }
  });
  return button;
}

void CTableSetting::Toggle(Switch which) {
  const SwitchPlace& place = kSwitches[which];
  // The new state, the reverse of what the environment reports now.
  const bool muted = !place.isMute();
  // Stored before the picture changes, so the setting takes effect even when the switch has no
  // button.
  place.setMute(muted);
  ui::CButton* old = SwitchButton(which);
  if (old == nullptr) {
    return;
  }
  // The clicked button goes only after its own handler has returned.
  engine::Ref<ui::CButton> keep(old);
  RemoveBtnChild(old);
  old->RemoveFromParent();
  if (auto button = MakeSwitch(which, muted, TouchPriority() - 1)) {
    content_->AddChild(button);
    // The replacement goes to the end: after a click on the first switch the list runs effects,
    // voice, music.
    switches_.push_back(button.get());
  }
}

void CTableSetting::RemoveBtnChild(ui::CButton* button) {
  // Does nothing when the button is not in the list.
  switches_.erase(std::remove(switches_.begin(), switches_.end(), button), switches_.end());
}

ui::CButton* CTableSetting::SwitchButton(Switch which) const {
  for (ui::CButton* button : switches_) {
    if (button->Tag() == which) {
      return button;
    }
  }
  return nullptr;
}

void CTableSetting::setTouchPriority(int priority) {
  if (priority == TouchPriority()) {
    return;
  }
  // The dialog and its present switches move together, as the buttons do not read the dialog's
  // priority themselves.
  SetTouchPriority(priority);
  for (ui::CButton* button : switches_) {
    button->setPriority(priority);
  }
}

bool CTableSetting::touchBegan(const engine::Touch&) {
  // Claims every touch, so that its end comes to touchEnded and it can close the dialog.
  return true;
}

void CTableSetting::touchEnded(const engine::Touch& touch) {
  const engine::Size window = engine::Director::instance().WinSize();
  const float scale = ui::ScreenScale();
  const float w = frameSize_.width * scale;
  const float h = frameSize_.height * scale;
  // The frame as drawn, centred in the window. At scale 1 in a 1280 by 720 window it starts at
  // (390, 185) and measures 500 by 350.
  const engine::Rect frame{(window.width - w) / 2, (window.height - h) / 2, w, h};
  if (!frame.ContainsPoint(touch.Location())) {
    RemoveFromParent(true);
  }
}
