// The table's settings dialog: background music, sound effects and voice chat, each switched on or off.
#pragma once

#include <vector>

#include "engine/scene/geometry.h"
#include "engine/widget/sprite.h"
#include "ui/base_layer.h"
#include "ui/button.h"
#include "ui/key_back_layer.h"

class CTableSetting : public ui::KeyBackLayerT<ui::CBaseLayer> {
 public:
  // The three switches, in the order they stand from the top.
  enum Switch : int {
    kBGMusic = 0,
    kSndEffect = 1,
    kVoiceChat = 2,
  };
  static constexpr engine::Size kFrameSize{500, 350};
  static constexpr const char* kContent = "game/common/TableSetting/content.png";
  static constexpr const char* kOn = "game/common/TableSetting/btn_on.png";
  static constexpr const char* kOff = "game/common/TableSetting/btn_off.png";

  static engine::Ref<CTableSetting> create();

  static bool IsBGMusicMute();
  static bool IsSndEffectMute();
  static bool IsVoiceChatMute();
  static void SetBGMusicMute(bool mute);
  static void SetSndEffectMute(bool mute);
  static void SetVoiceChatMute(bool mute);

  bool init() override;
  // The dialog's and its switches' touch priority.
  void setTouchPriority(int priority);

  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  // The switch button of each kind, for tests and for the look.
  ui::CButton* SwitchButton(Switch which) const;

 private:
  void OnBGMusicClick() { Toggle(kBGMusic); }
  void OnSndEffectClick() { Toggle(kSndEffect); }
  void OnVoiceChatClick() { Toggle(kVoiceChat); }
  void Toggle(Switch which);
  // A switch of the state's picture at its place in the content picture, reacting before the dialog.
  engine::Ref<ui::CButton> MakeSwitch(Switch which, bool muted, int priority);
  void RemoveBtnChild(ui::CButton* button);

  engine::Size frameSize_;
  engine::Ref<engine::Sprite> content_;
  std::vector<ui::CButton*> switches_;
};
