// What a table needs from the client frame above it (sound, the voice-message recorder, scene changes), plugged in by
// the application; before that, an environment that plays nothing and records nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "protocol/data_records.h"

class ITableEnvironment {
 public:
  enum class StopResult {
    kStopped,
    // Under a second: the recorder keeps nothing.
    kTooShort,
    kFailed,
  };
  struct Recording {
    int user = 0;
    unsigned serial = 0;
    unsigned durationMs = 0;
  };

  virtual ~ITableEnvironment() = default;

  virtual void StopBackgroundMusic() = 0;
  // What a game plays: music, and effects by the player's mutes.
  virtual void PlayBackgroundMusic(const char* file) {}
  virtual unsigned PlaySndEffect(const char* file) { return 0; }
  virtual void SetSndEffectEnabled(bool enabled) = 0;
  virtual bool IsBGMusicMute() = 0;
  virtual bool IsSndEffectMute() = 0;
  virtual bool IsVoiceChatMute() = 0;
  // Stored by the environment.
  virtual void SetBGMusicMute(bool mute) = 0;
  virtual void SetSndEffectMute(bool mute) = 0;
  virtual void SetVoiceChatMute(bool mute) = 0;
  // Recording mutes the other sounds from begin until cancel or finish.
  virtual void TableAudioChatBegin() = 0;
  virtual void TableAudioChatCancel() = 0;
  virtual void TableAudioChatFinished() = 0;
  virtual void PlayVoiceChat(int user, unsigned serial) = 0;

  virtual unsigned CreateAudioFileSn() = 0;
  virtual bool StartRecorder(int user, unsigned serial) = 0;
  virtual StopResult StopRecorder(Recording& recording) = 0;
  // The bytes of a stored voice message; nothing when it cannot be read.
  virtual std::optional<std::string> GetRecorderContext(int user, unsigned serial) = 0;
  virtual void StartSaveRecorder(int user, unsigned serial) = 0;
  virtual bool SaveRecorder(int user, unsigned serial, unsigned totalLength, int chunkCount, int chunkIndex,
                            unsigned length, const char* data) = 0;
  // Forgets every stored voice message.
  virtual void ClearCache() = 0;

  // Replaces the running scene with the table scene of the game.
  virtual void ReplaceWithTableScene(plovex::PID gameId) = 0;
  // The design size the scene is laid out for, stretched in one direction to cover the screen: a table with a design
  // size of its own (the portrait games, the fishing table) fits it to the screen, turning the screen to match; on
  // leaving it turns the screen back to landscape.
  virtual void SetDesignSize(float width, float height) {}
  virtual void ChangeSceenOrientation(bool landscape) {}
};

// The environment set last, or the silent one.
ITableEnvironment& TableEnvironment();
void SetTableEnvironment(std::shared_ptr<ITableEnvironment> environment);

// The prize animation of a drop-coin notice, which the lobby supplies; without one the notice shows nothing.
using PrizeCoinMaker = std::function<engine::Ref<engine::Node>(int goodsType, int amount)>;
void SetPrizeCoinMaker(PrizeCoinMaker maker);
const PrizeCoinMaker& GetPrizeCoinMaker();
