// The voice-message recorder: records through the host, refuses recordings under a second, rebuilds received
// messages from their chunks, plays them, and keeps an index ("audioCache.xml") of every file written so that all can
// be deleted when the player leaves the table.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "app/audio_file.h"

namespace tinyxml2 {
class XMLDocument;
}

// A local recording that was stopped.
struct RecorderInfo {
  int32_t user = 0;
  uint32_t serial = 0;
  uint32_t durationMilliseconds = 0;
};

// The bytes of a stored message.
struct AudioFile {
  unsigned long size = 0;
  std::unique_ptr<char[]> data;
};

// A process-wide service that is never freed. Main thread only.
class IAudioRecorder {
 public:
  static IAudioRecorder* shareAudioRecorder();

  virtual bool StartRecorder(int user, unsigned int serial) = 0;
  virtual bool StopRecorder(RecorderInfo& info) = 0;
  virtual bool PlayRecorder(int user, unsigned int serial) = 0;
  virtual void ClearCache() = 0;
  virtual bool IsRecorderExist(int user, unsigned int serial) = 0;
  virtual bool IsSavingRecorder(int user, unsigned int serial) = 0;
  virtual bool GetRecorderContext(int user, unsigned int serial, AudioFile& out) = 0;
  virtual void StartSaveRecorder(int user, unsigned int serial) = 0;
  virtual bool SaveRecorder(int user, unsigned int serial, unsigned int totalLength, int chunkCount, int chunkIndex,
                            unsigned int length, const char* data) = 0;
  virtual unsigned int CreateAudioFileSn() = 0;

 protected:
  ~IAudioRecorder() = default;
};

class CAudioRecorder : public IAudioRecorder {
 public:
  // Recordings shorter than this are refused.
  static constexpr int64_t kMinRecordingMilliseconds = 1000;
  static constexpr char kIndexName[] = "audioCache.xml";

  CAudioRecorder() = default;
  virtual ~CAudioRecorder() = default;
  CAudioRecorder(const CAudioRecorder&) = delete;
  CAudioRecorder& operator=(const CAudioRecorder&) = delete;

  bool StartRecorder(int user, unsigned int serial) override;
  bool StopRecorder(RecorderInfo& info) override;
  bool PlayRecorder(int user, unsigned int serial) override;
  void ClearCache() override;
  bool IsRecorderExist(int user, unsigned int serial) override;
  bool IsSavingRecorder(int user, unsigned int serial) override;
  bool GetRecorderContext(int user, unsigned int serial, AudioFile& out) override;
  void StartSaveRecorder(int user, unsigned int serial) override;
  bool SaveRecorder(int user, unsigned int serial, unsigned int totalLength, int chunkCount, int chunkIndex,
                    unsigned int length, const char* data) override;
  unsigned int CreateAudioFileSn() override;

  // The message's file: writable folder + "<user>_<serial>.amr".
  virtual std::string GetFilePath(int user, unsigned int serial) = 0;
  // Asks the host to record into the current message's file; true when it started.
  virtual bool StartRecorder() = 0;
  virtual bool StopRecorder() = 0;
  virtual void OnRecorderSaveSuccess(int user, unsigned int serial) = 0;
  virtual void DeleteAudioFile(int user, unsigned int serial) = 0;

 protected:
  int currentUser() const { return user_; }
  unsigned int currentSerial() const { return serial_; }

 private:
  std::list<std::unique_ptr<CAudioFile>>::iterator FindReceiving(int user, unsigned int serial);
  std::string IndexPath() const;
  bool IsXmlFileExist() const;
  bool CreateXmlFile() const;
  // The index with its root; of a damaged one a fresh root holding every entry still readable. False when there is
  // no index.
  bool ReadIndex(tinyxml2::XMLDocument& document) const;
  void AddToXml(int user, unsigned int serial);

  bool recording_ = false;
  int64_t startMilliseconds_ = 0;
  int32_t user_ = 0;
  uint32_t serial_ = 0;
  std::list<std::unique_ptr<CAudioFile>> receiving_;
};

// The recorder on the host's microphone.
class CAudioRecorderImpl final : public CAudioRecorder {
 public:
  std::string GetFilePath(int user, unsigned int serial) override;
  bool StartRecorder() override;
  bool StopRecorder() override;
  void OnRecorderSaveSuccess(int, unsigned int) override {}
  void DeleteAudioFile(int user, unsigned int serial) override;

  using CAudioRecorder::StartRecorder;
  using CAudioRecorder::StopRecorder;
};
