// The tables' view of the client frame: the engine facade's sounds, the voice-message recorder and the table scene.
#pragma once

#include "table/table_environment.h"

// Lets table code reach sound, recording and scene services through ITableEnvironment, each
// override handing its call on to a shared service. For a received voice message StartSaveRecorder
// must come before the SaveRecorder calls that bring its chunks.
class CAppTableEnvironment : public ITableEnvironment {
 public:
  void StopBackgroundMusic() override;
  void PlayBackgroundMusic(const char* file) override;
  unsigned PlaySndEffect(const char* file) override;
  void SetSndEffectEnabled(bool enabled) override;
  bool IsBGMusicMute() override;
  bool IsSndEffectMute() override;
  bool IsVoiceChatMute() override;
  void SetBGMusicMute(bool mute) override;
  void SetSndEffectMute(bool mute) override;
  void SetVoiceChatMute(bool mute) override;
  void TableAudioChatBegin() override;
  void TableAudioChatCancel() override;
  void TableAudioChatFinished() override;
  void PlayVoiceChat(int user, unsigned serial) override;

  unsigned CreateAudioFileSn() override;
  bool StartRecorder(int user, unsigned serial) override;
  // `recording` is written only when the result is kStopped.
  StopResult StopRecorder(Recording& recording) override;
  std::optional<std::string> GetRecorderContext(int user, unsigned serial) override;
  void StartSaveRecorder(int user, unsigned serial) override;
  // False when the message was not announced by StartSaveRecorder; a chunk dropped for being out
  // of order still gives true.
  bool SaveRecorder(int user, unsigned serial, unsigned totalLength, int chunkCount, int chunkIndex, unsigned length,
                    const char* data) override;
  void ClearCache() override;

  void ReplaceWithTableScene(plovex::PID gameId) override;
  void SetDesignSize(float width, float height) override;
  void ChangeSceenOrientation(bool landscape) override;
};
