#include "wire/coding.h"

#include <cstring>

#include "util/serializer.h"

namespace trivem {

namespace detail {

// Takes up to 10 bytes; fails when the input ends inside the varint or the 10th byte still continues. One test a byte:
// whether it lies before the limit, the end or the 10th byte, whichever comes first.
bool ReadVarintSlow(unsigned long long& v, Cursor& cursor, Cursor end) {
  constexpr int kMaxVarintBytes = 10;
  Cursor p = cursor;
  const Cursor limit = end - p < kMaxVarintBytes ? end : p + kMaxVarintBytes;
  unsigned long long result = 0;
  for (int shift = 0; p < limit; shift += 7) {
    const unsigned char byte = *p++;
    result |= static_cast<unsigned long long>(byte & 0x7f) << shift;
    if (byte < 0x80) {
      v = result;
      cursor = p;
      return true;
    }
  }
  return false;
}

unsigned char* WriteNegativeVarint32(int v, unsigned char* out) {
  return Coding_WriteVarint64(static_cast<unsigned long long>(static_cast<long long>(v)), out);
}

}  // namespace detail

int Coding_CalcSizeOfVarint64(unsigned long long v) {
  int size = 1;
  while (v >= 0x80) {
    v >>= 7;
    ++size;
  }
  return size;
}

unsigned char* Coding_WriteFixed64(unsigned long long v, unsigned char* out) {
  for (int i = 0; i < 8; ++i) {
    *out++ = static_cast<unsigned char>(v >> (8 * i));
  }
  return out;
}

unsigned char* Coding_WriteString(const Tavik::Serializer& s, unsigned char* out) {
  out = Coding_WriteVarint32(static_cast<unsigned int>(s.offset()), out);
  return Coding_WriteRawWithoutSize(s.begin(), s.offset(), out);
}

bool Coding_ReadFixed64(unsigned long long& v, Cursor& cursor, Cursor end) {
  if (end - cursor < 8) {
    return false;
  }
  v = 0;
  for (int i = 0; i < 8; ++i) {
    v |= static_cast<unsigned long long>(cursor[i]) << (8 * i);
  }
  cursor += 8;
  return true;
}

bool Coding_ReadString(std::string& s, Cursor& cursor, Cursor end) {
  Cursor p = cursor;
  int length = 0;
  if (!Coding_ReadLength(length, p, end)) {
    return false;
  }
  const auto* bytes = reinterpret_cast<const char*>(p);
  const auto count = static_cast<size_t>(length);
  if (count <= s.capacity()) {
    s.assign(bytes, count);
  } else {
    // A string that must grow is made afresh: one allocation and one copy, without assign's care for overlap.
    s = std::string(bytes, count);
  }
  cursor = p + length;
  return true;
}

int Coding_PopField(Cursor& cursor, Cursor end, WireType wire) {
  Cursor p = cursor;
  switch (wire) {
    case kWireVarint: {
      unsigned long long ignored = 0;
      if (!Coding_ReadVarint64(ignored, p, end)) {
        return -1;
      }
      break;
    }
    case kWireFixed64:
      if (end - p < 8) {
        return -1;
      }
      p += 8;
      break;
    case kWireLengthDelimited: {
      int length = 0;
      if (!Coding_ReadLength(length, p, end)) {
        return -1;
      }
      p += length;
      break;
    }
    case kWireFixed32:
      if (end - p < 4) {
        return -1;
      }
      p += 4;
      break;
    default:
      return 0;
  }
  const int stepped = static_cast<int>(p - cursor);
  cursor = p;
  return stepped;
}

bool Coding_SkipField(Cursor& cursor, Cursor end, WireType wire) {
  return Coding_PopField(cursor, end, wire) > 0;
}

}  // namespace trivem
