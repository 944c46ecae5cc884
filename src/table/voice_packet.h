// The voice packet inside the table's speak messages: a 16-byte little-endian header, then the recorded file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct VoicePacket {
  static constexpr std::size_t kHeaderSize = 16;

  std::int32_t userId = 0;
  std::uint32_t durationMs = 0;
  std::uint32_t serial = 0;
  // The audio itself; a view into the bytes it was read from.
  std::string_view audio;

  // Header and audio, ready for the speak request.
  std::string Encode() const;
  // Nothing for a packet with no audio (16 bytes or fewer) or with fewer audio bytes than its header announces;
  // bytes after the audio are ignored.
  static std::optional<VoicePacket> Decode(std::string_view bytes);
};
