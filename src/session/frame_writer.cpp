#include "session/frame_writer.h"

#include "session/frame_layout.h"

namespace netmsg {

bool FrameWriter::Write(SocketBuffer& buffer) {
  const int body = buffer.size() - kFrameReserve;
  if (body < 0 || body > kMaxSendBody) {
    return false;
  }
  char* frame = buffer.data.data();
  // The header and the path overwrite the path's place, so take it first.
  const PROCPATH path = ReadProcPath(frame);
  const int cached = cache_.Cache(path);
  const std::uint32_t slot = static_cast<std::uint32_t>(cached & 7);
  const bool pathTravels = (cached & PathCache::kStored) != 0;

  const int pathBytes = pathTravels ? kProcPathBytes : 0;
  const std::uint32_t length = static_cast<std::uint32_t>(pathBytes + body);
  std::uint32_t header = length | slot << kFirstSlotShift | slot << kSecondSlotShift;
  if (pathTravels) {
    header |= kFirstPathFollows;
  }
  StoreLE32(frame, header);
  if (pathTravels) {
    WriteProcPath(frame + kFrameHeaderBytes, path);
  }
  const int head = kFrameHeaderBytes + pathBytes;
  cipher_.Encode(frame, frame, head);
  cipher_.Encode(frame + head, frame + kFrameReserve, body);
  buffer.data.resize(static_cast<std::size_t>(head) + static_cast<std::size_t>(body));
  buffer.pos = 0;
  return true;
}

}  // namespace netmsg
