// Feeds arbitrary bytes to the frame parser: first as deciphered bytes, then as a stream received in two reads.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "session/frame_layout.h"
#include "session/frame_reader.h"

namespace {

void Check(bool holds) {
  if (!holds) {
    std::abort();
  }
}

// Every delivered body must lie inside the bytes handed over.
netmsg::FrameSink BoundedSink(const char* begin, const char* end) {
  return [begin, end](const netmsg::PROCPATH&, char* body, int length) {
    Check(length >= 0 && body >= begin && body + length <= end);
    return true;
  };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  // The first byte picks where the stream is split into two reads; the rest is the stream.
  const std::size_t split = data[0] % size;
  std::vector<char> bytes(data + 1, data + size);
  const int total = static_cast<int>(bytes.size());

  std::vector<char> plain = bytes;
  netmsg::PathCache slots;
  int remaining = total;
  const int result = netmsg::FrameReader::Parse(plain.data(), remaining, slots,
                                                BoundedSink(plain.data(), plain.data() + plain.size()));
  Check(result == 0 || result == netmsg::kErrorFrameTooLong || result == netmsg::kErrorFrameTooShort);
  Check(remaining >= 0 && remaining <= total);

  // Two reads kept the way the socket keeps them: the reader's tail moves to the front of the next read.
  netmsg::FrameReader reader{Tavik::EncryptRC4State()};
  std::vector<char> buffer(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(split));
  int keep = reader.Receive(buffer.data(), static_cast<int>(buffer.size()),
                            BoundedSink(buffer.data(), buffer.data() + buffer.size()));
  Check(keep >= 0 && keep <= static_cast<int>(buffer.size()));
  std::vector<char> next(buffer.end() - keep, buffer.end());
  next.insert(next.end(), bytes.begin() + static_cast<std::ptrdiff_t>(split), bytes.end());
  keep =
      reader.Receive(next.data(), static_cast<int>(next.size()), BoundedSink(next.data(), next.data() + next.size()));
  Check(keep >= 0 && keep <= static_cast<int>(next.size()));
  return 0;
}
