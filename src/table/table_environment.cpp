/*
 * Keeps the environment and the prize coin maker that all tables share, each in a function-local
 * static built on first use. Until the application sets an environment, and again after it sets
 * null, a silent one answers, so table code can call TableEnvironment() without a test.
 */
#include "table/table_environment.h"

#include <utility>

namespace {

// Mutes are remembered in memory only. Since StartRecorder refuses, a voice recording ends in
// AudioChatBegin before any tip or timer exists.
class SilentEnvironment final : public ITableEnvironment {
 public:
  void StopBackgroundMusic() override {}
  void SetSndEffectEnabled(bool) override {}
  bool IsBGMusicMute() override { return musicMute_; }
  bool IsSndEffectMute() override { return effectMute_; }
  bool IsVoiceChatMute() override { return voiceMute_; }
  void SetBGMusicMute(bool mute) override { musicMute_ = mute; }
  void SetSndEffectMute(bool mute) override { effectMute_ = mute; }
  void SetVoiceChatMute(bool mute) override { voiceMute_ = mute; }
  void TableAudioChatBegin() override {}
  void TableAudioChatCancel() override {}
  void TableAudioChatFinished() override {}
  void PlayVoiceChat(int, unsigned) override {}
  unsigned CreateAudioFileSn() override { return ++serial_; }
  bool StartRecorder(int, unsigned) override { return false; }
  StopResult StopRecorder(Recording&) override { return StopResult::kFailed; }
  std::optional<std::string> GetRecorderContext(int, unsigned) override { return std::nullopt; }
  void StartSaveRecorder(int, unsigned) override {}
  bool SaveRecorder(int, unsigned, unsigned, int, int, unsigned, const char*) override { return false; }
  void ClearCache() override {}
  void ReplaceWithTableScene(plovex::PID) override {}

 private:
  bool musicMute_ = false;
  bool effectMute_ = false;
  bool voiceMute_ = false;
  unsigned serial_ = 0;
};

std::shared_ptr<ITableEnvironment>& Current() {
  static std::shared_ptr<ITableEnvironment> environment = std::make_shared<SilentEnvironment>();
  return environment;
}

PrizeCoinMaker& Maker() {
  static PrizeCoinMaker maker;
  return maker;
}

}  // namespace

ITableEnvironment& TableEnvironment() {
  return *Current();
}

void SetTableEnvironment(std::shared_ptr<ITableEnvironment> environment) {
  // A reference obtained from TableEnvironment() earlier stays valid after this only if someone
  // else still owns the old environment.
  Current() = environment ? std::move(environment) : std::make_shared<SilentEnvironment>();
}

void SetPrizeCoinMaker(PrizeCoinMaker maker) {
  Maker() = std::move(maker);
}

// The maker is empty until one is set, and calling an empty std::function throws, so test it
// first.
const PrizeCoinMaker& GetPrizeCoinMaker() {
  return Maker();
}
