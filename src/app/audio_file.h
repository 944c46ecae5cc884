// One voice message being received: its chunks in arrival order, joined and written to its file once all are in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CAudioFile {
 public:
  struct Chunk {
    int32_t index = 0;
    std::string data;
  };

  void SetFileInfo(int user, unsigned int serial);
  void SetFileInfo(int user, unsigned int serial, unsigned int totalLength, int chunkCount);
  // Takes the chunk only when it is the next in order and within the count; drops it otherwise.
  void SaveFile(int index, unsigned int length, const char* data);
  // True once every chunk is in, their lengths add up to the total and every byte reached the file at `path`.
  bool CheckComplate(const std::string& path);

  bool complete() const { return complete_; }
  int user() const { return user_; }
  unsigned int serial() const { return serial_; }
  const std::vector<Chunk>& chunks() const { return chunks_; }

 private:
  bool complete_ = false;
  int32_t user_ = 0;
  uint32_t serial_ = 0;
  uint32_t totalLength_ = 0;
  int32_t chunkCount_ = 0;
  std::vector<Chunk> chunks_;
};
