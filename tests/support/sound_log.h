// A table environment that keeps the effects played, and the texts shared through the screenshot share, for the
// tables' tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "match/screenshot_share.h"
#include "table/table_environment.h"

namespace support {

// Effects and music as names in logs; shares as their texts.
class SoundLog final : public ITableEnvironment {
 public:
  // The callback captures this, so the log must stay at one address while it is installed. That is
  // why copying is deleted and why the destructor clears the callback before the vectors go.
  SoundLog() {
    match::SetScreenshotShare([this](const std::string& text) { shared.push_back(text); });
  }
  ~SoundLog() override { match::SetScreenshotShare(nullptr); }
  SoundLog(const SoundLog&) = delete;
  SoundLog& operator=(const SoundLog&) = delete;

  void StopBackgroundMusic() override {}
  void PlayBackgroundMusic(const char* file) override { music.emplace_back(file); }
  unsigned PlaySndEffect(const char* file) override {
    // The name is copied into a string, so the caller's pointer need not outlive the call. The
    // result is 1 for every effect, so it cannot tell two of them apart.
    played.emplace_back(file);
    return 1;
  }
  void SetSndEffectEnabled(bool) override {}
  // The mute getters answer false whatever the setters were given, and playing is logged without
  // asking them.
  bool IsBGMusicMute() override { return false; }
  bool IsSndEffectMute() override { return false; }
  bool IsVoiceChatMute() override { return false; }
  void SetBGMusicMute(bool) override {}
  void SetSndEffectMute(bool) override {}
  void SetVoiceChatMute(bool) override {}
  void TableAudioChatBegin() override {}
  void TableAudioChatCancel() override {}
  void TableAudioChatFinished() override {}
  void PlayVoiceChat(int, unsigned) override {}
  unsigned CreateAudioFileSn() override { return 1; }
  bool StartRecorder(int, unsigned) override { return false; }
  StopResult StopRecorder(Recording&) override { return StopResult::kFailed; }
  std::optional<std::string> GetRecorderContext(int, unsigned) override { return std::nullopt; }
  void StartSaveRecorder(int, unsigned) override {}
  bool SaveRecorder(int, unsigned, unsigned, int, int, unsigned, const char*) override { return false; }
  void ClearCache() override {}
  void ReplaceWithTableScene(plovex::PID) override {}

  // Entries stand in call order and nothing here empties them; a test interested in one step
  // clears them first.
  std::vector<std::string> played;
  std::vector<std::string> music;
  std::vector<std::string> shared;
};

}  // namespace support
