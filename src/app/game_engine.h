// The engine facade: the screen scale every widget multiplies its sizes by, the design size and orientation, the
// three sound mutes the player sets, the rules of when sounds and voice messages may play, and the screenshot share.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/geometry.h"

// A process-wide service that is never freed. Main thread only.
class IGameEngine {
 public:
  static IGameEngine* shareGameEngine();

  virtual float GetScreenScaleW() = 0;
  virtual float GetScreenScaleH() = 0;
  virtual float GetScreenScale() = 0;
  virtual void RecalcScreenScale() = 0;
  // Turns the window to landscape or portrait (nothing when it already is). Back in landscape it has the size it had
  // before it last turned to portrait.
  virtual void ChangeSceenOrientation(bool landscape) = 0;
  virtual void setDesignSizeAndSceenOrientation(float width, float height) = 0;
  virtual bool IsBGMusicMute() = 0;
  virtual bool IsSndEffectMute() = 0;
  virtual bool IsVoiceChatMute() = 0;
  virtual void SetBGMusicMute(bool mute) = 0;
  virtual void SetSndEffectMute(bool mute) = 0;
  virtual void SetVoiceChatMute(bool mute) = 0;
  virtual void SetSndEffectEnabled(bool enabled) = 0;
  virtual void PlayBackgroundMusic(const char* file) = 0;
  virtual void StopBackgroundMusic() = 0;
  virtual unsigned int PlaySndEffect(const char* file) = 0;
  virtual void PlayVoiceChat(int user, unsigned int serial) = 0;
  virtual void TableAudioChatBegin() = 0;
  virtual void TableAudioChatCancel() = 0;
  virtual void TableAudioChatFinished() = 0;
  virtual void Share(const char* text) = 0;
  virtual void ShareInLobby(const char* text) = 0;

 protected:
  ~IGameEngine() = default;
};

class CGameEngine final : public IGameEngine {
 public:
  // Switches the buttons' click sound on or off; the application plugs in the UI kit's switch.
  using ClickSoundSwitch = std::function<void(bool on)>;
  static void SetClickSoundSwitch(ClickSoundSwitch fn);

  // The screenshot that Share hands the host, in the writable folder, and its width in pixels.
  static constexpr char kShareFile[] = "Share.jpg";
  static constexpr int kShareWidth = 640;

  CGameEngine();
  virtual ~CGameEngine() = default;

  float GetScreenScaleW() override { return scaleW_; }
  float GetScreenScaleH() override { return scaleH_; }
  float GetScreenScale() override { return GetScreenScaleH(); }
  void RecalcScreenScale() override;
  void ChangeSceenOrientation(bool landscape) override;
  void setDesignSizeAndSceenOrientation(float width, float height) override;
  bool IsBGMusicMute() override { return musicMuted_; }
  bool IsSndEffectMute() override { return effectsMuted_; }
  bool IsVoiceChatMute() override { return voiceMuted_; }
  void SetBGMusicMute(bool mute) override;
  void SetSndEffectMute(bool mute) override;
  void SetVoiceChatMute(bool mute) override;
  void SetSndEffectEnabled(bool enabled) override { effectsEnabled_ = enabled; }
  void PlayBackgroundMusic(const char* file) override;
  void StopBackgroundMusic() override;
  unsigned int PlaySndEffect(const char* file) override;
  void PlayVoiceChat(int user, unsigned int serial) override;
  void TableAudioChatBegin() override;
  void TableAudioChatCancel() override;
  void TableAudioChatFinished() override;
  void Share(const char* text) override;
  void ShareInLobby(const char* text) override { Share(text); }

  bool IsRecording() const { return recording_; }
  bool IsSndEffectEnabled() const { return effectsEnabled_; }

  static void native_ChangeSceenOrientation(bool landscape);

 private:
  void SwitchClickSound(bool on);
  void ApplyMusicValue();

  // The landscape frame the window had when it last turned to portrait, until it turns back.
  std::optional<engine::Size> landscapeFrame_;
  float scaleW_ = 1;
  float scaleH_ = 1;
  bool musicMuted_ = false;
  bool effectsMuted_ = false;
  bool voiceMuted_ = false;
  bool recording_ = false;
  bool effectsEnabled_ = true;
};
