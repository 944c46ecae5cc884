/*
 * Collects microphone samples in memory and encodes them only at the end. Start opens an SDL
 * capture device, whose callback appends to the shared buffer under the lock; Stop closes the
 * device, takes the buffer and writes it to the path given to Start. A nonzero device_ marks a
 * running recording and also one SDL audio start that Close has to undo.
 */
#include "host/desktop/microphone_recorder.h"

#include <SDL.h>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "host/desktop/amr_codec.h"

namespace host::desktop {

MicrophoneRecorder::~MicrophoneRecorder() {
  // A recording still running is dropped here without writing a file.
  Close();
}

bool MicrophoneRecorder::Start(const std::string& path) {
  if (IsRecording()) {
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log("no sound system: %s", SDL_GetError());
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kAmrSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kAmrFrameSamples * 4;
  wanted.callback = &MicrophoneRecorder::Heard;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  {
    const std::lock_guard guard(lock_);
    samples_.clear();
  }
  // With no changes allowed, SDL converts to the wanted format, so Heard gets the 8 kHz mono
  // samples EncodeAmr expects.
  device_ = SDL_OpenAudioDevice(nullptr, 1, &wanted, &got, 0);
  if (device_ == 0) {
    engine::Log("no microphone: %s", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  path_ = path;
  // SDL opens a device paused; nothing is heard until this call.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void MicrophoneRecorder::Heard(void* self, std::uint8_t* bytes, int length) {
  auto* recorder = static_cast<MicrophoneRecorder*>(self);
  const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
  const std::lock_guard guard(recorder->lock_);
  // The length is in bytes, two to a sample: 1280 bytes are 640 samples, or 80 ms.
  recorder->samples_.insert(recorder->samples_.end(), samples, samples + length / 2);
}

void MicrophoneRecorder::Close() {
  if (device_ == 0) {
    return;
  }
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MicrophoneRecorder::Stop() {
  if (!IsRecording()) {
    return false;
  }
  // Closing comes first: once it returns the callback no longer runs, so no sample arrives after
  // the swap.
  Close();
  std::vector<std::int16_t> heard;
  {
    const std::lock_guard guard(lock_);
    heard.swap(samples_);
  }
  return engine::FileUtils::WriteAtomically(path_, EncodeAmr(heard));
}

}  // namespace host::desktop
