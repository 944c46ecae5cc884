// The primitive items of the record encoding: varints, fixed-width integers, length-prefixed bytes, tags.
//
// Writers take a position in a buffer already sized by a sizing pass and return the position after what they wrote.
// Readers take a cursor and the end of the readable range, advance the cursor and return false on malformed or
// truncated input.
#pragma once

#include <bit>
#include <cstring>
#include <string>

#include "wire/wire_type.h"

namespace Tavik {
class Serializer;
}

namespace trivem {

using Cursor = const unsigned char*;

constexpr int Coding_CalcSizeOfVarint32(unsigned int v);
inline int Coding_CalcSizeOfVarint32WithSignExtended(int v);
int Coding_CalcSizeOfVarint64(unsigned long long v);

inline unsigned char* Coding_WriteVarint32(unsigned int v, unsigned char* out);
inline unsigned char* Coding_WriteVarint64(unsigned long long v, unsigned char* out);
inline unsigned char* Coding_WriteVarint32WithSignExtended(int v, unsigned char* out);
inline unsigned char* Coding_WriteFixed32(unsigned int v, unsigned char* out);
unsigned char* Coding_WriteFixed64(unsigned long long v, unsigned char* out);
inline unsigned char* Coding_WriteRawWithoutSize(const void* data, int length, unsigned char* out);
inline unsigned char* Coding_WriteString(const std::string& s, unsigned char* out);
// The serializer's written bytes, with their count in front.
unsigned char* Coding_WriteString(const Tavik::Serializer& s, unsigned char* out);
inline unsigned char* Coding_WriteStringWithoutSize(const std::string& s, unsigned char* out);

// At most 10 bytes; the low 32 bits are kept, so a negative value written sign-extended reads back.
inline bool Coding_ReadVarint32(unsigned int& v, Cursor& cursor, Cursor end);
inline bool Coding_ReadVarint64(unsigned long long& v, Cursor& cursor, Cursor end);
inline bool Coding_ReadFixed32(unsigned int& v, Cursor& cursor, Cursor end);
bool Coding_ReadFixed64(unsigned long long& v, Cursor& cursor, Cursor end);
// A varint length, then that many bytes, which must lie before end; s is replaced only on success.
bool Coding_ReadString(std::string& s, Cursor& cursor, Cursor end);
// A varint length whose bytes must lie before end; on success the cursor stands at the first of them.
inline bool Coding_ReadLength(int& length, Cursor& cursor, Cursor end);

// Steps over one value: the bytes stepped over, -1 on malformed input, 0 for an unsupported type (groups, 6, 7).
int Coding_PopField(Cursor& cursor, Cursor end, WireType wire);
bool Coding_SkipField(Cursor& cursor, Cursor end, WireType wire);

// The primitives that every field uses are defined here, so that the field code inlines them.

// A byte for each 7 bits, at least one: the division by 7 done as a multiplication and a shift, without a branch.
constexpr int Coding_CalcSizeOfVarint32(unsigned int v) {
  const auto highBit = static_cast<unsigned int>(std::bit_width(v | 1u)) - 1;
  return static_cast<int>((highBit * 9 + 73) / 64);
}

inline int Coding_CalcSizeOfVarint32WithSignExtended(int v) {
  return v < 0 ? 10 : Coding_CalcSizeOfVarint32(static_cast<unsigned int>(v));
}

inline unsigned char* Coding_WriteVarint32(unsigned int v, unsigned char* out) {
  while (v >= 0x80) {
    *out++ = static_cast<unsigned char>(v | 0x80);
    v >>= 7;
  }
  *out++ = static_cast<unsigned char>(v);
  return out;
}

inline unsigned char* Coding_WriteVarint64(unsigned long long v, unsigned char* out) {
  while (v >= 0x80) {
    *out++ = static_cast<unsigned char>(v | 0x80);
    v >>= 7;
  }
  *out++ = static_cast<unsigned char>(v);
  return out;
}

namespace detail {

// The rare negative value, out of line so that the common path stays small enough to inline.
unsigned char* WriteNegativeVarint32(int v, unsigned char* out);

}  // namespace detail

inline unsigned char* Coding_WriteVarint32WithSignExtended(int v, unsigned char* out) {
  if (v < 0) {
    return detail::WriteNegativeVarint32(v, out);
  }
  return Coding_WriteVarint32(static_cast<unsigned int>(v), out);
}

inline unsigned char* Coding_WriteFixed32(unsigned int v, unsigned char* out) {
  for (int i = 0; i < 4; ++i) {
    *out++ = static_cast<unsigned char>(v >> (8 * i));
  }
  return out;
}

namespace detail {

// The varint readers' path for values of more than one byte, or at the end of the range.
bool ReadVarintSlow(unsigned long long& v, Cursor& cursor, Cursor end);

}  // namespace detail

// Most values are below 128: one byte, one check; most others below 16384, two bytes.
inline bool Coding_ReadVarint32(unsigned int& v, Cursor& cursor, Cursor end) {
  if (cursor < end && *cursor < 0x80) {
    v = *cursor++;
    return true;
  }
  if (end - cursor >= 2 && cursor[1] < 0x80) {
    v = (cursor[0] & 0x7fu) | static_cast<unsigned int>(cursor[1]) << 7;
    cursor += 2;
    return true;
  }
  unsigned long long wide = 0;
  if (!detail::ReadVarintSlow(wide, cursor, end)) {
    return false;
  }
  v = static_cast<unsigned int>(wide);
  return true;
}

inline bool Coding_ReadVarint64(unsigned long long& v, Cursor& cursor, Cursor end) {
  if (cursor < end && *cursor < 0x80) {
    v = *cursor++;
    return true;
  }
  return detail::ReadVarintSlow(v, cursor, end);
}

inline bool Coding_ReadFixed32(unsigned int& v, Cursor& cursor, Cursor end) {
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

inline bool Coding_ReadLength(int& length, Cursor& cursor, Cursor end) {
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

inline unsigned char* Coding_WriteRawWithoutSize(const void* data, int length, unsigned char* out) {
  if (length > 0) {
    std::memcpy(out, data, static_cast<size_t>(length));
    out += length;
  }
  return out;
}

inline unsigned char* Coding_WriteStringWithoutSize(const std::string& s, unsigned char* out) {
  return Coding_WriteRawWithoutSize(s.data(), static_cast<int>(s.size()), out);
}

inline unsigned char* Coding_WriteString(const std::string& s, unsigned char* out) {
  out = Coding_WriteVarint32(static_cast<unsigned int>(s.size()), out);
  return Coding_WriteStringWithoutSize(s, out);
}

}  // namespace trivem
