/*
 * Plays one looping music track and many overlapping effects through SDL_mixer. Public calls work
 * on a single Device, which holds the open state, volumes, loaded sounds and channel bookkeeping;
 * playing or preloading opens it on demand, while stopping and volume calls do not. An effect goes
 * from its name through Load, straight from the file or through a registered decoder, to a chunk
 * that Start puts on a mixing channel. Start hands out an id, and later calls find the channel by
 * that id, since channels are reused. Chunks stay in the cache or, for PlayFile, in a list that
 * Sweep clears once they have finished.
 */
#include "engine/audio/audio_engine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
// At 44100 Hz, 1024 samples are about 23 ms of sound: a smaller buffer reacts sooner but leaves
// less time to fill it.
constexpr int kBufferSamples = 1024;
constexpr int kFirstMixChannels = 16;
// Effects beyond this many at once are dropped.
constexpr int kMostMixChannels = 128;

// Mix_FreeChunk halts a channel still playing the chunk, so freeing one early cuts its sound off.
// It has to run while the mixer is open.
struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using Chunk = std::unique_ptr<Mix_Chunk, ChunkFree>;

// The music streams from its file, which stays open until the music is freed.
struct MusicTrack {
  Mix_Music* music = nullptr;
  SDL_RWops* file = nullptr;

  ~MusicTrack() {
    // The music goes before its file, because it reads from the file for as long as it exists.
    if (music != nullptr) {
      Mix_FreeMusic(music);
    }
    if (file != nullptr) {
      SDL_RWclose(file);
    }
  }
};
using Music = std::unique_ptr<MusicTrack>;

// The device library leaks the stream of a file whose format it does not know when it is asked to close it, so
// streams are always closed here.
Chunk ChunkFrom(SDL_RWops* stream) {
  if (stream == nullptr) {
    return nullptr;
  }
  // The 0 leaves the stream to this function. The sound is fully loaded into memory here, so the
  // stream can be closed right away.
  Chunk chunk(Mix_LoadWAV_RW(stream, 0));
  SDL_RWclose(stream);
  return chunk;
}

Music MusicFrom(const std::string& path) {
  auto track = std::make_unique<MusicTrack>();
  // The track owns the file from here on, so a failed load below closes it through the destructor.
  track->file = SDL_RWFromFile(path.c_str(), "rb");
  if (track->file == nullptr) {
    return nullptr;
  }
  track->music = Mix_LoadMUS_RW(track->file, 0);
  if (track->music == nullptr) {
    return nullptr;
  }
  return track;
}

float ClampVolume(float volume) {
  // Written so that a NaN fails the comparison and gives 0, silence, rather than passing through.
  return volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

int MixVolume(float volume) {
  // Scales to the mixer's 0..128, so 0.5 becomes 64.
  return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME));
}

std::string LowerExtension(std::string_view name) {
  const auto dot = name.rfind('.');
  const auto slash = name.rfind('/');
  // A dot before the last slash belongs to a folder: "v1.2/beep" has no extension, while
  // "a/Beep.AMR" gives ".amr", dot included.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return {};
  }
  std::string extension(name.substr(dot));
  for (char& c : extension) {
    // tolower is undefined for negative values, which plain char can hold for non-ASCII bytes.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return extension;
}

// Writes the lowest byte first, as RIFF requires: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  }
}

// A RIFF WAVE image of the samples, which the device library then converts to the device's format.
std::string WaveFile(const PcmSound& sound) {
  const auto dataBytes = static_cast<uint32_t>(sound.samples.size() * sizeof(int16_t));
  const auto channels = static_cast<uint32_t>(sound.channels);
  const auto rate = static_cast<uint32_t>(sound.sampleRate);
  std::string out = "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36. For 100 samples dataBytes is 200 and the field is 236.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLittleEndian(out, 16, 4);
  // Format 1 is uncompressed PCM. The fields after it are channels, sample rate, bytes per second,
  // bytes per frame and bits per sample; for stereo at 44100 Hz, bytes per second is 176400 and
  // bytes per frame is 4.
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, channels, 2);
  PutLittleEndian(out, rate, 4);
  PutLittleEndian(out, rate * channels * 2, 4);
  PutLittleEndian(out, channels * 2, 2);
  PutLittleEndian(out, 16, 2);
  out += "data";
  PutLittleEndian(out, dataBytes, 4);
  for (const int16_t sample : sound.samples) {
    PutLittleEndian(out, static_cast<uint16_t>(sample), 2);
  }
  return out;
}

}  // namespace

struct AudioEngine::Device {
  // kUnavailable is final: Open does not try again after a failure.
  enum class State { kClosed, kOpen, kUnavailable };

  // An effect played without keeping its data; freed once its channel has moved on.
  struct Transient {
    // Channel and id together name one playing: the channel alone may already belong to a later
    // effect.
    int channel = -1;
    unsigned id = 0;
    Chunk chunk;
  };

  State state = State::kClosed;
  float musicVolume = 1.0f;
  float effectsVolume = 1.0f;
  Music music;
  // std::less<> allows a lookup by string_view without building a string.
  std::map<std::string, Chunk, std::less<>> effects;
  std::vector<Transient> transients;
  // The id of the effect last started on each mixing channel.
  std::vector<unsigned> channelIds;
  unsigned lastId = 0;
  std::set<std::string, std::less<>> reported;
  std::map<std::string, Decoder> decoders;

  ~Device() { Close(); }

  bool Open() {
    if (state != State::kClosed) {
      return state == State::kOpen;
    }
    // Set before trying, so either early return below leaves it in place and the failure is logged
    // once rather than at every sound.
    state = State::kUnavailable;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      LogWrite(LogPriority::kWarning, "engine", "no sound device: %s", SDL_GetError());
      return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples) != 0) {
      LogWrite(LogPriority::kWarning, "engine", "cannot open the sound device: %s", Mix_GetError());
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    state = State::kOpen;
    // Sized to what the mixer really allocated; channelIds must stay as long as the channel count.
    // 0 marks a channel on which no effect has started.
    channelIds.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstMixChannels)), 0);
    // Applies volumes that were set while the device was still closed.
    Mix_Volume(-1, MixVolume(effectsVolume));
    Mix_VolumeMusic(MixVolume(musicVolume));
    return true;
  }

  void Close() {
    if (state != State::kOpen) {
      return;
    }
    // Playback stops first, then the sounds are freed, and only then does the mixer close. Left to
    // the members' own destructors, the chunks and music would be freed after Mix_CloseAudio.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    transients.clear();
    effects.clear();
    music.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state = State::kClosed;
  }

  void ReportOnce(std::string_view name, const char* why) {
    // emplace reports false for a name already in the set, so a sound requested repeatedly is
    // logged once.
    if (reported.emplace(name).second) {
      LogWrite(LogPriority::kWarning, "engine", "cannot play sound %.*s: %s", static_cast<int>(name.size()),
               name.data(), why);
    }
  }

  Chunk Load(std::string_view name) {
    const std::string path = FileUtils::instance().FullPath(name);
    if (path.empty()) {
      return nullptr;
    }
    Chunk chunk;
    // A registered decoder takes precedence over the device library, even for a type the library
    // could read.
    const auto decoder = decoders.find(LowerExtension(path));
    if (decoder == decoders.end()) {
      chunk = ChunkFrom(SDL_RWFromFile(path.c_str(), "rb"));
    } else {
      const auto bytes = FileUtils::instance().ReadAll(path);
      const auto sound = bytes ? decoder->second(*bytes) : std::nullopt;
      // Rejects results that would make a meaningless wave header or an empty sound.
      if (!sound || sound->sampleRate <= 0 || sound->channels <= 0 || sound->samples.empty()) {
        ReportOnce(name, "it does not decode");
        return nullptr;
      }
      // The stream reads straight from this string, so it must live until ChunkFrom returns.
      const std::string wave = WaveFile(*sound);
      chunk = ChunkFrom(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())));
    }
    if (!chunk) {
      ReportOnce(name, Mix_GetError());
    }
    return chunk;
  }

  // The returned pointer belongs to the map and stays valid until the effect is unloaded or the
  // device closes. A failed load is not stored, so the next request tries again.
  Mix_Chunk* Cached(std::string_view name) {
    const auto found = effects.find(name);
    if (found != effects.end()) {
      return found->second.get();
    }
    Chunk chunk = Load(name);
    if (!chunk) {
      return nullptr;
    }
    return effects.emplace(std::string(name), std::move(chunk)).first->second.get();
  }

  bool Playing(int channel, unsigned id) const {
    // Both tests are needed: the id stays on the channel after the sound ends, and a busy channel
    // may be playing a newer effect.
    return channelIds[static_cast<size_t>(channel)] == id && Mix_Playing(channel) != 0;
  }

  void Sweep() {
    std::erase_if(transients, [this](const Transient& transient) { return !Playing(transient.channel, transient.id); });
  }

  // Starts the chunk on a free channel, adding channels while all are busy; the new id, or 0.
  std::pair<int, unsigned> Start(Mix_Chunk* chunk) {
    int channel = Mix_PlayChannel(-1, chunk, 0);
    const int allocated = static_cast<int>(channelIds.size());
    // Grows only when all channels are really busy, not when playing failed for another reason.
    // The count doubles from 16 to 32, 64 and at most 128.
    if (channel < 0 && allocated < kMostMixChannels && Mix_Playing(-1) >= allocated) {
      channelIds.resize(static_cast<size_t>(Mix_AllocateChannels(std::min(allocated * 2, kMostMixChannels))), 0);
      // New channels start at the mixer's default volume, so the effects volume is set again for
      // all.
      Mix_Volume(-1, MixVolume(effectsVolume));
      channel = Mix_PlayChannel(-1, chunk, 0);
    }
    if (channel < 0 || channel >= static_cast<int>(channelIds.size())) {
      return {-1, 0};
    }
    // 0 means that nothing plays, so it is skipped when the counter wraps around.
    if (++lastId == 0) {
      ++lastId;
    }
    channelIds[static_cast<size_t>(channel)] = lastId;
    return {channel, lastId};
  }

  int ChannelOf(unsigned id) const {
    // Without this, 0 could match a channel that has not been given an effect.
    if (id == 0) {
      return -1;
    }
    for (size_t channel = 0; channel < channelIds.size(); ++channel) {
      if (Playing(static_cast<int>(channel), id)) {
        return static_cast<int>(channel);
      }
    }
    return -1;
  }
};

AudioEngine& AudioEngine::instance() {
  static AudioEngine audio;
  return audio;
}

AudioEngine::AudioEngine() : device_(std::make_unique<Device>()) {}

// Defined here because destroying the unique_ptr needs the complete Device type.
AudioEngine::~AudioEngine() = default;

bool AudioEngine::IsAvailable() {
  return device_->Open();
}

void AudioEngine::PlayMusic(std::string_view name) {
  if (!device_->Open()) {
    return;
  }
  // Comes before the lookup, so the old music ends even when the new file is missing or does not
  // load.
  StopMusic();
  const std::string path = FileUtils::instance().FullPath(name);
  if (path.empty()) {
    return;
  }
  Music music = MusicFrom(path);
  // -1 loops without end. If either step fails, the local track is freed on return.
  if (!music || Mix_PlayMusic(music->music, -1) != 0) {
    device_->ReportOnce(name, Mix_GetError());
    return;
  }
  // The device must keep the track while it plays, as the mixer holds only a plain pointer to it.
  device_->music = std::move(music);
}

void AudioEngine::StopMusic() {
  if (device_->music) {
    // The music is halted before the track and its file are released.
    Mix_HaltMusic();
    device_->music.reset();
  }
}

void AudioEngine::PauseMusic() {
  if (device_->music) {
    Mix_PauseMusic();
  }
}

void AudioEngine::ResumeMusic() {
  if (device_->music) {
    Mix_ResumeMusic();
  }
}

bool AudioEngine::IsMusicPlaying() {
  // The mixer still counts paused music as playing, hence the extra check.
  return device_->music && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void AudioEngine::SetMusicVolume(float volume) {
  device_->musicVolume = ClampVolume(volume);
  if (device_->state == Device::State::kOpen) {
    Mix_VolumeMusic(MixVolume(device_->musicVolume));
  }
}

float AudioEngine::MusicVolume() const {
  return device_->musicVolume;
}

unsigned AudioEngine::PlayEffect(std::string_view name) {
  if (!device_->Open()) {
    return 0;
  }
  // Frees finished one-off sounds before starting another, as there is no timer that does it.
  device_->Sweep();
  Mix_Chunk* chunk = device_->Cached(name);
  return chunk == nullptr ? 0 : device_->Start(chunk).second;
}

unsigned AudioEngine::PlayFile(std::string_view name) {
  if (!device_->Open()) {
    return 0;
  }
  device_->Sweep();
  Chunk chunk = device_->Load(name);
  if (!chunk) {
    return 0;
  }
  const auto [channel, id] = device_->Start(chunk.get());
  if (id != 0) {
    // The mixer reads the chunk while it plays, so ownership moves to the list. If nothing
    // started, the chunk is freed on return instead.
    device_->transients.push_back({channel, id, std::move(chunk)});
  }
  return id;
}

bool AudioEngine::IsEffectPlaying(unsigned id) {
  return device_->state == Device::State::kOpen && device_->ChannelOf(id) >= 0;
}

void AudioEngine::StopEffect(unsigned id) {
  if (device_->state != Device::State::kOpen) {
    return;
  }
  const int channel = device_->ChannelOf(id);
  if (channel >= 0) {
    // Only halts the channel; a chunk from PlayFile is freed at the next Sweep.
    Mix_HaltChannel(channel);
  }
}

void AudioEngine::StopAllEffects() {
  if (device_->state != Device::State::kOpen) {
    return;
  }
  Mix_HaltChannel(-1);
  // Nothing plays after the halt, so this empties the one-off list, while cached effects stay
  // loaded.
  device_->Sweep();
}

void AudioEngine::SetEffectsVolume(float volume) {
  device_->effectsVolume = ClampVolume(volume);
  if (device_->state == Device::State::kOpen) {
    Mix_Volume(-1, MixVolume(device_->effectsVolume));
  }
}

float AudioEngine::EffectsVolume() const {
  return device_->effectsVolume;
}

void AudioEngine::PreloadEffect(std::string_view name) {
  if (device_->Open()) {
    device_->Cached(name);
  }
}

void AudioEngine::UnloadEffect(std::string_view name) {
  const auto found = device_->effects.find(name);
  if (found != device_->effects.end()) {
    // Erasing frees the chunk, which also halts it where it plays. The device need not be open:
    // effects are loaded only after opening, so the map is empty before that.
    device_->effects.erase(found);
  }
}

void AudioEngine::SetDecoder(std::string extension, Decoder decoder) {
  // "amr" and ".AMR" both end up under the key ".amr", the form in which Load looks decoders up.
  // An effect that is already cached is not decoded again when its decoder changes.
  if (extension.empty() || extension.front() != '.') {
    extension.insert(extension.begin(), '.');
  }
  const std::string key = LowerExtension(extension);
  if (decoder) {
    device_->decoders[key] = std::move(decoder);
  } else {
    device_->decoders.erase(key);
  }
}

}  // namespace engine
