#include "session/frame_reader.h"

#include "session/frame_layout.h"

namespace netmsg {

int FrameReader::Receive(char* buffer, int length, const FrameSink& sink) {
  if (length > pending_) {
    cipher_.Encode(buffer + pending_, buffer + pending_, length - pending_);
  }
  bool alive = true;
  int remaining = length;
  const int result = Parse(buffer, remaining, slots_, [&](const PROCPATH& path, char* body, int size) {
    alive = sink(path, body, size);
    return alive;
  });
  if (!alive) {
    return 0;
  }
  if (result != 0) {
    remaining = 0;
  }
  pending_ = remaining;
  return remaining;
}

int FrameReader::Parse(char* buffer, int& remaining, PathCache& slots, const FrameSink& sink) {
  char* frame = buffer;
  while (remaining >= kFrameHeaderBytes) {
    const std::uint32_t header = LoadLE32(frame);
    const int length = static_cast<int>(header & kFrameLengthMask);
    if (kFrameHeaderBytes + length > kMaxFrameBytes) {
      return kErrorFrameTooLong;
    }
    if (remaining < kFrameHeaderBytes + length) {
      return 0;
    }
    char* at = frame + kFrameHeaderBytes;
    int body = length;
    const int firstSlot = static_cast<int>(header >> kFirstSlotShift) & 7;
    PROCPATH path;
    if ((header & kFirstPathFollows) != 0) {
      if (body < kProcPathBytes) {
        return kErrorFrameTooShort;
      }
      path = ReadProcPath(at);
      slots.Store(firstSlot, path);
      at += kProcPathBytes;
      body -= kProcPathBytes;
    } else {
      path = slots.At(firstSlot);
    }
    if ((header & kSecondPathFollows) != 0) {
      if (body < kProcPathBytes) {
        return kErrorFrameTooShort;
      }
      // The second path only updates its slot; the message keeps the first.
      slots.Store(static_cast<int>(header >> kSecondSlotShift) & 7, ReadProcPath(at));
      at += kProcPathBytes;
      body -= kProcPathBytes;
    }
    remaining -= kFrameHeaderBytes + length;
    frame += kFrameHeaderBytes + length;
    if (!sink(path, at, body)) {
      return 0;
    }
  }
  return 0;
}

}  // namespace netmsg
