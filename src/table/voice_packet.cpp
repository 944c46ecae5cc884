#include "table/voice_packet.h"

#include "session/little_endian.h"

std::string VoicePacket::Encode() const {
  std::string bytes(kHeaderSize, '\0');
  netmsg::StoreLE32(bytes.data(), static_cast<std::uint32_t>(userId));
  netmsg::StoreLE32(bytes.data() + 4, durationMs);
  netmsg::StoreLE32(bytes.data() + 8, serial);
  netmsg::StoreLE32(bytes.data() + 12, static_cast<std::uint32_t>(audio.size()));
  bytes.append(audio);
  return bytes;
}

std::optional<VoicePacket> VoicePacket::Decode(std::string_view bytes) {
  if (bytes.size() <= kHeaderSize) {
    return std::nullopt;
  }
  VoicePacket packet;
  packet.userId = static_cast<std::int32_t>(netmsg::LoadLE32(bytes.data()));
  packet.durationMs = netmsg::LoadLE32(bytes.data() + 4);
  packet.serial = netmsg::LoadLE32(bytes.data() + 8);
  const std::uint32_t length = netmsg::LoadLE32(bytes.data() + 12);
  if (bytes.size() - kHeaderSize < length) {
    return std::nullopt;
  }
  packet.audio = bytes.substr(kHeaderSize, length);
  return packet;
}
