/*
 * Collects a message's chunks strictly in order and writes them as one file when count and byte
 * total both match. The longer SetFileInfo must come before SaveFile: the count starts at 0, and
 * until it is set no chunk is taken.
 */
#include "app/audio_file.h"

#include "engine/system/file_utils.h"

void CAudioFile::SetFileInfo(int user, unsigned int serial) {
  user_ = user;
  serial_ = serial;
}

void CAudioFile::SetFileInfo(int user, unsigned int serial, unsigned int totalLength, int chunkCount) {
  SetFileInfo(user, serial);
  totalLength_ = totalLength;
  chunkCount_ = chunkCount;
}

void CAudioFile::SaveFile(int index, unsigned int length, const char* data) {
  // With a count of 3 and one chunk held, only index 1 is taken; a repeated 0 or an early 2 is
  // dropped.
  if (index != static_cast<int>(chunks_.size()) || index >= chunkCount_ || (data == nullptr && length > 0)) {
    return;
  }
  chunks_.push_back({index, std::string(data == nullptr ? "" : data, length)});
}

bool CAudioFile::CheckComplate(const std::string& path) {
  if (complete_) {
    return true;
  }
  if (static_cast<int>(chunks_.size()) != chunkCount_) {
    return false;
  }
  // Summed in 64 bits so that the lengths cannot wrap round to a matching 32-bit total.
  std::uint64_t sum = 0;
  for (const Chunk& chunk : chunks_) {
    sum += chunk.data.size();
  }
  if (sum != totalLength_) {
    return false;
  }
  std::string whole;
  whole.reserve(totalLength_);
  for (const Chunk& chunk : chunks_) {
    whole += chunk.data;
  }
  // Complete only when every byte is in the file: a short write leaves the message waiting, not half-written.
  if (!engine::FileUtils::WriteAtomically(path, whole)) {
    return false;
  }
  complete_ = true;
  return true;
}
