// Background music and sound effects on the sound device. A sound that is missing or cannot be decoded stays silent
// and is logged once by name; without a sound device every call does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decoded audio: interleaved signed 16-bit samples.
struct PcmSound {
  int sampleRate = 0;
  int channels = 1;
  std::vector<int16_t> samples;
};

// Main thread only. Sound names are resource names or full paths (FileUtils::FullPath). The device opens on the first
// call that needs it.
class AudioEngine {
 public:
  // Turns the bytes of a file type the device library cannot read (a recorder's format) into samples.
  using Decoder = std::function<std::optional<PcmSound>(std::string_view bytes)>;

  static AudioEngine& instance();

  AudioEngine();
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // Opens the device when it is not open yet; false when there is none.
  bool IsAvailable();

  // Plays the file as background music, looping, in place of any music before.
  void PlayMusic(std::string_view name);
  // Stops the music and releases its data.
  void StopMusic();
  void PauseMusic();
  void ResumeMusic();
  bool IsMusicPlaying();
  // From 0 (silent) to 1 (full, the default); kept across device changes.
  void SetMusicVolume(float volume);
  float MusicVolume() const;

  // Plays an effect once, overlapping others, and keeps its data for the next time; the effect's id, or 0 when
  // nothing plays.
  unsigned PlayEffect(std::string_view name);
  // Plays a file once without keeping its data, for files that are written anew (voice messages); its id, or 0.
  unsigned PlayFile(std::string_view name);
  bool IsEffectPlaying(unsigned id);
  void StopEffect(unsigned id);
  void StopAllEffects();
  // From 0 to 1 (the default), for every effect, the playing ones too.
  void SetEffectsVolume(float volume);
  float EffectsVolume() const;
  // Loads an effect's data ahead of its first play, and drops it again (stopping it where it plays).
  void PreloadEffect(std::string_view name);
  void UnloadEffect(std::string_view name);

  // The decoder for files whose names end in the extension (".amr"; any case); an empty decoder removes it.
  void SetDecoder(std::string extension, Decoder decoder);

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace engine
