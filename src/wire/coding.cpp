#include "wire/coding.h"

#include <cstring>

#include "util/serializer.h"

namespace trivem {
namespace {

constexpr int kMaxVarintBytes = 10;

// Takes up to 10 bytes; fails when the input ends inside the varint or the 10th byte still continues.
// When the varint must end inside the range, the bytes are taken without a bounds check each.
template <class T>
bool ReadVarint(T& v, Cursor& cursor, Cursor end) {
  Cursor p = cursor;
  const bool unchecked = end - p >= kMaxVarintBytes || (p < end && (end[-1] & 0x80) == 0);
  unsigned long long result = 0;
  for (int i = 0; i < kMaxVarintBytes; ++i) {
    if (!unchecked && p >= end) {
      return false;
    }
    const unsigned char byte = *p++;
    result |= static_cast<unsigned long long>(byte & 0x7f) << (7 * i);
    if ((byte & 0x80) == 0) {
      v = static_cast<T>(result);
      cursor = p;
      return true;
    }
  }
  return false;
}

}  // namespace

int Coding_CalcSizeOfVarint32(unsigned int v) {
  if (v < (1u << 7)) {
    return 1;
  }
  if (v < (1u << 14)) {
    return 2;
  }
  if (v < (1u << 21)) {
    return 3;
  }
  if (v < (1u << 28)) {
    return 4;
  }
  return 5;
}

int Coding_CalcSizeOfVarint32WithSignExtended(int v) {
  return v < 0 ? kMaxVarintBytes : Coding_CalcSizeOfVarint32(static_cast<unsigned int>(v));
}

int Coding_CalcSizeOfVarint64(unsigned long long v) {
  int size = 1;
  while (v >= 0x80) {
    v >>= 7;
    ++size;
  }
  return size;
}

unsigned char* Coding_WriteVarint32(unsigned int v, unsigned char* out) {
  while (v >= 0x80) {
    *out++ = static_cast<unsigned char>(v | 0x80);
    v >>= 7;
  }
  *out++ = static_cast<unsigned char>(v);
  return out;
}

unsigned char* Coding_WriteVarint64(unsigned long long v, unsigned char* out) {
  while (v >= 0x80) {
    *out++ = static_cast<unsigned char>(v | 0x80);
    v >>= 7;
  }
  *out++ = static_cast<unsigned char>(v);
  return out;
}

unsigned char* Coding_WriteVarint32WithSignExtended(int v, unsigned char* out) {
  if (v < 0) {
    return Coding_WriteVarint64(static_cast<unsigned long long>(static_cast<long long>(v)), out);
  }
  return Coding_WriteVarint32(static_cast<unsigned int>(v), out);
}

unsigned char* Coding_WriteFixed32(unsigned int v, unsigned char* out) {
  for (int i = 0; i < 4; ++i) {
    *out++ = static_cast<unsigned char>(v >> (8 * i));
  }
  return out;
}

unsigned char* Coding_WriteFixed64(unsigned long long v, unsigned char* out) {
  for (int i = 0; i < 8; ++i) {
    *out++ = static_cast<unsigned char>(v >> (8 * i));
  }
  return out;
}

unsigned char* Coding_WriteRawWithoutSize(const void* data, int length, unsigned char* out) {
  if (length > 0) {
    std::memcpy(out, data, static_cast<size_t>(length));
    out += length;
  }
  return out;
}

unsigned char* Coding_WriteString(const std::string& s, unsigned char* out) {
  out = Coding_WriteVarint32(static_cast<unsigned int>(s.size()), out);
  return Coding_WriteStringWithoutSize(s, out);
}

unsigned char* Coding_WriteString(const Tavik::Serializer& s, unsigned char* out) {
  out = Coding_WriteVarint32(static_cast<unsigned int>(s.offset()), out);
  return Coding_WriteRawWithoutSize(s.begin(), s.offset(), out);
}

unsigned char* Coding_WriteStringWithoutSize(const std::string& s, unsigned char* out) {
  return Coding_WriteRawWithoutSize(s.data(), static_cast<int>(s.size()), out);
}

bool Coding_ReadVarint32(unsigned int& v, Cursor& cursor, Cursor end) {
  return ReadVarint(v, cursor, end);
}

bool Coding_ReadVarint64(unsigned long long& v, Cursor& cursor, Cursor end) {
  return ReadVarint(v, cursor, end);
}

bool Coding_ReadFixed32(unsigned int& v, Cursor& cursor, Cursor end) {
  if (end - cursor < 4) {
    return false;
  }
  v = 0;
  for (int i = 0; i < 4; ++i) {
    v |= static_cast<unsigned int>(cursor[i]) << (8 * i);
  }
  cursor += 4;
  return true;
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

bool Coding_ReadLength(int& length, Cursor& cursor, Cursor end) {
  Cursor p = cursor;
  unsigned long long l = 0;
  // The length is compared with the bytes that remain, so a huge one cannot wrap the cursor.
  if (!Coding_ReadVarint64(l, p, end) || l > static_cast<unsigned long long>(end - p)) {
    return false;
  }
  length = static_cast<int>(l);
  cursor = p;
  return true;
}

bool Coding_ReadString(std::string& s, Cursor& cursor, Cursor end) {
  Cursor p = cursor;
  int length = 0;
  if (!Coding_ReadLength(length, p, end)) {
    return false;
  }
  s.assign(reinterpret_cast<const char*>(p), static_cast<size_t>(length));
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
