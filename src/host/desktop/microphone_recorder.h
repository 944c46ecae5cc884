// Records the default microphone into an AMR file between a start and a stop; refuses cleanly where there is none.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace host::desktop {

// Start and Stop on the main thread; the samples arrive on the sound system's thread.
class MicrophoneRecorder {
 public:
  MicrophoneRecorder() = default;
  ~MicrophoneRecorder();
  MicrophoneRecorder(const MicrophoneRecorder&) = delete;
  MicrophoneRecorder& operator=(const MicrophoneRecorder&) = delete;

  // False, changing nothing, while a recording runs or when no microphone can be opened.
  bool Start(const std::string& path);
  // Writes what was heard to the file; false when nothing was recording or the file could not be written.
  bool Stop();
  bool IsRecording() const { return device_ != 0; }

 private:
  static void Heard(void* self, std::uint8_t* bytes, int length);
  void Close();

  std::uint32_t device_ = 0;
  std::string path_;
  std::mutex lock_;
  std::vector<std::int16_t> samples_;
};

}  // namespace host::desktop
