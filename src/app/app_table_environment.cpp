/*
 * Forwards the calls a table makes to process-wide services: the engine facade for sound, mutes,
 * voice-chat state and layout, the recorder for voice messages, and the director for the scene
 * change. The class adds no fields, so mutes and recording state live in those services and
 * outlast this object. StopRecorder and GetRecorderContext also turn the recorder's bool and
 * out-parameter into the table interface's own result types.
 */
#include "app/app_table_environment.h"

#include "app/audio_recorder.h"
#include "app/game_engine.h"
#include "app/table_scene.h"
#include "engine/scene/director.h"

namespace {

// The first lookup creates the facade, whose constructor reads the stored mutes and applies the
// music volume.
IGameEngine& Engine() {
  return *IGameEngine::shareGameEngine();
}

IAudioRecorder& Recorder() {
  return *IAudioRecorder::shareAudioRecorder();
}

}  // namespace

void CAppTableEnvironment::StopBackgroundMusic() {
  Engine().StopBackgroundMusic();
}

void CAppTableEnvironment::PlayBackgroundMusic(const char* file) {
  Engine().PlayBackgroundMusic(file);
}

unsigned CAppTableEnvironment::PlaySndEffect(const char* file) {
  return Engine().PlaySndEffect(file);
}

void CAppTableEnvironment::SetDesignSize(float width, float height) {
  Engine().setDesignSizeAndSceenOrientation(width, height);
}

void CAppTableEnvironment::SetSndEffectEnabled(bool enabled) {
  Engine().SetSndEffectEnabled(enabled);
}

bool CAppTableEnvironment::IsBGMusicMute() {
  return Engine().IsBGMusicMute();
}

bool CAppTableEnvironment::IsSndEffectMute() {
  return Engine().IsSndEffectMute();
}

bool CAppTableEnvironment::IsVoiceChatMute() {
  return Engine().IsVoiceChatMute();
}

void CAppTableEnvironment::SetBGMusicMute(bool mute) {
  Engine().SetBGMusicMute(mute);
}

void CAppTableEnvironment::SetSndEffectMute(bool mute) {
  Engine().SetSndEffectMute(mute);
}

void CAppTableEnvironment::SetVoiceChatMute(bool mute) {
  Engine().SetVoiceChatMute(mute);
}

// Sets only the facade's recording flag, which holds back effects and voice playback, and turns
// the click sound off; the microphone is started separately through StartRecorder.
void CAppTableEnvironment::TableAudioChatBegin() {
  Engine().TableAudioChatBegin();
}

void CAppTableEnvironment::TableAudioChatCancel() {
  Engine().TableAudioChatCancel();
}

void CAppTableEnvironment::TableAudioChatFinished() {
  Engine().TableAudioChatFinished();
}

void CAppTableEnvironment::PlayVoiceChat(int user, unsigned serial) {
  Engine().PlayVoiceChat(user, serial);
}

unsigned CAppTableEnvironment::CreateAudioFileSn() {
  return Recorder().CreateAudioFileSn();
}

bool CAppTableEnvironment::StartRecorder(int user, unsigned serial) {
  return Recorder().StartRecorder(user, serial);
}

ITableEnvironment::StopResult CAppTableEnvironment::StopRecorder(Recording& recording) {
  RecorderInfo info;
  // A table stops only a recording it started, and the recorder refuses such a stop only when it was under a second.
  if (!Recorder().StopRecorder(info)) {
    return StopResult::kTooShort;
  }
  // Filled only on success: on kTooShort the caller's `recording` keeps what it held.
  recording.user = info.user;
  recording.serial = info.serial;
  recording.durationMs = info.durationMilliseconds;
  return StopResult::kStopped;
}

std::optional<std::string> CAppTableEnvironment::GetRecorderContext(int user, unsigned serial) {
  AudioFile file;
  // A missing or empty file gives nullopt, so a returned string holds at least one byte.
  if (!Recorder().GetRecorderContext(user, serial, file) || !file.data) {
    return std::nullopt;
  }
  // The size is passed because the bytes are binary and may contain zeros, where a C-string copy
  // would stop.
  return std::string(file.data.get(), file.size);
}

void CAppTableEnvironment::StartSaveRecorder(int user, unsigned serial) {
  Recorder().StartSaveRecorder(user, serial);
}

bool CAppTableEnvironment::SaveRecorder(int user, unsigned serial, unsigned totalLength, int chunkCount, int chunkIndex,
                                        unsigned length, const char* data) {
  return Recorder().SaveRecorder(user, serial, totalLength, chunkCount, chunkIndex, length, data);
}

void CAppTableEnvironment::ClearCache() {
  Recorder().ClearCache();
}

void CAppTableEnvironment::ReplaceWithTableScene(plovex::PID gameId) {
  engine::Director::instance().ReplaceScene(CTableScene::scene(gameId));
}

void CAppTableEnvironment::ChangeSceenOrientation(bool landscape) {
  IGameEngine::shareGameEngine()->ChangeSceenOrientation(landscape);
}
